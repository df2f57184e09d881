// SPDX-License-Identifier: GPL-3.0-or-later
// The loads on a section of 28 components: the stresses with their extremes over the real
// outlines, the neutral axis and the kern, with the work table drawn again (goal: far below
// 16 ms); and σ at the pointer with its repaint at every move (goal: below 0.2 ms a move).
#include "../tests/document/SectionDocumentTestAccess.h"
#include "WidgetBench.h"
#include "assembly/SectionLoads.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/FakeServices.h"
#include "ui/TALVIN/LoadsPanel.h"
#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/WorkTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

using namespace sorvelia;

constexpr int movesPerRun = 2000;

struct Session
{
    Session()
    {
        fakes.files.installProgramFiles(QStringLiteral(SORVELIA_DATA_DIR));
        window = std::make_unique<ui::MainWindow>(fakes.services());
        window->enter();
        window->openSectionFile(
            QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/28-componentes.sorvelia"));
        // Set up as a test does, behind the commands.
        assembly::Workspace &w
            = document::SectionDocumentTestAccess::workspace(*window->document());
        if (w.section.componentCount != 28)
            std::abort();
        window->resultsDisplay()->calculateAndShow();
        assembly::setLoads(w, core::Loads {-250, 40, -25});
        window->loadsPanel()->open();
        window->loadsPanel()->kernButton()->setChecked(true);
        if (!assembly::sectionStresses(w).stresses)
            std::abort();
        QCoreApplication::processEvents();
    }

    platform::Canvas *picture() const { return window->workTable()->picture(); }

    // A zigzag over the table, which lies mostly over the components.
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

std::unique_ptr<Session> theSession;

Session &session()
{
    if (!theSession)
        theSession = std::make_unique<Session>();
    return *theSession;
}

// The values alone: stresses, extremes, neutral axis and kern from the Workspace.
void stressesAxisAndKern(benchmark::State &state)
{
    const assembly::Workspace &w = session().window->workspace();
    for (auto _ : state) {
        const assembly::StressesResult r = assembly::sectionStresses(w);
        const std::vector<core::Point> kern = assembly::kernOf(w);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(kern);
    }
}
BENCHMARK(stressesAxisAndKern)->Unit(benchmark::kMillisecond);

// As after a change of the loads: the panel and the work table's marks from the state, then the
// window painted.
void stressesAxisAndKernWithTheirDrawing(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state) {
        s.window->loadsPanel()->refresh();
        s.picture()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(stressesAxisAndKernWithTheirDrawing)->Unit(benchmark::kMillisecond);

// σ at the pointer beside X= and Y=, the window repainted after every move.
void pointerStressWithRepaint(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state) {
        for (int i = 0; i < movesPerRun; ++i) {
            s.move(i);
            QCoreApplication::processEvents();
        }
    }
    state.SetItemsProcessed(state.iterations() * movesPerRun);
    state.counters["per_move"] = benchmark::Counter(
        movesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(pointerStressWithRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return sorvelia::bench::runWidgetBenchmarks(argc, argv, [] { theSession.reset(); });
}
