// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Outline.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace sorvelia::core {
namespace {

constexpr double kPi = std::numbers::pi;

// A rectangle 4 x 6 with its lower left corner at (1, 2).
TEST(Outline, RectangleHasTheHandbookValues)
{
    const Outline r = Outline::rectangle(1, 2, 5, 8);
    const AreaIntegrals in = r.integrals();
    EXPECT_DOUBLE_EQ(in.area, 24.0);
    EXPECT_DOUBLE_EQ(r.centroid().x, 3.0);
    EXPECT_DOUBLE_EQ(r.centroid().y, 5.0);
    const SecondMoments c = r.secondMoments(r.centroid());
    EXPECT_NEAR(c.jx, 4.0 * 216.0 / 12.0, 1e-9);
    EXPECT_NEAR(c.jy, 6.0 * 64.0 / 12.0, 1e-9);
    EXPECT_NEAR(c.jxy, 0.0, 1e-9);
    // About its lower left corner: b h³ / 3, h b³ / 3 and A·(b/2)(h/2).
    const SecondMoments corner = r.secondMoments({1, 2});
    EXPECT_NEAR(corner.jx, 4.0 * 216.0 / 3.0, 1e-9);
    EXPECT_NEAR(corner.jy, 6.0 * 64.0 / 3.0, 1e-9);
    EXPECT_NEAR(corner.jxy, 24.0 * 2.0 * 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.extreme(1, 0), 5.0);
    EXPECT_DOUBLE_EQ(r.extreme(-1, 0), -1.0);
    EXPECT_DOUBLE_EQ(r.extreme(1, 1), 13.0);
    EXPECT_TRUE(r.contains({3, 5}));
    EXPECT_FALSE(r.contains({0.9, 5}));
    EXPECT_FALSE(r.contains({3, 8.1}));
}

TEST(Outline, CircleIsExact)
{
    const Outline c = Outline::circle({2, -3}, 1.5);
    const double r = 1.5;
    EXPECT_NEAR(c.area(), kPi * r * r, 1e-12);
    EXPECT_NEAR(c.centroid().x, 2.0, 1e-12);
    EXPECT_NEAR(c.centroid().y, -3.0, 1e-12);
    const SecondMoments m = c.secondMoments({2, -3});
    EXPECT_NEAR(m.jx, kPi * std::pow(r, 4) / 4.0, 1e-12);
    EXPECT_NEAR(m.jy, kPi * std::pow(r, 4) / 4.0, 1e-12);
    EXPECT_NEAR(m.jxy, 0.0, 1e-12);
    // Any direction: the centre's projection and one radius.
    for (const double a : {0.0, 0.3, 2.0, -2.5}) {
        const double dx = std::cos(a), dy = std::sin(a);
        EXPECT_NEAR(c.extreme(dx, dy), 2.0 * dx - 3.0 * dy + r, 1e-12) << a;
    }
    EXPECT_NEAR(c.extreme(0, 2), 2.0 * (-3.0 + r), 1e-12); // not a unit vector
    EXPECT_TRUE(c.contains({2, -3}));
    EXPECT_TRUE(c.contains({3.4, -3}));
    EXPECT_FALSE(c.contains({3.1, -1.9})); // inside the box, outside the circle
}

// A 2 x 3 rectangle crowned by a half disc of radius 1 (counter-clockwise, bulging out), and
// the same rectangle with a half disc bitten out of its top (the arc turning clockwise).
Outline crowned(bool bitten)
{
    OutlineEdge arc;
    arc.arc = true;
    arc.centre = {1, 3};
    arc.radius = 1;
    if (bitten) {
        arc.start = {2, 3};
        arc.startAngle = 0;
        arc.sweep = -kPi;
    } else {
        arc.start = {2, 3};
        arc.startAngle = 0;
        arc.sweep = kPi;
    }
    return Outline({OutlineEdge::segmentFrom({0, 0}), OutlineEdge::segmentFrom({2, 0}), arc,
                    OutlineEdge::segmentFrom({0, 3})});
}

TEST(Outline, ArcsAddOrRemoveTheirCircularSegment)
{
    const double half = kPi / 2.0; // the half disc's area
    const double lever = 4.0 / (3.0 * kPi); // its centroid from its diameter
    const Outline crown = crowned(false);
    EXPECT_NEAR(crown.area(), 6.0 + half, 1e-12);
    const double yc = (6.0 * 1.5 + half * (3.0 + lever)) / (6.0 + half);
    EXPECT_NEAR(crown.centroid().y, yc, 1e-12);
    EXPECT_NEAR(crown.centroid().x, 1.0, 1e-12);
    // About the base: b h³ / 3 of the rectangle, and the half disc's π r⁴ / 8 moved up by 3.
    EXPECT_NEAR(crown.secondMoments({0, 0}).jx,
                2.0 * 27.0 / 3.0 + kPi / 8.0 + 2.0 * 3.0 * half * lever + 9.0 * half, 1e-12);
    EXPECT_NEAR(crown.secondMoments({1, 0}).jy, 3.0 * 8.0 / 12.0 + kPi / 8.0, 1e-12);
    EXPECT_NEAR(crown.extreme(0, 1), 4.0, 1e-12);
    EXPECT_NEAR(crown.extreme(1, 1), 1.0 + 3.0 + std::sqrt(2.0), 1e-12);
    EXPECT_TRUE(crown.contains({1, 3.9}));
    EXPECT_FALSE(crown.contains({0.1, 3.9}));

    const Outline bite = crowned(true);
    EXPECT_NEAR(bite.area(), 6.0 - half, 1e-12);
    EXPECT_NEAR(bite.centroid().y, (6.0 * 1.5 - half * (3.0 - lever)) / (6.0 - half), 1e-12);
    EXPECT_NEAR(bite.extreme(0, 1), 3.0, 1e-12); // the corners, not the arc's top
    EXPECT_NEAR(bite.extreme(0, -1), 0.0, 1e-12);
    EXPECT_FALSE(bite.contains({1, 2.5}));
    EXPECT_TRUE(bite.contains({1, 1.5}));
    EXPECT_TRUE(bite.contains({0.1, 2.5})); // beside the bite
}

TEST(Outline, RoundedCornersAreTangentArcs)
{
    const double s = 4, r = 1;
    const Outline sq = Outline::roundedPolygon({{0, 0}, {s, 0}, {s, s}, {0, s}}, {r, r, r, r});
    EXPECT_EQ(sq.edges().size(), 8u);
    EXPECT_NEAR(sq.area(), s * s - (4.0 - kPi) * r * r, 1e-12);
    EXPECT_NEAR(sq.centroid().x, 2.0, 1e-12);
    EXPECT_NEAR(sq.extreme(1, 0), s, 1e-12);
    EXPECT_NEAR(sq.extreme(1, 1), 2.0 * (s - r) + std::sqrt(2.0) * r, 1e-12);
    EXPECT_FALSE(sq.contains({0.1, 0.1}));
    EXPECT_TRUE(sq.contains({0.4, 0.4}));

    // An inner corner: an L of two 1-wide legs, the inside corner filled by a radius 0.5.
    const double ri = 0.5;
    const Outline l = Outline::roundedPolygon({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},
                                              {0, 0, 0, ri, 0, 0});
    EXPECT_NEAR(l.area(), 5.0 + (1.0 - kPi / 4.0) * ri * ri, 1e-12);
    EXPECT_TRUE(l.contains({1.1, 1.1}));
    EXPECT_FALSE(l.contains({1.4, 1.4}));
    // A radius larger than the sides allow is cut to what they allow: here the whole side, the
    // neighbours being sharp, so the corner becomes a quarter disc.
    const Outline big = Outline::roundedPolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {5, 0, 0, 0});
    EXPECT_NEAR(big.area(), kPi, 1e-12);
    // A toe radius larger than a thin leg's end face runs on to the outer face: the leg 0.3
    // thick, the radius 0.35, the arc tangent to the inner face and ending on the outer one.
    const Outline toe
        = Outline::roundedPolygon({{0, 0}, {4, 0}, {4, 0.3}, {0, 0.3}}, {0, 0, 0.35, 0});
    const double rt = 0.35, below = rt - 0.3; // the centre lies this far below the outer face
    const double meet = std::sqrt(rt * rt - below * below); // where the arc meets y = 0
    EXPECT_NEAR(toe.extreme(1, 0), 4.0 - rt + meet, 1e-12);
    EXPECT_NEAR(toe.extreme(0, 1), 0.3, 1e-12);
    EXPECT_FALSE(toe.contains({3.99, 0.29}));
    EXPECT_TRUE(toe.contains({3.6, 0.29}));
}

TEST(Outline, MapsKeepTheEnclosedAreaAndMoveTheMoments)
{
    const Outline a = Outline::roundedPolygon({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},
                                              {0, 0, 0.3, 0.5, 0.3, 0});
    const AreaIntegrals in = a.integrals();
    const Point g = a.centroid();
    const SecondMoments m = a.secondMoments(g);
    // Mirrored about x = 0 and moved: same area, the product changes sign.
    const Outline mirrored = a.mapped(-1, 0, 0, 1, {10, 0});
    EXPECT_NEAR(mirrored.area(), in.area, 1e-12);
    EXPECT_NEAR(mirrored.centroid().x, 10.0 - g.x, 1e-12);
    const SecondMoments mm = mirrored.secondMoments(mirrored.centroid());
    EXPECT_NEAR(mm.jx, m.jx, 1e-12);
    EXPECT_NEAR(mm.jxy, -m.jxy, 1e-12);
    // Exchanged axes: the moments change places.
    const Outline swapped = a.mapped(0, 1, 1, 0, {0, 0});
    EXPECT_NEAR(swapped.area(), in.area, 1e-12);
    const SecondMoments sm = swapped.secondMoments(swapped.centroid());
    EXPECT_NEAR(sm.jx, m.jy, 1e-12);
    EXPECT_NEAR(sm.jy, m.jx, 1e-12);
    EXPECT_NEAR(sm.jxy, m.jxy, 1e-12);
    // Turned by 30°: the moments as the rotation of axes gives them.
    const double t = kPi / 6.0, c = std::cos(t), s = std::sin(t);
    const Outline turned = a.rotated(t);
    const SecondMoments tm = turned.secondMoments(turned.centroid());
    EXPECT_NEAR(turned.area(), in.area, 1e-12);
    EXPECT_NEAR(tm.jx, m.jx * c * c + m.jy * s * s + 2 * m.jxy * s * c, 1e-12);
    EXPECT_NEAR(tm.jy, m.jx * s * s + m.jy * c * c - 2 * m.jxy * s * c, 1e-12);
    EXPECT_NEAR(turned.centroid().x, g.x * c - g.y * s, 1e-12);
    EXPECT_TRUE(turned.contains({0.5 * c - 2.5 * s, 0.5 * s + 2.5 * c}));
    // The reversed path counts negative.
    EXPECT_NEAR(a.reversed().area(), -in.area, 1e-12);
    EXPECT_NEAR(a.reversed().centroid().x, g.x, 1e-12);
    EXPECT_TRUE(a.reversed().contains({0.5, 2.5}));
}

} // namespace
} // namespace sorvelia::core
