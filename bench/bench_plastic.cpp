// SPDX-License-Identifier: GPL-3.0-or-later
// The plastic properties of a section of 28 rolled profiles, their real outlines with the radii
// and sloped flanges: the four plastic axes (x, y and the two principal ones). Goal: far below
// 16 ms.
#include "RolledSection.h"
#include "core/PlasticProperties.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace sorvelia;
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

} // namespace

BENCHMARK_MAIN();
