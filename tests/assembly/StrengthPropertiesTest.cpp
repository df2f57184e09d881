// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileTestSupport.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PlaneFigures.h"
#include "catalogue/ProfileRecords.h"
#include "core/PrincipalAxes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace sorvelia::assembly {
namespace {

using core::kPi;

// Within a float's rounding of the stored own moments.
constexpr double kClose = 1e-5;

class Strength : public testing::ProfileWorkspace
{
protected:
    // kind 6: long side upright, 7: lying.
    void plate(int kind, const char *longSide, const char *shortSide, const char *x, const char *y,
               bool hole = false, bool concentric = false)
    {
        DrawContext draw {surface, preview, false};
        RectangleInput in;
        in.kind = testing::kindOf(kind);
        in.longSide = longSide;
        in.shortSide = shortSide;
        in.x = x;
        in.y = y;
        in.hole = hole;
        in.concentric = concentric;
        ASSERT_EQ(placeRectangle(ws, in, draw).result, PlacementResult::Placed);
    }
    void disc(const char *radius, const char *x, const char *y, bool hole = false)
    {
        DrawContext draw {surface, preview, false};
        CircleInput in {radius, x, y, hole};
        ASSERT_EQ(placeCircle(ws, in, draw).result, PlacementResult::Placed);
    }
    core::StrengthProperties strength()
    {
        const std::optional<core::StrengthProperties> p = sectionStrength(ws);
        EXPECT_TRUE(p.has_value());
        return p.value_or(core::StrengthProperties {});
    }
};

TEST_F(Strength, Rectangle)
{
    // b = 4 across, h = 6 up, from (1, 1): A = 24, G = (3, 4), Jx = b h³/12 = 72,
    // Jy = h b³/12 = 32. e = h/2 = 3 above and below, b/2 = 2 left and right, so
    // Wx = b h²/6 = 24, Wy = h b²/6 = 16; ix = sqrt(72/24) = sqrt 3, iy = sqrt(32/24).
    plate(6, "6", "4", "1", "1");
    const core::StrengthProperties p = strength();
    EXPECT_NEAR(p.jp, 104.0, kClose);
    EXPECT_NEAR(p.ix, std::sqrt(3.0), kClose);
    EXPECT_NEAR(p.iy, std::sqrt(32.0 / 24.0), kClose);
    EXPECT_NEAR(p.eSup, 3.0, kClose);
    EXPECT_NEAR(p.eInf, 3.0, kClose);
    EXPECT_NEAR(p.eIzq, 2.0, kClose);
    EXPECT_NEAR(p.eDer, 2.0, kClose);
    EXPECT_NEAR(p.wxSup, 24.0, kClose);
    EXPECT_NEAR(p.wxInf, 24.0, kClose);
    EXPECT_NEAR(p.wyIzq, 16.0, kClose);
    EXPECT_NEAR(p.wyDer, 16.0, kClose);
    // The principal axes are Xg (J1 = 72) and Yg (J2 = 32).
    EXPECT_NEAR(p.direction1, 0.0, 1e-12);
    EXPECT_NEAR(p.i1, p.ix, kClose);
    EXPECT_NEAR(p.i2, p.iy, kClose);
    EXPECT_NEAR(p.w1, 24.0, kClose);
    EXPECT_NEAR(p.w2, 16.0, kClose);
    EXPECT_TRUE(p.overlaps.empty());
}

TEST_F(Strength, CircleHasItsFibresAtTheRadiusEverywhere)
{
    // r = 2: A = 4π, J = π r⁴/4 = 4π about every axis, i = r/2 = 1, e = r = 2,
    // W = π r³/4 = 2π; Jp = π r⁴/2 = 8π. Every axis is principal: axis 1 is Xg.
    disc("2", "5", "5");
    const core::StrengthProperties p = strength();
    EXPECT_NEAR(p.jp, 8 * kPi, kClose);
    for (double i : {p.ix, p.iy, p.i1, p.i2})
        EXPECT_NEAR(i, 1.0, kClose);
    for (double e : {p.eSup, p.eInf, p.eIzq, p.eDer, p.e1.positive, p.e1.negative, p.e2.positive,
                     p.e2.negative})
        EXPECT_NEAR(e, 2.0, kClose);
    for (double w : {p.wxSup, p.wxInf, p.wyIzq, p.wyDer, p.w1, p.w2})
        EXPECT_NEAR(w, 2 * kPi, kClose);
    EXPECT_EQ(p.direction1, 0.0);
}

TEST_F(Strength, HollowBoxTakesItsFibresFromTheOuterPlateOnly)
{
    // 10 x 6 from (1, 1), an 8 x 4 hole about its centre (6, 4): A = 60 - 32 = 28,
    // Jx = (10·6³ - 8·4³)/12 = 1648/12, Jy = (6·10³ - 4·8³)/12 = 3952/12. The hole sets no
    // fibre: e = 3 up and down, 5 left and right; Wx = Jx/3, Wy = Jy/5. Jy > Jx, so axis 1 is
    // Yg: e1 = 5, e2 = 3.
    plate(7, "10", "6", "1", "1");
    plate(7, "8", "4", "6", "4", true, true);
    const core::StrengthProperties p = strength();
    const double jx = 1648.0 / 12, jy = 3952.0 / 12;
    EXPECT_NEAR(p.area, 28.0, kClose);
    EXPECT_NEAR(p.jp, jx + jy, kClose);
    EXPECT_NEAR(p.ix, std::sqrt(jx / 28), kClose);
    EXPECT_NEAR(p.iy, std::sqrt(jy / 28), kClose);
    EXPECT_NEAR(p.eSup, 3.0, kClose);
    EXPECT_NEAR(p.eInf, 3.0, kClose);
    EXPECT_NEAR(p.eIzq, 5.0, kClose);
    EXPECT_NEAR(p.eDer, 5.0, kClose);
    EXPECT_NEAR(p.wxSup, jx / 3, kClose);
    EXPECT_NEAR(p.wyDer, jy / 5, kClose);
    EXPECT_NEAR(std::fabs(p.direction1), kPi / 2, 1e-9);
    EXPECT_NEAR(p.e1.largest(), 5.0, kClose);
    EXPECT_NEAR(p.e2.largest(), 3.0, kClose);
    EXPECT_NEAR(p.w1, jy / 5, kClose);
    EXPECT_NEAR(p.w2, jx / 3, kClose);
    EXPECT_NEAR(p.i1, std::sqrt(jy / 28), kClose);
    EXPECT_TRUE(p.overlaps.empty()) << "the hole lies inside the plate";
}

TEST_F(Strength, AHoleCutFlushWithAnEdgeTakesItsFibreAway)
{
    // A 10 wide, 12 high plate from (0, 0) with a 10 x 2 hole over its top: the material is
    // the lower 10 x 10, A = 100, G = (5, 5), so e sup = 5, not the plate's 7.
    plate(6, "12", "10", "0", "0");
    plate(7, "10", "2", "0", "10", true);
    const core::StrengthProperties p = strength();
    EXPECT_NEAR(p.yg, 5.0, kClose);
    EXPECT_NEAR(p.eSup, 5.0, kClose);
    EXPECT_NEAR(p.eInf, 5.0, kClose);
    EXPECT_NEAR(p.wxSup, p.jx / 5.0, kClose);
    EXPECT_NEAR(p.e1.positive, 5.0, kClose);
}

TEST_F(Strength, AnLCutFromAPlateHasNoFibreAtTheCutCorner)
{
    // A 10 x 10 plate from (0, 0) less a 9 x 9 hole from (1, 1): an L of legs 10 and
    // thickness 1, A = 19, xG = yG = (500 - 81·5.5)/19 = 54.5/19, its axis 1 at 45°.
    // Along axis 1 the leg's outer corners (10, 1) and (1, 10) stand (11 - 109/19)/√2 from
    // axis 2, the heel (0, 0) (109/19)/√2; the plate's corner (10, 10) is cut away.
    plate(6, "10", "10", "0", "0");
    plate(6, "9", "9", "1", "1", true);
    const core::StrengthProperties p = strength();
    const double g = 54.5 / 19, root2 = std::sqrt(2.0);
    EXPECT_NEAR(p.xg, g, kClose);
    EXPECT_NEAR(p.direction1, kPi / 4, 1e-9);
    EXPECT_NEAR(p.e2.positive, (11 - 2 * g) / root2, kClose);
    EXPECT_NEAR(p.e2.negative, 2 * g / root2, kClose);
    EXPECT_NEAR(p.e1.largest(), 10 / root2, kClose);
    EXPECT_NEAR(p.eSup, 10 - g, kClose) << "the legs still reach the plate's edges";
}

TEST_F(Strength, ARoundHoleTouchingItsDiscLeavesTheDiscsFibre)
{
    // A disc of radius 5 about (10, 10) less one of radius 4 about (11, 10), touching it at
    // (15, 10): A = 9π, xG = (25·10 - 16·11)/9 = 74/9. The material thins to nothing at the
    // touching point but reaches it: e der = 15 - 74/9.
    disc("5", "10", "10");
    disc("4", "11", "10", true);
    const core::StrengthProperties p = strength();
    EXPECT_NEAR(p.xg, 74.0 / 9, kClose);
    EXPECT_NEAR(p.eDer, 15 - 74.0 / 9, kClose);
    EXPECT_NEAR(p.eIzq, 74.0 / 9 - 5, kClose);
    EXPECT_NEAR(p.eSup, 5.0, kClose);
}

TEST_F(Strength, LOfTwoPlatesHasTwoDifferentSidesAboutAxis1)
{
    // A 1 x 6 upright plate from (1, 1) and a 4 x 1 plate from (2, 1) beside its foot:
    // A = 6 + 4 = 10, G = ((6·1.5 + 4·4)/10, (6·4 + 4·1.5)/10) = (2.5, 3).
    // Jx = 18 + 6·1² + 1/3 + 4·1.5² = 100/3, Jy = 0.5 + 6·1² + 16/3 + 4·1.5² = 125/6,
    // Jxy = 6·(-1)·1 + 4·1.5·(-1.5) = -15. Fibres: y 7 and 1 (e 4 and 2), x 1 and 6 (1.5, 3.5).
    // Mohr: mean 325/12, half 25/12, R = sqrt(half² + 15²) = 16.25: J1 = 130/3, J2 = 65/6;
    // tan 2θ1 = 15/half = 12/5, so tan θ1 = 2/3: cos θ1 = 3/√13, sin θ1 = 2/√13. From axis 1 the
    // corner (1, 7) stands (-2·(-1.5) + 3·4)/√13 = 15/√13 on one side and (6, 1)
    // (-2·3.5 + 3·(-2))/√13 = -13/√13 on the other; from axis 2 (1, 1) and (6, 2) stand 8.5/√13.
    plate(6, "6", "1", "1", "1");
    plate(7, "4", "1", "2", "1");
    const core::StrengthProperties p = strength();
    const double root13 = std::sqrt(13.0);
    EXPECT_NEAR(p.xg, 2.5, kClose);
    EXPECT_NEAR(p.yg, 3.0, kClose);
    EXPECT_NEAR(p.jxy, -15.0, kClose);
    EXPECT_NEAR(p.eSup, 4.0, kClose);
    EXPECT_NEAR(p.eInf, 2.0, kClose);
    EXPECT_NEAR(p.eIzq, 1.5, kClose);
    EXPECT_NEAR(p.eDer, 3.5, kClose);
    EXPECT_NEAR(p.wxSup, 100.0 / 3 / 4, kClose);
    EXPECT_NEAR(p.wxInf, 100.0 / 3 / 2, kClose);
    EXPECT_NEAR(p.wyIzq, 125.0 / 6 / 1.5, kClose);
    EXPECT_NEAR(p.wyDer, 125.0 / 6 / 3.5, kClose);
    EXPECT_NEAR(p.j1, 130.0 / 3, kClose);
    EXPECT_NEAR(p.j2, 65.0 / 6, kClose);
    EXPECT_NEAR(std::tan(p.direction1), 2.0 / 3, 1e-7);
    EXPECT_NEAR(p.e1.positive, 15 / root13, kClose);
    EXPECT_NEAR(p.e1.negative, 13 / root13, kClose);
    EXPECT_NEAR(p.e2.positive, 8.5 / root13, kClose);
    EXPECT_NEAR(p.e2.negative, 8.5 / root13, kClose);
    EXPECT_NEAR(p.w1Positive, 130.0 / 3 * root13 / 15, kClose);
    EXPECT_NEAR(p.w1Negative, 130.0 / 3 * root13 / 13, kClose);
    EXPECT_NEAR(p.w1, p.w1Positive, kClose) << "the farther side governs";
    EXPECT_NEAR(p.w2, 65.0 / 6 * root13 / 8.5, kClose);
    EXPECT_NEAR(p.i1, std::sqrt(13.0 / 3), kClose);
    EXPECT_NEAR(p.i2, std::sqrt(65.0 / 60), kClose);
    EXPECT_TRUE(p.overlaps.empty()) << "the plates meet along an edge";
}

TEST_F(Strength, ZOfThreePlates)
{
    // The textbook Z of unsymmetrical bending: flanges 4 x 1 left at the foot and right at the
    // head of an 8 x 1 web, x 1 ... 8, y 1 ... 11. G = (4.5, 6) at the web's middle.
    // Jx = 2·(1/3 + 4·4.5²) + 8³/12 = 616/3, Jy = 2·(16/3 + 4·1.5²) + 8/12 = 88/3,
    // Jxy = 2·4·1.5·4.5 = 54. Mohr: mean 352/3, half 88, R = sqrt(88² + 54²) = sqrt 10660;
    // 2θ1 = -atan(54/88), θ1 = -15.77°. The outer flange corners (1, 1) and (8, 11) are the
    // farthest from axis 1 (5.7629 cm), the inner ones (1, 2) and (8, 10) from axis 2
    // (2.2814 cm): with the axes turned, the corner that looks farthest is not.
    plate(7, "4", "1", "1", "1");
    plate(6, "8", "1", "4", "2");
    plate(7, "4", "1", "4", "10");
    const core::StrengthProperties p = strength();
    const double r = std::sqrt(10660.0);
    const double theta = -0.5 * std::atan(54.0 / 88.0);
    const double c = std::cos(theta), s = std::sin(theta);
    EXPECT_NEAR(p.jxy, 54.0, kClose);
    EXPECT_NEAR(p.j1, 352.0 / 3 + r, kClose);
    EXPECT_NEAR(p.j2, 352.0 / 3 - r, kClose);
    EXPECT_NEAR(p.direction1, theta, 1e-7);
    EXPECT_NEAR(p.eSup, 5.0, kClose);
    EXPECT_NEAR(p.eIzq, 3.5, kClose);
    EXPECT_NEAR(p.wxSup, 616.0 / 3 / 5, kClose);
    EXPECT_NEAR(p.wyDer, 88.0 / 3 / 3.5, kClose);
    const double e1 = -(8 - 4.5) * s + (11 - 6) * c; // the corner (8, 11)
    const double e2 = (8 - 4.5) * c + (10 - 6) * s; // the corner (8, 10)
    EXPECT_NEAR(e1, 5.7629281830, 1e-9);
    EXPECT_NEAR(e2, 2.2813741048, 1e-9);
    EXPECT_NEAR(p.e1.positive, e1, kClose);
    EXPECT_NEAR(p.e1.negative, e1, kClose);
    EXPECT_NEAR(p.e2.largest(), e2, kClose);
    EXPECT_NEAR(p.w1, (352.0 / 3 + r) / e1, kClose);
    EXPECT_NEAR(p.w2, (352.0 / 3 - r) / e2, kClose);
}

// Half a unit of the last digit a table cell is rounded to. The tables give three significant
// figures: the trailing zeros of a whole number are rounding too (W 1260 stands for 1263.7).
double halfUnit(const std::string &cell)
{
    const std::size_t point = cell.find('.');
    if (point != std::string::npos)
        return 0.5 * std::pow(10.0, -int(cell.size() - point - 1));
    int zeros = 0;
    for (std::size_t i = cell.size(); i > 1 && cell[i - 1] == '0'; --i)
        ++zeros;
    return 0.5 * std::pow(10.0, zeros);
}

TEST_F(Strength, EveryIpnHasTheTablesSectionModuliWithinTheTablesRounding)
{
    // The outline leaves the root radii and flange slopes out; the extreme fibre is still
    // h/2 and b/2, so W = J/e is the table's W up to the rounding of J and of W.
    using R = catalogue::IpnRecord;
    const catalogue::ProfileTable &table = ws.tables.ipn;
    int checked = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (table.rowIsEmpty(row))
            continue;
        const std::string number = table.cell(row, R::kNumber);
        SCOPED_TRACE("IPN " + number);
        ws = Workspace {};
        ws.scale = 100;
        ASSERT_EQ(catalogue::loadProfileTables(ws.tables, folder).messages.size(), 0u);
        ASSERT_EQ(profile(2, number, "1", "1").result, PlacementResult::Placed);
        const core::StrengthProperties p = strength();
        const double h = table.number(row, R::kHeight) / 10.0;
        const double b = table.number(row, R::kWidth) / 10.0;
        const double wx = table.number(row, R::kWx);
        const double wy = table.number(row, R::kWy);
        EXPECT_NEAR(p.wxSup, wx,
                    halfUnit(table.cell(row, R::kWx)) + halfUnit(table.cell(row, R::kJx)) / (h / 2)
                        + 1e-4);
        EXPECT_NEAR(p.wxInf, p.wxSup, 1e-9);
        EXPECT_NEAR(p.wyIzq, wy,
                    halfUnit(table.cell(row, R::kWy)) + halfUnit(table.cell(row, R::kJy)) / (b / 2)
                        + 1e-4);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(Strength, ProfileLaidOnItsSideSwapsItsFibres)
{
    // An IPN 200 lying from (1, 1): its height runs along X, so e left and right is h/2 = 10 and
    // up and down b/2 = 4.5: Wx = Jy/4.5 = 117/4.5 = 26, Wy = Jx/10 = 214.
    ASSERT_EQ(profile(3, "200", "1", "1").result, PlacementResult::Placed);
    const core::StrengthProperties p = strength();
    EXPECT_NEAR(p.eSup, 4.5, kClose);
    EXPECT_NEAR(p.eIzq, 10.0, kClose);
    EXPECT_NEAR(p.wxSup, 26.0, kClose);
    EXPECT_NEAR(p.wyDer, 214.0, kClose);
}

TEST_F(Strength, AnglesOutlineFollowsItsLegs)
{
    // An equal-leg angle 50 with its first thickness t, its corner at (10, 10) and its legs to
    // the left and down (kind 12): the material spans x 5 ... 10, y 5 ... 10, two legs of
    // 5 x t that share the corner square once.
    ASSERT_EQ(list(12, "5", "", "10", "10").result, ListingResult::Listed);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    const core::ComponentOutline outline = componentOutline(ws.figures[1]);
    ASSERT_EQ(outline.rects.size(), 2u);
    const double t = ws.figures[1].profile.legThk;
    ASSERT_GT(t, 0.0);
    EXPECT_NEAR(core::outlineArea(outline), 2 * 5.0 * t - t * t, 1e-6);
    const core::StrengthProperties p = strength();
    EXPECT_NEAR(p.xg + p.eDer, 10.0, kClose);
    EXPECT_NEAR(p.xg - p.eIzq, 5.0, kClose);
    EXPECT_NEAR(p.yg + p.eSup, 10.0, kClose);
    EXPECT_NEAR(p.yg - p.eInf, 5.0, kClose);
}

} // namespace
} // namespace sorvelia::assembly
