// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SectionCalculation.h"

#include "SectionTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace sorvelia::core;
using sorvelia::core::testing::placeCircle;
using sorvelia::core::testing::placeRect;

namespace {

void expectNear(double actual, double expected, const char *what)
{
    const double tolerance = std::max(1e-4 * std::fabs(expected), 1e-4);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

struct CompositeCase
{
    const char *name;
    std::function<void(SectionList &)> build;
    double area, xg, yg, jx, jy, jxy, j1, j2, dir1, dir2;
    PrincipalCase principalCase;
};

void PrintTo(const CompositeCase &c, std::ostream *os)
{
    *os << c.name;
}

class CompositeSection : public ::testing::TestWithParam<CompositeCase>
{ };

TEST_P(CompositeSection, GivesTheHandDerivedProperties)
{
    const CompositeCase &c = GetParam();
    SectionList list;
    c.build(list);
    const CalculationOutcome out = calculateSection(list, 100.0f);
    ASSERT_EQ(out.guard, CalculationGuard::None);
    const SectionResults &r = out.results;
    expectNear(list.totals().area, c.area, "area");
    expectNear(r.centroidX, c.xg, "xG");
    expectNear(r.centroidY, c.yg, "yG");
    expectNear(r.inertiaXg, c.jx, "Jx");
    expectNear(r.inertiaYg, c.jy, "Jy");
    expectNear(r.productXgYg, c.jxy, "Jxy");
    expectNear(r.principal.inertiaMax, c.j1, "J1");
    expectNear(r.principal.inertiaMin, c.j2, "J2");
    expectNear(r.principal.direction1Deg, c.dir1, "direction 1");
    expectNear(r.principal.direction2Deg, c.dir2, "direction 2");
    EXPECT_EQ(r.principal.principalCase, c.principalCase);
}

// Directions where alpha is the first direction: alpha and alpha + 1.57079 rad.
constexpr double kQuarter = 1.57079 * 180.0 / kPi;

INSTANTIATE_TEST_SUITE_P(
    HandDerived, CompositeSection,
    ::testing::Values(
        // 2 x 6 rectangle, corner at the origin: Jx = 2*6^3/12, Jy = 6*2^3/12.
        CompositeCase {"Rectangle", [](SectionList &l) { placeRect(l, 0, 0, 2, 6); }, 12, 1, 3, 36,
                       4, 0, 36, 4, 0, 90, PrincipalCase::AlphaIsFirst},
        // Two unit squares at (5,5) and (15,15): Jxy = 1*(-5)(-5) + 1*5*5 = 50. Jx = Jy = 2/12 +
        // 2*25 = 50.1667, so alpha = 45 deg; J(45) = 50.1667 - 50 is the minimum.
        CompositeCase {"DiagonalSquares",
                       [](SectionList &l) {
                           placeRect(l, 4.5, 4.5, 1, 1);
                           placeRect(l, 14.5, 14.5, 1, 1);
                       },
                       2, 10, 10, 50.1666667, 50.1666667, 50, 100.1666667, 0.1666667,
                       (3.14159 + 1.5708 / 2 - 1.57079) * 180 / kPi,
                       (3.14159 + 1.5708 / 2) * 180 / kPi, PrincipalCase::AlphaIsSecond},
        // L: leg 1 x 6 at x 0..1 (A 6 at (.5,3), Ix 18, Iy .5) and leg 3 x 1 at x 1..4 (A 3 at
        // (2.5,.5), Ix .25, Iy 2.25). xG = 10.5/9, yG = 19.5/9; Jx = 18 + 6(5/6)^2 + .25 +
        // 3(5/3)^2 = 30.75; Jy = .5 + 6(2/3)^2 + 2.25 + 3(4/3)^2 = 10.75; Jxy = 6(-2/3)(5/6) +
        // 3(4/3)(-5/3) = -10; 2a = atan(-20/-20) = 45 deg, J(22.5) = 20.75 + 14.142 = J1.
        CompositeCase {"LOfTwoRectangles",
                       [](SectionList &l) {
                           placeRect(l, 0, 0, 1, 6);
                           placeRect(l, 1, 0, 3, 1);
                       },
                       9, 10.5 / 9, 19.5 / 9, 30.75, 10.75, -10, 20.75 + 10 * std::sqrt(2.0),
                       20.75 - 10 * std::sqrt(2.0), 22.5, 22.5 + kQuarter,
                       PrincipalCase::AlphaIsFirst},
        // T: flange 6 x 1 at y 5..6 (A 6 at (3,5.5)), stem 1 x 5 at x 2.5..3.5 (A 5 at (3,2.5)).
        // yG = 45.5/11; Jx = .5 + 6(5.5 - yG)^2 + 125/12 + 5(2.5 - yG)^2 = 35.4621;
        // Jy = 216/12 + 5/12.
        CompositeCase {"T",
                       [](SectionList &l) {
                           placeRect(l, 0, 5, 6, 1);
                           placeRect(l, 2.5, 0, 1, 5);
                       },
                       11, 3, 45.5 / 11, 35.4621212, 18.4166667, 0, 35.4621212, 18.4166667, 0, 90,
                       PrincipalCase::AlphaIsFirst},
        // Box: 10 x 20 solid less a centred 8 x 16 hole: Jx = (10*20^3 - 8*16^3)/12 = 3936,
        // Jy = (20*10^3 - 16*8^3)/12 = 984.
        CompositeCase {"Box",
                       [](SectionList &l) {
                           placeRect(l, 0, 0, 10, 20);
                           placeRect(l, 1, 2, 8, 16, true);
                       },
                       72, 5, 10, 3936, 984, 0, 3936, 984, 0, 90, PrincipalCase::AlphaIsFirst},
        // 10 x 10 square less a circle r 2 at (7,5): A = 100 - 4pi, xG = (500 - 28pi)/A;
        // Jx = 10^4/12 - pi*2^4/4; Jy = 10^4/12 + 100(5-xG)^2 - 4pi - 4pi(7-xG)^2.
        CompositeCase {"CircularHole",
                       [](SectionList &l) {
                           placeRect(l, 0, 0, 10, 10);
                           placeCircle(l, 7, 5, 2, true);
                       },
                       87.4336294, 4.71255064, 5, 820.766963, 763.27709, 0, 820.766963, 763.27709,
                       0, 90, PrincipalCase::AlphaIsFirst},
        // Z: web 1 x 10 at x 3..4, flanges 3 x 1 to the right at the top and to the left at the
        // bottom; G = (3.5, 5). Jx = 1000/12 + 2(3/12 + 3*4.5^2) = 205.333; Jy = 10/12 +
        // 2(27/12 + 3*2^2) = 29.333; Jxy = 3*2*4.5 + 3(-2)(-4.5) = 54.
        // J1,2 = 117.333 +- .5 sqrt(176^2 + 4*54^2); 2a = atan(108/-176).
        CompositeCase {"Z",
                       [](SectionList &l) {
                           placeRect(l, 3, 0, 1, 10);
                           placeRect(l, 4, 9, 3, 1);
                           placeRect(l, 0, 0, 3, 1);
                       },
                       16, 3.5, 5, 205.333333, 29.333333, 54, 220.5806, 14.08606,
                       std::atan(108.0 / -176.0) / 2 * 180 / kPi,
                       std::atan(108.0 / -176.0) / 2 * 180 / kPi + kQuarter,
                       PrincipalCase::AlphaIsFirst}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Calculation, HolesEnterTheProductOfInertiaWithAMinusSign)
{
    // 10 x 10 square less a 2 x 2 hole centred at (7,7). About the square's centre C the net
    // product is 0 - 4*2*2 = -16; G lies at 472/96 on both axes, so Jxy = -16 - 96(5 - 59/12)^2.
    SectionList list;
    placeRect(list, 0, 0, 10, 10);
    placeRect(list, 6, 6, 2, 2, true);
    const auto out = calculateSection(list, 50.0f);
    ASSERT_EQ(out.guard, CalculationGuard::None);
    const double offset = 5.0 - 472.0 / 96.0;
    expectNear(out.results.productXgYg, -16.0 - 96.0 * offset * offset, "Jxy");
}

TEST(Calculation, OwnProductsOfHolesAreSubtracted)
{
    SectionList list;
    placeRect(list, 0, 0, 10, 10);
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    list.current().compArea = 1.0f;
    list.current().compX = 5.0f;
    list.current().compY = 5.0f;
    list.current().compIxy = 3.0f; // an angle-like hole at the centre
    list.accumulate(0.1, 0.1, true);
    const auto out = calculateSection(list, 50.0f);
    expectNear(out.results.productXgYg, -3.0, "Jxy");
}

TEST(Calculation, Guards)
{
    SectionList empty;
    auto out = calculateSection(empty, 100.0f);
    EXPECT_EQ(out.guard, CalculationGuard::EmptySection);
    EXPECT_STREQ(guardMessage(out.guard),
                 " N o   H a y   S e c c i o n e s   I n g r e s a d a s ! ");

    SectionList holes; // a hole as large as the solid: area 0
    placeRect(holes, 0, 0, 2, 2);
    placeRect(holes, 0, 0, 2, 2, true);
    out = calculateSection(holes, 100.0f);
    EXPECT_EQ(out.guard, CalculationGuard::AreaNotPositive);
    EXPECT_STREQ(guardMessage(out.guard), "Atención: La  Superfice  de la Sección No es Positiva!");

    placeRect(holes, 0, 0, 3, 3, true); // negative
    EXPECT_EQ(calculateSection(holes, 100.0f).guard, CalculationGuard::AreaNotPositive);
    EXPECT_EQ(guardMessage(CalculationGuard::None), nullptr);
}

TEST(Calculation, TinyProductIsShownAsExactlyZero)
{
    SectionList list;
    placeRect(list, 0, 0, 1, 1);
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    list.current().compArea = 1.0f;
    list.current().compX = 0.5f;
    list.current().compY = 0.5f;
    list.current().compIxy = 0.0009f;
    list.accumulate(0, 0, false);
    EXPECT_EQ(calculateSection(list, 100.0f).results.productXgYg, 0.0f);
}

TEST(Calculation, EditedProductDoesNotChangeTheSectionProduct)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    list.entries[1].editedIxy = 123.0f;
    EXPECT_EQ(calculateSection(list, 100.0f).results.productXgYg, 0.0f);
}

TEST(Calculation, ResultsSurviveLaterPlacements)
{
    // The section's Jx and Jy live apart from the component being placed.
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    const SectionResults r = calculateSection(list, 100.0f).results;
    placeRect(list, 10, 10, 1, 1);
    EXPECT_FLOAT_EQ(r.inertiaXg, 36.0f);
    EXPECT_FLOAT_EQ(r.inertiaYg, 4.0f);
}

TEST(Calculation, ScreenPositionAndDisplayCopies)
{
    SectionList list;
    placeRect(list, 0, 0, 1, 2.0 / 3.0); // centroid (0.5, 1/3)
    auto r = calculateSection(list, 300.0f).results;
    EXPECT_FLOAT_EQ(r.centroidScreenX, 500.0f + 150.0f);
    EXPECT_FLOAT_EQ(r.centroidScreenY, 6700.0f - 100.0f);
    EXPECT_FLOAT_EQ(r.displayCentroidY, 0.33f);
    // No scale yet: the marker sits at the origin.
    r = calculateSection(list, 0.0f).results;
    EXPECT_FLOAT_EQ(r.centroidScreenX, 500.0f);
    EXPECT_FLOAT_EQ(r.centroidScreenY, 6700.0f);
}

// Totals that a float holds, whose principal moment does not: Jx 3e38, Jy 1e38 and Jxy 2e38
// make J1 = 2e38 + sqrt(1e76 + 4e76) = 4.2e38.
SectionList principalOverflow()
{
    SectionList list;
    placeRect(list, 0, 0, 1, 1); // A 1 at (.5, .5)
    list.entries[1].ownIx = 3.0e38f;
    list.entries[1].ownIy = 1.0e38f;
    list.entries[1].compIxy = 2.0e38f;
    return list;
}

TEST(Calculation, ResultsBeyondAFloatAreRefusedWithTheRangeMessage)
{
    const SectionList list = principalOverflow();
    const CalculationOutcome out = calculateSection(list, 100.0f);
    EXPECT_EQ(out.guard, CalculationGuard::OutOfRange);
    EXPECT_STREQ(guardMessage(out.guard), "Atención: los valores exceden el rango de cálculo.");
    EXPECT_EQ(out.results.principal.principalCase, PrincipalCase::NotCalculated)
        << "no results handed on";
}

TEST(Calculation, ACentroidBeyondAFloatIsRefused)
{
    SectionList list;
    // A solid and a hole a hair smaller leave an area of 6e-8, far from the origin.
    placeRect(list, 0, 0, 1, 1);
    list.entries[1].compX = 1e38f;
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    list.current().compArea = std::nextafter(1.0f, 0.0f);
    list.current().compY = 0.5f;
    list.current().isHole = true;
    EXPECT_EQ(calculateSection(list, 100.0f).guard, CalculationGuard::OutOfRange);
}

TEST(Calculation, CentroidalMomentBeyondAFloatIsRefused)
{
    // Jx = -3e38 - 3e38 lies beyond a float on the negative side.
    SectionList list;
    placeRect(list, 0, 0, 1, 1);
    placeRect(list, 0, 0, 1, 1);
    list.entries[1].ownIx = -3.0e38f;
    list.entries[2].ownIx = -3.0e38f;
    EXPECT_EQ(calculateSection(list, 100.0f).guard, CalculationGuard::OutOfRange);
}

} // namespace
