// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/MohrCircle.h"

#include "core/Numbers.h"
#include "core/PrincipalAxes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorvelia::assembly {

namespace {

using core::formatPattern;
using core::Pattern;

// The plot inside the picture (8895 x 7200 twips), under the caption and above the convention.
constexpr double pictureWidth = 8895.0;
constexpr double plotLeft = 900.0;
constexpr double plotRight = 7500.0;
constexpr double plotTop = 900.0;
constexpr double plotBottom = 5900.0;
constexpr double conventionY = 6600.0;

constexpr Colour black = Colour::rgb(1, 0, 0);

std::string value(double v)
{
    return formatPattern(v, Pattern::P5_2);
}

// 1, 2 or 5 times a power of ten, near a fifth of the span.
double tickStep(double span)
{
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10.0 * power;
}

// A label's room, from the length of its text in the pictures' 8-point face: a digit's width
// for each character, a capital's more, and a line's height.
constexpr double charWidth = 90.0;
constexpr double widthMargin = 30.0;
constexpr double lineHeight = 190.0;

struct Box
{
    double left, top, right, bottom;
    bool overlaps(const Box &o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Box boxOf(double x, double y, const std::string &text)
{
    std::size_t chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return {x, y, x + charWidth * double(chars) + widthMargin, y + lineHeight};
}

// The labels drawn so far, for the axis numbers to keep clear of.
using Taken = std::vector<Box>;

// Its top left corner at (x, y), moved left as far as it takes to end inside the picture; no
// dot marks the place, as it would on paper.
void label(DrawingSurface &surface, double x, double y, const std::string &text, Colour colour,
           Taken *taken = nullptr)
{
    Box box = boxOf(x, y, text);
    if (box.right > pictureWidth - 30) {
        const double back = std::min(box.right - (pictureWidth - 30), std::max(0.0, x - 30));
        box.left -= back;
        box.right -= back;
    }
    surface.setForeColour(colour);
    surface.moveTextTo(box.left, y);
    surface.printText(text);
    if (taken)
        taken->push_back(box);
}

void mark(DrawingSurface &surface, double x, double y, Colour colour)
{
    surface.fillBox(x - kMohrMarkHalf, y - kMohrMarkHalf, x + kMohrMarkHalf, y + kMohrMarkHalf,
                    colour);
}

// The axes with their names and ticks; the ticks' numbers are drawn by axisNumbers, once the
// points' labels are down.
void axes(DrawingSurface &surface, const MohrCircle &c, const MohrFrame &f, Taken &taken)
{
    const double zero = f.y(0.0);
    // The name past the axis's end, on its line: above and below it go the labels of the points
    // that lie at the right end.
    surface.line(f.x(f.jMin) - 150, zero, plotRight + 600, zero, black);
    label(surface, plotRight + 660, zero - 100, "J [cm⁴]", black, &taken);
    const double step = tickStep(f.jMax - f.jMin);
    for (double j = std::ceil(f.jMin / step) * step; j <= f.jMax + 1e-9 * step; j += step) {
        const double x = f.x(j);
        surface.line(x, zero - 60, x, zero + 60, black);
    }
    const double reach = std::max(c.radius * f.scale, 1200.0);
    const double x0 = f.x(0.0);
    surface.line(x0, zero + reach, x0, zero - reach - 150, black);
    label(surface, x0 + 60, zero - reach - 300, "Jxy [cm⁴]", black, &taken);
}

// Each tick's number under the axis, but for those a point's label already covers: a point on
// the axis is named there.
void axisNumbers(DrawingSurface &surface, const MohrFrame &f, const Taken &taken)
{
    const double zero = f.y(0.0);
    const double step = tickStep(f.jMax - f.jMin);
    for (double j = std::ceil(f.jMin / step) * step; j <= f.jMax + 1e-9 * step; j += step) {
        const std::string number = core::formatStandard(core::narrowToFloat(j));
        const double x = f.x(j) - 100;
        const Box box = boxOf(x, zero + 90, number);
        if (std::none_of(taken.begin(), taken.end(),
                         [&box](const Box &b) { return b.overlaps(box); }))
            label(surface, x, zero + 90, number, black);
    }
}

// A polyline arc about (cx, cy) in twips, from angle a to angle b (radians, counter-clockwise
// on the drawing).
void arc(DrawingSurface &surface, double cx, double cy, double r, double a, double b, Colour colour)
{
    const int steps = std::max(2, int(std::ceil(std::fabs(b - a) / (core::kPi / 36))));
    double px = cx + r * std::cos(a), py = cy - r * std::sin(a);
    for (int i = 1; i <= steps; ++i) {
        const double t = a + (b - a) * i / steps;
        const double x = cx + r * std::cos(t), y = cy - r * std::sin(t);
        surface.line(px, py, x, y, colour);
        px = x;
        py = y;
    }
}

} // namespace

MohrCircle mohrCircle(double jx, double jy, double jxy)
{
    MohrCircle c;
    c.jx = jx;
    c.jy = jy;
    c.jxy = jxy;
    c.centre = (jx + jy) / 2.0;
    const double half = (jx - jy) / 2.0;
    c.radius = std::hypot(half, jxy);
    c.degenerate = !(c.radius > 1e-6 * (std::fabs(jx) + std::fabs(jy)));
    c.twoAlpha = c.degenerate ? 0.0 : -std::atan2(jxy, half);
    if (c.twoAlpha <= -core::kPi)
        c.twoAlpha += 2 * core::kPi;
    return c;
}

double productAt(double jx, double jy, double jxy, double theta)
{
    return (jx - jy) / 2.0 * std::sin(2.0 * theta) + jxy * std::cos(2.0 * theta);
}

MohrPoint mohrPoint(const MohrCircle &c, double theta)
{
    return {core::momentAt(c.jx, c.jy, c.jxy, theta), productAt(c.jx, c.jy, c.jxy, theta)};
}

MohrFrame mohrFrame(const MohrCircle &c)
{
    MohrFrame f;
    const double r = c.degenerate ? 0.0 : c.radius;
    f.jMin = std::min(0.0, c.centre - r);
    f.jMax = std::max(0.0, c.centre + r);
    if (c.degenerate || f.jMax - f.jMin <= 0.0)
        f.jMax = f.jMin + std::max(1.25 * std::fabs(c.centre - f.jMin), 1.0);
    const double across = (plotRight - plotLeft) / (f.jMax - f.jMin);
    const double up = r > 0.0 ? (plotBottom - plotTop) / (2.0 * r) : across;
    f.scale = std::min(across, up);
    f.left = plotLeft;
    f.zeroY = (plotTop + plotBottom) / 2.0;
    return f;
}

void drawMohrCircle(DrawingSurface &surface, const MohrCircle &c, int degrees)
{
    const FillStyle style = surface.fillStyle();
    const Colour fore = surface.foreColour();
    surface.clear();
    surface.setFillStyle(FillStyle::Transparent);
    const MohrFrame f = mohrFrame(c);
    Taken taken;
    axes(surface, c, f, taken);
    const double cx = f.x(c.centre), cy = f.y(0.0);
    // The principal moments as the results panel gives them, stored as floats: rounded from the
    // double here they would now and then differ from it in the last decimal.
    const core::PrincipalAxes shown = core::principalAxes(
        core::narrowToFloat(c.jx), core::narrowToFloat(c.jy), core::narrowToFloat(c.jxy));

    if (c.degenerate) {
        mark(surface, cx, cy, kMohrTurningColour);
        label(surface, cx - 300, cy - 360, "J = " + value(shown.inertiaMax), kMohrTurningColour,
              &taken);
        label(surface, cx - 1200, cy + 360, kAllAxesPrincipalNote, kMohrTurningColour, &taken);
    } else {
        surface.circle(cx, cy, c.radius * f.scale, black);
        mark(surface, cx, cy, black);
        label(surface, cx + 60, cy - 300, "C", black, &taken);

        // J1 and J2 on the axis, and 2α from X to J1.
        const double x1 = f.x(c.centre + c.radius), x2 = f.x(c.centre - c.radius);
        mark(surface, x1, cy, kMohrPrincipalColour);
        mark(surface, x2, cy, kMohrPrincipalColour);
        label(surface, x1 + 60, cy + 90, "J1 = " + value(shown.inertiaMax), kMohrPrincipalColour,
              &taken);
        label(surface, x2 + 60, cy + 330, "J2 = " + value(shown.inertiaMin), kMohrPrincipalColour,
              &taken);
        const double fromX = std::atan2(c.jxy, (c.jx - c.jy) / 2.0);
        const double r = 0.35 * c.radius * f.scale;
        arc(surface, cx, cy, r, fromX, fromX + c.twoAlpha, kMohrPrincipalColour);
        const double middle = fromX + c.twoAlpha / 2.0;
        double alphaY = cy - 1.15 * r * std::sin(middle) - 120;
        // Not struck through by the axis, where the arc is short or the angle none.
        if (alphaY < cy + 30 && alphaY + lineHeight > cy - 30)
            alphaY = cy - 30 - lineHeight;
        label(surface, cx + 1.15 * r * std::cos(middle), alphaY,
              "2α = " + formatPattern(c.twoAlpha * 180.0 / core::kPi, Pattern::P4_1) + "°",
              kMohrPrincipalColour, &taken);

        // The axes Xg and Yg: X = (Jx, Jxy), Y = (Jy, −Jxy).
        const double xx = f.x(c.jx), xy = f.y(c.jxy), yx = f.x(c.jy), yy = f.y(-c.jxy);
        surface.line(xx, xy, yx, yy, kMohrFixedColour);
        mark(surface, xx, xy, kMohrFixedColour);
        mark(surface, yx, yy, kMohrFixedColour);
        label(surface, xx + 90, xy - 300, "X (" + value(c.jx) + "; " + value(c.jxy) + ")",
              kMohrFixedColour, &taken);
        label(surface, yx + 90, yy + 60, "Y (" + value(c.jy) + "; " + value(-c.jxy) + ")",
              kMohrFixedColour, &taken);

        // The turned pair, last, over everything.
        const double theta = degrees * core::kPi / 180.0;
        const MohrPoint u = mohrPoint(c, theta);
        const MohrPoint v = mohrPoint(c, theta + core::kPi / 2.0);
        const double ux = f.x(u.j), uy = f.y(u.juv), vx = f.x(v.j), vy = f.y(v.juv);
        surface.line(ux, uy, vx, vy, kMohrTurningColour);
        mark(surface, ux, uy, kMohrTurningColour);
        mark(surface, vx, vy, kMohrTurningColour);
        label(surface, ux - 250, uy - 300, "U", kMohrTurningColour, &taken);
        label(surface, vx - 250, vy + 60, "V", kMohrTurningColour, &taken);
    }
    axisNumbers(surface, f, taken);
    label(surface, plotLeft - 300, conventionY, kMohrConvention, black);
    surface.setFillStyle(style);
    surface.setForeColour(fore);
}

} // namespace sorvelia::assembly
