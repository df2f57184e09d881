// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/AngleChart.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

namespace {

// Draws two sampled curves over an axis of 0 to 360 degrees and gives the cursor's place on it.
// Ticks, curves and cursor all take their x from xOf, so they stay aligned when the axis changes.
constexpr double left = 500.0;
// The axis is 7800 wide, from 500 to 8300; 90 degrees falls at 500 + 90 * 21.67 = 2450.
constexpr double twipsPerDegree = 7800.0 / 360.0;
constexpr double zeroLine = 3500.0;
// "Colour value 1": red 1 of 255, black to the eye, and not the palette's black.
constexpr Colour nearBlack = Colour::rgb(1, 0, 0);
constexpr Colour red = Colour::fromPalette(4);

double xOf(int degrees)
{
    return left + degrees * twipsPerDegree;
}

void ticksAndLabels(DrawingSurface &surface, double tickFrom, double tickTo, double labelY,
                    Colour labelColour)
{
    // Both ends are included, which makes thirteen ticks.
    for (int deg = 0; deg <= 360; deg += 30) {
        const double x = xOf(deg);
        surface.line(x, tickFrom, x, tickTo, nearBlack);
        surface.point(x - 50.0, labelY, labelColour);
        surface.printText(core::formatStandard(deg));
    }
}

// One vertical line per degree from the zero line, `direction` +1 downwards, -1 upwards.
void curve(DrawingSurface &surface, const std::array<double, core::kChartSamples> &moments,
           double scale, double direction, Colour colour)
{
    for (int deg = 0; deg < core::kChartSamples; ++deg) {
        const double x = xOf(deg);
        const double j = moments[static_cast<std::size_t>(deg)];
        // With j * scale = 400 the line ends at 3900 downwards or at 3100 upwards.
        surface.line(x, zeroLine, x, zeroLine + direction * j * scale, colour);
    }
}

} // namespace

std::string explorerAngleText(int degrees)
{
    return core::formatStandard(degrees) + "\xC2\xB0";
}

std::optional<double> chartCursorX(int degrees)
{
    // A negative angle stands for no cursor. There is no upper limit: 361 lands just past the last
    // tick.
    if (degrees < 0)
        return std::nullopt;
    return xOf(degrees);
}

void drawAngleChart(DrawingSurface &surface, ChartView view, const core::ChartSamples &samples,
                    std::optional<double> verticalScale)
{
    // Clearing comes before the check on the scale, so a call without one leaves a bare axis and
    // no old curves.
    surface.clear();
    if (view == ChartView::Opened)
        ticksAndLabels(surface, 6700.0, 6900.0, 6500.0, Colour::fromPalette(14));
    else
        ticksAndLabels(surface, 3600.0, 3400.0, 3300.0,
                       Colour::fromPalette(view == ChartView::Standard ? 14 : 6));
    if (!verticalScale)
        return;
    curve(surface, samples.ju, *verticalScale, 1.0, nearBlack);
    // Outside the Opened view both curves run down from the same line, and this one, drawn last,
    // covers the first as far as it reaches.
    curve(surface, samples.jv, *verticalScale, view == ChartView::Opened ? -1.0 : 1.0, red);
}

} // namespace sorvelia::assembly
