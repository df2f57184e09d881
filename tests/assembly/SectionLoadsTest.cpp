// SPDX-License-Identifier: GPL-3.0-or-later
// The loads on a placed section: the product of inertia the stresses take, the loads kept by the
// record and by a new section, and the texts of the panel.
#include "assembly/SectionLoads.h"

#include "ProfileTestSupport.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PracticeCheck.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/SectionRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace sorvelia::assembly {
namespace {

class LoadedSection : public testing::ProfileWorkspace
{ };

// The calculation's product of inertia is +∫(x − gx)(y − gy) dA of the real outline, in every
// lie of an angle: the sign the stress formula needs (a flipped sign turns the neutral axis).
TEST_F(LoadedSection, TheProductOfInertiaIsTheIntegralOfXy)
{
    for (int kind : {12, 13, 16, 17, 22}) {
        SetUp();
        ws.section.reset();
        ASSERT_EQ(list(kind, kind == 22 ? "10" : "6", kind == 22 ? "5" : "", "10", "10").result,
                  ListingResult::Listed);
        ASSERT_EQ(choose(1).result, PlacementResult::Placed);
        const std::optional<core::StrengthProperties> s = sectionStrength(ws);
        ASSERT_TRUE(s);
        const std::vector<core::SignedOutline> outlines = realSectionOutlines(ws);
        ASSERT_EQ(outlines.size(), 1u);
        const core::SecondMoments own = outlines[0].outline.secondMoments({s->xg, s->yg});
        EXPECT_NE(s->jxy, 0.0) << kind;
        EXPECT_GT(s->jxy * own.jxy, 0.0) << kind;
        EXPECT_NEAR(s->jxy, own.jxy, 0.03 * std::abs(own.jxy)) << kind;
    }
}

TEST_F(LoadedSection, TheRecordKeepsTheLoadsAndANewSectionTakesThemOff)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    ws.workTableHeight = ws.workTableWidth = 40;
    EXPECT_FALSE(recordOf(ws).loads);
    setLoads(ws, core::Loads {120, 15.5, -3});
    const SectionRecord record = recordOf(ws);
    ASSERT_TRUE(record.loads);
    EXPECT_EQ(*record.loads, (core::Loads {120, 15.5, -3}));

    Workspace other;
    other.tables = ws.tables;
    testing::RecordingSurface scratch;
    ASSERT_TRUE(replaySection(other, record, folder, scratch).replayed);
    EXPECT_EQ(other.loads, record.loads);

    startNewSection(ws);
    EXPECT_FALSE(ws.loads);
}

TEST_F(LoadedSection, StressesWaitForACalculation)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    setLoads(ws, core::Loads {0, 10, 0});
    EXPECT_EQ(sectionStresses(ws).outcome, StressesOutcome::NoResults);
    ws.hasResults = true;
    ws.strength = sectionStrength(ws);
    const StressesResult r = sectionStresses(ws);
    ASSERT_EQ(r.outcome, StressesOutcome::Computed);
    // IPN 200 upright, Jx 2140 cm⁴, h 20 cm: σ = ±10·1000·10/2140 = ±46.73 MPa at its flanges.
    EXPECT_NEAR(r.stresses->extremes.sigmaMax, 46.73, 0.3);
    EXPECT_NEAR(r.stresses->extremes.sigmaMin, -46.73, 0.3);
    ASSERT_TRUE(r.stresses->axis);
    EXPECT_NEAR(r.stresses->axis->angle, 0.0, 1e-9);
    EXPECT_EQ(sectionStresses(ws, core::Loads {1e300, 0, 0}).outcome, StressesOutcome::OutOfRange);
}

// The practice check of σ max and min on the angle of two plates [0, 2] × [0, 10] and
// [2, 8] × [0, 2] under N = 50 kN, Mx = 10 kN·m, My = −4 kN·m (σ max 241.73, σ min −109.27),
// each slip recognised by the value it leads to.
struct StressSlip
{
    const char *name;
    core::Loads slipped; // the loads the slip amounts to
    double sign; // −1: the value's sign turned as well
    Hint hint;
};

class StressPractice : public ::testing::TestWithParam<StressSlip>
{
protected:
    std::vector<core::SignedOutline> section {{core::Outline::rectangle(0, 0, 2, 10), 1.0},
                                              {core::Outline::rectangle(2, 0, 8, 2), 1.0}};
    core::CentroidalInertia inertia {32.0, {2.5, 3.5}, 872.0 / 3.0, 488.0 / 3.0, -120.0};
    core::Loads loads {50, 10, -4};
};

TEST_P(StressPractice, NamesTheSlip)
{
    const std::optional<StressSheet> sheet = prepareStressPractice(section, inertia, loads);
    ASSERT_TRUE(sheet);
    EXPECT_NEAR(sheet->right[0], 241.72794, 1e-4);
    EXPECT_NEAR(sheet->right[1], -109.26687, 1e-4);
    const auto plane = core::stressPlane(GetParam().slipped, inertia);
    ASSERT_TRUE(plane);
    const auto e = core::stressExtremes(section, *plane);
    ASSERT_TRUE(e);
    for (int which = 0; which < 2; ++which) {
        const double value = GetParam().sign * (which == 0 ? e->sigmaMax : e->sigmaMin);
        const std::string typed = std::to_string(value);
        const Judgement j = judgeStress(*sheet, which, typed);
        EXPECT_EQ(j.mark, GetParam().hint == Hint::None ? Mark::Right : Mark::Wrong) << which;
        EXPECT_EQ(j.hint, GetParam().hint) << which << " " << typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slips, StressPractice,
    ::testing::Values(StressSlip {"Right", {50, 10, -4}, 1, Hint::None},
                      StressSlip {"MySign", {50, 10, 4}, 1, Hint::MySign},
                      StressSlip {"KnCm", {50, 0.1, -0.04}, 1, Hint::MomentUnits},
                      StressSlip {"HundredTimes", {50, 1000, -400}, 1, Hint::MomentUnits},
                      StressSlip {"Sign", {50, 10, -4}, -1, Hint::Sign}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StressPracticeTest, AnEmptyBoxIsNotJudgedAndAStrayValueHasNoHint)
{
    const StressSheet sheet {{250, -50}, {250, -50}, {101.5, 98.5}, {1e4, -1e4}};
    EXPECT_EQ(judgeStress(sheet, 0, "  ").mark, Mark::NotJudged);
    const Judgement stray = judgeStress(sheet, 1, "7");
    EXPECT_EQ(stray.mark, Mark::Wrong);
    EXPECT_EQ(stray.hint, Hint::None);
}

struct TextCase
{
    double value;
    const char *text;
};

class TwoDecimals : public ::testing::TestWithParam<TextCase>
{ };

TEST_P(TwoDecimals, WritesTheStressAsThePanelShowsIt)
{
    EXPECT_EQ(twoDecimals(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, TwoDecimals,
                         ::testing::Values(TextCase {-12.4, "\u221212.40"},
                                           TextCase {3.046, "3.05"}, TextCase {-0.001, "0.00"},
                                           TextCase {1e6, "1000000.00"}));

TEST(NeutralAxisText, IsItsEquationFromGAndItsAngle)
{
    // Through G + (0, −3) at 56.31°: y = 1.5·x − 3 from G.
    const double angle = std::atan(1.5);
    const core::Point g {2, 4};
    const core::NeutralAxis axis {{g.x, g.y - 3}, angle};
    EXPECT_EQ(neutralAxisEquation(axis, g), "y = 1.50·x \u2212 3.00");
    EXPECT_NEAR(neutralAxisDegrees(axis), 56.31, 0.005);
    const core::NeutralAxis upright {{g.x + 2, g.y}, std::numbers::pi / 2};
    EXPECT_EQ(neutralAxisEquation(upright, g), "x = 2.00");
    EXPECT_EQ(pointerStressText(-12.4), "σ = \u221212.40 MPa");
}

} // namespace
} // namespace sorvelia::assembly
