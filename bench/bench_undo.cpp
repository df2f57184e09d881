// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the section is a command on the document's undo stack, and the views follow
// it: a command with its refresh, its undo and its redo, at 28 components, with the repaint,
// must each stay far below a frame (16 ms).
#include "WidgetBench.h"
#include "document/SectionDocument.h"
#include "platform/FakeServices.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace sorvelia;

struct Session
{
    Session()
    {
        fakes.files.installProgramFiles(QStringLiteral(SORVELIA_DATA_DIR));
        // "¿Quitar el componente N?" is answered yes.
        fakes.messages.defaultAnswer = true;
        window = std::make_unique<ui::MainWindow>(fakes.services());
        window->enter();
        window->openSectionFile(
            QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/28-componentes.sorvelia"));
        QCoreApplication::processEvents();
    }

    QUndoStack *stack() const { return window->document()->undoStack(); }

    // The last row taken out through the table's "Quitar", as the student does it.
    void removeLast() const
    {
        window->componentTable()->grid()->setCurrentCell(28, 1);
        window->removeAction()->trigger();
        QCoreApplication::processEvents();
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

// A removal: the command, the rows written again, the work table drawn again, the repaint.
void commandWithItsRefresh(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state) {
        s.removeLast();
        state.PauseTiming();
        if (!s.stack()->canUndo()) {
            state.SkipWithError("the removal was not made");
            break;
        }
        s.stack()->undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(commandWithItsRefresh)->Unit(benchmark::kMillisecond);

void undoOfOne(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state) {
        state.PauseTiming();
        s.removeLast();
        state.ResumeTiming();
        s.window->undoAction()->trigger();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(undoOfOne)->Unit(benchmark::kMillisecond);

void redoOfOne(benchmark::State &state)
{
    Session &s = session();
    s.removeLast();
    s.stack()->undo();
    for (auto _ : state) {
        s.window->redoAction()->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        s.stack()->undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(redoOfOne)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return sorvelia::bench::runWidgetBenchmarks(argc, argv, [] { theSession.reset(); });
}
