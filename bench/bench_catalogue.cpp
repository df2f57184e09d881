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

// What a wide-flange placement asks of the catalogue: the table as it was loaded, searched.
void findAWideFlangeBeam(benchmark::State &state)
{
    const FileSystemTableSource source(SORVELIA_DATA_DIR);
    ProfileTables tables;
    loadProfileTables(tables, source);
    for (auto _ : state)
        benchmark::DoNotOptimize(findWideFlange(tables, 450.0f));
}
BENCHMARK(findAWideFlangeBeam)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
