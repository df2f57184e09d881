// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedSection.h"
#include "assembly/PracticeCheck.h"
#include "core/Numbers.h"
#include "core/SectionCalculation.h"
#include "core/StrengthProperties.h"
#include "platform/Button3D.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/PracticePanel.h"
#include "ui/TALVIN/ResultsPanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <functional>
#include <utility>
#include <vector>

namespace sorvelia::ui::testing {
namespace {

// Answer boxes and hints are found by object names built from a quantity's key, such as
// practiceAnswer(Area), and value() looks up the same keys. Renaming a key therefore touches the
// tests as well as the panel.
class PracticeModeTest : public TypedSection
{
protected:
    // A 4 x 10 rectangle with a round hole: 40 - pi cm2.
    void typeSection()
    {
        // The size must be accepted before anything is placed. The rectangle covers x 1 to 5 and y
        // 1 to 11, and the hole of radius 1 around (3, 8) lies wholly inside it, so the full pi is
        // taken away.
        acceptSize(QStringLiteral("20"), QStringLiteral("20"));
        rectangle(QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("1"),
                  QStringLiteral("1"), false);
        circle(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("8"), true);
    }

    void practiceOn()
    {
        auto *button = find<QAbstractButton>(QStringLiteral("practiceModeButton"));
        ASSERT_NE(button, nullptr);
        // A click toggles the button, so starting from a checked one would switch the mode off.
        // Tests where the mode may already be on have to look before calling this.
        ASSERT_FALSE(button->isChecked());
        button->click();
        ASSERT_TRUE(button->isChecked());
    }

    QLineEdit *answer(const char *key)
    {
        return find<QLineEdit>(QStringLiteral("practiceAnswer(%1)").arg(QLatin1String(key)));
    }
    QString hint(const char *key)
    {
        return find<QLabel>(QStringLiteral("practiceHint(%1)").arg(QLatin1String(key)))->text();
    }
    // A box without the property gives an empty text, so an empty mark stands for a box that has
    // not been judged.
    QString mark(const char *key) { return answer(key)->property("practiceMark").toString(); }

    // The program's own value of a quantity for the section on the work table, typed back.
    QString value(const char *key, double factor = 1.0, double offset = 0.0)
    {
        // Calculated afresh from the window's current section on each call, so a value wanted
        // after a change to the section differs from one taken before it.
        const assembly::Workspace &ws = window().workspace();
        const core::CalculationOutcome out = core::calculateSection(ws.section, ws.scale);
        const assembly::SectionValues v = assembly::sectionValues(ws.section, out.results);
        // The factor is applied before the offset, which lets a test build a typical slip from the
        // right value: -1 turns the sign, 10 mistakes the unit, and an offset of 90 turns an angle
        // to the other axis.
        for (const assembly::PracticeQuantity &q : assembly::practiceQuantities())
            if (std::string(q.key) == key)
                return QString::fromStdString(
                    core::formatPattern(v.*q.member * factor + offset, core::Pattern::P4_3));
        // An unknown key fails the test by name and yields an empty text, which would otherwise
        // look like a box left blank.
        ADD_FAILURE() << key;
        return {};
    }

    bool resultsShown()
    {
        WorkTable *table = window().workTable();
        // One visible part is enough for true, so expecting false demands that the results panel,
        // the marker, both lines and the label are all hidden.
        return window().resultsPanel()->panel()->isVisible() || table->centroidMarker()->isVisible()
            || table->line(5)->isVisible() || table->line(6)->isVisible()
            || table->centroidLabel()->isVisible();
    }
};

TEST_F(PracticeModeTest, OffByDefaultAndTheCalculatorShowsTheResults)
{
    typeSection();
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("practiceModeButton"))->isChecked());
    click(QStringLiteral("Command3D14"));
    EXPECT_TRUE(window().resultsPanel()->panel()->isVisible());
    EXPECT_FALSE(find(QStringLiteral("practicePanel"))->isVisible());
    // Reading the default at the start must not write it back; the setting is stored when the
    // button is pressed.
    EXPECT_TRUE(fakes.settings.values.isEmpty()) << "nothing stored without a press";
}

TEST_F(PracticeModeTest, OnTheCalculatorOpensTheCheckInsteadOfTheResults)
{
    typeSection();
    practiceOn();
    EXPECT_EQ(fakes.settings.values.value(QString::fromLatin1(kPracticeModeKey)), QVariant(true));
    click(QStringLiteral("Command3D14"));
    EXPECT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_FALSE(resultsShown());
    // The window's own focusWidget() remembers which child was given the focus even if the window
    // is not active, so this fixture does not have to activate it.
    EXPECT_EQ(window().focusWidget(), answer("Area"));
    // The marker key finds nothing to bring back either.
    QTest::keyClick(window().workTable()->picture(), 'm');
    EXPECT_FALSE(window().workTable()->centroidMarker()->isVisible());
    EXPECT_TRUE(fakes.messages.texts().isEmpty())
        << fakes.messages.texts().join(u'|').toStdString();
}

TEST_F(PracticeModeTest, TheCalculationsMessagesComeAsInNormalMode)
{
    // A size but no component: the calculation has nothing to work on, so its message comes and
    // the practice panel stays closed.
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    practiceOn();
    click(QStringLiteral("Command3D14"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(core::kNoSectionsMessage)});
    EXPECT_FALSE(find(QStringLiteral("practicePanel"))->isVisible());
}

TEST_F(PracticeModeTest, OverlappingComponentsAreToldAsInNormalMode)
{
    typeSection();
    // A second plate from the first one's corner: material counted twice.
    rectangle(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
              false);
    practiceOn();
    click(QStringLiteral("Command3D14"));
    // The overlap is a warning and not a refusal: the check opens all the same, and the results
    // stay hidden.
    EXPECT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_FALSE(resultsShown());
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(fakes.messages.texts().size(), 1) << fakes.messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(
        fakes.messages.texts().front().startsWith(QString::fromUtf8(core::kOverlapMessageStart)));
}

TEST_F(PracticeModeTest, ComprobarMarksEachFilledBoxWithItsHint)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    // Typed with a decimal comma, so the right mark below also shows that the comma is read like
    // the point.
    type(QStringLiteral("practiceAnswer(Area)"), value("Area").replace(u'.', u','));
    type(QStringLiteral("practiceAnswer(XG)"), value("XG", -1));
    type(QStringLiteral("practiceAnswer(YG)"), value("YG", 10));
    // A value that is simply wrong, matching none of the known slips, so it is marked without a
    // hint.
    type(QStringLiteral("practiceAnswer(Jxg)"), QStringLiteral("1"));
    type(QStringLiteral("practiceAnswer(Alfa1)"), value("Alfa1", 1.0, 90.0));
    type(QStringLiteral("practiceAnswer(Jmax)"), QStringLiteral(""));
    click(QStringLiteral("practiceCheckButton"));

    EXPECT_EQ(mark("Area"), QStringLiteral("right"));
    EXPECT_EQ(hint("Area"), QString());
    EXPECT_EQ(mark("XG"), QStringLiteral("wrong"));
    EXPECT_EQ(hint("XG"), QString::fromUtf8(assembly::kHintSign));
    EXPECT_EQ(mark("YG"), QStringLiteral("wrong"));
    EXPECT_EQ(hint("YG"), QString::fromUtf8(assembly::kHintUnits));
    EXPECT_EQ(mark("Jxg"), QStringLiteral("wrong"));
    EXPECT_EQ(hint("Jxg"), QString());
    EXPECT_EQ(mark("Jmax"), QString()) << "an empty box is not judged";
    EXPECT_EQ(mark("Alfa1"), QStringLiteral("wrong"));
    EXPECT_EQ(hint("Alfa1"), QString::fromUtf8(assembly::kHintOtherDirection));
    EXPECT_FALSE(resultsShown());

    // 40 + pi cm2: the hole added to the rectangle instead of taken away.
    type(QStringLiteral("practiceAnswer(Area)"), QStringLiteral("43,14"));
    click(QStringLiteral("practiceCheckButton"));
    // The same box was right a moment ago, so each press judges the text afresh instead of keeping
    // the earlier mark.
    EXPECT_EQ(mark("Area"), QStringLiteral("wrong"));
    EXPECT_EQ(hint("Area"), QString::fromUtf8(assembly::kHintHoleAdded));
}

TEST_F(PracticeModeTest, EnterMovesOnAlsoFromAnEmptyBoxAndEndsOnComprobar)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    const QList<QLineEdit *> boxes = window().practicePanel()->answerBoxes();
    ASSERT_EQ(boxes.size(), qsizetype(assembly::practiceQuantities().size()));
    // Stops one short of the last box, since each pass looks at the box after it. The last one is
    // checked separately because it leads to the button.
    for (qsizetype i = 0; i + 1 < boxes.size(); ++i) {
        boxes[i]->setFocus();
        QTest::keyClick(boxes[i], Qt::Key_Return);
        EXPECT_EQ(window().focusWidget(), boxes[i + 1]) << i;
    }
    QTest::keyClick(boxes.back(), Qt::Key_Return);
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("practiceCheckButton")));
}

TEST_F(PracticeModeTest, VerPasosShowsTheStepsOfTheRedOnes)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    type(QStringLiteral("practiceAnswer(XG)"), QStringLiteral("1"));
    // One wrong and one right answer, so the text can be checked both for the steps it must hold
    // and for those it must leave out.
    type(QStringLiteral("practiceAnswer(Jxg)"), value("Jxg"));
    // Pressed without practiceCheckButton before it; the steps need to know which answers are
    // wrong, so this button has to judge the boxes itself.
    click(QStringLiteral("practiceStepsButton"));
    EXPECT_TRUE(find(QStringLiteral("practiceStepsPanel"))->isVisible());
    const QString steps = find<QPlainTextEdit>(QStringLiteral("practiceSteps"))->toPlainText();
    const assembly::Workspace &ws = window().workspace();
    // The section is calculated again here, so the number at the end of the steps is compared with
    // the calculation and not with other text from the panel.
    const core::SectionResults r = core::calculateSection(ws.section, ws.scale).results;
    EXPECT_TRUE(steps.contains(QStringLiteral("xG = ΣA·x / ΣA = ")));
    EXPECT_TRUE(steps.contains(QString::fromStdString(
        " = " + core::formatPattern(r.centroidX, core::Pattern::P5_2) + " cm")))
        << steps.toStdString();
    EXPECT_FALSE(steps.contains(QStringLiteral("Jxg = Σ"))) << "Jxg is right";
    EXPECT_EQ(mark("XG"), QStringLiteral("wrong")) << "the steps judge the boxes first";
    click(QStringLiteral("practiceHideStepsButton"));
    EXPECT_FALSE(find(QStringLiteral("practiceStepsPanel"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
}

TEST_F(PracticeModeTest, MostrarResultadosShowsEverythingAsInNormalMode)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    click(QStringLiteral("practiceShowResultsButton"));
    EXPECT_FALSE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_TRUE(window().resultsPanel()->panel()->isVisible());
    EXPECT_TRUE(window().workTable()->centroidMarker()->isVisible());
    EXPECT_TRUE(window().workTable()->line(6)->isVisible());
    EXPECT_TRUE(window().workspace().hasResults);
    // The expected area comes from the plain formula, 40 - pi or about 36.86, and not from
    // calculateSection, so a mistake in the calculation would show here too.
    EXPECT_EQ(window().resultsPanel()->totalArea()->text(),
              QString::fromStdString(core::formatPattern(40.0 - core::kPi, core::Pattern::P5_2)));
}

TEST_F(PracticeModeTest, RememberedOnFromAnEarlierRun)
{
    // Has to be stored before the window is first used, because the mode is read from the settings
    // when a window starts.
    fakes.settings.values.insert(QString::fromLatin1(kPracticeModeKey), true);
    typeSection();
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("practiceModeButton"))->isChecked());
    click(QStringLiteral("Command3D14"));
    EXPECT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_FALSE(resultsShown());
    // Off again: the check goes, the calculator shows the results, and off is remembered.
    click(QStringLiteral("practiceModeButton"));
    EXPECT_FALSE(find(QStringLiteral("practicePanel"))->isVisible());
    // Switching off writes false rather than removing the entry, so the next start finds an
    // explicit answer.
    EXPECT_EQ(fakes.settings.values.value(QString::fromLatin1(kPracticeModeKey)), QVariant(false));
    click(QStringLiteral("Command3D14"));
    EXPECT_TRUE(window().resultsPanel()->panel()->isVisible());
}

// The settings file holds texts; one edited by hand is not read as a yes unless it says so.
TEST_F(PracticeModeTest, OnlyAStoredYesStartsItOn)
{
    // QVariant::toBool() takes any text for true unless it is empty, "0" or "false", so "no",
    // "off" and "quizás" would switch the mode on if it were used alone. Spaces around the word
    // and capitals must not matter, as " TRUE " shows.
    const std::pair<QVariant, bool> stored[] = {
        {true, true},
        {false, false},
        {QStringLiteral("true"), true},
        {QStringLiteral("1"), true},
        {QStringLiteral(" TRUE "), true},
        {QStringLiteral("false"), false},
        {QStringLiteral("0"), false},
        {QStringLiteral("no"), false},
        {QStringLiteral("off"), false},
        {QStringLiteral("quizás"), false},
        {QString(), false},
    };
    for (const auto &[value, on] : stored) {
        fakes.settings.values.insert(QString::fromLatin1(kPracticeModeKey), value);
        // The setting is read at the start, so each stored value needs a new window. It shares the
        // fixture's fakes and is gone at the end of the pass.
        MainWindow started(fakes.services());
        auto *button = started.findChild<QAbstractButton *>(QStringLiteral("practiceModeButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isChecked(), on) << value.toString().toStdString();
    }
}

TEST_F(PracticeModeTest, ANewSectionClosesTheCheckAndForgetsTheAnswers)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    // Close to the true 36.86 but wrong. The steps button then judges it, so there is a mark as
    // well as a text to be forgotten.
    type(QStringLiteral("practiceAnswer(Area)"), QStringLiteral("36"));
    click(QStringLiteral("practiceStepsButton"));
    // The section placed is given up.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    // The answers must be set before the click, since the questions about giving up the section
    // are asked while it is handled.
    fakes.messages.defaultAnswer = true;
    click(QStringLiteral("Command3D15"));
    EXPECT_FALSE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("practiceStepsPanel"))->isVisible());
    EXPECT_EQ(answer("Area")->text(), QString());
    EXPECT_EQ(mark("Area"), QString());
}

TEST_F(PracticeModeTest, ComprobarJudgesTheSectionOnTheWorkTableNow)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    // Both components taken back: the check answers as the calculator would.
    click(QStringLiteral("undoButton"));
    // One undo for each component of typeSection(): first the hole, then the rectangle. The
    // practice panel was opened for a section that no longer exists.
    click(QStringLiteral("undoButton"));
    type(QStringLiteral("practiceAnswer(Area)"), QStringLiteral("40"));
    // The whole list of messages is compared below, so it has to hold nothing from before the
    // check.
    fakes.messages.clear();
    click(QStringLiteral("practiceCheckButton"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(core::kNoSectionsMessage)});
    // With no section there is nothing to judge against, so the typed 40 is marked neither right
    // nor wrong.
    EXPECT_EQ(mark("Area"), QString());
}

TEST_F(PracticeModeTest, AChangedSectionTakesTheMarksAndStepsButKeepsTheAnswers)
{
    // Each change leaves marks and steps that judged the section as it was.
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"undo", [this] { click(QStringLiteral("undoButton")); }},
        {"placement",
         [this] { circle(QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("15"), false); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        // Gives each change a window of its own, so the second does not start from the section the
        // first one altered. The fakes live on, and with them the stored setting.
        main.reset();
        typeSection();
        // The first pass stored the mode as on, so the second window starts with the button
        // checked, and practiceOn() would fail its own assertion.
        if (!find<QAbstractButton>(QStringLiteral("practiceModeButton"))->isChecked())
            practiceOn();
        click(QStringLiteral("Command3D14"));
        type(QStringLiteral("practiceAnswer(Area)"), value("Area"));
        // Kept in a variable because value() follows the section: asked again after the change, it
        // would give another number than the one typed.
        const QString wrongSign = value("XG", -1);
        type(QStringLiteral("practiceAnswer(XG)"), wrongSign);
        click(QStringLiteral("practiceCheckButton"));
        click(QStringLiteral("practiceStepsButton"));
        // Makes sure there are marks and hints to lose; without this the empty ones expected after
        // the change would prove nothing.
        ASSERT_EQ(mark("Area"), QStringLiteral("right"));
        ASSERT_EQ(hint("XG"), QString::fromUtf8(assembly::kHintSign));
        change();
        EXPECT_EQ(mark("Area"), QString());
        EXPECT_EQ(mark("XG"), QString());
        EXPECT_TRUE(hint("XG").isEmpty());
        EXPECT_FALSE(find(QStringLiteral("practiceStepsPanel"))->isVisible());
        EXPECT_FALSE(answer("Area")->text().isEmpty());
        // The student's work survives, even a wrong answer, so it can be judged again against the
        // changed section.
        EXPECT_EQ(answer("XG")->text(), wrongSign);
    }
}

TEST_F(PracticeModeTest, ASectionOpenedFromAFileEndsTheCheck)
{
    typeSection();
    practiceOn();
    click(QStringLiteral("Command3D14"));
    type(QStringLiteral("practiceAnswer(Area)"), value("Area"));
    click(QStringLiteral("practiceStepsButton"));
    // Answers the question about saving the section typed so far, which would otherwise stand in
    // the way of opening another.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    fakes.fileChooser.openPaths
        = {QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/ipn-upn.sorvelia")};
    click(QStringLiteral("openSectionButton"));
    ASSERT_EQ(componentRowsShown(), 2);
    EXPECT_FALSE(find(QStringLiteral("practicePanel"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("practiceStepsPanel"))->isVisible());
    // Unlike an undo or a new placement, which keep the answers, opening another section clears
    // them along with their marks.
    EXPECT_EQ(answer("Area")->text(), QString());
    EXPECT_EQ(mark("Area"), QString());
    // The calculator opens the check again, for the section opened.
    click(QStringLiteral("Command3D14"));
    // Opening a file closes the panel but leaves the mode on, so the calculator still leads to the
    // check and not to the results.
    EXPECT_TRUE(find(QStringLiteral("practicePanel"))->isVisible());
}

} // namespace
} // namespace sorvelia::ui::testing
