// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrincipalAxes.h"

#include "Numbers.h"

#include <cmath>

namespace sorvelia::core {

// Its derivative is zero where tan 2θ = 2·jxy / (jy - jx), the equation principalAxes solves.
// Values a quarter turn apart add up to jx + jy.
double momentAt(double jx, double jy, double jxy, double theta)
{
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return jx * c * c + jy * s * s - jxy * std::sin(2.0 * theta);
}

// The negated comparison also gives true for two zeros and for NaN, so callers then skip the
// division by jy - jx.
bool momentsNearlyEqual(double jx, double jy)
{
    // The 45 degree rule applies only when the two moments are equal up to rounding: a fixed
    // tolerance in cm4 would wrongly give 45 degrees to every small section.
    return !(std::fabs(jy - jx) > 1e-6 * (std::fabs(jx) + std::fabs(jy)));
}

PrincipalAxes principalAxes(float jxF, float jyF, float jxyF)
{
    const double jx = jxF;
    const double jy = jyF;
    const double jxy = jxyF;
    PrincipalAxes p;

    double twoAlpha = 0.0;
    // The arctangent keeps alpha within 45 degrees of Xg. The sign of jxy can be ignored for equal
    // moments, because jAlpha below tells maximum from minimum.
    if (!momentsNearlyEqual(jx, jy))
        twoAlpha = std::atan(2.0 * jxy / (jy - jx));
    else if (jxy != 0.0)
        twoAlpha = 1.5708;
    const double alpha = twoAlpha / 2.0;

    double dir1 = 0.0;
    double dir2 = 0.0;
    // With jx = 100, jy = 300 and jxy = 50, alpha is about 13.28 degrees and jAlpha about 88.2,
    // below both, so alpha is the second direction.
    const double jAlpha = momentAt(jx, jy, jxy, alpha);
    if (jAlpha > jx && jAlpha > jy) {
        dir1 = alpha;
        dir2 = alpha + 1.57079;
        p.label59Caption = kAlphaFirstCaption;
        p.principalCase = PrincipalCase::AlphaIsFirst;
    } else if (jAlpha < jx && jAlpha < jy) {
        // Half a turn more is the same line; the example gives about 193.28 degrees here and
        // 103.28 for the first direction.
        dir2 = 3.14159 + alpha;
        dir1 = dir2 - 1.57079;
        p.label59Caption = kAlphaSecondCaption;
        p.principalCase = PrincipalCase::AlphaIsSecond;
    } else {
        p.principalCase = PrincipalCase::AlphaIsFirst;
        dir1 = 0.0;
        dir2 = kPi / 2.0;
        p.label59Caption = kAlphaFirstCaption;
    }
    if (jAlpha == jx && jAlpha == jy) {
        dir1 = 0.0;
        dir2 = 0.0;
    }

    // This stays alpha even when alpha is the second direction; principalCase tells which it is.
    p.principalAngle = narrowToFloat(alpha);
    p.principalAngleDeg = narrowToFloat(alpha * 180.0 / kPi);
    p.direction1Deg = narrowToFloat(dir1 * 180.0 / kPi);
    p.direction2Deg = narrowToFloat(dir2 * 180.0 / kPi);
    const double mean = (jx + jy) / 2.0;
    // The radius of Mohr's circle does not depend on alpha, so the rounded angle constants leave
    // the moments untouched: the example gives 200 ± 111.8.
    const double radius = 0.5 * std::sqrt((jy - jx) * (jy - jx) + 4.0 * jxy * jxy);
    // Beyond a float these become infinities, for the calculation to refuse.
    p.inertiaMax = narrowToFloat(mean + radius);
    p.inertiaMin = narrowToFloat(mean - radius);
    return p;
}

RotatedMoments rotatedMoments(double jx, double jy, double jxy, int degrees)
{
    const double theta = degrees * kPi / 180.0;
    return {momentAt(jx, jy, jxy, theta), momentAt(jx, jy, jxy, theta + kPi / 2.0)};
}

// The sample at 360 degrees repeats the one at 0, which closes the curve.
ChartSamples chartSamples(double jx, double jy, double jxy)
{
    ChartSamples out;
    for (int deg = 0; deg < kChartSamples; ++deg) {
        const double t = deg * kPi / 180.0;
        out.ju[static_cast<std::size_t>(deg)] = momentAt(jx, jy, jxy, t);
        out.jv[static_cast<std::size_t>(deg)] = momentAt(jx, jy, jxy, t + kPi / 2.0);
    }
    return out;
}

std::optional<double> chartVerticalScale(double j1)
{
    if (!std::isfinite(j1) || j1 == 0.0)
        return std::nullopt;
    return 3000.0 / std::fabs(j1);
}

// The minus on dy turns the pair counter-clockwise where y grows downward. Both segments have (cx,
// cy) as midpoint and stay perpendicular.
AxisPair axisPair(double theta, double cx, double cy, float scale)
{
    const double dx = std::cos(theta) * scale * 100.0;
    const double dy = std::sin(theta) * scale * 100.0;
    AxisPair pair;
    pair.turnedX = {cx + dx, cy - dy, cx - dx, cy + dy};
    pair.turnedY = {cx - dy, cy - dx, cx + dy, cy + dx};
    return pair;
}

ExactPrincipalAxes exactPrincipalAxes(double jx, double jy, double jxy)
{
    double twoAlpha = 0.0;
    if (!momentsNearlyEqual(jx, jy))
        twoAlpha = std::atan(2.0 * jxy / (jy - jx));
    else if (jxy != 0.0)
        twoAlpha = kPi / 2.0;
    const double alpha = twoAlpha / 2.0;

    // Which of alpha and alpha + 90 degrees is the first direction, as principalAxes decides.
    double dir1 = 0.0;
    double dir2 = kPi / 2.0;
    const double jAlpha = momentAt(jx, jy, jxy, alpha);
    // These branches must stay in step with principalAxes, or the two would name different
    // directions as the first.
    if (jAlpha > jx && jAlpha > jy) {
        dir1 = alpha;
        dir2 = alpha + kPi / 2.0;
    } else if (jAlpha < jx && jAlpha < jy) {
        dir2 = kPi + alpha;
        dir1 = dir2 - kPi / 2.0;
    }
    if (jAlpha == jx && jAlpha == jy)
        dir1 = dir2 = 0.0;

    ExactPrincipalAxes p;
    const double mean = (jx + jy) / 2.0;
    const double radius = 0.5 * std::sqrt((jy - jx) * (jy - jx) + 4.0 * jxy * jxy);
    p.inertiaMax = mean + radius;
    p.inertiaMin = mean - radius;
    p.direction1Deg = dir1 * 180.0 / kPi;
    p.direction2Deg = dir2 * 180.0 / kPi;
    return p;
}

} // namespace sorvelia::core
