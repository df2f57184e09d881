// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/WorkTableSize.h"
#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Program.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

class MainWindowTest : public UiFixture
{ };

TEST_F(MainWindowTest, AboutClickOpensTheMainWindowAndDestroysTheAboutWindow)
{
    // This test starts a Program of its own from the fake services, because the way from the About
    // window to the main one belongs to it and not to the window of the fixture.
    Program program(fakes.services());
    program.start();
    // QPointer turns null when its object is destroyed, which is how the last check can tell a
    // destroyed window from a hidden one.
    QPointer<AboutWindow> about = program.aboutWindow();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    auto *title = about->findChild<QLabel *>(QStringLiteral("Label2"));
    ASSERT_NE(title, nullptr);
    // The click lands on a label inside the window, so it must work on the children too and not
    // only on bare background.
    QTest::mouseClick(title, Qt::LeftButton);
    ASSERT_NE(program.mainWindow(), nullptr);
    EXPECT_TRUE(program.mainWindow()->isVisible());
    EXPECT_EQ(program.mainWindow()->setUpRuns(), 1);
    // A deferred delete waits for an event loop, and none is running here. Sending these events by
    // hand carries it out before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about) << "the About window is destroyed";
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << fakes.messages.texts().join('|').toStdString();
}

TEST_F(MainWindowTest, StartsWithOnlyTheWorkTableAndTheSizePanel)
{
    window();
    for (const char *shown : {"Panel3D2", "Picture1", "Panel3D3"})
        EXPECT_TRUE(find(QString::fromLatin1(shown))->isVisible()) << shown;
    for (const char *hidden : {"Panel3D1", "Panel3D13", "Panel3D7", "Panel3D8", "Panel3D4",
                               "Panel3D9", "Panel3D6", "Panel3D15", "Panel3D14", "Panel3D12",
                               "Panel3D10", "Panel3D5", "Panel3D16", "Panel3D17", "Text49"})
        EXPECT_FALSE(find(QString::fromLatin1(hidden))->isVisible()) << hidden;
    // The comparison is exact, so the clock behind these labels has to be a fixed one and not the
    // real time.
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("03-14-2024"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label6"))->text(), QStringLiteral("09:26:53"));
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text1")));
}

TEST_F(MainWindowTest, ReturningFromConclusionsRunsTheSetUpAgainOnPageOne)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    // Leaves page 1 first; otherwise finding the menu there after the return would not show that
    // the set-up had put it back.
    click(QStringLiteral("Command3D24"));
    EXPECT_EQ(window().sectionMenu()->position(), SectionMenu::kPage2);
    click(QStringLiteral("Command3D23"));
    ASSERT_TRUE(window().hasConclusionsWindow());
    ConclusionsWindow *form3 = window().conclusions();
    EXPECT_TRUE(form3->isVisible());
    // Compared with the count just before, so the check does not depend on how many set-ups ran
    // earlier.
    const int before = window().setUpRuns();
    // Looked up inside the Conclusions window itself, since the main window has buttons whose
    // names begin the same way.
    form3->findChild<QAbstractButton *>(QStringLiteral("Command3D1"))->click();
    EXPECT_FALSE(form3->isVisible());
    EXPECT_EQ(window().setUpRuns(), before + 1);
    EXPECT_EQ(window().sectionMenu()->position(), SectionMenu::kPage1);
    EXPECT_EQ(window().conclusions(), form3) << "the Conclusions window is kept";
}

TEST_F(MainWindowTest, MissingTablesAreReportedInOrderAtEverySetUp)
{
    // The tables must be in place before the first window() call, because the set-up reports the
    // missing ones as the window is made.
    copyTables({QStringLiteral("tablau.txt"), QStringLiteral("tablaz.txt")});
    window();
    const QStringList first = fakes.messages.texts();
    ASSERT_EQ(first.size(), 2);
    // Without this the second run would add to the first list, and the two could not be compared
    // for text and order.
    fakes.messages.clear();
    window().runSetUp();
    EXPECT_EQ(fakes.messages.texts(), first);
}

TEST_F(MainWindowTest, PageArrows)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    SectionMenu *menu = window().sectionMenu();
    auto *bar = find(QStringLiteral("Panel3D1"));
    // isVisible() is no help here: a button moved beyond the edge of the bar still counts as
    // visible for Qt. The button's rectangle is mapped into the bar and must overlap it.
    auto visibleInBar = [&](const char *name) {
        QWidget *w = find(QString::fromLatin1(name));
        const QRect inBar(w->mapTo(bar, QPoint(0, 0)), w->size());
        return bar->rect().intersects(inBar);
    };
    EXPECT_TRUE(visibleInBar("Command3D24"));
    EXPECT_FALSE(visibleInBar("Command3D37")) << "from page 1 the second arrow is out of sight";

    click(QStringLiteral("Command3D24"));
    EXPECT_EQ(menu->position(), SectionMenu::kPage2);
    click(QStringLiteral("Command3D24"));
    EXPECT_EQ(menu->position(), SectionMenu::kPage1) << "twice returns to page 1";

    // The button is out of sight on page 1, but the click reaches it all the same, so the menu
    // itself has to ignore it.
    click(QStringLiteral("Command3D37"));
    EXPECT_EQ(menu->position(), SectionMenu::kPage1) << "Command3D37 does nothing on page 1";
    click(QStringLiteral("Command3D24"));
    click(QStringLiteral("Command3D37"));
    EXPECT_EQ(menu->position(), SectionMenu::kPage3);
    EXPECT_FALSE(visibleInBar("Command3D24")) << "from page 3 the first arrow is out of sight";
    EXPECT_TRUE(visibleInBar("Command3D13"));
    click(QStringLiteral("Command3D37"));
    EXPECT_EQ(menu->position(), SectionMenu::kPage2);
}

// Checks the moves as plain functions with no window, including the jump from page 3 straight to
// page 1 by the first arrow. arrow37 returns an empty optional on page 1, where it has no move to
// make, while arrow24 returns its move directly.
TEST(SectionMenuMoves, ArrowsFromEveryPosition)
{
    EXPECT_EQ(SectionMenu::arrow24(SectionMenu::kPage1).position, SectionMenu::kPage2);
    EXPECT_TRUE(SectionMenu::arrow24(SectionMenu::kPage1).leftArrow);
    EXPECT_EQ(SectionMenu::arrow24(SectionMenu::kPage3).position, SectionMenu::kPage1);
    EXPECT_FALSE(SectionMenu::arrow24(SectionMenu::kPage3).leftArrow);
    EXPECT_FALSE(SectionMenu::arrow37(SectionMenu::kPage1).has_value());
    EXPECT_EQ(SectionMenu::arrow37(SectionMenu::kPage2)->position, SectionMenu::kPage3);
    EXPECT_EQ(SectionMenu::arrow37(SectionMenu::kPage3)->position, SectionMenu::kPage2);
}

TEST_F(MainWindowTest, SeventeenPlusKeysEndOnPaletteColourOne)
{
    window().setFocus();
    for (int i = 0; i < 17; ++i)
        QTest::keyClick(&window(), Qt::Key_Plus, Qt::NoModifier);
    // The index ends on 1 instead of climbing to 17, so the plus key goes round the palette.
    EXPECT_EQ(window().formColourIndex(), 1);
    // Checks the colour the window really paints its background with, since the index alone could
    // change without it.
    EXPECT_EQ(window().palette().color(window().backgroundRole()), platform::Palette::colour(1));
}

struct ScaleCase
{
    const char *name;
    const char *height;
    const char *width;
    double scale; // 0: refused
    // Tells a refusal with the message about the size from a silent one; of the cases below, only
    // TooHigh shows it.
    bool message;
};

void PrintTo(const ScaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class WorkTableSizeTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase>
{ };

TEST_P(WorkTableSizeTest, AcceptsOrRefusesTheSize)
{
    const ScaleCase &c = GetParam();
    window();
    acceptSize(QString::fromLatin1(c.height), QString::fromLatin1(c.width));
    // A scale of 0 in the table stands for a refused size, so this one field decides which panels
    // must be visible.
    const bool accepted = c.scale > 0;
    EXPECT_EQ(find(QStringLiteral("Panel3D3"))->isVisible(), !accepted);
    EXPECT_EQ(find(QStringLiteral("Panel3D1"))->isVisible(), accepted);
    EXPECT_EQ(find(QStringLiteral("Panel3D13"))->isVisible(), accepted);
    if (accepted) {
        // The workspace keeps a float, so the expected double is narrowed first; EXPECT_FLOAT_EQ
        // then allows for the last bits.
        EXPECT_FLOAT_EQ(window().workspace().scale, static_cast<float>(c.scale));
        EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text1"))->text().isEmpty());
    } else {
        // After a refusal the scale must still be 0, the value of a work table without a size.
        EXPECT_EQ(window().workspace().scale, 0.0f);
    }
    const QStringList expected = c.message
        ? QStringList {QString::fromUtf8(assembly::kSizeTooLargeMessage)}
        : QStringList {};
    EXPECT_EQ(fakes.messages.texts(), expected);
}

// The scale is 95 % of the smaller of 6200/height and 7800/width. Wide (10 × 20) compares 620 with
// 390 and gives 390 · 0.95 = 370.5; Square compares 310 with 390 and gives 294.5. Largest and
// TooHigh stand on either side of the limit of 100 for the height.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkTableSizeTest,
    ::testing::Values(ScaleCase {"Largest", "100", "100", 6200.0 / 100 * 0.95, false},
                      ScaleCase {"Wide", "10", "20", 7800.0 / 20 * 0.95, false},
                      ScaleCase {"Square", "20", "20", 6200.0 / 20 * 0.95, false},
                      ScaleCase {"TooHigh", "101", "20", 0, true},
                      ScaleCase {"Zero", "0", "20", 0, false},
                      ScaleCase {"Negative", "-5", "20", 0, false},
                      ScaleCase {"NotANumber", "abc", "20", 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TypingInTheHeightBoxUnticksTheRuler)
{
    auto *ruler = find<QAbstractButton>(QStringLiteral("Check3D1"));
    // Ticked first, so that the typing below has something to undo.
    ruler->setChecked(true);
    type(QStringLiteral("Text1"), QStringLiteral("5"));
    EXPECT_FALSE(ruler->isChecked());
}

TEST_F(MainWindowTest, ComponentTableButtonWithAnEmptyList)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    // The size is accepted but nothing has been placed, so the button answers with a message and
    // the table panel stays hidden.
    click(QStringLiteral("Command3D10(0)"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kEmptyTableMessage)});
    EXPECT_FALSE(find(QStringLiteral("Panel3D12"))->isVisible());
}

TEST_F(MainWindowTest, LeavingByTheDoorAndByTheBackground)
{
    // The requests to quit are only counted, so the test can go on after each of them and compare
    // the total: it must rise on a real leave and stand still on a cancel.
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    // Nothing to lose: the background click leaves at once.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());

    // A component on the table: the click asks first, and Cancelar keeps the program running.
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    click(QStringLiteral("Command3D1(0)"));
    type(QStringLiteral("Text57"), QStringLiteral("2"));
    type(QStringLiteral("Text56"), QStringLiteral("5"));
    type(QStringLiteral("Text58"), QStringLiteral("5"));
    click(QStringLiteral("Command3D34"));
    // Stops here if the circle was not placed, because with an empty table the next click would
    // leave without asking.
    ASSERT_EQ(window().workspace().section.placedCount(), 1);
    fakes.messages.saveAnswers = {platform::SaveAnswer::Cancel};
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kLeaveQuestion)});
    // The same click with the other answer: Discard leaves, and the count goes from 1 to 2.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(quit.count(), 2);

    // A click on a panel is no background click.
    QTest::mouseClick(find(QStringLiteral("Panel3D2")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(3, 3));
    EXPECT_EQ(quit.count(), 2);
    // The door asks the same question.
    fakes.messages.clear();
    // The answer is set anew before each question, as it was for the background clicks.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Cancel};
    click(QStringLiteral("Command3D13"));
    EXPECT_EQ(quit.count(), 2);
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kLeaveQuestion)});
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    click(QStringLiteral("Command3D13"));
    EXPECT_EQ(quit.count(), 3);
}

TEST_F(MainWindowTest, TheDoorWithNothingToLoseLeavesAtOnce)
{
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    // Accepting a size brings up the bar with the door, and the size alone does not count as work
    // to lose.
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    click(QStringLiteral("Command3D13"));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(MainWindowTest, UnsavedConclusionsAlsoCountAsWorkToLose)
{
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    // No component is placed and no size accepted, so the typed text is the only thing that can
    // bring up the question.
    QTest::keyClicks(window().conclusions()->text(), QStringLiteral("El eje principal..."));
    fakes.messages.saveAnswers = {platform::SaveAnswer::Cancel};
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Cancel is the answer, so no request to quit may come out even though the question was asked
    // once.
    EXPECT_EQ(quit.count(), 0);
    EXPECT_EQ(fakes.messages.texts().size(), 1);
}

} // namespace

// The two results frames say which axes their moments are about.
TEST_F(MainWindowTest, ResultsFramesNameTheirAxes)
{
    window();
    EXPECT_EQ(find<platform::Frame3D>(QStringLiteral("Panel3D10_centroidalFrame"))->caption(),
              QStringLiteral("Mto. Inercia Ejes Xg-Yg"));
    EXPECT_EQ(find<platform::Frame3D>(QStringLiteral("Panel3D10_principalFrame"))->caption(),
              QStringLiteral("Mto. Inercia Ejes Principales"));
}
