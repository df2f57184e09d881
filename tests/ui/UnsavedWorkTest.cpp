// SPDX-License-Identifier: GPL-3.0-or-later
// Every way of giving up the section on screen or the conclusions asks first when something is
// unsaved, with Guardar / Salir sin guardar (Descartar) / Cancelar, and the Main window's title
// tells the section's file and whether it is saved.
#include "TypedSection.h"
#include "assembly/PlaneFigures.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/SectionFiles.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>
#include <QWindow>
#include <tuple>

namespace sorvelia::ui::testing {
namespace {

using platform::FakeFileChooser;
using platform::FakeMessages;
using platform::SaveAnswer;

// The section files opened here are read from the fixtures' folder, while everything written goes
// under the fake's root.
const QString kFixtures = QStringLiteral(SORVELIA_FIXTURES_DIR "/sections");

// Brings the section or the conclusions into an unsaved state and reads back what giving them up
// did to the table, the title and the files.
class UnsavedWorkTest : public TypedSection
{
protected:
    QString inRoot(const QString &name) const { return QDir(fakes.files.root()).filePath(name); }

    // Leaves one unsaved component on a 30 x 30 work table, the starting point of most section
    // tests here.
    void placeACircle()
    {
        window();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
        circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
        ASSERT_EQ(count(), 1);
    }

    void typeConclusions()
    {
        QPlainTextEdit *text = window().conclusions()->text();
        // The caret goes to the end so that the typed words follow the text already there:
        // "Conclusiones del Alumno:" becomes "Conclusiones del Alumno: el eje", which the saving
        // test compares byte for byte.
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral(" el eje"));
        ASSERT_TRUE(window().conclusions()->hasUnsavedText());
    }

    // A point two pixels from the window's corner, sent to the window itself and not to a child.
    // This is a way of leaving, with the same question as the door.
    void clickBackground()
    {
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }

    void saveAs(const QString &path)
    {
        // The dialog's answer has to be in place before the click, because the click runs the
        // whole save. A name without a suffix gets one: "viga" is written as viga.sorvelia.
        fakes.fileChooser.savePaths = {path};
        click(QStringLiteral("saveSectionButton"));
    }

    // What the desktop shows: the modified mark in place of its placeholder.
    QString shownTitle() { return window().windowHandle()->title(); }

    int count() { return componentRowsShown(); }

    // A file that cannot be opened reads as empty, just like an empty one, so a test comparing
    // contents before and after first makes sure that they are not empty.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The first three ask to quit the program; the last two keep the window and replace its section.
// The test checks the two groups differently.
enum class WayOut { Door, Background, CloseButton, NewSection, OpenOther };

// One way of giving up the section, with the question and the caption of the discarding button
// that it must show. Both texts are UTF-8 and are converted before comparing.
struct Way
{
    const char *name;
    WayOut way;
    const char *question;
    const char *discardCaption;
};

// One answer to the question and what must follow. Going on and writing are separate: discarding
// goes on with no file written, while a failed save does neither.
struct Answer
{
    const char *name;
    SaveAnswer answer;
    QStringList savePaths; // the save dialog's answers; none: it is cancelled
    bool goesOn;
    bool writes;
};

// Runs each way with each answer, 5 x 5 = 25 cases, so every rule in the test body has to hold for
// the whole grid or be limited to its ways.
class GivingUpTheSection : public UnsavedWorkTest,
                           public ::testing::WithParamInterface<std::tuple<Way, Answer>>
{
protected:
    void takeTheWay(WayOut way)
    {
        switch (way) {
        case WayOut::Door:
            click(QStringLiteral("Command3D13"));
            break;
        case WayOut::Background:
            clickBackground();
            break;
        case WayOut::CloseButton:
            window().close();
            break;
        case WayOut::NewSection:
            click(QStringLiteral("Command3D15"));
            break;
        case WayOut::OpenOther:
            // The file to open is set whatever the answer will be, so when the circle stays it is
            // the answer that kept it, not a cancelled open dialog.
            fakes.fileChooser.openPaths = {kFixtures + QStringLiteral("/ipn-upn.sorvelia")};
            click(QStringLiteral("openSectionButton"));
            break;
        }
    }
};

TEST_P(GivingUpTheSection, AsksWithThreeAnswersAndGoesOnOnlyWhenNothingIsLost)
{
    const auto &[way, answer] = GetParam();
    placeACircle();
    const QStringList typedRows = rows();
    // Watches from before the way is taken, since the request to quit comes during the click or
    // the close.
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    // Drops what the setup may have shown, so that the first message below is the question of this
    // way.
    fakes.messages.clear();
    fakes.messages.saveAnswers = {answer.answer};
    QStringList savePaths;
    // An answer without paths leaves the list empty, which cancels the save dialog.
    for (const QString &name : answer.savePaths)
        savePaths << inRoot(name);
    fakes.fileChooser.savePaths = savePaths;

    takeTheWay(way.way);

    // Only the first message is examined here: others may follow it, such as the failed save's or
    // the question about the scale.
    ASSERT_FALSE(fakes.messages.shown().isEmpty());
    const FakeMessages::Shown &asked = fakes.messages.shown().first();
    EXPECT_EQ(asked.kind, FakeMessages::Kind::AskToSave);
    EXPECT_EQ(asked.text, QString::fromUtf8(way.question));
    EXPECT_EQ(asked.discardCaption, QString::fromUtf8(way.discardCaption));
    const bool leaving = way.way != WayOut::NewSection && way.way != WayOut::OpenOther;
    if (leaving)
        EXPECT_EQ(quit.count(), answer.goesOn ? 1 : 0);
    else
        EXPECT_EQ(quit.count(), 0);
    if (way.way == WayOut::NewSection) {
        // The scale question comes after, only when the section went.
        EXPECT_EQ(fakes.messages.texts().contains(QString::fromUtf8(kKeepScaleQuestion)),
                  answer.goesOn);
        // Going on empties the table of its one circle; otherwise the circle is still there.
        EXPECT_EQ(count(), answer.goesOn ? 0 : 1);
    }
    if (way.way == WayOut::OpenOther) {
        // The opened file has two components against the one circle typed, so the count tells
        // which section is shown. The type text in row 1 confirms it.
        EXPECT_EQ(count(), answer.goesOn ? 2 : 1);
        EXPECT_EQ(window().componentTable()->grid()->text(1, 12),
                  QString::fromUtf8(answer.goesOn ? "IPN: Nº 200" : assembly::kCircleTypeText));
    }
    // Compares whole rows and not only their number, so a section kept after a cancelled or failed
    // save must also be unchanged.
    if (!answer.goesOn && !leaving)
        EXPECT_EQ(rows(), typedRows);
    const QString saved = inRoot(QStringLiteral("viga.sorvelia"));
    // Checked in both directions: the file must be there after a successful save and must not be
    // there after the other answers.
    EXPECT_EQ(QFileInfo::exists(saved), answer.writes);
    if (answer.writes)
        EXPECT_TRUE(contents(saved).contains("\"radio\"")) << "the circle placed";
}

const Way kWays[] = {
    {"Door", WayOut::Door, kLeaveQuestion, kLeaveWithoutSavingCaption},
    {"Background", WayOut::Background, kLeaveQuestion, kLeaveWithoutSavingCaption},
    {"CloseButton", WayOut::CloseButton, kLeaveQuestion, kLeaveWithoutSavingCaption},
    {"NewSection", WayOut::NewSection, kNewSectionQuestion, kDiscardCaption},
    {"OpenOther", WayOut::OpenOther, kOpenOverQuestion, kDiscardCaption},
};

// The save dialog is answered by the names listed, taken under the fake's root. Only the first row
// both writes a file and goes on.
const Answer kAnswers[] = {
    {"Save", SaveAnswer::Save, {QStringLiteral("viga")}, true, true},
    {"SaveCancelled", SaveAnswer::Save, {}, false, false},
    // A folder that is not there: the save fails with its message, and nothing may be lost.
    {"SaveFails", SaveAnswer::Save, {QStringLiteral("no/hay/viga")}, false, false},
    {"Discard", SaveAnswer::Discard, {}, true, false},
    {"Cancel", SaveAnswer::Cancel, {}, false, false},
};

INSTANTIATE_TEST_SUITE_P(EveryWayAndAnswer, GivingUpTheSection,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::ValuesIn(kAnswers)),
                         [](const auto &info) {
                             // Joins the two names, as in Door_Save or OpenOther_Cancel.
                             // GoogleTest needs them unique and made of letters, digits and
                             // underscores.
                             return std::string(std::get<0>(info.param).name) + "_"
                                 + std::get<1>(info.param).name;
                         });

TEST_F(UnsavedWorkTest, ASavedSectionIsGivenUpWithoutAQuestion)
{
    placeACircle();
    saveAs(inRoot(QStringLiteral("viga")));
    fakes.messages.clear();
    // Yes to keeping the scale, so the second circle below can be placed without giving the size
    // again.
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    // The whole list is compared, so a question about saving before the one about the scale would
    // fail here.
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kKeepScaleQuestion)});
    EXPECT_EQ(count(), 0);

    // The new section is of no file: one typed again is unsaved, even as the file's twin.
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
    fakes.messages.clear();
    click(QStringLiteral("Command3D13"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kLeaveQuestion)});
}

TEST_F(UnsavedWorkTest, CancellingTheNewSectionKeepsAnAngleWaitingForItsThickness)
{
    placeACircle();
    // Only the first step of the angle: it is listed but not placed until its thickness is
    // confirmed.
    listAngle(17, QStringLiteral("10"), {}, QStringLiteral("20"), QStringLiteral("20"));
    fakes.messages.saveAnswers = {SaveAnswer::Cancel};
    click(QStringLiteral("Command3D15"));
    EXPECT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible()) << "the thickness menu";
    click(QStringLiteral("Option3D1(1)"));
    click(QStringLiteral("Command3D32"));
    // The circle and the angle. The second step still works after the cancelled question, so
    // cancelling left the pending angle untouched.
    EXPECT_EQ(window().workspace().section.placedCount(), 2);
}

TEST_F(UnsavedWorkTest, UnsavedConclusionsDoNotHoldUpANewSection)
{
    // They stay in their window whatever the section.
    placeACircle();
    saveAs(inRoot(QStringLiteral("viga")));
    // Typed after the section was saved, so the conclusions are the only unsaved work when the new
    // section is asked for.
    typeConclusions();
    fakes.messages.clear();
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kKeepScaleQuestion)});
    EXPECT_TRUE(window().conclusions()->hasUnsavedText());
}

struct ProposedName
{
    const char *name;
    QString typed; // in the conclusions' save box
    QString proposed; // by the dialog, under the fake's folder
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const ProposedName &c, std::ostream *os)
{
    *os << c.name;
}

class SavingConclusionsOnLeaving : public UnsavedWorkTest,
                                   public ::testing::WithParamInterface<ProposedName>
{ };

TEST_P(SavingConclusionsOnLeaving, UsesTheDialogWithTheSaveBoxsName)
{
    // No section is placed, so leaving has only the conclusions to save and a single dialog is
    // expected.
    window();
    typeConclusions();
    window().conclusions()->textNameBox()->setText(GetParam().typed);
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    fakes.messages.saveAnswers = {SaveAnswer::Save};
    // Differs from each proposed name, which shows that the text goes where the dialog says and
    // not where the save box does. The suffix is added to it.
    const QString chosen = inRoot(QStringLiteral("A/tp1"));
    fakes.fileChooser.savePaths = {chosen};
    click(QStringLiteral("Command3D13"));

    ASSERT_EQ(fakes.fileChooser.asked.size(), 1);
    const FakeFileChooser::Asked &dialog = fakes.fileChooser.asked.first();
    EXPECT_EQ(dialog.kind, FakeFileChooser::Kind::Save);
    EXPECT_EQ(dialog.caption, QString::fromUtf8(kSaveConclusionsCaption));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("txt"));
    // The drive becomes a folder under the root and the suffix is added: "A:\estabilidad\tp1" is
    // proposed as A/estabilidad/tp1.txt.
    EXPECT_EQ(dialog.start, inRoot(GetParam().proposed));
    EXPECT_EQ(contents(chosen + QStringLiteral(".txt")),
              QByteArray("Conclusiones del Alumno: el eje\r\n"));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(window().conclusions()->hasUnsavedText());
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavingConclusionsOnLeaving,
    ::testing::Values(ProposedName {"AsItCame", QStringLiteral("A:\\grabe su conclusión"),
                                    QStringLiteral("A/grabe su conclusión.txt")},
                      ProposedName {"Typed", QStringLiteral("A:\\estabilidad\\tp1"),
                                    QStringLiteral("A/estabilidad/tp1.txt")},
                      // No file name left in the box: the one it starts with.
                      ProposedName {"DriveOnly", QStringLiteral("A:\\"),
                                    QStringLiteral("A/grabe su conclusión.txt")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UnsavedWorkTest, SavingBothSectionThenConclusionsAndStayingWhenTheSecondIsCancelled)
{
    placeACircle();
    typeConclusions();
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    // One answer serves both pieces of work, but only one path is given: the section's dialog
    // takes it and the conclusions' dialog is left without one, which cancels it.
    fakes.messages.saveAnswers = {SaveAnswer::Save};
    fakes.fileChooser.savePaths = {inRoot(QStringLiteral("viga"))};
    clickBackground();
    ASSERT_EQ(fakes.fileChooser.asked.size(), 2) << "the section's dialog, then the text's";
    EXPECT_EQ(fakes.fileChooser.asked[0].caption, QString::fromUtf8(kSaveSectionCaption));
    EXPECT_EQ(fakes.fileChooser.asked[1].caption, QString::fromUtf8(kSaveConclusionsCaption));
    EXPECT_EQ(quit.count(), 0) << "the conclusions were not saved";
    EXPECT_TRUE(QFileInfo::exists(inRoot(QStringLiteral("viga.sorvelia"))));

    // The section is saved: now only the conclusions are asked about and saved.
    fakes.messages.clear();
    // The chooser keeps its own record of dialogs, apart from the messages; without clearing it
    // the two earlier ones would be counted again below.
    fakes.fileChooser.asked.clear();
    fakes.messages.saveAnswers = {SaveAnswer::Save};
    fakes.fileChooser.savePaths = {inRoot(QStringLiteral("nota.txt"))};
    clickBackground();
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(kLeaveQuestion)});
    ASSERT_EQ(fakes.fileChooser.asked.size(), 1);
    EXPECT_EQ(fakes.fileChooser.asked[0].caption, QString::fromUtf8(kSaveConclusionsCaption));
    EXPECT_TRUE(QFileInfo::exists(inRoot(QStringLiteral("nota.txt"))));
    EXPECT_EQ(quit.count(), 1);
}

// The conclusions are text: under a section file's name they replaced the section saved there
// with a file the program no longer opens.
TEST_F(UnsavedWorkTest, TheConclusionsAreNotWrittenOverASectionFile)
{
    placeACircle();
    const QString section = inRoot(QStringLiteral("viga.sorvelia"));
    saveAs(section);
    // Kept to compare byte for byte after the attempt. The check that follows stops the test if
    // the section was never written, as two empty reads would match.
    const QByteArray saved = contents(section);
    ASSERT_FALSE(saved.isEmpty());
    typeConclusions();
    QSignalSpy quit(&window(), &MainWindow::quitRequested);
    fakes.messages.clear();
    fakes.messages.saveAnswers = {SaveAnswer::Save};
    // The conclusions' dialog is answered with the section's own file. The section is already
    // saved, so no dialog of its own takes this path first.
    fakes.fileChooser.savePaths = {section};
    clickBackground();
    // The question comes first, then the refusal to write there.
    EXPECT_EQ(fakes.messages.texts(),
              (QStringList {QString::fromUtf8(kLeaveQuestion),
                            QString::fromUtf8(kConclusionsOverSectionMessage)}));
    EXPECT_EQ(contents(section), saved);
    EXPECT_EQ(quit.count(), 0) << "the conclusions are not saved yet";
    EXPECT_TRUE(window().conclusions()->hasUnsavedText());
}

TEST_F(UnsavedWorkTest, TheTitleShowsTheFileAndAMarkWhileItsChangesAreUnsaved)
{
    placeACircle();
    EXPECT_EQ(shownTitle(), QStringLiteral("Sorvelia")) << "never saved";
    saveAs(inRoot(QStringLiteral("viga")));
    // The native title is read here, where Qt has already replaced the [*] placeholder: nothing
    // while saved, an asterisk once modified.
    EXPECT_EQ(shownTitle(), QStringLiteral("viga.sorvelia — Sorvelia"));
    EXPECT_EQ(window().windowFilePath(), inRoot(QStringLiteral("viga.sorvelia")));
    EXPECT_FALSE(window().isWindowModified());

    circle(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12"), false);
    EXPECT_EQ(shownTitle(), QStringLiteral("viga.sorvelia* — Sorvelia"));
    EXPECT_TRUE(window().isWindowModified());
    // Taken back: the section is the one saved again.
    click(QStringLiteral("undoButton"));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(shownTitle(), QStringLiteral("viga.sorvelia — Sorvelia"));

    // No answer about saving is prepared, because the undo brought the section back to its saved
    // state.
    fakes.fileChooser.openPaths = {kFixtures + QStringLiteral("/circulo.sorvelia")};
    click(QStringLiteral("openSectionButton"));
    EXPECT_EQ(shownTitle(), QStringLiteral("circulo.sorvelia — Sorvelia"));

    // Answers the question about the scale; the file just opened has no changes to ask about.
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Sorvelia")) << "a new section is of no file";
    EXPECT_TRUE(window().windowFilePath().isEmpty());
}

} // namespace
} // namespace sorvelia::ui::testing
