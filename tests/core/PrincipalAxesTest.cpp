// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PrincipalAxes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

using namespace sorvelia::core;

namespace {

// Checks the principal directions and moments found from Jx, Jy and Jxy, and the values derived
// for display: moments about turned axes, chart samples and a pair of axis lines. Table rows cover
// the choice between alpha as the first and as the second direction; one more test puts the
// reported directions back into momentAt and expects the extremes. Directions are reported in
// degrees, while momentAt and axisPair take radians, so this factor serves in both senses.
constexpr double kDeg = 180.0 / kPi;

struct PrincipalCaseRow
{
    const char *name;
    float jx, jy, jxy;
    PrincipalCase expectedCase;
    // j1 is the larger moment and j2 the smaller in both cases. The directions follow that order
    // except where a row notes otherwise.
    double dir1Deg, dir2Deg, j1, j2;
    const char *caption;
};

void PrintTo(const PrincipalCaseRow &c, std::ostream *os)
{
    *os << c.name;
}

class Principal : public ::testing::TestWithParam<PrincipalCaseRow>
{ };

TEST_P(Principal, FindsDirectionsAndMoments)
{
    const PrincipalCaseRow &c = GetParam();
    const PrincipalAxes p = principalAxes(c.jx, c.jy, c.jxy);
    EXPECT_EQ(p.principalCase, c.expectedCase);
    EXPECT_NEAR(p.direction1Deg, c.dir1Deg, 1e-3);
    EXPECT_NEAR(p.direction2Deg, c.dir2Deg, 1e-3);
    // The tolerance is relative, but the scale never falls below 1, so moments near or at zero
    // still have 1e-4 to spare.
    EXPECT_NEAR(p.inertiaMax, c.j1, 1e-4 * std::max(1.0, std::fabs(c.j1)));
    EXPECT_NEAR(p.inertiaMin, c.j2, 1e-4 * std::max(1.0, std::fabs(c.j2)));
    EXPECT_EQ(p.label59Caption, c.caption);
}

// About 89.9996 degrees. The shortfall from 90 is below the tolerance of 1e-3, so rows may also
// give a plain 90.
const double kQ = 1.57079 * kDeg; // the quarter turn as the directions add it

// Alpha comes from tan 2a = 2 Jxy / (Jy - Jx), and the moment there decides the case. If it is the
// larger one, alpha is the first direction and the second is a quarter turn on. If it is the
// smaller, the second direction is alpha plus a half turn and the first lies a quarter turn before
// it: for 100, 200, 50 alpha is 22.5, so they are about 202.5 and 112.5. When every axis is
// principal, both directions are 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Principal,
    ::testing::Values(
        PrincipalCaseRow {"NoProductJxLarger", 100, 50, 0, PrincipalCase::AlphaIsFirst, 0, 90, 100,
                          50, kAlphaFirstCaption},
        // The first direction is reported along Xg even though the maximum lies along Yg.
        PrincipalCaseRow {"NoProductJyLarger", 50, 100, 0, PrincipalCase::AlphaIsFirst, 0, 90, 100,
                          50, kAlphaFirstCaption},
        PrincipalCaseRow {"EveryAxisPrincipal", 80, 80, 0, PrincipalCase::AlphaIsFirst, 0, 0, 80,
                          80, kAlphaFirstCaption},
        // Equal moments with a product: 2a = 1.5708, J(45) = 80 - 10 is the minimum.
        PrincipalCaseRow {"EqualMomentsWithProduct", 80, 80, 10, PrincipalCase::AlphaIsSecond,
                          (3.14159 + 0.7854) * kDeg - kQ, (3.14159 + 0.7854) * kDeg, 90, 70,
                          kAlphaSecondCaption},
        PrincipalCaseRow {"EqualMomentsNegativeProduct", 80, 80, -10, PrincipalCase::AlphaIsFirst,
                          45.0001, 45.0001 + kQ, 90, 70, kAlphaFirstCaption},
        // Moments 0.4 cm4 apart get their true direction, atan(20/0.4)/2 = 44.427 deg, not 45.
        PrincipalCaseRow {"NearlyEqualMoments", 100, 100.4f, 10, PrincipalCase::AlphaIsSecond,
                          (3.14159 + std::atan(50.0) / 2) * kDeg - kQ,
                          (3.14159 + std::atan(50.0) / 2) * kDeg, 110.202, 90.198,
                          kAlphaSecondCaption},
        // A small angle-sized section: atan(0.2/0.3)/2 = 16.845 deg.
        PrincipalCaseRow {"SmallSection", 2.0f, 2.3f, 0.1f, PrincipalCase::AlphaIsSecond,
                          (3.14159 + std::atan(0.2 / 0.3) / 2) * kDeg - kQ,
                          (3.14159 + std::atan(0.2 / 0.3) / 2) * kDeg, 2.330278, 1.969722,
                          kAlphaSecondCaption},
        // 2a = atan(100/100), J(22.5) = 150 - 50 sqrt 2 lies below both: case -3.
        PrincipalCaseRow {"AlphaIsTheMinimum", 100, 200, 50, PrincipalCase::AlphaIsSecond,
                          (3.14159 + kPi / 8) * kDeg - kQ, (3.14159 + kPi / 8) * kDeg,
                          150 + 50 * std::sqrt(2.0), 150 - 50 * std::sqrt(2.0),
                          kAlphaSecondCaption},
        PrincipalCaseRow {"AlphaIsTheMaximum", 200, 100, -50, PrincipalCase::AlphaIsFirst, 22.5,
                          22.5 + kQ, 150 + 50 * std::sqrt(2.0), 150 - 50 * std::sqrt(2.0),
                          kAlphaFirstCaption},
        PrincipalCaseRow {"AllZero", 0, 0, 0, PrincipalCase::AlphaIsFirst, 0, 0, 0, 0,
                          kAlphaFirstCaption}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Principal, PrincipalMomentsAreTheExtremesOfJTheta)
{
    // Half the difference is 10 and the product is -10, so 2a = 45 degrees. The mean is 20.75 and
    // the radius 10 sqrt 2, which gives moments of about 34.89 and 6.61.
    const float jx = 30.75f, jy = 10.75f, jxy = -10.0f;
    const PrincipalAxes p = principalAxes(jx, jy, jxy);
    EXPECT_NEAR(momentAt(jx, jy, jxy, p.direction1Deg / kDeg), p.inertiaMax, 1e-3);
    EXPECT_NEAR(momentAt(jx, jy, jxy, p.direction2Deg / kDeg), p.inertiaMin, 1e-3);
    EXPECT_NEAR(p.principalAngleDeg, 22.5, 1e-4);
}

TEST(RotatedMoments, AtZeroTheBoxesShowJxAndJyExactly)
{
    // A quarter turn of exactly pi/2: no drift by Jxy * 0.0016 as with 1.57.
    const RotatedMoments m = rotatedMoments(2140, 117, 500, 0);
    EXPECT_NEAR(m.ju, 2140, 1e-9);
    EXPECT_NEAR(m.jv, 117, 1e-9);
    // At 90 degrees the axes change places and the product drops out. Jxy is large here so that a
    // small error in the angle would show in both moments.
    const RotatedMoments quarter = rotatedMoments(2140, 117, 500, 90);
    EXPECT_NEAR(quarter.ju, 117, 1e-9);
    EXPECT_NEAR(quarter.jv, 2140, 1e-9);
    const RotatedMoments back = rotatedMoments(2140, 117, 500, -360);
    EXPECT_NEAR(back.ju, 2140, 1e-9);
}

TEST(Chart, SamplesCloseTheTurnAndScaleByJ1)
{
    // The index is the angle in degrees. Both 0 and 360 are stored, so a curve drawn through the
    // samples closes; at 90, Ju has become Jy.
    const ChartSamples s = chartSamples(100, 200, 50);
    EXPECT_NEAR(s.ju[0], 100, 1e-9);
    EXPECT_NEAR(s.ju[360], 100, 1e-9) << "a whole turn ends where it began";
    EXPECT_NEAR(s.jv[0], 200, 1e-9);
    EXPECT_NEAR(s.ju[90], 200, 1e-9);
    // Stops before the optional is dereferenced on the next line. A negative moment still gives a
    // positive scale.
    ASSERT_TRUE(chartVerticalScale(-300.0).has_value());
    EXPECT_DOUBLE_EQ(*chartVerticalScale(-300.0), 10.0);
    // Zero and NaN have no usable scale, so callers must test the result before using it.
    EXPECT_FALSE(chartVerticalScale(0.0).has_value());
    EXPECT_FALSE(chartVerticalScale(std::nan("")).has_value());
}

TEST(AxisPair, TurnsAboutTheCentroid)
{
    // The centroid is at (3000, 4000) and each line reaches 1000 to either side. The first end of
    // X lies to the right, and the first end of Y above, where y is smaller.
    const AxisPair flat = axisPair(0.0, 3000, 4000, 10.0f);
    EXPECT_DOUBLE_EQ(flat.turnedX.x1, 4000);
    EXPECT_DOUBLE_EQ(flat.turnedX.y1, 4000);
    EXPECT_DOUBLE_EQ(flat.turnedX.x2, 2000);
    EXPECT_DOUBLE_EQ(flat.turnedY.y1, 3000);
    EXPECT_DOUBLE_EQ(flat.turnedY.y2, 5000);
    // A quarter turn counter-clockwise: the X axis stands up (screen y grows downwards).
    const AxisPair up = axisPair(kPi / 2, 3000, 4000, 10.0f);
    // The right-hand end (4000, 4000) moves to (3000, 3000), straight above the centroid. The
    // cosine of kPi / 2 is not exactly 0 in a double, hence the tolerance.
    EXPECT_NEAR(up.turnedX.x1, 3000, 1e-9);
    EXPECT_NEAR(up.turnedX.y1, 3000, 1e-9);
}

} // namespace
