// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/WorkTableAxes.h"

#include "core/WorkTableOrigin.h"

#include <string>

namespace sorvelia::assembly {

using core::kOriginX;
using core::kOriginY;

namespace {

// Draws the reference axes, the graduation and the centre-of-gravity marks in twips, with axes and
// ticks laid out from a fixed origin. Text is printed at the position set by the point call just
// before it, so the two must stay together. drawGraduation remembers nothing of earlier calls:
// erasing repaints the same ticks in white, so it needs the scale and step they were drawn with,
// and then restores the axis lines and origin caption.
constexpr Colour kAxisColour = Colour::rgb(1, 0, 0);
constexpr Colour kWhite = Colour::fromPalette(15);
constexpr Colour kBlack = Colour::rgb(0, 0, 0);

// One fixed-length text puts "-X-" near the right end of the X axis.
const std::string kXCaption = "(0,0)" + std::string(150, ' ') + "-X-";
const std::string kOriginCaption = "(0,0)" + std::string(150, ' ');

void drawAxisLines(DrawingSurface &s)
{
    s.line(kOriginX, 200, kOriginX, 7000, kAxisColour);
    s.line(300, kOriginY, 8600, kOriginY, kAxisColour);
}

void drawTicks(DrawingSurface &s, double d, int step, Colour tick, bool zeroOnX)
{
    int k = 0;
    // Each position is worked out from the origin and k, not added to the last one, so rounding
    // does not build up along the axis.
    for (double x = kOriginX; x <= 8100; x = kOriginX + (++k) * d) {
        s.line(x, 6660, x, 6760, tick);
        s.point(x - 75, 6760, kWhite);
        if (k != 0 || zeroOnX)
            s.printText(std::to_string(k * step));
    }
    k = 0;
    for (double y = kOriginY; y >= 500; y = kOriginY - (++k) * d) {
        s.line(470, y, 530, y, tick);
        s.point(150, y - 100, kWhite);
        s.printText(std::to_string(k * step));
    }
}

} // namespace

void drawReferenceAxes(DrawingSurface &s)
{
    drawAxisLines(s);
    s.point(550, 6750, kWhite);
    s.printText(kXCaption);
    s.point(250, 200, kWhite);
    s.printText("-Y-");
}

int graduationStep(float height, float width)
{
    // The larger side decides: 20 by 55 gives step 3.
    const float size = height > width ? height : width;
    if (size >= 90)
        return 5;
    if (size >= 70)
        return 4;
    if (size >= 50)
        return 3;
    if (size >= 30)
        return 2;
    return 1;
}

void drawGraduation(DrawingSurface &s, float scale, int step, bool on)
{
    // A table 50 cm high and 40 wide has a scale of 6200 / 50 * 0.95 = 117.8, so step 3 puts the
    // ticks about 353 twips apart. The negated test below also turns away a NaN.
    const double d = static_cast<double>(step) * scale;
    // A spacing under a twip would loop for ever over the same pixel; no graduation then.
    if (!(d >= 1.0))
        return;
    if (on) {
        drawTicks(s, d, step, kAxisColour, false);
        return;
    }
    // The numbers take the fore colour, so it must be white while they are erased and black again
    // before the caption is printed.
    s.setForeColour(kWhite);
    drawTicks(s, d, step, kWhite, true);
    s.setForeColour(kBlack);
    drawAxisLines(s);
    s.point(550, 6750, kWhite);
    s.printText(kOriginCaption);
}

void drawCentroidMarks(DrawingSurface &s, double xs, double ys)
{
    s.circle(xs, ys, 40, Colour::fromPalette(12));
    s.setFillStyle(FillStyle::HorizontalLines);
    s.circle(xs, ys, 70, Colour::fromPalette(9));
    s.line(xs - 300, ys, xs + 300, ys, Colour::fromPalette(4));
    s.line(xs, ys - 300, xs, ys + 300, Colour::fromPalette(4));
    s.point(xs + 100, ys - 200, kWhite);
}

} // namespace sorvelia::assembly
