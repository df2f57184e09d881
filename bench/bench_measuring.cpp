// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer over the work table is tracked at every move (coordinates, crosshair, ruler), and
// the chart of I(θ) is drawn at a button press, Mohr's circle at every move of the explorer's
// scroll bar: all must keep up with the student's hand.
#include "../tests/document/SectionDocumentTestAccess.h"
#include "WidgetBench.h"
#include "core/SectionCalculation.h"
#include "platform/Canvas.h"
#include "platform/FakeServices.h"
#include "platform/Twips.h"
#include "ui/TALVIN/AngleExplorer.h"
#include "ui/TALVIN/AngleExplorerPanel.h"
#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN/MeasuringTools.h"
#include "ui/TALVIN/WorkTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace sorvelia;

constexpr int movesPerRun = 10000;

// Seconds per move, printed in the unit that suits it.
void perMove(benchmark::State &state)
{
    state.counters["per_move"] = benchmark::Counter(
        movesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Session
{
    Session()
    {
        fakes.files.installProgramFiles(QStringLiteral(SORVELIA_DATA_DIR));
        window = std::make_unique<ui::MainWindow>(fakes.services());
        window->enter();
        // Set up as a test does, behind the commands.
        assembly::Workspace &w
            = document::SectionDocumentTestAccess::workspace(*window->document());
        w.scale = 6200.0f / 20.0f * 0.95f;
        // Two components, so that the moves also give the table the keyboard focus.
        for (const auto &[area, x, y] : {std::tuple {20.0f, 1.0f, 5.0f}, {16.0f, 6.0f, 1.0f}}) {
            w.section.beginAppend();
            w.section.current().compArea = area;
            w.section.current().compX = x;
            w.section.current().compY = y;
            w.section.accumulate(10.0, 20.0, false);
        }
        w.results = core::calculateSection(w.section, w.scale).results;
        w.hasResults = true;
        window->findChild<QLineEdit *>(QStringLiteral("Text24"))
            ->setText(QString::number(w.results.principal.inertiaMax));
        QCoreApplication::processEvents();
    }

    platform::Canvas *picture() const { return window->workTable()->picture(); }

    // A zigzag over the whole table, one pixel at a time.
    void move(int i) const
    {
        const QPointF at(20 + (i * 7) % 540, 20 + (i / 77) % 440);
        QMouseEvent event(QEvent::MouseMove, at, picture()->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture(), &event);
    }

    platform::FakeServices fakes;
    std::unique_ptr<ui::MainWindow> window;
};

// Made on first use and gone before the application object: widgets must not outlive it.
std::unique_ptr<Session> theSession;

Session &session()
{
    if (!theSession)
        theSession = std::make_unique<Session>();
    return *theSession;
}

// The handlers alone: tracking, crosshair and the coordinate boxes.
void pointerMoves(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state) {
        for (int i = 0; i < movesPerRun; ++i)
            s.move(i);
    }
    state.SetItemsProcessed(state.iterations() * movesPerRun);
    perMove(state);
}
BENCHMARK(pointerMoves)->Unit(benchmark::kMillisecond);

// As on screen: the window repaints after every move, with the ruler out as well.
void pointerMovesWithRepaint(benchmark::State &state)
{
    Session &s = session();
    s.move(0);
    s.window->measuringTools()->keyTyped(QStringLiteral("m"));
    for (auto _ : state) {
        for (int i = 0; i < movesPerRun; ++i) {
            s.move(i);
            QCoreApplication::processEvents();
        }
    }
    s.window->measuringTools()->keyTyped(QStringLiteral("m"));
    state.SetItemsProcessed(state.iterations() * movesPerRun);
    perMove(state);
}
BENCHMARK(pointerMovesWithRepaint)->Unit(benchmark::kMillisecond);

// As on screen while the student just points: crosshair and coordinate boxes, no ruler.
void pointerMovesWithRepaintCrosshairOnly(benchmark::State &state)
{
    Session &s = session();
    s.move(0);
    for (auto _ : state) {
        for (int i = 0; i < movesPerRun; ++i) {
            s.move(i);
            QCoreApplication::processEvents();
        }
    }
    state.SetItemsProcessed(state.iterations() * movesPerRun);
    perMove(state);
}
BENCHMARK(pointerMovesWithRepaintCrosshairOnly)->Unit(benchmark::kMillisecond);

// The same with the windows at zoom 2: the picture shown is drawn at twice the resolution.
void pointerMovesWithRepaintAtZoom2(benchmark::State &state)
{
    Session &s = session();
    platform::applyZoom(2.0);
    s.window->resize(s.window->size() * 2);
    QCoreApplication::processEvents();
    s.move(0);
    s.window->measuringTools()->keyTyped(QStringLiteral("m"));
    for (auto _ : state) {
        for (int i = 0; i < movesPerRun; ++i) {
            s.move(i);
            QCoreApplication::processEvents();
        }
    }
    s.window->measuringTools()->keyTyped(QStringLiteral("m"));
    platform::applyZoom(1.0);
    state.SetItemsProcessed(state.iterations() * movesPerRun);
    perMove(state);
}
BENCHMARK(pointerMovesWithRepaintAtZoom2)->Unit(benchmark::kMillisecond);

// The same with the crosshair switched off (G): what the two full-size lines cost to repaint.
void pointerMovesWithRepaintNoCrosshair(benchmark::State &state)
{
    Session &s = session();
    ui::MeasuringTools *tools = s.window->measuringTools();
    tools->keyTyped(QStringLiteral("g"));
    for (auto _ : state) {
        for (int i = 0; i < movesPerRun; ++i) {
            s.move(i);
            QCoreApplication::processEvents();
        }
    }
    tools->keyTyped(QStringLiteral("g"));
    state.SetItemsProcessed(state.iterations() * movesPerRun);
    perMove(state);
}
BENCHMARK(pointerMovesWithRepaintNoCrosshair)->Unit(benchmark::kMillisecond);

// "Gráfico": 13 ticks and labels and 722 moment lines, then the repaint.
void chartDrawing(benchmark::State &state)
{
    Session &s = session();
    ui::AngleExplorer *explorer = s.window->angleExplorerTools();
    explorer->open();
    for (auto _ : state) {
        explorer->drawChart();
        QCoreApplication::processEvents();
    }
    explorer->close();
}
BENCHMARK(chartDrawing)->Unit(benchmark::kMillisecond);

// "Mohr", then the scroll bar moved a degree at a time: each move turns the axes on the work
// table, writes the three boxes and draws the circle again, then the repaint.
void mohrRedrawOnAScrollMove(benchmark::State &state)
{
    Session &s = session();
    ui::AngleExplorer *explorer = s.window->angleExplorerTools();
    QScrollBar *bar = s.window->angleExplorer()->angleScrollBar();
    explorer->open();
    explorer->drawMohr();
    int degrees = 0;
    for (auto _ : state) {
        degrees = degrees == 359 ? -359 : degrees + 1;
        bar->setValue(degrees);
        QCoreApplication::processEvents();
    }
    explorer->close();
}
BENCHMARK(mohrRedrawOnAScrollMove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return sorvelia::bench::runWidgetBenchmarks(argc, argv, [] { theSession.reset(); });
}
