// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

namespace sorvelia::core {

inline constexpr double kPi = 3.14159265358979323846;

// Which rule fixed the principal directions.
enum class PrincipalCase : int {
    NotCalculated = 0,
    AlphaIsFirst = -2, // alpha itself is the first direction (also the default)
    AlphaIsSecond = -3, // alpha is the direction of the minimum
};

inline constexpr const char *kAlphaFirstCaption = "@1: 1ra. Direc. Principal";
inline constexpr const char *kAlphaSecondCaption = "@2:2da. Direc. Principal";

struct PrincipalAxes
{
    float principalAngle = 0.0f; // alpha, radians
    float principalAngleDeg = 0.0f;
    float direction1Deg = 0.0f; // first (maximum) principal direction as shown
    float direction2Deg = 0.0f; // second (minimum) principal direction as shown
    float inertiaMax = 0.0f; // J1
    float inertiaMin = 0.0f; // J2
    PrincipalCase principalCase = PrincipalCase::NotCalculated;
    std::string label59Caption = kAlphaFirstCaption;
};

// Moment of inertia about an axis turned by theta (radians, counter-clockwise) from Xg.
double momentAt(double jx, double jy, double jxy, double theta);

// Whether Jx and Jy are equal up to rounding, so that the principal step takes 2 alpha as 90
// degrees (or 0 without a product) instead of the arctangent.
bool momentsNearlyEqual(double jx, double jy);

// Principal moments and directions from the centroidal Jx, Jy and Jxy.
PrincipalAxes principalAxes(float jx, float jy, float jxy);

// The same step in double throughout, with pi itself where the screen's step keeps the design's
// 3.14159 and 1.57079: for a report that gives every value at full precision.
struct ExactPrincipalAxes
{
    double inertiaMax = 0.0;
    double inertiaMin = 0.0;
    double direction1Deg = 0.0;
    double direction2Deg = 0.0;
};
ExactPrincipalAxes exactPrincipalAxes(double jx, double jy, double jxy);

// The two moments the rotated-axes explorer shows for a scroll value in whole degrees:
// Ju about the turned Xg axis and Jv about the turned Yg axis, a quarter turn further.
struct RotatedMoments
{
    double ju = 0.0;
    double jv = 0.0;
};
RotatedMoments rotatedMoments(double jx, double jy, double jxy, int degrees);

// The chart's samples for 0, 1, ... 360 degrees: J(theta) and J(theta + pi/2).
inline constexpr int kChartSamples = 361;
struct ChartSamples
{
    std::array<double, kChartSamples> ju {};
    std::array<double, kChartSamples> jv {};
};
ChartSamples chartSamples(double jx, double jy, double jxy);

// Twips per cm4 of the chart's vertical scale (3000 twips for |J1|); nothing when J1 is zero or
// not a finite number, so the chart then draws its ticks and labels only.
std::optional<double> chartVerticalScale(double j1);

// The explorer's pair of axes through (cx, cy) turned by theta, 100 cm half length at the
// work-table scale, in twips.
struct Segment
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
struct AxisPair
{
    Segment turnedX; // Line6
    Segment turnedY; // Line5
};
AxisPair axisPair(double theta, double cx, double cy, float scale);

} // namespace sorvelia::core
