// SPDX-License-Identifier: GPL-3.0-or-later
// A family button fills the catalogue grid while the student waits: the largest table (equal-leg
// angles, 94 rows of 19 values) must be on screen well within a frame or two.
#include "WidgetBench.h"
#include "assembly/Workspace.h"
#include "catalogue/FileSystemTableSource.h"
#include "platform/FakeServices.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/CatalogueController.h"
#include "ui/TALVIN/CataloguePanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using sorvelia::catalogue::ProfileFamily;

struct Catalogue
{
    Catalogue()
    {
        fakes.files.installProgramFiles(QStringLiteral(SORVELIA_DATA_DIR));
        const sorvelia::catalogue::FileSystemTableSource source(
            fakes.files.programFolder().toStdString());
        sorvelia::catalogue::loadProfileTables(workspace.tables, source);
        form.resize(800, 600);
        panel = new sorvelia::ui::CataloguePanel(&form);
        controller
            = new sorvelia::ui::CatalogueController(panel, fakes.services(), workspace, &form);
        controller->prepareGrid();
        panel->panel()->show();
        form.show();
        QCoreApplication::processEvents();
    }

    sorvelia::platform::FakeServices fakes;
    sorvelia::assembly::Workspace workspace;
    QWidget form;
    sorvelia::ui::CataloguePanel *panel = nullptr;
    sorvelia::ui::CatalogueController *controller = nullptr;
};

// Made on first use and gone before the application object: widgets must not outlive it.
std::unique_ptr<Catalogue> theCatalogue;

Catalogue &catalogue()
{
    if (!theCatalogue)
        theCatalogue = std::make_unique<Catalogue>();
    return *theCatalogue;
}

// The same table again: every cell is cleared and written anew.
void showTheEqualAngleTableAgain(benchmark::State &state)
{
    Catalogue &c = catalogue();
    for (auto _ : state) {
        c.controller->showCatalogueTable(ProfileFamily::EqualAngle);
        benchmark::DoNotOptimize(c.controller->state().shownFamily);
    }
}
BENCHMARK(showTheEqualAngleTableAgain)->Unit(benchmark::kMillisecond);

// After another family, as a student goes from button to button; the paint that follows is
// counted too.
void showTheEqualAngleTableAfterTheUnequal(benchmark::State &state)
{
    Catalogue &c = catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        c.controller->showCatalogueTable(ProfileFamily::UnequalAngle);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        c.controller->showCatalogueTable(ProfileFamily::EqualAngle);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(showTheEqualAngleTableAfterTheUnequal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return sorvelia::bench::runWidgetBenchmarks(argc, argv, [] { theCatalogue.reset(); });
}
