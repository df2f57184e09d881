// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/MohrCircle.h"

#include "core/Numbers.h"
#include "core/PrincipalAxes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// A label's room, from its text in the pictures' 8-point face, a little wider than it prints:
// a digit's width for most characters, half of it for the narrow marks, more for capitals;
// and a line's height.
constexpr double widthMargin = 30.0;
constexpr double lineHeight = 190.0;

double charWidth(unsigned char c)
{
    if (c >= 0x80)
        return 95.0; // α, °, ⁴, −, θ, ·
    if (std::strchr(" .,;:'|iljI", c))
        return 45.0;
    if (std::strchr("()[]-rtf", c))
        return 55.0;
    if (std::strchr("mwMW", c))
        return 150.0;
    if (c >= 'A' && c <= 'Z')
        return 120.0;
    return 95.0;
}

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
    double width = widthMargin;
    for (unsigned char c : text) {
        // One width for each character, from its first byte.
        if ((c & 0xC0) != 0x80)
            width += charWidth(c);
    }
    return {x, y, x + width, y + lineHeight};
}

// What the labels keep clear of: the labels and marks drawn so far, the lines of the drawing
// and the circle.
struct Segment
{
    double x1, y1, x2, y2;
};

// Whether the segment passes through the box: clipped against its four sides in turn.
bool crosses(const Box &box, const Segment &s)
{
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.top, box.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

struct Taken
{
    std::vector<Box> boxes;
    std::vector<Segment> lines;
    double cx = 0, cy = 0, radius = 0; // the circle, when it has one

    bool overlaps(const Box &box) const
    {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&box](const Box &b) { return b.overlaps(box); });
    }
    bool struck(const Box &box) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&box](const Segment &s) { return crosses(box, s); });
    }
    bool onCircle(const Box &box) const
    {
        if (radius <= 0)
            return false;
        const double nx = std::clamp(cx, box.left, box.right) - cx;
        const double ny = std::clamp(cy, box.top, box.bottom) - cy;
        const double fx = std::max(std::fabs(box.left - cx), std::fabs(box.right - cx));
        const double fy = std::max(std::fabs(box.top - cy), std::fabs(box.bottom - cy));
        return std::hypot(nx, ny) < radius && radius < std::hypot(fx, fy);
    }
};

// The box of a text whose top left corner is at (x, y), moved as far as it takes to lie inside
// the picture.
Box placedBox(double x, double y, const std::string &text)
{
    Box box = boxOf(x, y, text);
    double shift = 0;
    if (box.right > pictureWidth - 30)
        shift = (pictureWidth - 30) - box.right;
    if (box.left + shift < 30)
        shift = 30 - box.left;
    box.left += shift;
    box.right += shift;
    return box;
}

void print(DrawingSurface &surface, const Box &box, const std::string &text, Colour colour)
{
    surface.setForeColour(colour);
    surface.moveTextTo(box.left, box.top);
    surface.printText(text);
}

// Its top left corner at (x, y), kept inside the picture; no dot marks the place, as it would
// on paper.
void label(DrawingSurface &surface, double x, double y, const std::string &text, Colour colour,
           Taken *taken = nullptr)
{
    const Box box = placedBox(x, y, text);
    print(surface, box, text, colour);
    if (taken)
        taken->boxes.push_back(box);
}

// At the first of the places (top left corners) where the text covers no label or mark and no
// line strikes it through, rather still one the circle does not pass; failing that, where it
// covers no label; failing all, at the first.
void labelAtFree(DrawingSurface &surface, const std::vector<std::pair<double, double>> &places,
                 const std::string &text, Colour colour, Taken &taken)
{
    // Ever less asked of the place: clear of everything, of all but the circle, of the labels.
    const auto free = [&](const Box &box, int pass) {
        return !taken.overlaps(box) && (pass > 1 || !taken.struck(box))
            && (pass > 0 || !taken.onCircle(box));
    };
    Box chosen = placedBox(places.front().first, places.front().second, text);
    bool found = false;
    for (const int pass : {0, 1, 2}) {
        for (const auto &[x, y] : places) {
            const Box box = placedBox(x, y, text);
            if (free(box, pass)) {
                chosen = box;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    print(surface, chosen, text, colour);
    taken.boxes.push_back(chosen);
}

// The axis's tick values: multiples of one step over the frame's span.
std::vector<double> tickValues(const MohrFrame &f)
{
    std::vector<double> ticks;
    const double step = tickStep(f.jMax - f.jMin);
    for (double j = std::ceil(f.jMin / step) * step; j <= f.jMax + 1e-9 * step; j += step)
        ticks.push_back(j);
    return ticks;
}

// The four corners round a point of the circle, the one away from the centre first: there
// neither the circle nor a diameter passes; then the same a line or two further up or down.
void labelPoint(DrawingSurface &surface, double x, double y, const std::string &text, Colour colour,
                Taken &taken)
{
    const double width = boxOf(0, 0, text).right;
    const double right = x + 90, left = x - 90 - width;
    const double h = x >= taken.cx ? right : left, otherH = x >= taken.cx ? left : right;
    const double up = y <= taken.cy ? -1 : 1;
    const auto at = [&](double side, double direction, int line) {
        const double top = direction < 0 ? y - 60 - lineHeight : y + 60;
        return std::pair {side, top + direction * line * (lineHeight + 30)};
    };
    std::vector<std::pair<double, double>> places;
    for (const int line : {0, 1, 2}) {
        for (const double side : {h, otherH}) {
            places.push_back(at(side, up, line));
            places.push_back(at(side, -up, line));
        }
    }
    labelAtFree(surface, places, text, colour, taken);
}

void mark(DrawingSurface &surface, double x, double y, Colour colour, Taken &taken)
{
    const Box box {x - kMohrMarkHalf, y - kMohrMarkHalf, x + kMohrMarkHalf, y + kMohrMarkHalf};
    surface.fillBox(box.left, box.top, box.right, box.bottom, colour);
    taken.boxes.push_back(box);
}

void line(DrawingSurface &surface, const Segment &s, Colour colour, Taken &taken)
{
    surface.line(s.x1, s.y1, s.x2, s.y2, colour);
    taken.lines.push_back(s);
}

// The axes with their names and ticks; the ticks' numbers are drawn by axisNumbers, once the
// points' labels are down.
void axes(DrawingSurface &surface, const MohrCircle &c, const MohrFrame &f, Taken &taken)
{
    const double zero = f.y(0.0);
    // The name past the axis's end, on its line: above and below it go the labels of the points
    // that lie at the right end.
    line(surface, {f.x(f.jMin) - 150, zero, plotRight + 600, zero}, black, taken);
    label(surface, plotRight + 660, zero - 100, "J [cm⁴]", black, &taken);
    for (const double j : tickValues(f)) {
        const double x = f.x(j);
        line(surface, {x, zero - 60, x, zero + 60}, black, taken);
    }
    const double reach = std::max(c.radius * f.scale, 1200.0);
    const double x0 = f.x(0.0);
    line(surface, {x0, zero + reach, x0, zero - reach - 150}, black, taken);
    label(surface, x0 + 60, zero - reach - 300, "Jxy [cm⁴]", black, &taken);
}

// Each tick's number under the axis, but for those a point's label already covers: a point on
// the axis is named there. A number the Jxy axis would strike through goes left of it.
void axisNumbers(DrawingSurface &surface, const MohrFrame &f, const Taken &taken)
{
    const double zero = f.y(0.0);
    for (const double j : tickValues(f)) {
        const std::string number = core::formatStandard(core::narrowToFloat(j));
        const double width = boxOf(0, 0, number).right;
        for (const double x : {f.x(j) - 100, f.x(j) - 40 - width}) {
            const Box box = placedBox(x, zero + 90, number);
            if (!taken.overlaps(box) && !taken.struck(box)) {
                print(surface, box, number, black);
                break;
            }
        }
    }
}

// A polyline arc about (cx, cy) in twips, from angle a to angle b (radians, counter-clockwise
// on the drawing).
void arc(DrawingSurface &surface, double cx, double cy, double r, double a, double b, Colour colour,
         Taken &taken)
{
    const int steps = std::max(2, int(std::ceil(std::fabs(b - a) / (core::kPi / 36))));
    double px = cx + r * std::cos(a), py = cy - r * std::sin(a);
    for (int i = 1; i <= steps; ++i) {
        const double t = a + (b - a) * i / steps;
        const double x = cx + r * std::cos(t), y = cy - r * std::sin(t);
        line(surface, {px, py, x, y}, colour, taken);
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
    taken.cx = cx;
    taken.cy = cy;
    // The principal moments as the results panel gives them, stored as floats: rounded from the
    // double here they would now and then differ from it in the last decimal.
    const core::PrincipalAxes shown = core::principalAxes(
        core::narrowToFloat(c.jx), core::narrowToFloat(c.jy), core::narrowToFloat(c.jxy));

    if (c.degenerate) {
        mark(surface, cx, cy, kMohrTurningColour, taken);
        label(surface, cx - 300, cy - 360, "J = " + value(shown.inertiaMax), kMohrTurningColour,
              &taken);
        label(surface, cx - 1200, cy + 360, kAllAxesPrincipalNote, kMohrTurningColour, &taken);
    } else {
        // The lines first, then the marks, then the labels, each where nothing drawn lies.
        const double radius = c.radius * f.scale;
        surface.circle(cx, cy, radius, black);
        taken.radius = radius;
        const double fromX = std::atan2(c.jxy, (c.jx - c.jy) / 2.0);
        const double r = 0.35 * radius;
        arc(surface, cx, cy, r, fromX, fromX + c.twoAlpha, kMohrPrincipalColour, taken);
        // The axes Xg and Yg: X = (Jx, Jxy), Y = (Jy, −Jxy); and the turned pair, over them.
        const double xx = f.x(c.jx), xy = f.y(c.jxy), yx = f.x(c.jy), yy = f.y(-c.jxy);
        line(surface, {xx, xy, yx, yy}, kMohrFixedColour, taken);
        const double theta = degrees * core::kPi / 180.0;
        const MohrPoint u = mohrPoint(c, theta);
        const MohrPoint v = mohrPoint(c, theta + core::kPi / 2.0);
        const double ux = f.x(u.j), uy = f.y(u.juv), vx = f.x(v.j), vy = f.y(v.juv);
        line(surface, {ux, uy, vx, vy}, kMohrTurningColour, taken);

        const double x1 = f.x(c.centre + c.radius), x2 = f.x(c.centre - c.radius);
        mark(surface, cx, cy, black, taken);
        mark(surface, x1, cy, kMohrPrincipalColour, taken);
        mark(surface, x2, cy, kMohrPrincipalColour, taken);
        mark(surface, xx, xy, kMohrFixedColour, taken);
        mark(surface, yx, yy, kMohrFixedColour, taken);
        mark(surface, ux, uy, kMohrTurningColour, taken);
        mark(surface, vx, vy, kMohrTurningColour, taken);

        // C beside the centre, in a corner no diameter crosses.
        labelAtFree(surface,
                    {{cx + 60, cy - 300},
                     {cx - 180, cy - 300},
                     {cx + 60, cy + 110},
                     {cx - 180, cy + 110},
                     {cx - 60, cy - 300},
                     {cx - 60, cy + 110},
                     {cx + 60, cy - 520},
                     {cx - 180, cy - 520}},
                    "C", black, taken);
        // J1 and J2 on the axis, under it where they can.
        const std::string j1 = "J1 = " + value(shown.inertiaMax);
        const std::string j2 = "J2 = " + value(shown.inertiaMin);
        const double j1Width = boxOf(0, 0, j1).right, j2Width = boxOf(0, 0, j2).right;
        labelAtFree(surface,
                    {{x1 + 60, cy + 90},
                     {x1 + 60, cy - 90 - lineHeight},
                     {x1 - 60 - j1Width, cy + 90},
                     {x1 - 60 - j1Width, cy - 90 - lineHeight}},
                    j1, kMohrPrincipalColour, taken);
        labelAtFree(surface,
                    {{x2 + 60, cy + 330},
                     {x2 - 60 - j2Width, cy + 90},
                     {x2 - 60 - j2Width, cy - 90 - lineHeight},
                     {x2 + 60, cy - 90 - lineHeight}},
                    j2, kMohrPrincipalColour, taken);
        // 2α beyond the middle of its arc, its corner nearest the arc there; else along the
        // axis, further out, or within, where a line runs there.
        const std::string alpha
            = "2α = " + formatPattern(c.twoAlpha * 180.0 / core::kPi, Pattern::P4_1) + "°";
        const double alphaWidth = boxOf(0, 0, alpha).right;
        const double middle = fromX + c.twoAlpha / 2.0;
        const double across = std::cos(middle), up = std::sin(middle);
        std::vector<std::pair<double, double>> alphaPlaces;
        for (const double k : {1.15, 1.6, 2.1, 0.6, 3.3}) {
            const double px = cx + k * r * across, py = cy - k * r * up;
            const double alphaX = across >= 0 ? px : px - alphaWidth;
            double alphaY = up >= 0 ? py - lineHeight : py;
            // Not struck through by the axis, where the arc is short or the angle none.
            const bool onAxis = alphaY < cy + 30 && alphaY + lineHeight > cy - 30;
            if (onAxis)
                alphaY = cy - 30 - lineHeight;
            alphaPlaces.emplace_back(alphaX, alphaY);
            // Along the axis, over it and under it, where the angle is too narrow.
            alphaPlaces.emplace_back(alphaX, cy - 30 - lineHeight);
            alphaPlaces.emplace_back(alphaX, cy + 30);
            alphaPlaces.emplace_back(alphaX, alphaY - lineHeight - 60);
            alphaPlaces.emplace_back(alphaX, alphaY + lineHeight + 60);
        }
        labelAtFree(surface, alphaPlaces, alpha, kMohrPrincipalColour, taken);
        labelPoint(surface, xx, xy, "X (" + value(c.jx) + "; " + value(c.jxy) + ")",
                   kMohrFixedColour, taken);
        labelPoint(surface, yx, yy, "Y (" + value(c.jy) + "; " + value(-c.jxy) + ")",
                   kMohrFixedColour, taken);
        labelPoint(surface, ux, uy, "U", kMohrTurningColour, taken);
        labelPoint(surface, vx, vy, "V", kMohrTurningColour, taken);
    }
    axisNumbers(surface, f, taken);
    label(surface, plotLeft - 300, conventionY, kMohrConvention, black);
    surface.setFillStyle(style);
    surface.setForeColour(fore);
}

} // namespace sorvelia::assembly
