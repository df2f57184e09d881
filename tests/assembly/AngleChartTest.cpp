// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/AngleChart.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::assembly;

namespace {

// The chart's lines and labels, as the recorder saw them.
struct Recorder : sorvelia::assembly::testing::RecordingSurface
{
    // Narrows the recorded calls to the straight lines, in drawing order. The tests index into
    // this list, so the order of ticks and curves is part of what they check.
    std::vector<Call> lines() const { return of("line"); }
};

// Colour expected on the first curve; it is one step of red away from pure black, so a comparison
// with plain black would fail.
const Colour nearBlack = Colour::rgb(1, 0, 0);
const Colour red = Colour::fromPalette(4);

TEST(AngleChart, StandardViewHasThirteenTicksAndTwoDownwardCurves)
{
    Recorder r;
    const core::ChartSamples samples = core::chartSamples(300, 100, 0);
    drawAngleChart(r, ChartView::Standard, samples, core::chartVerticalScale(300));
    EXPECT_EQ(r.clears, 1);
    // One line per tick, then 361 per curve: 13 + 722 = 735. The offsets 13 and 13 + 361 used
    // below rest on this order.
    ASSERT_EQ(r.lines().size(), 13u + 2u * 361u);
    EXPECT_EQ(r.lines()[0].b, 3600);
    EXPECT_EQ(r.lines()[0].d, 3400);
    ASSERT_EQ(r.labels().size(), 13u);
    EXPECT_EQ(r.labels()[1], std::make_pair(Colour::fromPalette(14), std::string(" 30")));
    EXPECT_EQ(r.labels()[12].second, " 360");
    // J(0) = Jx = J1: 3000 twips down; J(90°) = Jy in red at 0°.
    const auto first = r.lines()[13];
    EXPECT_EQ(first.colour, nearBlack);
    EXPECT_NEAR(first.d, 6500, 1e-9);
    const auto redFirst = r.lines()[13 + 361];
    EXPECT_EQ(redFirst.colour, red);
    // With J1 = 300 drawn 3000 twips long, one unit takes 10 twips, so Jy = 100 ends 1000 twips
    // below the axis at 3500.
    EXPECT_NEAR(redFirst.d, 3500 + 1000, 1e-9);
    EXPECT_NEAR(r.lines().back().a, 8300, 1e-9);
}

TEST(AngleChart, OpenedViewDrawsTheSecondMomentUpwardsWithTicksBelow)
{
    Recorder r;
    drawAngleChart(r, ChartView::Opened, core::chartSamples(300, 100, 0),
                   core::chartVerticalScale(300));
    EXPECT_EQ(r.lines()[0].b, 6700);
    EXPECT_EQ(r.lines()[0].d, 6900);
    // Same 1000 twips as in the standard view, but taken away from 3500, because the second curve
    // rises here.
    EXPECT_NEAR(r.lines()[13 + 361].d, 3500 - 1000, 1e-9);
    EXPECT_EQ(r.labels()[0].first, Colour::fromPalette(14));
}

TEST(AngleChart, BrownLabelsAndNoCurvesWithoutJ1)
{
    Recorder r;
    // The samples still hold moments; only the scale made from a J1 of 0 keeps the curves away,
    // leaving the 13 ticks.
    drawAngleChart(r, ChartView::StandardBrownLabels, core::chartSamples(300, 100, 0),
                   core::chartVerticalScale(0));
    EXPECT_EQ(r.lines().size(), 13u);
    EXPECT_EQ(r.labels()[0].first, Colour::fromPalette(6));
}

TEST(Explorer, AngleTextAndCursor)
{
    // A value without a minus sign gets a blank in its place, so 45 and -90 both take three
    // characters before the degree sign.
    EXPECT_EQ(explorerAngleText(45), " 45°");
    EXPECT_EQ(explorerAngleText(-90), "-90°");
    EXPECT_EQ(explorerAngleText(0), " 0°");
    // A negative angle has no place on the chart and gives an empty result. From 0 to 360 the
    // cursor runs from 500 to 8300, which is 7800 twips.
    EXPECT_FALSE(chartCursorX(-90));
    EXPECT_NEAR(*chartCursorX(360), 8300, 1e-9);
    EXPECT_NEAR(*chartCursorX(0), 500, 1e-9);
}

} // namespace
