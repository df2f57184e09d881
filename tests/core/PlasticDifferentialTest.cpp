// SPDX-License-Identifier: GPL-3.0-or-later
// The plastic axes of random sections of outlines, held to the plain bisection in
// PlasticReference: plates, discs, rounded profiles as rolled ones are drawn (arcs at the roots
// and toes), turned and mirrored, overlapping or touching one another, and holes through them.
#include "PlasticReference.h"
#include "core/PlasticProperties.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace sorvelia::core {
namespace {

constexpr double kPi = std::numbers::pi;

class Draw
{
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) { }
    int below(int n) { return int(engine_() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    double between(double from, double to) { return from + (to - from) * below(10001) / 10000.0; }

private:
    std::mt19937 engine_;
};

// An I, a channel, an angle or a Z of plates whose inner corners are rounded, in its own
// coordinates.
Outline roundedProfile(Draw &draw)
{
    const double h = draw.between(4, 20), b = draw.between(3, 10);
    const double tw = draw.between(0.3, 1.2), tf = draw.between(0.4, 1.6);
    const double r1 = draw.between(0.2, 1.0) * tw, r2 = draw.between(0, 0.6) * tf;
    switch (draw.below(4)) {
    case 0: {
        const double l = b / 2 - tw / 2, r = b / 2 + tw / 2;
        return Outline::roundedPolygon({{0, 0},
                                        {b, 0},
                                        {b, tf},
                                        {r, tf},
                                        {r, h - tf},
                                        {b, h - tf},
                                        {b, h},
                                        {0, h},
                                        {0, h - tf},
                                        {l, h - tf},
                                        {l, tf},
                                        {0, tf}},
                                       {0, 0, r2, r1, r1, r2, 0, 0, r2, r1, r1, r2});
    }
    case 1:
        return Outline::roundedPolygon(
            {{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}},
            {0, 0, r2, r1, r1, r2, 0, 0});
    case 2:
        return Outline::roundedPolygon({{0, 0}, {b, 0}, {b, tw}, {tw, tw}, {tw, h}, {0, h}},
                                       {0, 0, r2, r1, r2, 0});
    default:
        return Outline::roundedPolygon({{0, 0},
                                        {b, 0},
                                        {b, h - tw},
                                        {2 * b - tw, h - tw},
                                        {2 * b - tw, h},
                                        {b - tw, h},
                                        {b - tw, tw},
                                        {0, tw}},
                                       {0, 0, r1, r2, 0, 0, r1, r2});
    }
}

// One to eight components in a chain, each starting inside or at the edge of the last one's box,
// so that the material holds together; now and then a hole through a plate or a disc, or, when
// holes may lie anywhere, through any component's box, reaching out of its material.
std::vector<SignedOutline> randomSection(Draw &draw, bool holesAnywhere)
{
    std::vector<SignedOutline> s;
    double x = 0, y = 0;
    const int count = 1 + draw.below(8);
    for (int i = 0; i < count; ++i) {
        Outline o;
        const int shape = draw.below(4);
        switch (shape) {
        case 0:
            o = Outline::rectangle(x, y, x + draw.between(0.5, 12), y + draw.between(0.5, 12));
            break;
        case 1:
            o = Outline::circle({x, y}, draw.between(0.5, 5));
            break;
        default: {
            // Placed as a work table places a profile: turned by quarter turns, or mirrored.
            const int turn = draw.below(4);
            const double a[] = {1, 0, -1, 0}, b[] = {0, -1, 0, 1};
            const double m = draw.chance(30) ? -1.0 : 1.0;
            o = roundedProfile(draw).mapped(m * a[turn], b[turn], m * -b[turn], a[turn], {x, y});
            break;
        }
        }
        const bool turned = draw.chance(10);
        if (turned)
            o = o.rotated(draw.between(-1, 1));
        const auto [lo, hi] = o.boundingBox();
        s.push_back({o, 1.0});
        x = draw.chance(30) ? hi.x : draw.between(lo.x, hi.x);
        y = draw.chance(30) ? lo.y : draw.between(lo.y, hi.y);
        // Within a plate, or a disc's inscribed square: material all round it.
        const bool within = shape < 2 && !turned;
        if ((within || holesAnywhere) && draw.chance(25)) {
            const double inset
                = shape == 1 && within ? (hi.x - lo.x) * (1 - std::sqrt(0.5)) / 2 : 0;
            const Point l {lo.x + inset, lo.y + inset}, h {hi.x - inset, hi.y - inset};
            const double r = draw.between(0.1, 0.4) * std::min(h.x - l.x, h.y - l.y);
            const Point c {draw.between(l.x + r, h.x - r), draw.between(l.y + r, h.y - r)};
            Outline hole = draw.chance(50) ? Outline::circle(c, r)
                                           : Outline::rectangle(c.x - r, c.y - r, c.x + r, c.y + r);
            s.push_back({draw.chance(50) ? hole.reversed() : hole, -1.0});
        }
    }
    return s;
}

// The depth of the section across lines of the direction.
double depthAcross(const std::vector<SignedOutline> &s, double angle)
{
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const SignedOutline &o : s) {
        lo = std::min(lo, -o.outline.extreme(std::sin(angle), -std::cos(angle)));
        hi = std::max(hi, o.outline.extreme(-std::sin(angle), std::cos(angle)));
    }
    return hi - lo;
}

TEST(PlasticDifferential, RandomSectionsAgreeWithTheBisection)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Draw draw(seed);
        const std::vector<SignedOutline> s = randomSection(draw, false);
        for (const double angle : {0.0, kPi / 2, draw.between(-kPi, kPi)}) {
            const PlasticAxis fast = plasticAxis(s, angle);
            const PlasticAxis slow = reference::referencePlasticAxis(s, angle);
            const double depth = depthAcross(s, angle);
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " angle " << angle);
            EXPECT_NEAR(fast.area, slow.area, 1e-12 * slow.area);
            EXPECT_NEAR(fast.offset, slow.offset, 1e-9 * depth);
            EXPECT_NEAR(fast.point.x, slow.point.x, 1e-9 * depth);
            EXPECT_NEAR(fast.point.y, slow.point.y, 1e-9 * depth);
            EXPECT_NEAR(fast.modulus, slow.modulus, 1e-9 * std::fabs(slow.modulus));
        }
    }
}

// A hole reaching out of the material takes away air: the net area beyond the line no longer
// falls steadily, more than one line may halve it, and the two searches may find different
// ones. Whichever is found halves the net area, and its modulus is the first moments' about it.
TEST(PlasticDifferential, HolesOutOfTheMaterialStillHalveTheNetArea)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Draw draw(seed);
        const std::vector<SignedOutline> s = randomSection(draw, true);
        const double angle = draw.between(-kPi, kPi);
        const PlasticAxis a = plasticAxis(s, angle);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " angle " << angle);
        double total = 0, totalFirst = 0, beyond = 0, beyondFirst = 0;
        for (const SignedOutline &o : s) {
            const AreaIntegrals in = o.outline.integrals();
            const double w = o.sign * (in.area < 0 ? -1.0 : 1.0);
            total += w * in.area;
            totalFirst += w * (-std::sin(angle) * in.firstX + std::cos(angle) * in.firstY);
            const HalfPlaneIntegrals h = integralsBeyondLine(o.outline, angle, a.offset);
            beyond += w * h.area;
            beyondFirst += w * h.first;
        }
        if (!(total > 0))
            continue;
        EXPECT_NEAR(beyond, total / 2, 1e-9 * total);
        EXPECT_NEAR(a.modulus, 2 * beyondFirst - (totalFirst - a.offset * total),
                    1e-9 * std::fabs(a.modulus) + 1e-12);
    }
}

// Two plates apart, of one area: every line between them halves the section. The axis found lies
// in the gap, and the modulus is the same wherever in it.
TEST(PlasticDifferential, AGapAtTheHalfGivesTheSameModulus)
{
    const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, 4, 1), 1.0},
                                        {Outline::rectangle(0, 3, 2, 5), 1.0}};
    const PlasticAxis fast = plasticAxis(s, 0.0);
    const PlasticAxis slow = reference::referencePlasticAxis(s, 0.0);
    EXPECT_GE(fast.offset, 1.0);
    EXPECT_LE(fast.offset, 3.0);
    // Each plate's area times its centroid's distance from the line: 4·(c − 0.5) + 4·(4 − c).
    EXPECT_NEAR(fast.modulus, 14.0, 1e-12);
    EXPECT_NEAR(fast.modulus, slow.modulus, 1e-12);
}

} // namespace
} // namespace sorvelia::core
