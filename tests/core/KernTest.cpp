// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Kern.h"

#include "KernReference.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace sorvelia::core {
namespace {

using testing::expectKernOfSamples;
using testing::inertiaOf;

constexpr double kPi = std::numbers::pi;

std::vector<SignedOutline> solid(Outline o)
{
    return {SignedOutline {std::move(o), 1.0}};
}

// Whether two polygons have the same vertices in the same cyclic order.
void expectSamePolygon(const std::vector<Point> &got, const std::vector<Point> &want, double tol)
{
    ASSERT_EQ(got.size(), want.size());
    std::size_t shift = 0;
    for (std::size_t k = 0; k < got.size(); ++k)
        if (std::hypot(got[k].x - want[0].x, got[k].y - want[0].y) < tol)
            shift = k;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Point &g = got[(i + shift) % got.size()];
        EXPECT_NEAR(g.x, want[i].x, tol) << i;
        EXPECT_NEAR(g.y, want[i].y, tol) << i;
    }
}

// b × h with its corner at (x0, y0): A = bh, Jx = bh³/12, Jy = hb³/12.
CentroidalInertia rectangleInertia(double x0, double y0, double b, double h)
{
    return {b * h, {x0 + b / 2, y0 + h / 2}, b * h * h * h / 12, h * b * b * b / 12, 0.0};
}

TEST(SectionKern, RectangleIsTheRhombusOfHalfDiagonalsOneSixth)
{
    const double b = 6, h = 15, x0 = 3, y0 = -4;
    const std::vector<Point> kern = sectionKern(solid(Outline::rectangle(x0, y0, x0 + b, y0 + h)),
                                                rectangleInertia(x0, y0, b, h));
    const Point g {x0 + b / 2, y0 + h / 2};
    expectSamePolygon(
        kern, {{g.x + b / 6, g.y}, {g.x, g.y + h / 6}, {g.x - b / 6, g.y}, {g.x, g.y - h / 6}},
        1e-12 * h);
}

// A clockwise path is material all the same.
TEST(SectionKern, SenseOfTheOutlineDoesNotMatter)
{
    const Outline r = Outline::rectangle(0, 0, 4, 2);
    const CentroidalInertia in = rectangleInertia(0, 0, 4, 2);
    expectSamePolygon(sectionKern(solid(r.reversed()), in), sectionKern(solid(r), in), 1e-12);
}

TEST(SectionKern, CircleIsTheCircleOfAQuarterOfTheRadius)
{
    const double r = 4;
    const Point c {-2, 7};
    const CentroidalInertia in {kPi * r * r, c, kPi * r * r * r * r / 4, kPi * r * r * r * r / 4,
                                0};
    const std::vector<Point> kern = sectionKern(solid(Outline::circle(c, r)), in);
    ASSERT_GE(kern.size(), 360u);
    double widest = 0;
    for (std::size_t i = 0; i < kern.size(); ++i) {
        const Point &p = kern[i], &q = kern[(i + 1) % kern.size()];
        // Tangent lines of the circle: their antipoles lie on the kern's circle itself.
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), r / 4, 1e-12 * r);
        const double turn = std::remainder(
            std::atan2(q.y - c.y, q.x - c.x) - std::atan2(p.y - c.y, p.x - c.x), 2 * kPi);
        EXPECT_GT(turn, 0) << i; // counter-clockwise
        widest = std::max(widest, turn);
    }
    EXPECT_LE(widest, kPi / 180 * (1 + 1e-9));
    expectKernOfSamples(solid(Outline::circle(c, r)), in, kern, 2e-4);
}

// A tube: J = π(R⁴ − r⁴)/4 and A = π(R² − r²) put the kern's circle (R² + r²)/(4R) from the
// centre.
TEST(SectionKern, TubeIsTheCircleOfItsRadiiSquaredOverFourR)
{
    const double big = 5, small = 4;
    const Point c {1, 2};
    const double j = kPi * (std::pow(big, 4) - std::pow(small, 4)) / 4;
    const std::vector<Point> kern
        = sectionKern({{Outline::circle(c, big), 1.0}, {Outline::circle(c, small), -1.0}},
                      {kPi * (big * big - small * small), c, j, j, 0});
    ASSERT_GE(kern.size(), 360u);
    for (const Point &p : kern)
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), (big * big + small * small) / (4 * big),
                    1e-12 * big);
}

// An L of two rectangles, turned: its product of inertia is not zero and its hull a pentagon
// (the inner corner is not on it), so the kern has five vertices.
TEST(SectionKern, TurnedLAgreesWithTheStressesAtItsPoints)
{
    for (const double turn : {0.0, 0.5, 2.0}) {
        const Outline l
            = Outline::polygon({{0, 0}, {8, 0}, {8, 1}, {1, 1}, {1, 12}, {0, 12}}).rotated(turn);
        const std::vector<SignedOutline> s = solid(l.translated(5, 3));
        const CentroidalInertia in = inertiaOf(s);
        ASSERT_GT(std::fabs(in.jxy), 1.0) << turn;
        const std::vector<Point> kern = sectionKern(s, in);
        EXPECT_EQ(kern.size(), 5u) << turn;
        expectKernOfSamples(s, in, kern, 1e-9);
    }
}

// An equal angle as its table draws it: a root radius in the inner corner and toe radii at the
// inner corners of the leg tips. The hull's edge between the tips touches two toe arcs.
Outline roundedAngle(double leg, double t, double root, double toe)
{
    return Outline::roundedPolygon({{0, 0}, {leg, 0}, {leg, t}, {t, t}, {t, leg}, {0, leg}},
                                   {0, 0, toe, root, toe, 0});
}

TEST(SectionKern, AngleWithRadiiAgreesWithTheStressesAtItsPoints)
{
    const std::vector<SignedOutline> s = solid(roundedAngle(10, 1.2, 1.2, 0.6).rotated(0.3));
    const CentroidalInertia in = inertiaOf(s);
    const std::vector<Point> kern = sectionKern(s, in);
    ASSERT_GE(kern.size(), 5u);
    expectKernOfSamples(s, in, kern, 2e-4);
}

// The line that touches both toe arcs of an angle whose tips are rounded unequally: the arcs'
// centres stand their radius in from the tips' corners, c1 = (lx − r1, t − r1) and
// c2 = (t − r2, ly − r2), and its normal n has n·(c2 − c1) = r1 − r2. Its antipole is a vertex
// of the kern, exactly.
TEST(SectionKern, LineTouchingTwoArcsIsExact)
{
    const double lx = 10, ly = 6.5, t = 1.1, r1 = 0.55, r2 = 0.35;
    const std::vector<SignedOutline> s = solid(Outline::roundedPolygon(
        {{0, 0}, {lx, 0}, {lx, t}, {t, t}, {t, ly}, {0, ly}}, {0, 0, r1, 1.1, r2, 0}));
    const CentroidalInertia in = inertiaOf(s);
    const Point c1 {lx - r1, t - r1}, c2 {t - r2, ly - r2};
    const double length = std::hypot(c2.x - c1.x, c2.y - c1.y);
    const Point u {(c2.x - c1.x) / length, (c2.y - c1.y) / length};
    const double sine = (r1 - r2) / length, cosine = std::sqrt(1 - sine * sine);
    const Point n {u.y * cosine + u.x * sine, -u.x * cosine + u.y * sine};
    const double reach = (c1.x - in.centroid.x) * n.x + (c1.y - in.centroid.y) * n.y + r1;
    const double a = n.x / reach, b = n.y / reach;
    const Point antipole {in.centroid.x - (a * in.jy + b * in.jxy) / in.area,
                          in.centroid.y - (a * in.jxy + b * in.jx) / in.area};
    double nearest = HUGE_VAL;
    for (const Point &p : sectionKern(s, in))
        nearest = std::min(nearest, std::hypot(p.x - antipole.x, p.y - antipole.y));
    EXPECT_LT(nearest, 1e-12 * lx);
}

// Rolled-profile-like outlines side by side with a plate and a round hole inside the plate: a
// hole that does not reach the hull leaves it as it is.
TEST(SectionKern, CompositeSectionWithAHoleAgreesWithTheStressesAtItsPoints)
{
    const Outline i = Outline::roundedPolygon({{0, 0},
                                               {8, 0},
                                               {8, 1},
                                               {4.5, 1},
                                               {4.5, 19},
                                               {8, 19},
                                               {8, 20},
                                               {0, 20},
                                               {0, 19},
                                               {3.5, 19},
                                               {3.5, 1},
                                               {0, 1}},
                                              {0, 0, 0.4, 0.9, 0.9, 0.4, 0, 0, 0.4, 0.9, 0.9, 0.4});
    std::vector<SignedOutline> s {
        {i.translated(10, 0), 1.0},
        {roundedAngle(6, 0.8, 0.8, 0.4).translated(18, 0), 1.0},
        {Outline::rectangle(10, 20, 30, 22), 1.0},
        {Outline::circle({25, 21}, 0.6), -1.0},
        {Outline::circle({4, 10}, 3), 1.0},
        {Outline::circle({4, 10}, 1.5), -1.0},
    };
    const CentroidalInertia in = inertiaOf(s);
    const std::vector<Point> kern = sectionKern(s, in);
    expectKernOfSamples(s, in, kern, 2e-4);

    // Without its holes the hull is the same: with the same inertia, the same kern.
    std::vector<SignedOutline> solids;
    for (const SignedOutline &o : s)
        if (o.sign > 0)
            solids.push_back(o);
    expectSamePolygon(sectionKern(solids, in), kern, 1e-12 * 30);
}

// Holes whose circles cross the arcs of the material: the stretches of each arc beside
// material are split off where the circles cross. The hull is what is tested here: any
// inertia will do, and the solids' own is taken (these holes reach out of the material).
struct CrossingCase
{
    const char *name;
    std::vector<SignedOutline> section;
};

void PrintTo(const CrossingCase &c, std::ostream *os)
{
    *os << c.name;
}

class ArcsCrossed : public ::testing::TestWithParam<CrossingCase>
{ };

TEST_P(ArcsCrossed, AgreeWithTheStressesAtTheirPoints)
{
    const std::vector<SignedOutline> &s = GetParam().section;
    std::vector<SignedOutline> solids;
    for (const SignedOutline &o : s)
        if (o.sign > 0)
            solids.push_back(o);
    const CentroidalInertia in = inertiaOf(solids);
    expectKernOfSamples(s, in, sectionKern(s, in), 2e-4);
}

INSTANTIATE_TEST_SUITE_P(
    SectionKern, ArcsCrossed,
    ::testing::Values(
        CrossingCase {"biteOutOfADisc",
                      {{Outline::circle({0, 0}, 5), 1.0}, {Outline::circle({4.5, 1}, 2.5), -1.0}}},
        CrossingCase {
            "roundedCornerTaken",
            {{Outline::roundedPolygon({{0, 0}, {12, 0}, {12, 7}, {0, 7}}, {2, 2, 2, 2}), 1.0},
             {Outline::circle({11.2, 6.1}, 1.4), -1.0}}},
        CrossingCase {"ringCut",
                      {{Outline::circle({0, 0}, 4), 1.0},
                       {Outline::circle({0, 0}, 3), -1.0},
                       {Outline::rectangle(-1, 2, 1, 6), -1.0}}}),
    [](const auto &info) { return std::string(info.param.name); });

// A hole in the middle of a plate changes the inertia but not the hull: the antipoles of the
// plate's four sides, with the holed section's values.
TEST(SectionKern, HoleInsideKeepsTheHull)
{
    const double b = 10, h = 6, r = 2;
    const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, b, h), 1.0},
                                        {Outline::circle({b / 2, h / 2}, r), -1.0}};
    const double area = b * h - kPi * r * r;
    const double jx = b * h * h * h / 12 - kPi * r * r * r * r / 4;
    const double jy = h * b * b * b / 12 - kPi * r * r * r * r / 4;
    const std::vector<Point> kern = sectionKern(s, {area, {b / 2, h / 2}, jx, jy, 0});
    const double ex = jy / (area * b / 2), ey = jx / (area * h / 2);
    expectSamePolygon(
        kern, {{b / 2 + ex, h / 2}, {b / 2, h / 2 + ey}, {b / 2 - ex, h / 2}, {b / 2, h / 2 - ey}},
        1e-12 * b);
}

// A hole cut flush with three sides leaves a narrower plate, however the float rounding of its
// stored sizes places its sides about the plate's.
struct FlushCase
{
    const char *name;
    double shift; // of the hole's sides beyond the plate's
};
void PrintTo(const FlushCase &c, std::ostream *os)
{
    *os << c.name;
}

class FlushHole : public ::testing::TestWithParam<FlushCase>
{ };

TEST_P(FlushHole, LeavesTheRhombusOfTheRestOfThePlate)
{
    const double d = GetParam().shift;
    const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, 10, 12), 1.0},
                                        {Outline::rectangle(-d, -d, 3 + d, 12 + d), -1.0}};
    const double b = 7, h = 12;
    const std::vector<Point> kern = sectionKern(s, rectangleInertia(3, 0, b, h));
    expectSamePolygon(
        kern, {{6.5 + b / 6, 6}, {6.5, 6 + h / 6}, {6.5 - b / 6, 6}, {6.5, 6 - h / 6}}, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(SectionKern, FlushHole,
                         ::testing::Values(FlushCase {"exact", 0.0}, FlushCase {"beyond", 4e-7},
                                           FlushCase {"within", -4e-7}),
                         [](const auto &info) { return std::string(info.param.name); });

// A hole that takes a corner off a plate: the hull loses the corner, and runs straight across
// from where the hole leaves one side to where it leaves the other, the same for a hole flush
// with both sides, one reaching beyond them and a round one (whose concave arc is not on it).
struct CornerCase
{
    const char *name;
    Outline hole;
    Outline cut; // the part of the plate the hole takes
};
void PrintTo(const CornerCase &c, std::ostream *os)
{
    *os << c.name;
}

// The quarter of the disc of radius 2 about (10, 6) that lies in the plate.
Outline quarterDisc()
{
    OutlineEdge arc;
    arc.start = {8, 6};
    arc.arc = true;
    arc.centre = {10, 6};
    arc.radius = 2;
    arc.startAngle = kPi;
    arc.sweep = kPi / 2;
    return Outline({OutlineEdge::segmentFrom({10, 6}), arc, OutlineEdge::segmentFrom({10, 4})});
}

class CornerHole : public ::testing::TestWithParam<CornerCase>
{ };

TEST_P(CornerHole, CutsTheCornerOffTheHull)
{
    const std::vector<SignedOutline> s {{Outline::rectangle(0, 0, 10, 6), 1.0},
                                        {GetParam().hole, -1.0}};
    // The material's values: a hole reaching beyond the plate takes off only what it covers.
    const CentroidalInertia in
        = inertiaOf({{Outline::rectangle(0, 0, 10, 6), 1.0}, {GetParam().cut, -1.0}});
    const std::vector<Point> kern = sectionKern(s, in);
    const std::vector<SignedOutline> hull
        = solid(Outline::polygon({{0, 0}, {10, 0}, {10, 4}, {8, 6}, {0, 6}}));
    EXPECT_EQ(kern.size(), 5u);
    expectSamePolygon(kern, sectionKern(hull, in), 1e-9);
    expectKernOfSamples(hull, in, kern, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SectionKern, CornerHole,
                         ::testing::Values(CornerCase {"flush", Outline::rectangle(8, 4, 10, 6),
                                                       Outline::rectangle(8, 4, 10, 6)},
                                           CornerCase {"beyond", Outline::rectangle(8, 4, 13, 9),
                                                       Outline::rectangle(8, 4, 10, 6)},
                                           CornerCase {"round", Outline::circle({10, 6}, 2),
                                                       quarterDisc()}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SectionKern, NothingWithoutMaterialOrWithoutPositiveInertia)
{
    const std::vector<SignedOutline> plate = solid(Outline::rectangle(0, 0, 4, 2));
    const CentroidalInertia in = rectangleInertia(0, 0, 4, 2);
    EXPECT_TRUE(sectionKern({}, in).empty());
    EXPECT_TRUE(sectionKern({{Outline::rectangle(0, 0, 4, 2), -1.0}}, in).empty());
    EXPECT_TRUE(
        sectionKern(
            {{Outline::rectangle(0, 0, 4, 2), 1.0}, {Outline::rectangle(-1, -1, 5, 3), -1.0}}, in)
            .empty());
    CentroidalInertia bad = in;
    bad.jxy = std::sqrt(in.jx * in.jy); // D = 0
    EXPECT_TRUE(sectionKern(plate, bad).empty());
    bad = in;
    bad.area = 0;
    EXPECT_TRUE(sectionKern(plate, bad).empty());
    bad = in;
    bad.jx = NAN;
    EXPECT_TRUE(sectionKern(plate, bad).empty());
    bad = in;
    bad.centroid = {9, 1}; // outside the plate
    EXPECT_TRUE(sectionKern(plate, bad).empty());
}

struct PlaceCase
{
    const char *name;
    Point p;
    KernPlace place;
};
void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class KernPlaces : public ::testing::TestWithParam<PlaceCase>
{ };

// The rhombus of a 6 × 12 plate centred at the origin: vertices (±1, 0) and (0, ±2).
TEST_P(KernPlaces, OfAPointOfApplication)
{
    const std::vector<Point> kern
        = sectionKern(solid(Outline::rectangle(-3, -6, 3, 6)), rectangleInertia(-3, -6, 6, 12));
    EXPECT_EQ(kernPlace(kern, GetParam().p, 0.01), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    SectionKern, KernPlaces,
    ::testing::Values(PlaceCase {"centre", {0, 0}, KernPlace::Inside},
                      PlaceCase {"nearBorder", {0.49, 0.97}, KernPlace::Inside},
                      PlaceCase {"onEdge", {0.5, 1.0}, KernPlace::OnBorder},
                      PlaceCase {"withinHalfWidth", {0.5, 1.008}, KernPlace::OnBorder},
                      PlaceCase {"vertex", {1, 0}, KernPlace::OnBorder},
                      PlaceCase {"justOutside", {0.51, 1.02}, KernPlace::Outside},
                      PlaceCase {"beyondVertex", {0, 2.02}, KernPlace::Outside},
                      PlaceCase {"far", {-40, 3}, KernPlace::Outside},
                      PlaceCase {"notANumber", {NAN, 0}, KernPlace::Outside}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SectionKern, EmptyKernHoldsNoPoint)
{
    EXPECT_EQ(kernPlace({}, {0, 0}, 1.0), KernPlace::Outside);
}

} // namespace
} // namespace sorvelia::core
