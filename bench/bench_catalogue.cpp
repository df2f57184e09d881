// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up reloads all seven tables at every activation of the main window.
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileLookup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sorvelia::catalogue;

void loadTheDeliveredTables(benchmark::State &state)
{
    const FileSystemTableSource source(SORVELIA_DATA_DIR);
    ProfileTables tables;
    for (auto _ : state) {
        LoadReport report = loadProfileTables(tables, source);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(tables.ipn.cell(1, 1).data());
    }
}
BENCHMARK(loadTheDeliveredTables)->Unit(benchmark::kMicrosecond);

// The wide-flange lookup reads its file again every time.
void findAWideFlangeBeam(benchmark::State &state)
{
    const FileSystemTableSource source(SORVELIA_DATA_DIR);
    ProfileTables tables;
    CurrentProfile profile;
    profile.reqNumber = 450.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(findWideFlange(tables, source, profile));
}
BENCHMARK(findAWideFlangeBeam)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
