// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation behind the calculator button and the chart, at the sizes a section can have.
#include "core/PrincipalAxes.h"
#include "core/SectionCalculation.h"

#include <benchmark/benchmark.h>

using namespace sorvelia::core;

namespace {

// Fills entries directly so that 100 components fit (a window caps a section at 28).
SectionList sectionOf(int components)
{
    SectionList list;
    for (int i = 1; i <= components; ++i) {
        ComponentEntry &e = list.entries[static_cast<std::size_t>(i)];
        e.compArea = 2.0f + static_cast<float>(i % 7);
        e.compX = static_cast<float>(i % 10);
        e.compY = static_cast<float>(i / 10);
        e.compIxy = (i % 3 == 0) ? 1.5f : 0.0f;
        e.isHole = i % 11 == 0;
        list.componentCount = static_cast<std::int16_t>(i);
        list.accumulate(3.0, 4.0, e.isHole);
    }
    return list;
}

void calculateWithPrincipalStep(benchmark::State &state)
{
    const SectionList list = sectionOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalculationOutcome out = calculateSection(list, 300.0f);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(calculateWithPrincipalStep)->Arg(1)->Arg(28)->Arg(100);

void chartOf722Samples(benchmark::State &state)
{
    for (auto _ : state) {
        ChartSamples s = chartSamples(2140.0, 117.0, 35.0);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(chartOf722Samples);

} // namespace

BENCHMARK_MAIN();
