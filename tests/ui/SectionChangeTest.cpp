// SPDX-License-Identifier: GPL-3.0-or-later
// After any change of the section, and while a practice check hides the results, the work table
// shows what the section as it now stands draws: its components, and the marks and axes of a
// calculation only when that calculation is of this very section and shown. Each sequence is
// compared, as the student sees the table, with the same section typed in a fresh window.
#include "TypedSection.h"
#include "platform/Button3D.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/TALVIN/AngleExplorerPanel.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/SectionMenu.h"

#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <ostream>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::ui;
using namespace sorvelia::ui::testing;

namespace {

// Two plates of an L and one apart: the product of inertia turns the principal axes off the
// reference directions, so that a stale pair cannot hide along the new one.
enum class Plate { Web, Flange, Apart };

enum class Step {
    Calculate,
    OpenExplorer, // a click on the centre-of-gravity marker
    Turn, // the explorer's scroll bar to 30 degrees
    Chart, // "Gráfico"
    Mohr,
    LeaveExplorer, // the explorer's "Salir"
    Undo, // "Deshacer"
    UndoKey, // Ctrl+Z, whatever is open
    RemoveFirst, // row 1 of the component table, "Quitar", answered yes
    PlaceApart,
    EditProduct, // row 1's product typed in the component table
    Save,
    Open, // the file saved before, the section on the table given up
    ChooseRectangle, // the rectangle's kind chosen, nothing typed
    PracticeCheck, // practice mode on, and the calculator
    AxesAtPointer, // R over the table, away from the section
    AxesAndCentroidKeys, // B and C over the table
    Properties, // "Más propiedades"
    MeasurePoints, // I and F over the table: two points and the line between them
    PointerBack, // over the table where the second point was measured
    NewSection, // "Nueva sección", keeping the scale
};

struct Sequence
{
    const char *name;
    std::vector<Plate> typed;
    std::vector<Step> steps;
    // The same section typed afresh, and what is done on it then.
    std::vector<Plate> fresh;
    std::vector<Step> then = {};
};

void PrintTo(const Sequence &s, std::ostream *os)
{
    *os << s.name;
}

// The work table as the student sees it, the picture with every mark and control on it, and the
// panels that show what was calculated or let the student go on.
struct Seen
{
    QImage table;
    bool results = false;
    bool explorer = false;
    bool properties = false;
    bool practice = false;
    bool sectionMenu = false;
    bool operator==(const Seen &) const = default;
};

void PrintTo(const Seen &s, std::ostream *os)
{
    *os << "results " << s.results << ", explorer " << s.explorer << ", properties " << s.properties
        << ", practice " << s.practice << ", section menu " << s.sectionMenu;
}

class SectionChangeTest : public TypedSection, public ::testing::WithParamInterface<Sequence>
{
protected:
    void start()
    {
        window();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
    }

    void place(Plate plate)
    {
        switch (plate) {
        case Plate::Web:
            rectangle(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("3"), false);
            break;
        case Plate::Flange:
            rectangle(QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("5"),
                      QStringLiteral("3"), false);
            break;
        case Plate::Apart:
            rectangle(QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("20"),
                      QStringLiteral("18"), false);
            break;
        }
    }

    void placeAll(const std::vector<Plate> &plates)
    {
        for (Plate p : plates)
            place(p);
    }

    QString file() const { return QDir(fakes.files.root()).filePath(QStringLiteral("l.json")); }

    void run(Step step)
    {
        AngleExplorerPanel *explorer = window().angleExplorer();
        switch (step) {
        case Step::Calculate:
            click(QStringLiteral("Command3D14"));
            break;
        case Step::OpenExplorer: {
            platform::OverlayImage *marker = window().workTable()->centroidMarker();
            ASSERT_TRUE(marker->isVisible());
            // The pointer comes over the table to the marker: the crosshair follows it there.
            const QPoint at = marker->geometry().center();
            movePointer(at);
            QTest::mouseClick(picture(), Qt::LeftButton, {}, at / platform::twipsPerPixel);
            ASSERT_TRUE(explorer->panel()->isVisible());
            break;
        }
        case Step::Turn:
            explorer->angleScrollBar()->setValue(30);
            break;
        case Step::Chart:
            explorer->chartButton()->click();
            break;
        case Step::Mohr:
            explorer->mohrButton()->click();
            break;
        case Step::LeaveExplorer:
            explorer->closeButton()->click();
            break;
        case Step::Undo:
            click(QStringLiteral("undoButton"));
            break;
        case Step::UndoKey: {
            // As the student's window is: the active one.
            window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &window(), Qt::Key_Z, Qt::ControlModifier);
            break;
        }
        case Step::RemoveFirst:
            click(QStringLiteral("Command3D10(0)"));
            find<platform::Grid>(QStringLiteral("Grid1"))->setCurrentCell(1, 1);
            fakes.messages.answers = {true};
            click(QStringLiteral("removeComponentButton"));
            break;
        case Step::PlaceApart:
            place(Plate::Apart);
            break;
        case Step::EditProduct:
            click(QStringLiteral("Command3D10(0)"));
            editProduct(1, QStringLiteral("7"));
            break;
        case Step::Save:
            fakes.fileChooser.savePaths = {file()};
            click(QStringLiteral("saveSectionButton"));
            break;
        case Step::Open:
            fakes.fileChooser.openPaths = {file()};
            fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
            click(QStringLiteral("openSectionButton"));
            break;
        case Step::ChooseRectangle:
            click(QStringLiteral("Command3D1(6)"));
            break;
        case Step::PracticeCheck:
            if (!find<QAbstractButton>(QStringLiteral("practiceModeButton"))->isChecked())
                click(QStringLiteral("practiceModeButton"));
            click(QStringLiteral("Command3D14"));
            break;
        case Step::AxesAtPointer:
            movePointer(QPoint(6000, 2000));
            QTest::keyClick(picture(), 'r');
            break;
        case Step::Properties:
            click(QStringLiteral("morePropertiesButton"));
            ASSERT_TRUE(find(QStringLiteral("propertiesPanel"))->isVisible());
            break;
        case Step::MeasurePoints:
            movePointer(QPoint(6000, 3000));
            QTest::keyClick(picture(), 'i');
            movePointer(QPoint(7500, 4500));
            QTest::keyClick(picture(), 'f');
            break;
        case Step::PointerBack:
            movePointer(QPoint(7500, 4500));
            break;
        case Step::AxesAndCentroidKeys:
            QTest::keyClick(picture(), 'b');
            QTest::keyClick(picture(), 'c');
            break;
        case Step::NewSection:
            // The section is given up, then the scale kept.
            fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
            fakes.messages.answers = {true};
            click(QStringLiteral("Command3D15"));
            break;
        }
    }

    void movePointer(QPoint twips)
    {
        const QPointF local = QPointF(twips) / platform::twipsPerPixel;
        QMouseEvent move(QEvent::MouseMove, local, picture()->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture(), &move);
    }

    Seen seen()
    {
        // Where the keyboard focus lies is no part of the section.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        return {picture()->grab().toImage(),
                window().resultsPanel()->panel()->isVisible(),
                window().angleExplorer()->panel()->isVisible(),
                find(QStringLiteral("propertiesPanel"))->isVisible(),
                find(QStringLiteral("practicePanel"))->isVisible(),
                find(QStringLiteral("Panel3D1"))->isVisible()};
    }
};

TEST_P(SectionChangeTest, TheWorkTableShowsWhatTheSameSectionTypedAfreshShows)
{
    const Sequence &s = GetParam();
    start();
    placeAll(s.typed);
    for (Step step : s.steps) {
        run(step);
        if (HasFatalFailure())
            return;
    }
    const Seen after = seen();
    const int count = componentRowsShown();
    const QString pointerX = window().workTable()->cursorX()->text();
    const QString pointerY = window().workTable()->cursorY()->text();

    main.reset();
    start();
    placeAll(s.fresh);
    for (Step step : s.then)
        run(step);
    // The boxes read where the pointer last crossed the table, whatever the section.
    window().workTable()->cursorX()->setText(pointerX);
    window().workTable()->cursorY()->setText(pointerY);
    ASSERT_EQ(count, componentRowsShown());
    const Seen fresh = seen();
    ASSERT_EQ(after.table.size(), fresh.table.size());
    EXPECT_TRUE(after.table == fresh.table)
        << "the work table differs from the section typed afresh";
    EXPECT_EQ(after, fresh);
}

using enum Step;
using enum Plate;

INSTANTIATE_TEST_SUITE_P(
    Sequences, SectionChangeTest,
    ::testing::Values(Sequence {"UndoAfterTurningTheAxes",
                                {Web, Flange},
                                {Calculate, OpenExplorer, Turn, LeaveExplorer, Undo},
                                {Web}},
                      Sequence {"RemovalAfterTurningTheAxes",
                                {Web, Flange, Apart},
                                {Calculate, OpenExplorer, Turn, LeaveExplorer, RemoveFirst},
                                {Flange, Apart}},
                      Sequence {"UndoToTheEmptyTable",
                                {Web, Flange},
                                {Calculate, OpenExplorer, Turn, LeaveExplorer, Undo, Undo},
                                {},
                                {ChooseRectangle}},
                      Sequence {"CalculationAfterUndoingTurnedAxes",
                                {Web, Flange, Apart},
                                {Calculate, OpenExplorer, Turn, LeaveExplorer, Undo, Calculate},
                                {Web, Flange},
                                {Calculate}},
                      Sequence {"UndoKeyWithTheExplorerOpen",
                                {Web, Flange},
                                {Calculate, OpenExplorer, Turn, Chart, UndoKey},
                                {Web}},
                      Sequence {"UndoKeyWithMohrsCircleOpen",
                                {Web, Flange, Apart},
                                {Calculate, OpenExplorer, Turn, Mohr, UndoKey, Calculate},
                                {Web, Flange},
                                {Calculate}},
                      Sequence {"PlacingAfterACalculation",
                                {Web, Flange},
                                {Calculate, PlaceApart},
                                {Web, Flange, Apart}},
                      Sequence {"PlacingAfterTurningTheAxes",
                                {Web, Flange},
                                {Calculate, OpenExplorer, Turn, LeaveExplorer, PlaceApart},
                                {Web, Flange, Apart}},
                      Sequence {"CalculatingAgainAfterPlacing",
                                {Web, Flange},
                                {Calculate, PlaceApart, Calculate},
                                {Web, Flange, Apart},
                                {Calculate}},
                      Sequence {"EditingAProductAfterACalculation",
                                {Web, Flange},
                                {Calculate, EditProduct},
                                {Web, Flange},
                                {EditProduct}},
                      Sequence {"OpeningAFileAfterTurningTheAxes",
                                {Web},
                                {Save, PlaceApart, Calculate, OpenExplorer, Turn, LeaveExplorer,
                                 Open, ChooseRectangle},
                                {Web}},
                      Sequence {"UndoKeyWithThePropertiesOpen",
                                {Web, Flange, Apart},
                                {Calculate, Properties, UndoKey},
                                {Web, Flange}},
                      Sequence {"UndoAfterAxesAtThePointer",
                                {Web, Flange},
                                {Calculate, AxesAtPointer, Undo},
                                {Web}},
                      Sequence {"AxesAndCentroidKeysAfterUndo",
                                {Web, Flange},
                                {Calculate, Undo, AxesAndCentroidKeys},
                                {Web},
                                {AxesAndCentroidKeys}},
                      Sequence {"PracticeCheckAfterACalculation",
                                {Web, Flange},
                                {Calculate, PracticeCheck},
                                {Web, Flange},
                                {PracticeCheck}},
                      Sequence {"AxesAndCentroidKeysInAPracticeCheck",
                                {Web, Flange},
                                {Calculate, PracticeCheck, AxesAndCentroidKeys},
                                {Web, Flange},
                                {PracticeCheck, AxesAndCentroidKeys}},
                      // The student's own measuring stays over a section changed by hand...
                      Sequence {"UndoAfterMeasuring",
                                {Web, Flange},
                                {MeasurePoints, Calculate, Undo, PointerBack},
                                {Web},
                                {MeasurePoints}},
                      // ...but not over another exercise.
                      Sequence {"OpeningAFileAfterMeasuring",
                                {Web},
                                {Save, PlaceApart, MeasurePoints, Open, ChooseRectangle},
                                {Web}},
                      Sequence {"NewSectionAfterTurningTheAxes",
                                {Web, Flange},
                                {Calculate, OpenExplorer, Turn, LeaveExplorer, NewSection},
                                {}}),
    [](const ::testing::TestParamInfo<Sequence> &info) { return info.param.name; });

} // namespace
