// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/SectionLoads.h"

#include "assembly/ProfileOutlines.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace sorvelia::assembly {

// Turns the loads on a calculated section into stresses, a neutral axis and a kern, and words them
// for display. sectionStresses checks that loads and results exist, then passes the real outlines
// and stored moments to stressesOn, which derives the stress plane first and everything else from
// it. The text functions share twoDecimals, so all their numbers round alike. The workspace is
// only read.
core::CentroidalInertia centroidalInertia(const core::StrengthProperties &s)
{
    return {s.area, {s.xg, s.yg}, s.jx, s.jy, s.jxy};
}

std::vector<core::Point> kernOf(const Workspace &ws)
{
    if (!ws.hasResults || !ws.strength)
        return {};
    return core::sectionKern(realSectionOutlines(ws), centroidalInertia(*ws.strength));
}

StressesResult stressesOn(const std::vector<core::SignedOutline> &outlines,
                          const core::CentroidalInertia &inertia, const core::Loads &loads,
                          double tableWidth, double tableHeight)
{
    StressesResult out;
    // Set in advance so that both early returns below report it; only a complete result replaces
    // it.
    out.outcome = StressesOutcome::OutOfRange;
    const std::optional<core::StressPlane> plane = core::stressPlane(loads, inertia);
    if (!plane)
        return out;
    const std::optional<core::StressExtremes> extremes = core::stressExtremes(outlines, *plane);
    // As every value the program shows: within what a float holds.
    const auto shown = [](double v) { return std::abs(v) <= std::numeric_limits<float>::max(); };
    if (!extremes || !shown(extremes->sigmaMax) || !shown(extremes->sigmaMin))
        return out;
    SectionStresses s;
    s.loads = loads;
    s.plane = *plane;
    s.extremes = *extremes;
    s.axis = core::neutralAxis(*plane);
    // A plane without a neutral axis leaves both axis and axisOnTable empty, and the result still
    // counts as computed.
    if (s.axis)
        s.axisOnTable = core::clippedAxis(*s.axis, 0.0, 0.0, tableWidth, tableHeight);
    out.outcome = StressesOutcome::Computed;
    out.stresses = s;
    return out;
}

StressesResult sectionStresses(const Workspace &ws, const std::optional<core::Loads> &loads)
{
    StressesResult out;
    // The outcome is still its default, NoLoads, so missing loads are reported ahead of missing
    // results.
    if (!loads)
        return out;
    if (!ws.hasResults || !ws.strength) {
        out.outcome = StressesOutcome::NoResults;
        return out;
    }
    return stressesOn(realSectionOutlines(ws), centroidalInertia(*ws.strength), *loads,
                      ws.workTableWidth, ws.workTableHeight);
}

std::string twoDecimals(double value)
{
    if (!std::isfinite(value))
        return {};
    // Rounding comes before the sign test, so -0.004 becomes a zero that is not below 0 and prints
    // as "0.00" without a minus.
    const double rounded = std::round(value * 100.0) / 100.0;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(rounded),
                                   std::chars_format::fixed, 2)
                         .ptr;
    const std::string digits(buffer, end);
    return rounded < 0 ? "\u2212" + digits : digits;
}

std::string pointerStressText(double sigma)
{
    return "σ = " + twoDecimals(sigma) + " MPa";
}

double neutralAxisDegrees(const core::NeutralAxis &axis)
{
    double degrees = axis.angle * 180.0 / std::numbers::pi;
    // A line has the same direction after half a turn: 135 degrees becomes -45, while exactly 90
    // stays. One subtraction is enough for angles up to 270.
    if (degrees > 90.0)
        degrees -= 180.0;
    return degrees;
}

std::string neutralAxisEquation(const core::NeutralAxis &axis, core::Point g)
{
    const double dx = std::cos(axis.angle), dy = std::sin(axis.angle);
    const double px = axis.point.x - g.x, py = axis.point.y - g.y;
    // An upright axis has no finite slope, so it is caught before the division by dx.
    if (std::abs(dx) < 1e-9)
        return "x = " + twoDecimals(px);
    const double slope = dy / dx;
    // The height at which the axis crosses x = 0, measured from G. With a point at (2, 3) from G
    // and slope 0.5 it is 3 - 0.5 * 2 = 2, giving "y = 0.50·x + 2.00".
    const double at = py - slope * px;
    std::string text = "y = " + twoDecimals(slope) + "·x";
    const std::string c = twoDecimals(std::abs(at));
    // Compared as text, so a constant that rounds to zero, such as 0.004, is left out altogether.
    if (c != "0.00")
        text += (at < 0 ? " \u2212 " : " + ") + c;
    return text;
}

std::string kernPlaceText(core::KernPlace place, double n)
{
    // Used only by the Inside sentence, since only there does the whole section work in one sense.
    const std::string sense = n < 0 ? "compresión" : "tracción";
    switch (place) {
    case core::KernPlace::Inside:
        return "La carga está dentro del núcleo central: toda la sección trabaja a " + sense;
    case core::KernPlace::OnBorder:
        return "La carga está en el borde del núcleo central: el eje neutro toca la sección";
    case core::KernPlace::Outside:
        break;
    }
    return "La carga está fuera del núcleo central: el eje neutro corta la sección";
}

} // namespace sorvelia::assembly
