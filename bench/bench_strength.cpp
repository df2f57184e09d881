// SPDX-License-Identifier: GPL-3.0-or-later
// The properties beyond the moments are found at every calculation: the outlines of each
// component, the extreme fibres about four axes and the overlaps between the components.
#include "assembly/ComponentFigure.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ProfilePlacements.h"
#include "catalogue/FileSystemTableSource.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace sorvelia;
using namespace sorvelia::assembly;

class Agree : public LocationPreview
{
public:
    bool confirm(const TwipRect &, std::string_view) override { return true; }
};

// Components on a 100 cm table: a row of plates that overlap their neighbours, discs on them,
// and every other disc a hole, some reaching out of the material. With many holes every disc is
// a hole, and so is every fifth plate, cut flush with the top of the plates below it.
Workspace section(int count, bool manyHoles)
{
    Workspace ws;
    ws.scale = 60.0f;
    StateOnlySurface surface;
    Agree preview;
    DrawContext draw {surface, preview, false};
    for (int i = 0; i < count; ++i) {
        const std::string x = std::to_string(2 + 3 * (i % 10));
        const std::string y = std::to_string(2 + 8 * (i / 10));
        if (i % 4 == 3) {
            const std::string cy = std::to_string(3 + 8 * (i / 10));
            placeCircle(ws, {"1.2", x, cy, manyHoles || (i / 4) % 2 == 0}, draw);
        } else {
            RectangleInput in;
            in.kind = ComponentKind::RectangleLying;
            in.longSide = "4";
            in.shortSide = "2";
            in.x = x;
            in.y = y;
            if (manyHoles && i % 5 == 4) {
                in.shortSide = "1";
                in.y = std::to_string(3 + 8 * (i / 10));
                in.hole = true;
            }
            placeRectangle(ws, in, draw);
        }
    }
    return ws;
}

void strengthProperties(benchmark::State &state, bool manyHoles)
{
    const Workspace ws = section(int(state.range(0)), manyHoles);
    for (auto _ : state) {
        std::optional<core::StrengthProperties> p = sectionStrength(ws);
        benchmark::DoNotOptimize(p);
    }
    const std::optional<core::StrengthProperties> p = sectionStrength(ws);
    state.counters["overlaps"] = p ? double(p->overlaps.size()) : -1.0;
}

void strengthPropertiesOfComponents(benchmark::State &state)
{
    strengthProperties(state, false);
}
BENCHMARK(strengthPropertiesOfComponents)
    ->Arg(1)
    ->Arg(7)
    ->Arg(14)
    ->Arg(28)
    ->Unit(benchmark::kMicrosecond);

// Every disc and a fifth of the plates are holes.
void strengthPropertiesWithManyHoles(benchmark::State &state)
{
    strengthProperties(state, true);
}
BENCHMARK(strengthPropertiesWithManyHoles)->Arg(28)->Unit(benchmark::kMicrosecond);

// Rolled profiles in a row, each overlapping the next (IPN 200, UPN 200, T 40, Z 100 in turn),
// and, with holes, every seventh component a round hole through the profile before it.
Workspace profileSection(int count, bool holes)
{
    Workspace ws;
    ws.scale = 60.0f;
    const catalogue::FileSystemTableSource folder(SORVELIA_DATA_DIR);
    catalogue::loadProfileTables(ws.tables, folder);
    StateOnlySurface surface;
    Agree preview;
    DrawContext draw {surface, preview, false};
    const std::pair<int, const char *> kinds[] = {{2, "200"}, {4, "200"}, {29, "4"}, {31, "10"}};
    for (int i = 0; i < count; ++i) {
        const std::string x = std::to_string(2 + 8 * (i % 10));
        const std::string y = std::to_string(2 + 25 * (i / 10));
        if (holes && i % 7 == 6) {
            placeCircle(
                ws, {"0.8", std::to_string(8 * (i % 10)), std::to_string(4 + 25 * (i / 10)), true},
                draw);
            continue;
        }
        ProfileInput in;
        in.kind = *core::kindFromCode(kinds[i % 4].first);
        in.number = kinds[i % 4].second;
        in.x = x;
        in.y = y;
        placeProfile(ws, in, draw);
    }
    return ws;
}

void strengthPropertiesOfRolledProfiles(benchmark::State &state)
{
    const Workspace ws = profileSection(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        std::optional<core::StrengthProperties> p = sectionStrength(ws);
        benchmark::DoNotOptimize(p);
    }
    const std::optional<core::StrengthProperties> p = sectionStrength(ws);
    state.counters["components"] = double(ws.section.placedCount());
    state.counters["overlaps"] = p ? double(p->overlaps.size()) : -1.0;
}
// The second argument: with holes.
BENCHMARK(strengthPropertiesOfRolledProfiles)
    ->Args({7, 0})
    ->Args({28, 0})
    ->Args({7, 1})
    ->Args({28, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
