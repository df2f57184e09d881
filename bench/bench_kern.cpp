// SPDX-License-Identifier: GPL-3.0-or-later
// The kern of a section of 28 rolled profiles, their real outlines with the radii and sloped
// flanges; and of the same profiles on a plate with round holes and a corner cut off, where the
// outlines near the holes are split and only the stretches beside material count. Goal: far
// below 16 ms together with the stresses; aim: below 1 ms.
#include "RolledSection.h"
#include "core/Kern.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace sorvelia;
using sorvelia::bench::rolledSection;

core::CentroidalInertia inertiaOf(const std::vector<core::SignedOutline> &section)
{
    core::AreaIntegrals total;
    for (const core::SignedOutline &s : section) {
        const core::AreaIntegrals in = s.outline.integrals();
        total += in.scaled(s.sign * (in.area < 0 ? -1.0 : 1.0));
    }
    const core::Point g {total.firstX / total.area, total.firstY / total.area};
    const core::SecondMoments m = core::secondMomentsAbout(total, g);
    return {total.area, g, m.jx, m.jy, m.jxy};
}

void kern(benchmark::State &state, const std::vector<core::SignedOutline> &section)
{
    const core::CentroidalInertia inertia = inertiaOf(section);
    for (auto _ : state) {
        const std::vector<core::Point> k = core::sectionKern(section, inertia);
        benchmark::DoNotOptimize(k);
    }
    state.counters["vertices"] = double(core::sectionKern(section, inertia).size());
}

void kernOfRolledSection(benchmark::State &state)
{
    kern(state, rolledSection());
}
BENCHMARK(kernOfRolledSection)->Unit(benchmark::kMicrosecond);

void kernOfRolledSectionOnAPlateWithHoles(benchmark::State &state)
{
    std::vector<core::SignedOutline> section = rolledSection();
    const double right = 40 + 28 * 45;
    section.push_back({core::Outline::rectangle(30, 24, right, 30), 1.0});
    for (int i = 0; i < 8; ++i)
        section.push_back({core::Outline::circle({60.0 + 150 * i, 27}, 1.5), -1.0});
    section.push_back({core::Outline::rectangle(right - 10, 22, right + 2, 26), -1.0});
    kern(state, section);
}
BENCHMARK(kernOfRolledSectionOnAPlateWithHoles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
