// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the section taken back and done again, from the buttons and the keys: the
// window ends as it would with the same section typed afresh.
#include "TypedSection.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/TALVIN/AngleExplorerPanel.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionFiles.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/ToolPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QUndoStack>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;

namespace {

enum class Step {
    Rectangle,
    Circle,
    Ipn,
    Angle, // both steps: the listing and the thickness
    RemoveFirst, // row 1, through the table's button and its question
    EditFirstIxy,
    NewSection, // giving up the section, keeping the scale
    NewSectionNoScale, // giving up the section and the scale: the size panel asks again
    NewSectionNewSize, // the same, then a size of 50 x 50
    Open, // the two-profile file, through the button
    Undo, // the button
    Redo,
    UndoKey, // Ctrl+Z
    RedoKey, // Ctrl+Y
    RedoShiftKey, // Ctrl+Shift+Z
};

const QString kOpened = QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/ipn-upn.sorvelia");

// What the student sees: the rows, the work table, the results once calculated, the title.
struct Seen
{
    QStringList rows;
    QImage table;
    QStringList results;
    QString title;
    bool modified = false;
    // The size panel, or the section menu and the tools, as the work table's size has it.
    bool sizeAsked = false;
    bool menuShown = false;
    bool toolsShown = false;
};

class UndoRedoTest : public TypedSection
{
protected:
    void start()
    {
        window();
        acceptSize(QStringLiteral("40"), QStringLiteral("40"));
    }

    void run(Step step)
    {
        switch (step) {
        case Step::Rectangle:
            rectangle(QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("3"),
                      QStringLiteral("3"), false);
            break;
        case Step::Circle:
            circle(QStringLiteral("2"), QStringLiteral("25"), QStringLiteral("8"), false);
            break;
        case Step::Ipn:
            profile(2, QStringLiteral("200"), QStringLiteral("12"), QStringLiteral("20"),
                    QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text12"),
                    QStringLiteral("Command3D5"));
            break;
        case Step::Angle:
            angle(13, QStringLiteral("6"), {}, QStringLiteral("30"), QStringLiteral("30"), 1);
            break;
        case Step::RemoveFirst:
            find<platform::Grid>(QStringLiteral("Grid1"))->setCurrentCell(1, 1);
            fakes.messages.answers = {true};
            click(QStringLiteral("removeComponentButton"));
            break;
        case Step::EditFirstIxy:
            editProduct(1, QStringLiteral("7,5"));
            break;
        case Step::NewSection:
            fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
            fakes.messages.answers = {true};
            click(QStringLiteral("Command3D15"));
            break;
        case Step::NewSectionNoScale:
            fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
            fakes.messages.answers = {false};
            click(QStringLiteral("Command3D15"));
            break;
        case Step::NewSectionNewSize:
            fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
            fakes.messages.answers = {false};
            click(QStringLiteral("Command3D15"));
            acceptSize(QStringLiteral("50"), QStringLiteral("50"));
            break;
        case Step::Open:
            fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
            fakes.fileChooser.openPaths = {kOpened};
            click(QStringLiteral("openSectionButton"));
            break;
        case Step::Undo:
            click(QStringLiteral("undoButton"));
            break;
        case Step::Redo:
            click(QStringLiteral("redoButton"));
            break;
        case Step::UndoKey:
            keyOnTheWorkTable(Qt::Key_Z, Qt::ControlModifier);
            break;
        case Step::RedoKey:
            keyOnTheWorkTable(Qt::Key_Y, Qt::ControlModifier);
            break;
        case Step::RedoShiftKey:
            keyOnTheWorkTable(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
    }

    // The results, then a click on their marker at the centre of gravity.
    void openTheExplorer()
    {
        click(QStringLiteral("Command3D14"));
        const QRect marker = window().workTable()->centroidMarker()->geometry();
        QTest::mouseClick(window().workTable()->picture(), Qt::LeftButton, {},
                          marker.center() / platform::twipsPerPixel);
    }

    // As the student's window is: the active one, the keys typed outside any input box.
    void keyOnTheWorkTable(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        window().workTable()->picture()->setFocus();
        QTest::keyClick(window().workTable()->picture(), key, modifiers);
    }

    QStringList resultTexts()
    {
        QStringList texts;
        const QWidget *panel = window().resultsPanel()->panel();
        if (!panel->isVisible())
            return texts;
        for (const QLabel *label : panel->findChildren<QLabel *>())
            if (label->isVisible())
                texts << label->text();
        return texts;
    }

    Seen seen()
    {
        Seen s;
        s.rows = rows();
        s.table = image();
        s.title = window().windowTitle();
        s.modified = window().isWindowModified();
        s.sizeAsked = window().scalePanel()->panel()->isVisible();
        s.menuShown = window().sectionMenu()->bar()->isVisible();
        s.toolsShown = window().toolPanel()->panel()->isVisible();
        click(QStringLiteral("Command3D14"));
        s.results = resultTexts();
        return s;
    }

    Seen after(const std::vector<Step> &steps)
    {
        main.reset();
        fakes.messages.clear();
        start();
        for (Step step : steps)
            run(step);
        return seen();
    }

    void expectSame(const Seen &got, const Seen &fresh)
    {
        EXPECT_EQ(got.rows, fresh.rows);
        EXPECT_TRUE(got.table == fresh.table) << "the work table's pixels differ";
        EXPECT_EQ(got.results, fresh.results);
        EXPECT_EQ(got.title, fresh.title);
        EXPECT_EQ(got.modified, fresh.modified);
        EXPECT_EQ(got.sizeAsked, fresh.sizeAsked);
        EXPECT_EQ(got.menuShown, fresh.menuShown);
        EXPECT_EQ(got.toolsShown, fresh.toolsShown);
    }

    QAction *action(const char *name)
    {
        return window().findChild<QAction *>(QString::fromLatin1(name));
    }
};

struct Sequence
{
    const char *name;
    std::vector<Step> steps;
    std::vector<Step> typedAfresh;
};

void PrintTo(const Sequence &s, std::ostream *os)
{
    *os << s.name;
}

class CommandSequence : public UndoRedoTest, public ::testing::WithParamInterface<Sequence>
{ };

TEST_P(CommandSequence, EndsAsTheSameSectionTypedAfresh)
{
    const Seen got = after(GetParam().steps);
    const Seen fresh = after(GetParam().typedAfresh);
    ASSERT_FALSE(fresh.rows.join(QString()).isEmpty());
    expectSame(got, fresh);
}

using enum Step;
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandSequence,
    ::testing::Values(
        Sequence {"PlaceUndoneAndRedone", {Rectangle, Ipn, Undo, Redo}, {Rectangle, Ipn}},
        Sequence {"PlaceUndoneByTheKey", {Rectangle, Ipn, Circle, UndoKey}, {Rectangle, Ipn}},
        Sequence {"AnAngleIsOneCommand", {Rectangle, Angle, Undo}, {Rectangle}},
        Sequence {"AnAngleRedone", {Rectangle, Angle, Undo, RedoKey}, {Rectangle, Angle}},
        Sequence {
            "RemovalUndone", {Rectangle, Circle, Ipn, RemoveFirst, Undo}, {Rectangle, Circle, Ipn}},
        Sequence {"RemovalRedone", {Rectangle, Circle, RemoveFirst, Undo, RedoShiftKey}, {Circle}},
        Sequence {"EditedIxyUndone", {Rectangle, Circle, EditFirstIxy, Undo}, {Rectangle, Circle}},
        Sequence {"EditedIxyRedone",
                  {Rectangle, Circle, EditFirstIxy, Undo, Redo},
                  {Rectangle, Circle, EditFirstIxy}},
        Sequence {"NewSectionUndone", {Rectangle, Ipn, NewSection, Undo}, {Rectangle, Ipn}},
        Sequence {"NewSectionRedone", {Rectangle, NewSection, Undo, Redo, Circle}, {Circle}},
        Sequence {
            "NewSizeUndoneWithItsSection", {Rectangle, NewSectionNewSize, Undo, Undo}, {Rectangle}},
        Sequence {"NewSectionWaitingForItsSizeUndone",
                  {Rectangle, Ipn, NewSectionNoScale, Undo},
                  {Rectangle, Ipn}},
        Sequence {"OpenUndone", {Rectangle, Open, Undo}, {Rectangle}},
        Sequence {"OpenRedone", {Rectangle, Open, Undo, Redo}, {Open}},
        Sequence {"PlacedOnAnOpenedFileAndUndone", {Open, Circle, Undo}, {Open}},
        Sequence {"ANewCommandAfterUndoDropsTheRedo",
                  {Rectangle, Ipn, Undo, Circle, Redo},
                  {Rectangle, Circle}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UndoRedoTest, TheWholeFileUndoneToTheEmptyTableAndRedoneToTheEnd)
{
    // The file opened as one command, then its 28 rows removed one by one.
    const QString file = QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/28-componentes.sorvelia");
    window().openSectionFile(file);
    ASSERT_EQ(componentRowsShown(), 28);
    const Seen opened = seen();
    for (int n = 28; n > 0; --n) {
        run(RemoveFirst);
        ASSERT_EQ(componentRowsShown(), n - 1);
    }
    QUndoStack *stack = window().document()->undoStack();
    const int end = stack->index();

    for (int n = 1; n <= 28; ++n) {
        click(QStringLiteral("undoButton"));
        ASSERT_EQ(componentRowsShown(), n);
    }
    expectSame(seen(), opened);
    click(QStringLiteral("undoButton"));
    EXPECT_FALSE(stack->canUndo());
    EXPECT_EQ(componentRowsShown(), 0);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Sorvelia"));
    EXPECT_TRUE(find(QStringLiteral("Panel3D3"))->isVisible()) << "the size is asked again";

    click(QStringLiteral("redoButton"));
    expectSame(seen(), opened);
    while (stack->canRedo())
        click(QStringLiteral("redoButton"));
    EXPECT_EQ(stack->index(), end);
    EXPECT_EQ(componentRowsShown(), 0);
}

TEST_F(UndoRedoTest, CleanAfterSavingAndAfterUndoingBackToTheSavedPoint)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("viga.sorvelia"));
    start();
    run(Rectangle);
    fakes.fileChooser.savePaths = {path};
    click(QStringLiteral("saveSectionButton"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("viga.sorvelia[*] \u2014 Sorvelia"));

    run(Circle);
    EXPECT_TRUE(window().isWindowModified());
    run(Undo);
    EXPECT_FALSE(window().isWindowModified()) << "back at the section as saved";
    // Nothing is lost by leaving now: the door asks no question.
    fakes.messages.clear();
    EXPECT_FALSE(window().sectionFiles()->hasUnsavedSection());
    run(Redo);
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(window().sectionFiles()->hasUnsavedSection());
}

// Saved, another file opened and saved over the first, then the opening undone: the first file
// is the section's again, as this program last wrote it, and saving there asks nothing.
TEST_F(UndoRedoTest, AFileGivenBackByAnUndoIsNotTakenForOneChangedByAnother)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.sorvelia"));
    start();
    run(Rectangle);
    fakes.fileChooser.savePaths = {path};
    click(QStringLiteral("saveSectionButton"));
    run(Open);
    fakes.fileChooser.savePaths = {path};
    click(QStringLiteral("saveSectionButton"));
    run(Undo);
    ASSERT_EQ(window().sectionFiles()->currentFile(), path);

    fakes.messages.clear();
    fakes.fileChooser.savePaths = {path};
    click(QStringLiteral("saveSectionButton"));
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << fakes.messages.texts().join('|').toStdString();
    const document::ReadOutcome read = document::readSectionFile(path);
    ASSERT_TRUE(read.record.has_value());
    EXPECT_EQ(*read.record, assembly::recordOf(window().workspace()));
    EXPECT_FALSE(window().isWindowModified());
}

TEST_F(UndoRedoTest, TheButtonsFollowTheStackAndNameTheCommand)
{
    start();
    EXPECT_FALSE(action("redoAction")->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("redoButton"))->isEnabled());
    run(Ipn);
    EXPECT_EQ(find(QStringLiteral("undoButton"))->toolTip(),
              QStringLiteral("Deshacer: colocar IPN 200"));
    run(Undo);
    EXPECT_TRUE(find(QStringLiteral("redoButton"))->isEnabled());
    EXPECT_EQ(find(QStringLiteral("redoButton"))->toolTip(),
              QStringLiteral("Rehacer: colocar IPN 200"));
    EXPECT_EQ(find(QStringLiteral("undoButton"))->toolTip(), QStringLiteral("Deshacer"));
    run(Redo);
    EXPECT_FALSE(find(QStringLiteral("redoButton"))->isEnabled());
    // An angle between its two steps is taken back first, and is no command of its own.
    listAngle(13, QStringLiteral("6"), {}, QStringLiteral("30"), QStringLiteral("30"));
    run(Undo);
    EXPECT_EQ(window().workspace().section.componentCount, 1);
    EXPECT_EQ(find(QStringLiteral("undoButton"))->toolTip(),
              QStringLiteral("Deshacer: colocar IPN 200"));
}

// The explorer hears of the section itself: an undo takes it away with the results it showed,
// and gives the section menu back.
TEST_F(UndoRedoTest, TheOpenExplorerGoesWithAnUndoAndTheMenuComesBack)
{
    start();
    run(Rectangle);
    run(Circle);
    openTheExplorer();
    ASSERT_TRUE(window().angleExplorer()->panel()->isVisible());
    ASSERT_FALSE(find(QStringLiteral("Panel3D1"))->isVisible());

    run(UndoKey);
    EXPECT_EQ(window().workspace().section.componentCount, 1);
    EXPECT_FALSE(window().angleExplorer()->panel()->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Panel3D1"))->isVisible());
}

// A new section without the work table's size keeps the section menu hidden, whichever of the
// views hears of it first.
TEST_F(UndoRedoTest, ANewSectionWithoutTheSizeLeavesTheMenuHiddenWithTheExplorerOpen)
{
    start();
    run(Rectangle);
    openTheExplorer();
    ASSERT_TRUE(window().angleExplorer()->panel()->isVisible());

    run(NewSectionNoScale);
    EXPECT_FALSE(window().angleExplorer()->panel()->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D1"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Text1"))->isVisible());
}

// The confirm buttons, the catalogue's and the measuring button, disabled along the way, are
// enabled again by a new section; one hidden (the unequal angle's, with no angle chosen) stays
// as it was.
TEST_F(UndoRedoTest, ANewSectionEnablesTheButtonsAPlacementMayHaveDisabled)
{
    start();
    run(Rectangle);
    const char *names[] = {"Command3D3",  "Command3D5",  "Command3D25", "Command3D19",
                           "Command3D20", "Command3D18", "Command3D7",  "Command3D4"};
    for (const char *name : names)
        find<QAbstractButton>(QString::fromLatin1(name))->setEnabled(false);

    run(NewSection);
    for (const char *name : names) {
        const QAbstractButton *button = find<QAbstractButton>(QString::fromLatin1(name));
        EXPECT_EQ(button->isEnabled(), !button->isHidden()) << name;
    }
    EXPECT_TRUE(find(QStringLiteral("Command3D4"))->isEnabled());
}

} // namespace
