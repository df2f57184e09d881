// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main of the benchmarks that drive real widgets: an offscreen application with the
// program's pictures, then the benchmarks, then the widgets dropped while the application still
// exists.
#include "Resources.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace sorvelia::bench {

inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &dropWidgets)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sorvelia::initResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dropWidgets();
    return 0;
}

} // namespace sorvelia::bench
