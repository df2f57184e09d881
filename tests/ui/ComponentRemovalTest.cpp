// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ComponentRemoval.h"

#include "TypedSection.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <functional>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;

namespace {

// What the student sees of a section: every row of the component table and the work table.
struct Seen
{
    // One flat list, row after row with thirteen texts each and without the heading row: column c
    // of row r is at (r - 1) * 13 + c.
    QStringList rows;
    QImage table;
    // Texts and pixels must both agree, so a wrong colour or a leftover line counts as a
    // difference even where the numbers match.
    bool operator==(const Seen &) const = default;
};

// Checks that taking a component away leaves the section as if it had never been typed. Two
// yardsticks are used: snapshots taken on the way, compared after each undo, and a second window
// into which just the remaining components are typed. The typing helpers act on whichever window
// the fixture holds at the time, which is what lets the same calls serve both windows. Refused
// removals are checked the other way round: the snapshot must not change.
class ComponentRemovalTest : public TypedSection
{
protected:
    void SetUp() override
    {
        // The base must be ready first, since start() already makes a window and types into it.
        TypedSection::SetUp();
        start();
    }

    // Kept apart from SetUp because typedFresh needs the same beginning for its second window;
    // both tables must have the same size for their pictures to be comparable.
    void start()
    {
        window();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    }

    // Three kinds typed as a student types them, each at its own place on the table.
    void rectangle(const QString &x, bool hole = false)
    {
        // Only the x place and the hole flag vary, so two rectangles differ in nothing but those.
        // The base's name is spelled out because this helper hides it.
        TypedSection::rectangle(QStringLiteral("8"), QStringLiteral("2"), x, QStringLiteral("3"),
                                hole);
    }

    void circle()
    {
        TypedSection::circle(QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("6"), false);
    }

    void ipn()
    {
        profile(2, QStringLiteral("200"), QStringLiteral("12"), QStringLiteral("10"),
                QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text12"),
                QStringLiteral("Command3D5"));
    }

    Seen seen()
    {
        platform::Grid *grid = find<platform::Grid>(QStringLiteral("Grid1"));
        Seen s;
        // Starts below the headings, which do not depend on the components.
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 0; c < 13; ++c)
                s.rows << grid->text(r, c);
        s.table = window().workTable()->picture()->image();
        return s;
    }

    // What a new window shows once these components are typed into it.
    Seen typedFresh(const std::vector<std::function<void()>> &components)
    {
        // Setting the tested window aside leaves main empty, so start() makes a new one and the
        // typing goes there. The old window stays alive and unchanged meanwhile.
        std::unique_ptr<MainWindow> kept = std::move(main);
        start();
        for (const auto &place : components)
            place();
        const Seen fresh = seen();
        // Done after the snapshot, because putting the first window back destroys the second one.
        main = std::move(kept);
        return fresh;
    }

    int count() { return window().workspace().section.componentCount; }

    // Grid row n holds component n, as row 0 is the heading. The column plays no part in the
    // choice.
    void chooseRow(int row)
    {
        find<platform::Grid>(QStringLiteral("Grid1"))->setCurrentCell(row, 1);
    }
};

TEST_F(ComponentRemovalTest, UndoGoesBackThroughEveryStateToTheEmptySection)
{
    // The index is the number of components: states[0] is the empty section and states[3] the one
    // before the profile. The state with four needs no entry, as the first undo already leads away
    // from it.
    std::vector<Seen> states {seen()};
    rectangle(QStringLiteral("2"));
    states.push_back(seen());
    rectangle(QStringLiteral("4"), true);
    states.push_back(seen());
    circle();
    states.push_back(seen());
    ipn();
    ASSERT_EQ(count(), 4);

    for (int left = 3; left >= 0; --left) {
        click(QStringLiteral("undoButton"));
        ASSERT_EQ(count(), left);
        // Compares with the snapshot of the same count, so left = 2 is held against the section of
        // two rectangles.
        EXPECT_TRUE(seen() == states[std::size_t(left)]) << "after undoing to " << left;
    }
    // The four undos went through without a message; the fifth press, on an empty section, is the
    // one that brings it.
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    click(QStringLiteral("undoButton"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kNothingToUndoMessage)});
    EXPECT_TRUE(seen() == states[0]);
}

TEST_F(ComponentRemovalTest, RemovingAMiddleComponentShowsWhatTypingTheOthersShows)
{
    rectangle(QStringLiteral("2"));
    circle();
    ipn();
    chooseRow(2);
    // The question is answered No, so the component must stay.
    fakes.messages.defaultAnswer = false;
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QStringLiteral("¿Quitar el componente 2?")});
    EXPECT_EQ(count(), 3) << "No keeps it";

    fakes.messages.defaultAnswer = true;
    // The Delete key has to lead to the same removal as the button. Row 2 is still chosen from
    // before.
    QTest::keyClick(find<platform::Grid>(QStringLiteral("Grid1"))->table(), Qt::Key_Delete);
    ASSERT_EQ(count(), 2);
    const Seen fresh = typedFresh({[this] { rectangle(QStringLiteral("2")); }, [this] { ipn(); }});
    // The rows are compared on their own first, so a failure lists the texts that differ; the
    // pictures can only be told equal or not.
    EXPECT_EQ(seen().rows, fresh.rows);
    EXPECT_TRUE(seen().table == fresh.table) << "the work table differs from typing the rest";
}

// A hole takes the place of the solid it was cut from only if it may be first: a rectangular one
// may not, and the section saved would not open again.
TEST_F(ComponentRemovalTest, TheFirstSolidStaysWhileARectangularHoleFollowsIt)
{
    rectangle(QStringLiteral("2"));
    rectangle(QStringLiteral("2"), true);
    circle();
    const Seen before = seen();
    chooseRow(1);
    // Were the question asked, it would be answered Yes and the component would go. That it stays
    // shows the refusal comes before the question.
    fakes.messages.defaultAnswer = true;
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(kHoleWouldBeFirstMessage)});
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(seen() == before);

    // The hole itself may go, and then the first.
    chooseRow(2);
    click(QStringLiteral("removeComponentButton"));
    ASSERT_EQ(count(), 2);
    // With the hole gone, the circle is second and may move up, so the first solid is now free to
    // go.
    chooseRow(1);
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(count(), 1);
}

TEST_F(ComponentRemovalTest, ARemovalHidesTheResultsOfTheSectionAsItWas)
{
    rectangle(QStringLiteral("2"));
    circle();
    click(QStringLiteral("Command3D14"));
    WorkTable *table = window().workTable();
    // Makes sure the results were on show, as otherwise the checks after the undo would pass for
    // nothing.
    ASSERT_TRUE(table->centroidMarker()->isVisible());
    click(QStringLiteral("undoButton"));
    EXPECT_FALSE(table->centroidMarker()->isVisible());
    EXPECT_FALSE(table->line(5)->isVisible());
    EXPECT_FALSE(table->line(6)->isVisible());
    EXPECT_FALSE(window().resultsPanel()->panel()->isVisible());
    // Hiding the markers is not enough: the flag must fall too, or the old results could be
    // brought back.
    EXPECT_FALSE(window().workspace().hasResults);
    // The marker key finds nothing to bring back.
    QTest::keyClick(table->picture(), 'm');
    EXPECT_FALSE(table->centroidMarker()->isVisible());
}

// The product box belongs to the row it was opened on: once the rows renumber, Enter in it
// would give the typed value to whichever component has moved into that row.
TEST_F(ComponentRemovalTest, ARemovalClosesTheProductBeingTyped)
{
    for (const char *x : {"2", "4", "6"})
        rectangle(QString::fromLatin1(x));
    click(QStringLiteral("Command3D10(0)"));
    fakes.messages.defaultAnswer = true;
    auto *box = find<QLineEdit>(QStringLiteral("Text51"));
    // Both ways of removing are tried, each with the box open on row 1. Undo takes the last of the
    // three rectangles and the button then takes the first, which leaves one.
    for (const auto &removeOne :
         std::vector<std::function<void()>> {[this] { click(QStringLiteral("undoButton")); },
                                             [this] {
                                                 chooseRow(1);
                                                 click(QStringLiteral("removeComponentButton"));
                                             }}) {
        // The grid's own signal stands in for a click on row 1, column 10, the cell that opens the
        // product box.
        emit find<platform::Grid>(QStringLiteral("Grid1"))->clicked(1, 10);
        // Checked anew in each round, since the box must have been opened again for its closing to
        // mean anything.
        ASSERT_TRUE(box->isVisible());
        removeOne();
        EXPECT_FALSE(box->isVisible());
        EXPECT_FALSE(find(QStringLiteral("Label19"))->isVisible());
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(ComponentRemovalTest, AClickOnARowsLabelChoosesItsComponent)
{
    rectangle(QStringLiteral("2"));
    circle();
    ipn();
    click(QStringLiteral("Command3D10(0)"));
    QTableWidget *table = find<platform::Grid>(QStringLiteral("Grid1"))->table();
    QHeaderView *labels = table->verticalHeader();
    // Header sections count from 0, so section 1 is the label of component 2. The check fixes this
    // before the click relies on it.
    ASSERT_EQ(labels->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("Area: 2"));
    // Aims at the middle of the section; its position is relative to the header's viewport, which
    // is also where the click goes.
    QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                      QPoint(labels->width() / 2,
                             labels->sectionViewportPosition(1) + labels->sectionSize(1) / 2));
    // The table counts rows from 0, while the question asked below names the same component as 2.
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_TRUE(table->selectionModel()->isSelected(table->currentIndex())) << "shown chosen";

    fakes.messages.defaultAnswer = true;
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QStringLiteral("¿Quitar el componente 2?")});
    ASSERT_EQ(count(), 2);
    const Seen fresh = typedFresh({[this] { rectangle(QStringLiteral("2")); }, [this] { ipn(); }});
    EXPECT_EQ(seen().rows, fresh.rows);
}

TEST_F(ComponentRemovalTest, NothingChosenOrAnEmptyRowIsTold)
{
    rectangle(QStringLiteral("2"));
    // One component is placed, so row 5 exists in the grid but holds nothing.
    chooseRow(5);
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kChooseComponentMessage)});
    EXPECT_EQ(count(), 1);
}

// A rectangular hole is refused as the first component when placed; moved up into that place by
// a removal, it made a section whose file the program would not open again.
TEST_F(ComponentRemovalTest, TheFirstComponentStaysWhileARectangularHoleFollowsIt)
{
    rectangle(QStringLiteral("2"));
    // Here the hole is cut at another place and nothing follows it, so the removals at the end can
    // go down to the empty section.
    rectangle(QStringLiteral("4"), true);
    const Seen before = seen();
    fakes.messages.defaultAnswer = true;
    chooseRow(1);
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kHoleWouldBeFirstMessage)})
        << "told, not asked";
    // The steps below number their rows by this count, so the test stops if the refused component
    // has gone after all.
    ASSERT_EQ(count(), 2);
    EXPECT_TRUE(seen() == before);

    // The hole itself can go, and then the plate.
    chooseRow(2);
    click(QStringLiteral("removeComponentButton"));
    chooseRow(1);
    click(QStringLiteral("removeComponentButton"));
    EXPECT_EQ(count(), 0);
}

// A circular hole is accepted first, as its placement accepts it.
TEST_F(ComponentRemovalTest, ACircularHoleMayBecomeTheFirstComponent)
{
    rectangle(QStringLiteral("2"));
    // Typed through the base because the local helper places only its one solid circle.
    TypedSection::circle(QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("6"), true);
    fakes.messages.defaultAnswer = true;
    chooseRow(1);
    click(QStringLiteral("removeComponentButton"));
    // The ordinary question appears and not the refusal that a rectangular hole brings.
    EXPECT_EQ(fakes.messages.texts(), QStringList {removeQuestion(1)});
    ASSERT_EQ(count(), 1);
    // Entries count from 1, so this is the hole that has moved up.
    EXPECT_TRUE(window().workspace().section.entry(1).isHole);
    // Drawn as the first component is, not hatched: as typing it alone, or opening its file.
    const Seen fresh = typedFresh({[this] {
        TypedSection::circle(QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("6"), true);
    }});
    EXPECT_EQ(seen().rows, fresh.rows);
    EXPECT_TRUE(seen().table == fresh.table) << "the work table differs from typing the hole";
}

TEST_F(ComponentRemovalTest, CtrlZUndoesOnTheWindowButNotInAnInputBox)
{
    rectangle(QStringLiteral("2"));
    circle();
    click(QStringLiteral("Command3D1(6)"));
    // Gives the box some typing of its own, so that the key has something to undo there.
    type(QStringLiteral("Text11"), QStringLiteral("8"));
    QTest::keyClick(find(QStringLiteral("Text11")), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count(), 2) << "the box undoes its own typing";

    // As the student's window is: the active one.
    window().activateWindow();
    // Qt lets a shortcut act only in the active window, and activation may take a while to arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // Takes the focus away from the input box, which would otherwise keep the key for itself.
    window().workTable()->picture()->setFocus();
    QTest::keyClick(window().workTable()->picture(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count(), 1);
}

TEST_F(ComponentRemovalTest, AnOpenAngleIsTakenBackFirst)
{
    rectangle(QStringLiteral("2"));
    const Seen before = seen();
    click(QStringLiteral("Command3D1(13)"));
    type(QStringLiteral("Text20"), QStringLiteral("6"));
    type(QStringLiteral("Text18"), QStringLiteral("10"));
    type(QStringLiteral("Text19"), QStringLiteral("10"));
    QTest::keyClick(find(QStringLiteral("Text19")), Qt::Key_Return);
    click(QStringLiteral("Command3D8"));
    ASSERT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible());
    // The angle is drawn but not finished, so it is not yet among the components. Undo has to
    // treat it as a step of its own.
    ASSERT_EQ(count(), 1) << "the open angle counts nothing";

    click(QStringLiteral("undoButton"));
    // The first undo takes back only the open angle, and the rectangle still counts.
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(find(QStringLiteral("Panel3D14"))->isVisible());
    // Rows and picture must match the time before the angle was begun, with no trace of its
    // drawing left.
    EXPECT_TRUE(seen() == before);
    // With nothing open any more, the same button now removes the last placed component.
    click(QStringLiteral("undoButton"));
    EXPECT_EQ(count(), 0);
}

} // namespace
