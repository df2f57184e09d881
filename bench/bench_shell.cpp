// SPDX-License-Identifier: GPL-3.0-or-later
// The Main window as the student meets it: its set-up at every entry, and one whole placement of
// a rolled profile (kind, boxes, Enter, confirm: lookup, results row and drawing) with the
// repaint that shows it.
#include "WidgetBench.h"
#include "platform/FakeServices.h"
#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN/ResultsDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace sorvelia;

struct Session
{
    Session()
    {
        fakes.files.installProgramFiles(QStringLiteral(SORVELIA_DATA_DIR));
        window = std::make_unique<ui::MainWindow>(fakes.services());
        window->enter();
        QCoreApplication::processEvents();
    }

    template<typename T = QWidget> T *find(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    void type(const char *box, const char *text) const
    {
        auto *edit = find<QLineEdit>(box);
        edit->setFocus();
        edit->setText(QString::fromLatin1(text));
    }
    void click(const char *name) const { find<QAbstractButton>(name)->click(); }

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

void mainWindowSetUp(benchmark::State &state)
{
    Session &s = session();
    for (auto _ : state)
        s.window->runSetUp();
}
BENCHMARK(mainWindowSetUp)->Unit(benchmark::kMillisecond);

// An IPN 200 placed at (5, 5), drawn, and the window repainted.
void profilePlacementWithDrawing(benchmark::State &state)
{
    Session &s = session();
    s.type("Text1", "30");
    s.type("Text2", "30");
    s.click("Command3D2");
    s.fakes.messages.defaultAnswer = true; // keep the scale at each new section
    for (auto _ : state) {
        if (s.window->workspace().section.isFull()) {
            state.PauseTiming();
            s.window->resultsDisplay()->newSection();
            state.ResumeTiming();
        }
        s.click("Command3D1(2)");
        s.type("Text13", "200");
        s.type("Text14", "5");
        s.type("Text12", "5");
        QTest::keyClick(s.find("Text12"), Qt::Key_Return);
        s.click("Command3D5");
        QCoreApplication::processEvents();
    }
    if (s.window->workspace().section.componentCount == 0)
        state.SkipWithError("nothing was placed");
}
BENCHMARK(profilePlacementWithDrawing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return sorvelia::bench::runWidgetBenchmarks(argc, argv, [] { theSession.reset(); });
}
