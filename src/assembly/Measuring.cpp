// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Measuring.h"

#include "core/Numbers.h"
#include "core/PrincipalAxes.h"
#include "core/WorkTableOrigin.h"

#include <cmath>

namespace sorvelia::assembly {

using core::formatPattern;
using core::Pattern;
using core::readNumber;

namespace {

constexpr double originX = core::kOriginX;
constexpr double originY = core::kOriginY;

// A value rounded the way its pattern prints it, read back as a number.
double roundedBy(double value, Pattern pattern)
{
    return readNumber(formatPattern(value, pattern));
}

} // namespace

// The relative position is rounded as displayed, but the units come from the unrounded
// coordinates, so the rounding error is not carried into them.
CursorReading readCursor(double x, double y, float scale)
{
    CursorReading out;
    out.relX = roundedBy(x - originX, Pattern::P3_2);
    out.relY = roundedBy(originY - y, Pattern::P3_2);
    // Without a scale there is nothing to divide by, and the unit fields keep their initial
    // values.
    if (scale != 0.0f) {
        out.unitX = (x - originX) / scale;
        out.unitY = (originY - y) / scale;
    }
    return out;
}

std::string cursorUnitText(double cm)
{
    return formatPattern(cm, Pattern::P3_1);
}

// The parameters originX and originY hide the constants of the same name: the distance is taken
// from the caller's point, not from the table's origin.
std::optional<std::string> rulerDistanceText(double x, double y, double originX, double originY,
                                             float scale)
{
    if (scale == 0.0f)
        return std::nullopt;
    return formatPattern(std::hypot(x - originX, y - originY) / scale, Pattern::P4_1);
}

// Cycles through 0 to 15: 7 gives 8, 15 gives 0, and a number outside the palette also restarts at
// 0.
int nextCrosshairColour(int colour)
{
    return colour >= 15 || colour < 0 ? 0 : colour + 1;
}

WorkTableKey workTableKey(char32_t code)
{
    switch (code) {
    case U'-':
        return WorkTableKey::CrosshairColour;
    case U'G':
    case U'g':
        return WorkTableKey::CrosshairSwitch;
    case U'B':
    case U'b':
        return WorkTableKey::AxesSwitch;
    case U'C':
    case U'c':
        return WorkTableKey::CentroidSwitch;
    case U'M':
    case U'm':
        return WorkTableKey::Ruler;
    case U'R':
    case U'r':
        return WorkTableKey::AxesAtPointer;
    case U'I':
    case U'i':
        return WorkTableKey::FirstPoint;
    case U'F':
    case U'f':
        return WorkTableKey::SecondPoint;
    case U'A':
    case U'a':
        return WorkTableKey::ThirdPoint;
    case U' ':
        return WorkTableKey::HandCoordinates;
    default:
        return WorkTableKey::Other;
    }
}

// The reverse of readCursor(): offsets from the origin, y upwards, become picture coordinates, y
// downwards. The units u and v are rounded as their pattern prints them.
KeyPoint keyPoint(double relX, double relY, float scale)
{
    KeyPoint out;
    out.x = relX + originX;
    out.y = originY - relY;
    if (scale != 0.0f) {
        out.u = roundedBy(relX / scale, Pattern::P4_1);
        out.v = roundedBy(relY / scale, Pattern::P4_1);
    }
    return out;
}

// Narrowed to float first, so the box shows the number at single precision.
std::string pointBoxText(double cm)
{
    return core::formatStandard(static_cast<float>(cm));
}

std::string coordinateLabelText(double x, double y)
{
    return " ( " + cursorUnitText(x) + " , " + cursorUnitText(y) + " ) ";
}

std::optional<MeasurePoint> readMeasurePoint(std::string_view x, std::string_view y)
{
    const MeasurePoint p {core::readTypedNumber(x), core::readTypedNumber(y)};
    // Receives the converted values only for the test; the point returned keeps the typed doubles.
    // One coordinate that fails rejects the whole point.
    float stored = 0.0f;
    if (!core::toStoredLength(p.x, stored) || !core::toStoredLength(p.y, stored))
        return std::nullopt;
    return p;
}

double angleAtFirstPoint(MeasurePoint p1, MeasurePoint p2, MeasurePoint p3)
{
    const double ax = p2.x - p1.x, ay = p2.y - p1.y;
    const double bx = p3.x - p1.x, by = p3.y - p1.y;
    // A point that coincides with the first gives no direction, so the angle is reported as 0.
    if ((ax == 0.0 && ay == 0.0) || (bx == 0.0 && by == 0.0))
        return 0.0;
    // A coordinate typed beyond any range has no direction to measure.
    for (double d : {ax, ay, bx, by})
        if (!std::isfinite(d))
            return 0.0;
    const double cross = ax * by - ay * bx;
    const double dot = ax * bx + ay * by;
    // The absolute cross product makes the result 0 to 180° whichever way the points turn, and
    // atan2 needs no division by the lengths. With p1 (0, 0), p2 (1, 0) and p3 (0, 2), cross is 2
    // and dot is 0, giving 90°.
    return std::atan2(std::fabs(cross), dot) * 180.0 / core::kPi;
}

MeasureResult measure(MeasurePoint p1, MeasurePoint p2, MeasurePoint p3, bool angleMode)
{
    MeasureResult out;
    out.length = formatPattern(std::hypot(p1.x - p2.x, p1.y - p2.y), Pattern::P4_3);
    // The third point matters only in angle mode; otherwise it is ignored and the angle text is
    // left unset.
    if (angleMode)
        out.angle = formatPattern(angleAtFirstPoint(p1, p2, p3), Pattern::P4_1);
    return out;
}

} // namespace sorvelia::assembly
