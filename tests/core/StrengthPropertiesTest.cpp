// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StrengthProperties.h"

#include "SectionTestSupport.h"
#include "core/PrincipalAxes.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace sorvelia::core {
namespace {

// Checks the areas that outlines share, the findings drawn from them and the message shown for
// those findings. Two helpers build outlines, rectangles from two opposite corners and circles
// from centre and radius, and tag them with a component number and a hole flag. commonArea is
// tested on pairs against closed formulas; findOverlaps then takes a whole list together with the
// net section area, and overlapMessage words what it returns. The last test turns to
// strengthProperties for a section without components.
ComponentOutline rectOutline(int number, double x0, double y0, double x1, double y1,
                             bool hole = false)
{
    ComponentOutline o;
    o.component = number;
    o.hole = hole;
    o.rects.push_back({x0, y0, x1, y1});
    return o;
}

ComponentOutline circleOutline(int number, double cx, double cy, double r, bool hole = false)
{
    ComponentOutline o;
    o.component = number;
    o.hole = hole;
    o.circles.push_back({cx, cy, r});
    return o;
}

struct CommonAreaCase
{
    const char *name;
    ComponentOutline a;
    ComponentOutline b;
    double area;
};

class CommonArea : public ::testing::TestWithParam<CommonAreaCase>
{ };

// The tolerance of 1e-12 demands a closed formula, as a sampled or stepped area would miss it.
// Each pair is also tried in reverse, since rectangle with circle and circle with rectangle must
// agree.
TEST_P(CommonArea, IsExact)
{
    const CommonAreaCase &c = GetParam();
    EXPECT_NEAR(commonArea(c.a, c.b), c.area, 1e-12);
    EXPECT_NEAR(commonArea(c.b, c.a), c.area, 1e-12) << "either way round";
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, CommonArea,
    ::testing::Values(
        CommonAreaCase {"RectsCrossing", rectOutline(1, 0, 0, 4, 2), rectOutline(2, 3, 1, 7, 5),
                        1.0},
        CommonAreaCase {"RectsSharingAnEdge", rectOutline(1, 0, 0, 4, 2),
                        rectOutline(2, 4, 0, 8, 2), 0.0},
        CommonAreaCase {"RectInsideRect", rectOutline(1, 0, 0, 4, 4), rectOutline(2, 1, 1, 2, 3),
                        2.0},
        // A unit circle on the corner of a big square: a quarter of it.
        CommonAreaCase {"QuarterDisc", circleOutline(1, 0, 0, 1), rectOutline(2, 0, 0, 2, 2),
                        kPi / 4},
        // The strip |x| <= 1/2 of the unit disc: [x sqrt(1 - x²) + asin x] from -1/2 to 1/2.
        CommonAreaCase {"DiscStrip", circleOutline(1, 0, 0, 1), rectOutline(2, -0.5, -2, 0.5, 2),
                        std::sqrt(0.75) + 2 * std::asin(0.5)},
        // The band 0.5 <= y <= 2 cuts the segment above the chord at 1/2: π/3 - sqrt(3)/4.
        CommonAreaCase {"DiscSegment", circleOutline(1, 3, 3, 1), rectOutline(2, 1, 3.5, 5, 5),
                        kPi / 3 - std::sqrt(3.0) / 4},
        CommonAreaCase {"DiscInsideRect", circleOutline(1, 2, 2, 1), rectOutline(2, 0, 0, 4, 4),
                        kPi},
        CommonAreaCase {"DiscTouchingRect", circleOutline(1, 2, 2, 1), rectOutline(2, 3, 0, 5, 4),
                        0.0},
        // Two unit circles a radius apart: the lens is 2π/3 - sqrt(3)/2.
        CommonAreaCase {"Lens", circleOutline(1, 0, 0, 1), circleOutline(2, 1, 0, 1),
                        2 * kPi / 3 - std::sqrt(3.0) / 2},
        CommonAreaCase {"DiscInsideDisc", circleOutline(1, 0, 0, 3), circleOutline(2, 1, 0, 1),
                        kPi},
        CommonAreaCase {"DiscsTouching", circleOutline(1, 0, 0, 1), circleOutline(2, 2, 0, 1),
                        0.0}),
    [](const ::testing::TestParamInfo<CommonAreaCase> &info) { return info.param.name; });

TEST(Overlaps, TwoSolidsSharingMaterialAreFoundWithTheirCommonArea)
{
    // Component 1 stands far away and must not appear. Components 2 and 3 share x 3.75..5 and y
    // 2..3, which is 1.25 * 1. The list position is one less than the component number, so the
    // numbers 2 and 3 also show that findings carry the latter.
    const std::vector<ComponentOutline> outlines
        = {rectOutline(1, 20, 20, 24, 22), rectOutline(2, 1, 1, 5, 3),
           rectOutline(3, 3.75, 2, 7.75, 4)};
    const std::vector<Overlap> found = findOverlaps(outlines, 24.0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, OverlapKind::Components);
    EXPECT_EQ(found[0].first, 2);
    EXPECT_EQ(found[0].second, 3);
    EXPECT_DOUBLE_EQ(found[0].area, 1.25);
    EXPECT_EQ(overlapMessage(found),
              "Atención: los componentes 2 y 3 se superponen (1.25 cm² en "
              "común); el área común se cuenta dos veces.");
}

TEST(Overlaps, AHoleReachingOutOfTheMaterialIsFound)
{
    // Half of the circular hole lies beyond the plate's right edge.
    const std::vector<ComponentOutline> outlines
        = {rectOutline(1, 1, 1, 5, 3), circleOutline(2, 5, 2, 0.5, true)};
    // The section area passed in is net of the hole: 8 - pi * 0.5^2. The finding holds the part
    // outside the plate, half the disc, pi / 8, and names the hole in first.
    const std::vector<Overlap> found = findOverlaps(outlines, 8.0 - kPi / 4);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, OverlapKind::HoleOutside);
    EXPECT_EQ(found[0].first, 2);
    EXPECT_NEAR(found[0].area, kPi / 8, 1e-12);
    EXPECT_EQ(overlapMessage(found),
              "Atención: el hueco 2 no está totalmente dentro del material.");
}

// The hole has area 2, of which each plate covers 1. Neither plate contains it alone, so the
// covered parts must be added up before the hole is judged to be outside.
TEST(Overlaps, AHoleAcrossTwoPlatesThatMeetIsInsideTheMaterial)
{
    const std::vector<ComponentOutline> outlines
        = {rectOutline(1, 0, 0, 4, 2), rectOutline(2, 4, 0, 8, 2),
           rectOutline(3, 3, 0.5, 5, 1.5, true)};
    EXPECT_TRUE(findOverlaps(outlines, 14.0).empty());
}

// The first pair shares 0.001 * 0.9 = 0.0009, just under 0.01 % of 9.5, which is 0.00095. The
// second shares 0.01 * 1 = 0.01, ten times the limit of 0.001 for an area of 10.
TEST(Overlaps, ShareBelowTheToleranceIsTouchingNotOverlapping)
{
    // A share of 0.0009 cm² of a 10 cm² section is below 0.01 %: the student placed the
    // plates edge to edge and the typed decimals met a hair apart.
    const std::vector<ComponentOutline> touching
        = {rectOutline(1, 0, 0, 5, 1), rectOutline(2, 4.999, 0.1, 9.999, 1.0)};
    EXPECT_TRUE(findOverlaps(touching, 9.5).empty());
    const std::vector<ComponentOutline> overlapping
        = {rectOutline(1, 0, 0, 5, 1), rectOutline(2, 4.99, 0, 9.99, 1.0)};
    EXPECT_EQ(findOverlaps(overlapping, 10.0).size(), 1u);
}

TEST(Overlaps, TheFirstFindingIsToldAndTheOthersCounted)
{
    const std::vector<ComponentOutline> outlines
        = {rectOutline(1, 0, 0, 4, 4), rectOutline(2, 3, 3, 6, 6), rectOutline(3, 2, 2, 3.5, 3.5),
           circleOutline(4, 10, 10, 1, true)};
    const std::vector<Overlap> found = findOverlaps(outlines, 30.0);
    // Three pairs of solids overlap, by 1, 2.25 and 0.25, and the hole lies clear of them all. The
    // message tells the first pair in component order, not the largest overlap, and counts the
    // other three.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].first, 1);
    EXPECT_EQ(found[0].second, 2);
    EXPECT_EQ(overlapMessage(found),
              "Atención: los componentes 1 y 2 se superponen (1. cm² en "
              "común); el área común se cuenta dos veces, y 3 más.");
}

TEST(Overlaps, NoneGivesNoMessage)
{
    EXPECT_EQ(overlapMessage({}), "");
}

struct ExtentCase
{
    const char *name;
    std::vector<ComponentOutline> outlines;
    std::array<double, 4> line; // through (xg, yg), its normal (nx, ny)
    FibrePair expected;
};

class Extent : public ::testing::TestWithParam<ExtentCase>
{ };

TEST_P(Extent, IsTheFarthestMaterialOnEachSide)
{
    const ExtentCase &c = GetParam();
    MaterialExtent material(c.outlines);
    const auto [xg, yg, nx, ny] = c.line;
    const FibrePair found = material.fibresAbout(xg, yg, nx, ny);
    for (const auto &[side, expected] :
         {std::pair {found.positive, c.expected.positive}, {found.negative, c.expected.negative}}) {
        if (std::isinf(expected))
            EXPECT_EQ(side, expected);
        else
            EXPECT_NEAR(side, expected, 1e-12);
    }
    const FibrePair again = material.fibresAbout(xg, yg, nx, ny);
    EXPECT_EQ(again.positive, found.positive) << "asked again, the same";
    EXPECT_EQ(again.negative, found.negative);
}

const double kHalfRoot2 = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    Holes, Extent,
    ::testing::Values(
        // The hole takes the left plate away whole: the right one alone is left, 2 wide.
        ExtentCase {"HoleOverAWholePlate",
                    {rectOutline(1, 0, 0, 4, 2), rectOutline(2, 10, 0, 12, 2),
                     rectOutline(3, -1, -1, 5, 3, true)},
                    {11, 1, 1, 0},
                    {1, 1}},
        // A strip flush with the top of two plates side by side lowers the top of both.
        ExtentCase {"StripFlushAcrossTwoPlates",
                    {rectOutline(1, 0, 0, 4, 2), rectOutline(2, 4, 0, 8, 2),
                     rectOutline(3, -1, 1.5, 9, 2, true)},
                    {4, 0, 0, 1},
                    {1.5, 0}},
        // The hole's top a float's rounding below the plate's: the sliver left is no material.
        ExtentCase {"FlushAHairOff",
                    {rectOutline(1, 0, 0, 10, 12), rectOutline(2, 0, 10, 10, 12 - 1e-7, true)},
                    {5, 5, 0, 1},
                    {5, 5}},
        // A square hole over the corner: along the diagonal the cut's two ends reach farthest.
        ExtentCase {"SquareCutsACorner",
                    {rectOutline(1, 0, 0, 10, 10), rectOutline(2, 6, 6, 11, 11, true)},
                    {0, 0, kHalfRoot2, kHalfRoot2},
                    {16 * kHalfRoot2, 0}},
        // A round hole about the corner leaves its arc hollow: the arc's ends reach farthest.
        ExtentCase {"RoundHoleAboutACorner",
                    {rectOutline(1, 0, 0, 4, 4), circleOutline(2, 4, 4, 2, true)},
                    {0, 0, kHalfRoot2, kHalfRoot2},
                    {6 * kHalfRoot2, 0}},
        // Two holes leave of a disc only the part right of x = 0 above y = 1: its top, on the
        // first hole's edge, still holds material beside it, and its lowest point is at 1.
        ExtentCase {"TwoHolesInADisc",
                    {circleOutline(1, 0, 0, 2), rectOutline(2, -3, -3, 0, 3, true),
                     rectOutline(3, 0, -3, 3, 1, true)},
                    {0, 0, 0, 1},
                    {2, -1}},
        // Nothing left.
        ExtentCase {
            "HoleOverEverything",
            {rectOutline(1, 0, 0, 2, 2), rectOutline(2, -1, -1, 3, 3, true)},
            {1, 1, 0, 1},
            {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}}),
    [](const ::testing::TestParamInfo<ExtentCase> &info) { return info.param.name; });

// The refusal arrives as an empty optional, so callers have to test the result before reading any
// property.
TEST(StrengthProperties, NothingForASectionTheCalculationRefuses)
{
    SectionList empty;
    EXPECT_FALSE(strengthProperties(empty, {}).has_value());
}

// An angle of legs 10 and thickness 1 with a root radius of 1 in its inner corner.
ComponentOutline angleWithRoot(int number)
{
    ComponentOutline o;
    o.component = number;
    o.paths.push_back(Outline::roundedPolygon({{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}},
                                              {0, 0, 0, 1, 0, 0}));
    return o;
}

// The common area of a real outline with arcs is exact: a plate set into the angle's corner
// shares the root radius's fillet, 1 − π/4; plates that touch a face share nothing.
TEST(RealOutlines, CommonAreasWithAnAnglesRootRadius)
{
    const ComponentOutline angle = angleWithRoot(1);
    const double fillet = 1.0 - kPi / 4.0;
    EXPECT_NEAR(outlineArea(angle), 19.0 + fillet, 1e-12);
    EXPECT_NEAR(commonArea(angle, rectOutline(2, 1, 1, 5, 5)), fillet, 1e-12);
    EXPECT_NEAR(commonArea(rectOutline(2, 1, 1, 5, 5), angle), fillet, 1e-12);
    EXPECT_NEAR(commonArea(angle, rectOutline(2, 10, 0, 12, 1)), 0.0, 1e-12);
    EXPECT_NEAR(commonArea(angle, rectOutline(2, -3, 2, 0, 4)), 0.0, 1e-12);
    EXPECT_NEAR(commonArea(angle, rectOutline(2, 8, 0.5, 12, 3)), 1.0, 1e-12);
    EXPECT_NEAR(commonArea(angle, angle), outlineArea(angle), 1e-12);
    // A disc on the heel: a quarter of it lies in the angle's corner square.
    EXPECT_NEAR(commonArea(angle, circleOutline(2, 0, 0, 0.5)), kPi * 0.25 / 4.0, 1e-12);
    // Two angles back to back share their faces only.
    ComponentOutline mirrored;
    mirrored.component = 2;
    mirrored.paths.push_back(angle.paths[0].mapped(-1, 0, 0, 1, {0, 0}));
    EXPECT_NEAR(commonArea(angle, mirrored), 0.0, 1e-12);

    const std::vector<Overlap> found
        = findOverlaps({angle, rectOutline(2, 1, 1, 5, 5), mirrored}, 19.0 + 16.0 + 19.0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, 1);
    EXPECT_EQ(found[0].second, 2);
    EXPECT_NEAR(found[0].area, fillet, 1e-12);
}

// A square hole cuts the rounded corner of a plate (corner radius 2 about (8, 8)): the
// farthest material along the diagonal is where the hole's side crosses the arc, and the part
// of the hole outside the material is its area less the rounded piece it covers.
TEST(RealOutlines, HoleCuttingARoundedCorner)
{
    ComponentOutline plate;
    plate.component = 1;
    plate.paths.push_back(
        Outline::roundedPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 2, 0}));
    const ComponentOutline hole = rectOutline(2, 9, 9, 11, 11, true);
    const double d = 1.0 / std::sqrt(2.0);

    MaterialExtent whole({plate});
    EXPECT_NEAR(whole.fibresAbout(0, 0, d, d).positive, 8.0 * std::sqrt(2.0) + 2.0, 1e-12);
    MaterialExtent cut({plate, hole});
    EXPECT_NEAR(cut.fibresAbout(0, 0, d, d).positive, (17.0 + std::sqrt(3.0)) * d, 1e-9);
    EXPECT_NEAR(cut.fibresAbout(0, 0, 0, 1).positive, 10.0, 1e-9);
    EXPECT_NEAR(cut.fibresAbout(0, 0, -d, -d).positive, 0.0, 1e-9);

    // ∫ from 1 to √3 of (√(4 − u²) − 1) du.
    const auto primitive = [](double u) {
        return 0.5 * (u * std::sqrt(4.0 - u * u) + 4.0 * std::asin(u / 2.0)) - u;
    };
    const double covered = primitive(std::sqrt(3.0)) - primitive(1.0);
    EXPECT_NEAR(commonArea(plate, hole), covered, 1e-12);
    const std::vector<Overlap> found = findOverlaps({plate, hole}, outlineArea(plate) - covered);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, OverlapKind::HoleOutside);
    EXPECT_NEAR(found[0].area, 4.0 - covered, 1e-12);
}

// The paths made ready are kept from one calculation to the next: a smaller section after a
// larger one, with a plate where a profile was, is measured as it is, not with what was left.
TEST(RealOutlines, ACalculationAfterALargerOneFindsItsOwnOverlapsAndFibres)
{
    ComponentOutline mirrored;
    mirrored.component = 3;
    mirrored.paths.push_back(angleWithRoot(3).paths[0].mapped(-1, 0, 0, 1, {0, 0}));
    CentroidalMoments m;
    m.area = 60.0;
    ASSERT_TRUE(strengthProperties(
        m, {angleWithRoot(1), rectOutline(2, 1, 1, 5, 5), mirrored, circleOutline(4, 0, 0, 0.5)}));

    ComponentOutline plate;
    plate.component = 2;
    plate.paths.push_back(
        Outline::roundedPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 2, 0}));
    const std::vector<ComponentOutline> small {rectOutline(1, 9, 9, 11, 11, true), plate};
    m.area = outlineArea(plate);
    const std::optional<StrengthProperties> p = strengthProperties(m, small);
    ASSERT_TRUE(p);
    const std::vector<Overlap> alone = findOverlaps(small, m.area);
    ASSERT_EQ(p->overlaps.size(), 1u);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(p->overlaps[0].kind, OverlapKind::HoleOutside);
    EXPECT_EQ(p->overlaps[0].area, alone[0].area);
    MaterialExtent fresh(small);
    const FibrePair top = fresh.fibresAbout(0, 0, 0, 1), right = fresh.fibresAbout(0, 0, 1, 0);
    EXPECT_EQ(p->eSup, top.positive);
    EXPECT_EQ(p->eInf, top.negative);
    EXPECT_EQ(p->eDer, right.positive);
    EXPECT_EQ(p->eIzq, right.negative);
}

} // namespace
} // namespace sorvelia::core
