// SPDX-License-Identifier: GPL-3.0-or-later
// The plastic properties of a section of 28 rolled profiles, their real outlines with the radii
// and sloped flanges: the four plastic axes (x, y and the two principal ones). Goal: far below
// 16 ms. And the whole calculation beyond the moments of 1, 7, 14 and 28 rolled profiles placed
// on the work table: the extreme and principal fibres, the overlaps and the plastic axes, in
// under 0.1 ms at 28, growing about linearly.
#include "RolledSection.h"
#include "assembly/ComponentKinds.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/ProfilePlacements.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "catalogue/ThicknessOptions.h"
#include "core/PlasticProperties.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace sorvelia;
using namespace sorvelia::assembly;

using sorvelia::bench::rolledSection;

void plasticPropertiesOfRolledSection(benchmark::State &state)
{
    const std::vector<core::SignedOutline> section = rolledSection();
    for (auto _ : state) {
        const core::PlasticProperties p = core::plasticProperties(section, 0.3);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(plasticPropertiesOfRolledSection)->Unit(benchmark::kMillisecond);

class Agree : public LocationPreview
{
public:
    bool confirm(const TwipRect &, std::string_view) override { return true; }
};

// The seven families in rows of seven, 8 cm apart, so that each overlaps or touches the next
// (IPN 200, UPN 200, HEB 180, L 60 × 6, L 100 × 65 × 10, T 60, Z 100); each row in the next
// orientation of every family. The first `count` of the 28.
Workspace rolledWorkspace(int count)
{
    Workspace ws;
    ws.scale = 60.0f;
    const catalogue::FileSystemTableSource folder(SORVELIA_DATA_DIR);
    if (!catalogue::loadProfileTables(ws.tables, folder).messages.empty())
        std::abort();
    StateOnlySurface surface;
    Agree preview;
    DrawContext draw {surface, preview, false};
    struct Family
    {
        std::array<int, 4> kinds;
        const char *number; // or the leg
        const char *shortLeg; // angles only
        float thickness; // angles only, mm
    };
    const Family families[] = {
        {{2, 3, 2, 3}, "200", nullptr, 0},     {{4, 5, 10, 11}, "200", nullptr, 0},
        {{14, 15, 14, 15}, "180", nullptr, 0}, {{12, 13, 16, 17}, "6", "", 6},
        {{18, 20, 22, 24}, "10", "6.5", 10},   {{26, 27, 28, 29}, "6", nullptr, 0},
        {{30, 31, 32, 33}, "10", nullptr, 0},
    };
    for (int i = 0; i < count; ++i) {
        const Family &f = families[i % 7];
        const core::ComponentKind kind = *core::kindFromCode(f.kinds[std::size_t(i / 7)]);
        const std::string x = std::to_string(30 + 8 * (i % 7));
        const std::string y = std::to_string(30 + 25 * (i / 7));
        bool placed = false;
        if (f.shortLeg) {
            AnglePlacement angle;
            const ThicknessListing l
                = angle.listThicknesses(ws, {kind, f.number, f.shortLeg, x, y});
            const std::string caption = catalogue::ThicknessOptions::caption(f.thickness);
            for (int o = 1; o <= catalogue::ThicknessOptions::kCount && !placed; ++o)
                if (l.result == ListingResult::Listed && l.options.option(o).caption == caption)
                    placed = angle.place(ws, o, draw).result == PlacementResult::Placed;
        } else {
            placed = placeProfile(ws, {kind, f.number, x, y}, draw).result
                == PlacementResult::Placed;
        }
        if (!placed)
            std::abort();
    }
    return ws;
}

// All of it from the placed components: their outlines, the strength properties (extreme and
// principal fibres, overlaps) and the plastic properties.
void wholeCalculationOfRolledProfiles(benchmark::State &state)
{
    const Workspace ws = rolledWorkspace(int(state.range(0)));
    for (auto _ : state) {
        const std::optional<core::StrengthProperties> strength = sectionStrength(ws);
        benchmark::DoNotOptimize(sectionPlastic(ws, strength));
    }
    state.counters["overlaps"] = double(sectionStrength(ws)->overlaps.size());
}
BENCHMARK(wholeCalculationOfRolledProfiles)
    ->Arg(1)
    ->Arg(7)
    ->Arg(14)
    ->Arg(28)
    ->Unit(benchmark::kMicrosecond);

// The outlines alone: the pieces for the fibres and overlaps, and the signed ones for the
// plastic axes.
void outlinesOfRolledProfiles(benchmark::State &state)
{
    const Workspace ws = rolledWorkspace(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sectionOutlines(ws));
        benchmark::DoNotOptimize(realSectionOutlines(ws));
    }
}
BENCHMARK(outlinesOfRolledProfiles)
    ->Arg(1)
    ->Arg(7)
    ->Arg(14)
    ->Arg(28)
    ->Unit(benchmark::kMicrosecond);

// The fibres about the four axes and the overlaps, the outlines given.
void fibresAndOverlapsOfRolledProfiles(benchmark::State &state)
{
    const Workspace ws = rolledWorkspace(int(state.range(0)));
    const std::vector<core::ComponentOutline> outlines = sectionOutlines(ws);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::strengthProperties(ws.section, outlines));
}
BENCHMARK(fibresAndOverlapsOfRolledProfiles)
    ->Arg(1)
    ->Arg(7)
    ->Arg(14)
    ->Arg(28)
    ->Unit(benchmark::kMicrosecond);

// The four plastic axes and their moduli, the outlines given.
void plasticAxesOfRolledProfiles(benchmark::State &state)
{
    const Workspace ws = rolledWorkspace(int(state.range(0)));
    const std::vector<core::SignedOutline> outlines = realSectionOutlines(ws);
    const core::StrengthProperties strength = *sectionStrength(ws);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::plasticSummary(outlines, strength));
}
BENCHMARK(plasticAxesOfRolledProfiles)
    ->Arg(1)
    ->Arg(7)
    ->Arg(14)
    ->Arg(28)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
