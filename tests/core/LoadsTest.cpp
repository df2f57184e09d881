// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Loads.h"

#include "core/Kern.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvelia::core;

namespace {

SignedOutline solid(Outline o)
{
    return {std::move(o), 1.0};
}

SignedOutline hole(Outline o)
{
    return {std::move(o), -1.0};
}

// An angle of two plates: the leg [0, 2] × [0, 10] and the foot [2, 8] × [0, 2]. By hand:
// A = 32, G = (2.5, 3.5), Jx = 872/3, Jy = 488/3, Jxy = 20·(−1.5)(1.5) + 12·(2.5)(−2.5) = −120.
std::vector<SignedOutline> angleSection()
{
    return {solid(Outline::rectangle(0, 0, 2, 10)), solid(Outline::rectangle(2, 0, 8, 2))};
}

CentroidalInertia angleInertia()
{
    return {32.0, {2.5, 3.5}, 872.0 / 3.0, 488.0 / 3.0, -120.0};
}

// The moments straight from the outlines' own integrals, holes taken off.
CentroidalInertia inertiaOf(const std::vector<SignedOutline> &section)
{
    AreaIntegrals sum;
    for (const SignedOutline &s : section)
        sum += s.outline.integrals().scaled(s.sign);
    const Point g {sum.firstX / sum.area, sum.firstY / sum.area};
    const SecondMoments m = secondMomentsAbout(sum, g);
    return {sum.area, g, m.jx, m.jy, m.jxy};
}

struct Case
{
    const char *name;
    Loads loads;
    double sigmaG, gx, gy; // MPa, MPa/cm
    double sigmaMax, sigmaMin;
    Point pointMax, pointMin;
    bool axis;
    double angleDegrees;
};

// By hand on the angle, D = Jx·Jy − Jxy² = 295936/9:
//   N alone, 64 kN: σ = 10·64/32 = 20 MPa everywhere.
//   Mx = 10 kN·m: dσ/dy = 1000·10·Jy/D = 49.4702, dσ/dx = −1000·10·Jxy/D = 36.4944; σ at
//   (2, 10) = 36.4944·(−0.5) + 49.4702·6.5 = 303.309, at (0, 0) = −264.381; the axis runs along
//   (−49.47, 36.49), 143.58° from x.
//   N = 50, Mx = 10, My = −4: σG = 15.625, dσ/dx = 1000·(−4·Jx − 10·Jxy)/D = 1.13538,
//   dσ/dy = 1000·(10·Jy − 4·Jxy)/D = 34.8724 (My·Jxy = 480); σ(2, 10) = 241.728,
//   σ(0, 0) = −109.267.
class StressFormulaTest : public testing::TestWithParam<Case>
{ };

TEST_P(StressFormulaTest, GivesTheStressesWorkedOutByHand)
{
    const Case c = GetParam();
    const std::optional<StressPlane> plane = stressPlane(c.loads, angleInertia());
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->sigmaG, c.sigmaG, 1e-3);
    EXPECT_NEAR(plane->gx, c.gx, 1e-4);
    EXPECT_NEAR(plane->gy, c.gy, 1e-4);

    const std::optional<StressExtremes> e = stressExtremes(angleSection(), *plane);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->sigmaMax, c.sigmaMax, 1e-3);
    EXPECT_NEAR(e->sigmaMin, c.sigmaMin, 1e-3);
    if (c.axis) {
        EXPECT_EQ(e->pointMax, c.pointMax);
        EXPECT_EQ(e->pointMin, c.pointMin);
    }

    const std::optional<NeutralAxis> axis = neutralAxis(*plane);
    ASSERT_EQ(bool(axis), c.axis);
    if (axis) {
        EXPECT_NEAR(axis->angle * 180.0 / std::numbers::pi, c.angleDegrees, 1e-3);
        EXPECT_NEAR(plane->at(axis->point), 0.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeCases, StressFormulaTest,
    testing::Values(Case {"AxialAlone", {64, 0, 0}, 20, 0, 0, 20, 20, {}, {}, false, 0},
                    Case {"MxAloneTiltsTheAxis",
                          {0, 10, 0},
                          0,
                          36.49438,
                          49.47016,
                          303.30882,
                          -264.38149,
                          {2, 10},
                          {0, 0},
                          true,
                          143.58362},
                    Case {"AllThree",
                          {50, 10, -4},
                          15.625,
                          1.13538,
                          34.87240,
                          241.72794,
                          -109.26687,
                          {2, 10},
                          {0, 0},
                          true,
                          178.13521}),
    [](const auto &info) { return std::string(info.param.name); });

// ∫σ dA, ∫σ·y dA and ∫σ·x dA over the material, summed cell by cell, give back N, Mx and My.
TEST(StressResultantsTest, GiveBackTheLoads)
{
    std::vector<SignedOutline> section = angleSection();
    section.push_back(hole(Outline::circle({1, 7}, 0.6)));
    section.push_back(solid(Outline::circle({10, 1}, 1.5)));
    const CentroidalInertia m = inertiaOf(section);
    const Loads loads {80, 12, -5};
    const std::optional<StressPlane> plane = stressPlane(loads, m);
    ASSERT_TRUE(plane);

    const double h = 0.01;
    double n = 0, mx = 0, my = 0;
    for (double x = h / 2; x < 11.5; x += h)
        for (double y = -0.5 + h / 2; y < 10; y += h) {
            double weight = 0;
            for (const SignedOutline &s : section)
                if (s.outline.contains({x, y}))
                    weight += s.sign;
            if (weight == 0)
                continue;
            const double sigma = plane->at({x, y}) * weight * h * h; // MPa·cm² = 0.1 kN
            n += sigma / 10.0;
            mx += sigma * (y - m.centroid.y) / 1000.0; // to kN·m
            my += sigma * (x - m.centroid.x) / 1000.0;
        }
    EXPECT_NEAR(n, loads.n, 0.005 * 80);
    EXPECT_NEAR(mx, loads.mx, 0.005 * 12);
    EXPECT_NEAR(my, loads.my, 0.005 * 12);
}

// The program's product of inertia is +∫(x − gx)(y − gy) dA, which the formula needs.
TEST(StressResultantsTest, TheProductIsTheIntegralOfXy)
{
    const CentroidalInertia m = inertiaOf(angleSection());
    EXPECT_NEAR(m.jxy, angleInertia().jxy, 1e-9);
    EXPECT_LT(m.jxy, 0); // the angle's legs lie in the quadrants where x·y < 0
}

TEST(StressExtremesTest, AHoleIsNoMaterial)
{
    // A square whose top right corner is cut away by a hole: the greatest tension moves to the
    // corners of the cut.
    const std::vector<SignedOutline> section {solid(Outline::rectangle(0, 0, 10, 10)),
                                              hole(Outline::rectangle(8, 8, 10, 10))};
    const std::optional<StressPlane> plane = stressPlane({0, 10, 10}, inertiaOf(section));
    ASSERT_TRUE(plane);
    const std::optional<StressExtremes> e = stressExtremes(section, *plane);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->pointMax == (Point {10, 8}) || e->pointMax == (Point {8, 10}))
        << e->pointMax.x << ", " << e->pointMax.y;
    EXPECT_EQ(e->pointMin, (Point {0, 0}));
}

TEST(StressExtremesTest, ACircleIsStressedMostWhereItIsFarthestFromTheAxis)
{
    const std::vector<SignedOutline> section {solid(Outline::circle({5, 5}, 2))};
    const std::optional<StressPlane> plane = stressPlane({0, 3, 4}, inertiaOf(section));
    ASSERT_TRUE(plane);
    const std::optional<StressExtremes> e = stressExtremes(section, *plane);
    ASSERT_TRUE(e);
    // The gradient lies along (My, Mx) for equal Jx and Jy: (4, 3)/5.
    EXPECT_NEAR(e->pointMax.x, 5 + 2 * 0.8, 1e-9);
    EXPECT_NEAR(e->pointMax.y, 5 + 2 * 0.6, 1e-9);
    EXPECT_NEAR(e->sigmaMin, -e->sigmaMax, 1e-9);
}

TEST(LoadsTest, AnEccentricForceIsItsMoments)
{
    const Loads l = eccentricLoads(120, 5, -2); // kN at cm
    EXPECT_DOUBLE_EQ(l.mx, -2.4);
    EXPECT_DOUBLE_EQ(l.my, 6.0);
    const std::optional<Point> e = pointOfApplication(l);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->x, 5, 1e-12);
    EXPECT_NEAR(e->y, -2, 1e-12);
    EXPECT_FALSE(pointOfApplication({0, 3, 1}));
}

TEST(LoadsTest, ValuesThatGiveNoFiniteStressAreRefused)
{
    EXPECT_FALSE(stressPlane({1e308, 0, 0}, {1e-10, {}, 1, 1, 0}));
    EXPECT_FALSE(stressPlane({0, 1e306, 1e306}, angleInertia()));
    EXPECT_FALSE(stressPlane({NAN, 0, 0}, angleInertia()));
    EXPECT_FALSE(stressPlane({1, 0, 0}, {0, {}, 1, 1, 0}));
    EXPECT_FALSE(stressPlane({1, 0, 0}, {1, {}, 1, 1, 1})); // D = 0
}

TEST(NeutralAxisTest, IsClippedToTheWorkTable)
{
    const NeutralAxis axis {{5, 5}, std::numbers::pi / 4};
    const auto ends = clippedAxis(axis, 0, 0, 10, 20);
    ASSERT_TRUE(ends);
    EXPECT_NEAR(ends->first.x, 0, 1e-12);
    EXPECT_NEAR(ends->first.y, 0, 1e-12);
    EXPECT_NEAR(ends->second.x, 10, 1e-12);
    EXPECT_NEAR(ends->second.y, 10, 1e-12);
    EXPECT_FALSE(clippedAxis({{50, 50}, 0}, 0, 0, 10, 20));
}

// Whatever computes the kern, a rectangle's is the rhombus of half-diagonals b/6 and h/6 and
// a force at its vertex leaves the opposite side unstressed.
TEST(KernUseTest, ARectanglesKernIsItsRhombus)
{
    const std::vector<SignedOutline> section {solid(Outline::rectangle(1, 2, 13, 20))};
    const CentroidalInertia m = inertiaOf(section);
    const std::vector<Point> kern = sectionKern(section, m);
    ASSERT_EQ(kern.size(), 4u);
    double twiceArea = 0;
    for (std::size_t i = 0; i < kern.size(); ++i) {
        const Point p = kern[i], q = kern[(i + 1) % kern.size()];
        twiceArea += p.x * q.y - q.x * p.y;
        const double du = std::abs(p.x - 7), dv = std::abs(p.y - 11);
        EXPECT_TRUE((std::abs(du - 2) < 1e-9 && dv < 1e-9)
                    || (du < 1e-9 && std::abs(dv - 3) < 1e-9));
    }
    EXPECT_NEAR(twiceArea, 2 * 2 * 2 * 3, 1e-9); // counter-clockwise
    EXPECT_EQ(kernPlace(kern, {7.5, 11.5}, 1e-6), KernPlace::Inside);
    EXPECT_EQ(kernPlace(kern, {9, 11}, 1e-6), KernPlace::OnBorder);
    EXPECT_EQ(kernPlace(kern, {9.5, 11}, 1e-6), KernPlace::Outside);

    const Point e {9, 11}; // on the kern's border: the far side is at σ = 0
    const Loads loads = eccentricLoads(-100, e.x - 7, e.y - 11);
    const std::optional<StressPlane> plane = stressPlane(loads, m);
    ASSERT_TRUE(plane);
    const std::optional<StressExtremes> s = stressExtremes(section, *plane);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->sigmaMax, 0.0, 1e-9);
}

TEST(KernUseTest, ACirclesKernIsTheCircleOfAQuarterOfItsRadius)
{
    const std::vector<SignedOutline> section {solid(Outline::circle({4, 4}, 2))};
    const std::vector<Point> kern = sectionKern(section, inertiaOf(section));
    ASSERT_GE(kern.size(), 90u);
    for (const Point p : kern)
        EXPECT_NEAR(std::hypot(p.x - 4, p.y - 4), 0.5, 0.5 * 2e-4);
}

} // namespace
