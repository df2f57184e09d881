// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/MohrCircle.h"

#include "RecordingSurface.h"
#include "core/Numbers.h"
#include "core/PrincipalAxes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace sorvelia::assembly {
namespace {

using core::kPi;

TEST(MohrCircle, TheLOfTwoPlates)
{
    // Jx = 100/3, Jy = 125/6, Jxy = -15: C = 325/12, R = sqrt(6.25² + 15²) = 16.25, and
    // 2α = -atan2(-15, 6.25) = atan(2.4), twice the first principal direction atan(2/3).
    const MohrCircle c = mohrCircle(100.0 / 3, 125.0 / 6, -15.0);
    // The flag must be clear before the angle means anything: a circle with a radius has one
    // direction of J1, a point has none.
    EXPECT_FALSE(c.degenerate);
    EXPECT_NEAR(c.centre, 325.0 / 12, 1e-12);
    EXPECT_NEAR(c.radius, 16.25, 1e-12);
    EXPECT_NEAR(c.twoAlpha, 2 * std::atan(2.0 / 3), 1e-12);
    // The turned pair runs round the circle: at θ = 0 it is X, at 2θ = 2α it is J1 with no
    // product, a quarter turn on it is Y.
    const MohrPoint x = mohrPoint(c, 0);
    EXPECT_NEAR(x.j, 100.0 / 3, 1e-12);
    EXPECT_NEAR(x.juv, -15.0, 1e-12);
    // mohrPoint takes the angle turned in the section and goes twice that far round the circle, so
    // J1 is reached at half of twoAlpha.
    const MohrPoint j1 = mohrPoint(c, c.twoAlpha / 2);
    EXPECT_NEAR(j1.j, c.centre + c.radius, 1e-9);
    EXPECT_NEAR(j1.juv, 0.0, 1e-9);
    const MohrPoint y = mohrPoint(c, kPi / 2);
    EXPECT_NEAR(y.j, 125.0 / 6, 1e-12);
    EXPECT_NEAR(y.juv, 15.0, 1e-12);
    // Angles beyond a half turn and negative ones need no reduction first; the point still lies at
    // distance R from the centre.
    for (int deg : {17, 100, -250}) {
        const MohrPoint p = mohrPoint(c, deg * kPi / 180);
        EXPECT_NEAR(std::hypot(p.j - c.centre, p.juv), c.radius, 1e-9) << deg;
    }
}

TEST(MohrCircle, EqualMomentsWithoutProductAreAPoint)
{
    // Both the difference of the moments and the product must vanish. With a product of 0.5 the
    // radius is 0.5, so the circle is small but has a direction.
    EXPECT_TRUE(mohrCircle(21.0, 21.0, 0.0).degenerate);
    EXPECT_FALSE(mohrCircle(21.0, 21.0, 0.5).degenerate) << "a product makes a circle";
}

TEST(MohrCircle, FrameKeepsTheCircleRoundAndInsideThePlot)
{
    // The centre is 1128.5 and the radius 1011.5, so the circle spans 117 to 2140. Its left end is
    // clear of 0, which makes the check on jMin meaningful.
    const MohrCircle c = mohrCircle(2140.0, 117.0, 0.0);
    const MohrFrame f = mohrFrame(c);
    EXPECT_EQ(f.jMin, 0.0) << "the J axis starts at 0";
    const double left = f.x(c.centre - c.radius), right = f.x(c.centre + c.radius);
    // Screen y grows downwards, so the positive product lies at the smaller y and bottom - top is
    // the positive height.
    const double top = f.y(c.radius), bottom = f.y(-c.radius);
    EXPECT_NEAR(right - left, bottom - top, 1e-9) << "one scale on both axes";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 8895 - 1200) << "room for the J1 label";
    EXPECT_GE(top, 500) << "under the caption";
    EXPECT_LE(bottom, 6400) << "above the convention";
}

std::vector<std::string> texts(const testing::RecordingSurface &s)
{
    // Keeps the drawn texts in order and drops the other calls, so a label check does not depend
    // on lines or circles.
    std::vector<std::string> out;
    for (const auto &call : s.calls)
        if (call.what == "text")
            out.push_back(call.text);
    return out;
}

bool has(const std::vector<std::string> &v, const std::string &text)
{
    // Compares whole strings: a label with extra blanks or another rounding does not count as
    // found.
    return std::find(v.begin(), v.end(), text) != v.end();
}

TEST(MohrCircle, DrawingLabelsItsPointsAndLeavesTheSurfaceAsItWas)
{
    testing::RecordingSurface s;
    // Sets a fill style and colour first, so that the checks at the end can tell restoring the
    // caller's values from resetting to some other state.
    s.setFillStyle(FillStyle::UpwardDiagonal);
    s.setForeColour(Colour::fromPalette(5));
    drawMohrCircle(s, mohrCircle(100.0 / 3, 125.0 / 6, -15.0), 30);
    const std::vector<std::string> t = texts(s);
    EXPECT_TRUE(has(t, "X (33.33; -15.)"));
    EXPECT_TRUE(has(t, "Y (20.83; 15.)"));
    // Centre plus and minus radius: 27.08 + 16.25 = 43.33 and 27.08 - 16.25 = 10.83. The angle is
    // atan(2.4) = 67.4°.
    EXPECT_TRUE(has(t, "J1 = 43.33"));
    EXPECT_TRUE(has(t, "J2 = 10.83"));
    EXPECT_TRUE(has(t, "2α = 67.4°"));
    EXPECT_TRUE(has(t, kMohrConvention));
    EXPECT_FALSE(has(t, kAllAxesPrincipalNote));
    EXPECT_EQ(s.fillStyle(), FillStyle::UpwardDiagonal);
    EXPECT_EQ(s.foreColour(), Colour::fromPalette(5));
}

TEST(MohrCircle, PrincipalMomentsReadAsTheResultsPanelShowsThem)
{
    // The panel rounds J1 = 13736.6646 to a float, 13736.665, and shows 13736.67; rounded from
    // the double it would read 13736.66.
    const float jx = 6265.48f, jy = 13704.4f, jxy = 490.97f;
    const core::PrincipalAxes panel = core::principalAxes(jx, jy, jxy);
    // Guards the example itself: if the panel stopped showing 13736.67, the label check below
    // would no longer tell float rounding from double rounding.
    ASSERT_EQ(core::formatPattern(panel.inertiaMax, core::Pattern::P5_2), "13736.67");
    testing::RecordingSurface s;
    drawMohrCircle(s, mohrCircle(jx, jy, jxy), 0);
    const std::vector<std::string> t = texts(s);
    EXPECT_TRUE(has(t, "J1 = 13736.67"));
    // J2 is taken from the panel's own value and format and not from a literal, so the two
    // displays are held together.
    EXPECT_TRUE(has(t, "J2 = " + core::formatPattern(panel.inertiaMin, core::Pattern::P5_2)));
}

TEST(MohrCircle, APointCircleCarriesTheNote)
{
    testing::RecordingSurface s;
    drawMohrCircle(s, mohrCircle(21.0, 21.0, 0.0), 45);
    const std::vector<std::string> t = texts(s);
    EXPECT_TRUE(has(t, kAllAxesPrincipalNote));
    // With radius 0 the points X, Y, J1 and J2 coincide, so a single value stands for the moment
    // about any axis through the centroid.
    EXPECT_TRUE(has(t, "J = 21."));
    for (const auto &call : s.calls)
        EXPECT_NE(call.what, "circle") << "no circle of radius 0";
}

} // namespace
} // namespace sorvelia::assembly
