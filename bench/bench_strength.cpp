// SPDX-License-Identifier: GPL-3.0-or-later
// The properties beyond the moments are found at every calculation: the outlines of each
// component, the extreme fibres about four axes and the overlaps between the components.
#include "assembly/ComponentFigure.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PlaneFigures.h"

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
            in.kind = 7;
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

} // namespace

BENCHMARK_MAIN();
