// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a full section file (28 components of every family, drawn on the work table) and
// drawing the work table again from the state must each fit well inside one frame (16 ms).
#include "WidgetBench.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PlacementDecision.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/ResultsTable.h"
#include "assembly/SectionDrawing.h"
#include "assembly/Workspace.h"
#include "catalogue/FileSystemTableSource.h"
#include "document/SectionFile.h"
#include "document/SectionReport.h"
#include "platform/Canvas.h"
#include "platform/Twips.h"
#include "ui/CanvasSurface.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using sorvelia::assembly::SectionRecord;
using sorvelia::core::ComponentInputs;

ComponentInputs component(int kind, const char *x, const char *y)
{
    ComponentInputs c;
    c.kind = *sorvelia::core::kindFromCode(kind);
    c.x = x;
    c.y = y;
    return c;
}

// Four of each of seven kinds: plates, a hole, IPN, UPN, wide flange, angles, T and Z.
SectionRecord fullSection()
{
    SectionRecord record;
    record.workTableHeight = "60";
    record.workTableWidth = "60";
    for (int i = 0; i < 4; ++i) {
        const std::string at = std::to_string(2 + 14 * i);
        ComponentInputs plate = component(6, at.c_str(), "1");
        plate.longSide = "12";
        plate.shortSide = "2";
        record.components.push_back(plate);
        ComponentInputs hole = component(0, at.c_str(), "4");
        hole.radius = "0.5";
        hole.hole = true;
        record.components.push_back(hole);
        ComponentInputs ipn = component(2, at.c_str(), "6");
        ipn.number = "200";
        record.components.push_back(ipn);
        ComponentInputs upn = component(10, at.c_str(), "27");
        upn.number = "100";
        record.components.push_back(upn);
        ComponentInputs wide = component(15, at.c_str(), "33");
        wide.number = "100";
        record.components.push_back(wide);
        ComponentInputs angle = component(22, at.c_str(), "45");
        angle.leg = "10";
        angle.shortLeg = "6.5";
        angle.thickness = "10";
        record.components.push_back(angle);
        ComponentInputs t = component(29, at.c_str(), "56");
        t.number = "5";
        record.components.push_back(t);
    }
    return record;
}

struct Table
{
    Table()
    {
        canvas = std::make_unique<sorvelia::platform::Canvas>();
        sorvelia::platform::placeTwips(canvas.get(), 0, 0, 8800, 7200);
        surface = std::make_unique<sorvelia::ui::CanvasSurface>(canvas.get());
        sorvelia::catalogue::loadProfileTables(workspace.tables, tables);
        path = folder.filePath(QStringLiteral("viga.sorvelia"));
        sorvelia::document::writeSectionFile(path, fullSection());
    }

    QTemporaryDir folder;
    QString path;
    sorvelia::catalogue::FileSystemTableSource tables {SORVELIA_DATA_DIR};
    sorvelia::assembly::Workspace workspace;
    std::unique_ptr<sorvelia::platform::Canvas> canvas;
    std::unique_ptr<sorvelia::ui::CanvasSurface> surface;
};

std::unique_ptr<Table> table;

Table &theTable()
{
    if (!table)
        table = std::make_unique<Table>();
    return *table;
}

void openAFullSectionFile(benchmark::State &state)
{
    Table &t = theTable();
    for (auto _ : state) {
        t.canvas->clear();
        const auto out
            = sorvelia::document::openSectionFile(t.path, t.workspace, t.tables, *t.surface);
        if (!out.opened || t.workspace.section.componentCount != 28) {
            state.SkipWithError(out.message.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(openAFullSectionFile)->Unit(benchmark::kMillisecond);

// The 28th component decided on top of 27: the placement runs on a trial copy of the state.
// Beside it, the part of that copy that is the profile tables. Goal: far inside one frame.
sorvelia::assembly::Workspace &with27Components(Table &t)
{
    if (t.workspace.section.componentCount != 27) {
        sorvelia::document::openSectionFile(t.path, t.workspace, t.tables, *t.surface);
        sorvelia::assembly::removeComponent(t.workspace, 28);
    }
    return t.workspace;
}

void decideThe28thPlacement(benchmark::State &state)
{
    const sorvelia::assembly::Workspace &ws = with27Components(theTable());
    const sorvelia::assembly::ProfileInput ipn {sorvelia::assembly::ComponentKind::IpnUpright,
                                                "200", "30", "20"};
    for (auto _ : state) {
        const sorvelia::assembly::PlacementDecision d = sorvelia::assembly::decideProfile(ws, ipn);
        if (!d.placed()) {
            state.SkipWithError("the IPN 200 is not placed");
            break;
        }
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(decideThe28thPlacement)->Unit(benchmark::kMicrosecond);

void copyTheProfileTables(benchmark::State &state)
{
    const sorvelia::assembly::Workspace &ws = with27Components(theTable());
    for (auto _ : state) {
        sorvelia::catalogue::ProfileTables copy = ws.tables;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(copyTheProfileTables)->Unit(benchmark::kMicrosecond);

void redrawTheWorkTableFromTheState(benchmark::State &state)
{
    Table &t = theTable();
    if (t.workspace.section.componentCount != 28)
        sorvelia::document::openSectionFile(t.path, t.workspace, t.tables, *t.surface);
    for (auto _ : state)
        sorvelia::assembly::drawSection(t.workspace, *t.surface);
}
BENCHMARK(redrawTheWorkTableFromTheState)->Unit(benchmark::kMillisecond);

// The plastic properties of the 28-component test section (real outlines, four axes), alone
// and as part of the whole JSON report. Goal: well inside one frame.
void plasticPropertiesOf28Components(benchmark::State &state)
{
    Table &t = theTable();
    const QString fixture
        = QStringLiteral(SORVELIA_DATA_DIR "/../tests/fixtures/sections/28-componentes.sorvelia");
    const auto out
        = sorvelia::document::openSectionFile(fixture, t.workspace, t.tables, *t.surface);
    if (!out.opened || t.workspace.section.componentCount != 28) {
        state.SkipWithError("the 28-component section does not open");
        return;
    }
    const auto strength = sorvelia::assembly::sectionStrength(t.workspace);
    for (auto _ : state)
        benchmark::DoNotOptimize(sorvelia::assembly::sectionPlastic(t.workspace, strength));
}
BENCHMARK(plasticPropertiesOf28Components)->Unit(benchmark::kMillisecond);

void jsonReportOf28Components(benchmark::State &state)
{
    Table &t = theTable();
    const QString fixture
        = QStringLiteral(SORVELIA_DATA_DIR "/../tests/fixtures/sections/28-componentes.sorvelia");
    const auto out
        = sorvelia::document::openSectionFile(fixture, t.workspace, t.tables, *t.surface);
    if (!out.opened || t.workspace.section.componentCount != 28) {
        state.SkipWithError("the 28-component section does not open");
        return;
    }
    std::vector<sorvelia::assembly::ComponentRowValues> rows;
    for (int i = 1; i <= 28; ++i)
        rows.push_back(sorvelia::assembly::componentRowValues(t.workspace.section, i));
    for (auto _ : state)
        benchmark::DoNotOptimize(sorvelia::document::sectionReport(
            t.workspace, rows, sorvelia::document::ReportForm::Json));
}
BENCHMARK(jsonReportOf28Components)->Unit(benchmark::kMillisecond);

// A change of zoom with the 28 components on the table: every control placed again and the
// work table drawn again at the new resolution, then shown.
void zoomChangeWith28Components(benchmark::State &state)
{
    Table &t = theTable();
    if (t.workspace.section.componentCount != 28)
        sorvelia::document::openSectionFile(t.path, t.workspace, t.tables, *t.surface);
    t.canvas->show();
    QCoreApplication::processEvents();
    bool larger = true;
    for (auto _ : state) {
        sorvelia::platform::applyZoom(larger ? 2.0 : 1.5);
        // Here the table is a window of its own, which the zoom leaves to its owner to size.
        sorvelia::platform::placeTwips(t.canvas.get(), 0, 0, 8800, 7200);
        t.canvas->repaint();
        larger = !larger;
    }
    sorvelia::platform::applyZoom(1.0);
    sorvelia::platform::placeTwips(t.canvas.get(), 0, 0, 8800, 7200);
}
BENCHMARK(zoomChangeWith28Components)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return sorvelia::bench::runWidgetBenchmarks(argc, argv, [] { table.reset(); });
}
