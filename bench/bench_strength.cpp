// SPDX-License-Identifier: GPL-3.0-or-later
// The properties beyond the moments are found at every calculation: a full table of components,
// the outlines of each and the common area of every pair, which grows with the square of them.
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

// 28 components on a 100 cm table: a row of plates that overlap their neighbours, discs on
// them, and holes, some reaching out of the material.
Workspace fullSection()
{
    Workspace ws;
    ws.scale = 60.0f;
    StateOnlySurface surface;
    Agree preview;
    DrawContext draw {surface, preview, false};
    for (int i = 0; i < 28; ++i) {
        const std::string x = std::to_string(2 + 3 * (i % 10));
        const std::string y = std::to_string(2 + 8 * (i / 10));
        if (i % 4 == 3) {
            const std::string cy = std::to_string(3 + 8 * (i / 10));
            placeCircle(ws, {"1.2", x, cy, i % 8 == 7}, draw);
        } else {
            RectangleInput in;
            in.kind = 7;
            in.longSide = "4";
            in.shortSide = "2";
            in.x = x;
            in.y = y;
            placeRectangle(ws, in, draw);
        }
    }
    return ws;
}

void strengthPropertiesOf28Components(benchmark::State &state)
{
    const Workspace ws = fullSection();
    for (auto _ : state) {
        std::optional<core::StrengthProperties> p = sectionStrength(ws);
        benchmark::DoNotOptimize(p);
    }
    state.counters["overlaps"] = double(sectionStrength(ws)->overlaps.size());
}
BENCHMARK(strengthPropertiesOf28Components)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
