// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlasticProperties.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace sorvelia::core {
namespace {

constexpr double kPi = std::numbers::pi;

std::vector<SignedOutline> solid(Outline o)
{
    return {SignedOutline {std::move(o), 1.0}};
}

TEST(PlasticProperties, RectangleHasBhSquaredOverFour)
{
    const double b = 3, h = 8;
    const std::vector<SignedOutline> s = solid(Outline::rectangle(2, 1, 2 + b, 1 + h));
    const PlasticProperties p = plasticProperties(s, 0.0);
    EXPECT_NEAR(p.aboutX.offset, 1 + h / 2, 1e-9 * h);
    EXPECT_NEAR(p.aboutX.point.y, 1 + h / 2, 1e-9 * h);
    EXPECT_NEAR(p.aboutX.modulus, b * h * h / 4, 1e-9 * b * h * h);
    EXPECT_NEAR(p.aboutY.point.x, 2 + b / 2, 1e-9 * b);
    EXPECT_NEAR(p.aboutY.modulus, h * b * b / 4, 1e-9 * h * b * b);
    EXPECT_NEAR(p.aboutX.area, b * h, 1e-12);
    EXPECT_NEAR(shapeFactor(p.aboutX.modulus, b * h * h / 6), 1.5, 1e-9);
    // Principal axes given as 90°: the major one is then the one parallel to y.
    EXPECT_NEAR(plasticProperties(s, kPi / 2).aboutMajor.modulus, h * b * b / 4, 1e-8);
    EXPECT_NEAR(plasticProperties(s, kPi / 2).aboutMinor.modulus, b * h * h / 4, 1e-8);
}

TEST(PlasticProperties, CircleHasFourThirdsOfTheRadiusCubed)
{
    const double r = 2.5;
    const std::vector<SignedOutline> s = solid(Outline::circle({-1, 4}, r));
    for (const double angle : {0.0, 0.7, kPi / 2, 2.0}) {
        const PlasticAxis a = plasticAxis(s, angle);
        EXPECT_NEAR(a.modulus, 4 * r * r * r / 3, 1e-9) << angle;
        // The axis passes through the centre.
        EXPECT_NEAR(a.offset, -std::sin(angle) * -1 + std::cos(angle) * 4, 1e-9 * r) << angle;
        EXPECT_NEAR(shapeFactor(a.modulus, kPi * r * r * r / 4), 16 / (3 * kPi), 1e-9);
    }
}

// A square of side a across its diagonal: each half a triangle of area d²/4 whose centroid
// lies d/6 from the axis, d = a√2, so Z = d³/12.
TEST(PlasticProperties, SquareAcrossItsDiagonal)
{
    const double a = 2, d = a * std::sqrt(2.0);
    const PlasticAxis axis = plasticAxis(solid(Outline::rectangle(0, 0, a, a)), kPi / 4);
    EXPECT_NEAR(axis.modulus, d * d * d / 12, 1e-9);
    EXPECT_NEAR(axis.offset, 0.0, 1e-9 * d); // the diagonal through the origin
}

struct TCase
{
    const char *name;
    double flangeWidth, flangeThk, webThk, webHeight;
    double axisFromTop; // derived by hand
    double modulus;
};

// A T of two plates, the flange on top of the web, the web's foot at y = 0.
class TwoPlateT : public ::testing::TestWithParam<TCase>
{ };

TEST_P(TwoPlateT, HalvesTheAreaWhereTheHandDerivationPutsIt)
{
    const TCase &c = GetParam();
    const double top = c.webHeight + c.flangeThk;
    const double x0 = -c.flangeWidth / 2;
    std::vector<SignedOutline> s;
    s.push_back({Outline::rectangle(x0, c.webHeight, -x0, top), 1.0});
    s.push_back({Outline::rectangle(-c.webThk / 2, 0, c.webThk / 2, c.webHeight), 1.0});
    const PlasticAxis a = plasticAxis(s, 0.0);
    EXPECT_NEAR(top - a.offset, c.axisFromTop, 1e-9 * top);
    EXPECT_NEAR(a.modulus, c.modulus, 1e-9 * c.modulus);
    // One outline of the whole T gives the same.
    const std::vector<SignedOutline> whole
        = solid(Outline::polygon({{-c.webThk / 2, 0},
                                  {c.webThk / 2, 0},
                                  {c.webThk / 2, c.webHeight},
                                  {-x0, c.webHeight},
                                  {-x0, top},
                                  {x0, top},
                                  {x0, c.webHeight},
                                  {-c.webThk / 2, c.webHeight}}));
    EXPECT_NEAR(plasticAxis(whole, 0.0).modulus, c.modulus, 1e-9 * c.modulus);
}

// Flange 200 x 20 over a web 10 x 200: half the area (3000) lies 15 below the top, in the
// flange; Z = 200·15·7.5 + 200·5·2.5 + 2000·(5 + 100) = 235000.
// Flange 100 x 10 over a web 10 x 300: half the area (2000) is the web's lowest 200, so the axis
// lies 110 below the top, in the web; Z = 2000·100 + 1000·50 + 1000·105 = 355000.
INSTANTIATE_TEST_SUITE_P(HandDerived, TwoPlateT,
                         ::testing::Values(TCase {"AxisInTheFlange", 200, 20, 10, 200, 15, 235000},
                                           TCase {"AxisInTheWeb", 100, 10, 10, 300, 110, 355000}),
                         [](const auto &info) { return std::string(info.param.name); });

// A plate 100 x 200 with a hole of radius 20 centred 50 above its middle. The axis parallel to
// x lies below the hole, where the plate alone is cut: c = A / (2·100). Above it, the plate's
// part less the hole, whose centroid is 150 - c above the axis.
TEST(PlasticProperties, PlateWithAnEccentricHole)
{
    const double b = 100, h = 200, r = 20, holeY = 150;
    const double hole = kPi * r * r;
    const double net = b * h - hole;
    const double c = net / (2 * b);
    const double zx = b * c * c / 2 + b * (h - c) * (h - c) / 2 - hole * (holeY - c);
    // About the symmetry line x = 50: the plate's b²h/4 less the hole's two half discs.
    const double zy = h * b * b / 4 - 4 * r * r * r / 3;
    for (const bool clockwiseHole : {false, true}) {
        Outline circle = Outline::circle({50, holeY}, r);
        if (clockwiseHole)
            circle = circle.reversed();
        const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, b, h), 1.0}, {circle, -1.0}};
        const PlasticProperties p = plasticProperties(s, 0.0);
        EXPECT_NEAR(p.aboutX.area, net, 1e-9 * net);
        EXPECT_NEAR(p.aboutX.offset, c, 1e-9 * h) << clockwiseHole;
        EXPECT_NEAR(p.aboutX.modulus, zx, 1e-9 * zx) << clockwiseHole;
        EXPECT_NEAR(p.aboutY.point.x, 50, 1e-9 * b);
        EXPECT_NEAR(p.aboutY.modulus, zy, 1e-9 * zy);
    }
}

// Turning the section and the axis together changes nothing: the plate with its eccentric hole
// turned by 0.4 rad, its axes with it.
TEST(PlasticProperties, TurnsWithTheSection)
{
    const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, 100, 200), 1.0},
                                        {Outline::circle({50, 150}, 20), -1.0},
                                        {Outline::circle({30, 40}, 10), -1.0}};
    const double turn = 0.4;
    std::vector<SignedOutline> turned;
    for (const SignedOutline &o : s)
        turned.push_back({o.outline.rotated(turn), o.sign});
    const PlasticProperties p = plasticProperties(s, 0.0);
    const PlasticProperties q = plasticProperties(turned, turn);
    EXPECT_NEAR(q.aboutMajor.modulus, p.aboutX.modulus, 1e-9 * p.aboutX.modulus);
    EXPECT_NEAR(q.aboutMinor.modulus, p.aboutY.modulus, 1e-9 * p.aboutY.modulus);
    EXPECT_NEAR(q.aboutMajor.offset, p.aboutX.offset, 1e-9 * 200);
    // The axis's point turns with it.
    EXPECT_NEAR(q.aboutMajor.point.x, -std::sin(turn) * p.aboutX.offset, 1e-9 * 200);
}

// When the axis cuts the hole, the circular segments' closed forms are at work.
TEST(PlasticProperties, AxisThroughAHole)
{
    const double b = 10, h = 10, r = 2;
    // A hole centred 1 above the middle: the axis lies below the middle, through the hole.
    const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, b, h), 1.0},
                                        {Outline::circle({5, 6}, r), -1.0}};
    const PlasticAxis a = plasticAxis(s, 0.0);
    // The area above the axis, by the circular segment's formula, is half the net area.
    const double y = a.offset, d = y - 6; // the axis from the hole's centre
    const double capAbove = r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
    const double above = b * (h - y) - capAbove;
    EXPECT_NEAR(above, (b * h - kPi * r * r) / 2, 1e-9);
    // The first moments: the plate's halves less the hole's two segments about the axis.
    // A segment's first moment about its chord, the chord at dist from the centre.
    auto segmentFirst = [&](double dist) {
        const double cap = r * r * std::acos(dist / r) - dist * std::sqrt(r * r - dist * dist);
        return 2.0 / 3.0 * std::pow(r * r - dist * dist, 1.5) - dist * cap;
    };
    const double capFirst = segmentFirst(d), otherFirst = segmentFirst(-d);
    const double z = b * (h - y) * (h - y) / 2 - capFirst + b * y * y / 2 - otherFirst;
    EXPECT_NEAR(a.modulus, z, 1e-9 * z);
}

TEST(PlasticProperties, CircularSegmentBeyondALine)
{
    const double r = 3;
    const Outline c = Outline::circle({0, 0}, r);
    for (const double d : {-2.5, -1.0, 0.0, 0.5, 2.9}) {
        const HalfPlaneIntegrals s = integralsBeyondLine(c, 0.0, d);
        const double area = r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
        EXPECT_NEAR(s.area, area, 1e-12) << d;
        EXPECT_NEAR(s.first, 2.0 / 3.0 * std::pow(r * r - d * d, 1.5) - d * area, 1e-12) << d;
    }
    // Beyond the circle nothing, before it everything.
    EXPECT_NEAR(integralsBeyondLine(c, 0.0, 3.5).area, 0.0, 1e-15);
    EXPECT_NEAR(integralsBeyondLine(c, 1.0, -3.5).area, kPi * r * r, 1e-12);
}

TEST(PlasticProperties, NothingToHalve)
{
    EXPECT_EQ(plasticAxis({}, 0.0).modulus, 0.0);
    const std::vector<SignedOutline> hollow {{Outline::circle({0, 0}, 1), -1.0}};
    EXPECT_EQ(plasticAxis(hollow, 0.0).modulus, 0.0);
    EXPECT_EQ(shapeFactor(3.0, 0.0), 0.0);
}

// The section's boundary is kept from one calculation to the next: a smaller section after a
// larger one gives the axes it gives on its own.
TEST(PlasticProperties, ASectionAfterALargerOneKeepsNothingOfIt)
{
    const std::vector<SignedOutline> large {
        {Outline::roundedPolygon({{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}},
                                 {0, 0, 0, 1, 0, 0}),
         1.0},
        {Outline::circle({20, 3}, 2), 1.0},
        {Outline::rectangle(-8, 0, -2, 12), 1.0}};
    plasticProperties(large, 0.4);
    const std::vector<SignedOutline> small = solid(Outline::rectangle(2, 1, 5, 9));
    const PlasticProperties p = plasticProperties(small, 0.4);
    for (const auto &[axis, angle] : {std::pair {p.aboutX, 0.0}, std::pair {p.aboutMajor, 0.4}}) {
        const PlasticAxis alone = plasticAxis(small, angle);
        EXPECT_EQ(axis.area, alone.area) << angle;
        EXPECT_EQ(axis.offset, alone.offset) << angle;
        EXPECT_EQ(axis.modulus, alone.modulus) << angle;
    }
    EXPECT_NEAR(p.aboutX.modulus, 3 * 8 * 8 / 4.0, 1e-9 * 48);
}

} // namespace
} // namespace sorvelia::core
