// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"
#include "core/PrincipalAxes.h"

#include <optional>
#include <string>

// The rotated-axes explorer and the chart of the moment of inertia against the angle, without
// the widgets.
namespace sorvelia::assembly {

// The scroll bar's angle as the explorer shows it: " 45°", "-90°".
std::string explorerAngleText(int degrees);

// Where the chart's cursor line stands for a scroll value; none for a negative angle, which the
// chart (0 ... 360°) does not show, so the cursor stays.
std::optional<double> chartCursorX(int degrees);

// The chart's three looks. Standard is the "Gráfico" button's; the "Abrir" button alternates
// between Opened and StandardBrownLabels.
enum class ChartView {
    Standard, // both moments downwards from the middle, ticks and labels above it
    Opened, // J(θ) downwards, J(θ + 90°) upwards, ticks and labels at the bottom
    StandardBrownLabels, // as Standard, the label points in brown
};

// Draws the chart on a cleared surface. `verticalScale` is twips per cm⁴ (see
// core::chartVerticalScale); without one only the ticks and labels are drawn.
void drawAngleChart(DrawingSurface &surface, ChartView view, const core::ChartSamples &samples,
                    std::optional<double> verticalScale);

} // namespace sorvelia::assembly
