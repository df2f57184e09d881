// SPDX-License-Identifier: GPL-3.0-or-later
// The kern of sections of rolled profiles placed as the student places them: their real
// outlines and the program's own strength properties.
#include "../core/KernReference.h"
#include "ProfileTestSupport.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ProfileOutlines.h"
#include "core/Kern.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace sorvelia::assembly {
namespace {

core::CentroidalInertia inertiaOf(const core::StrengthProperties &p)
{
    return {p.area, {p.xg, p.yg}, p.jx, p.jy, p.jxy};
}

class KernOfAngle : public testing::ProfileWorkspace, public ::testing::WithParamInterface<int>
{ };

// An angle in each of its four placements: the program's product of inertia is ∫xy dA about G
// (the outline's own, within the tables' rounding), with its sign turning with the angle, so
// the kern from it agrees with the stresses.
TEST_P(KernOfAngle, AgreesWithTheStressesInEveryPlacement)
{
    ASSERT_EQ(list(GetParam(), "8", "", "10", "10").result, ListingResult::Listed);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    const std::optional<core::StrengthProperties> strength = sectionStrength(ws);
    ASSERT_TRUE(strength);
    const std::vector<core::SignedOutline> outlines = realSectionOutlines(ws);
    const core::Outline &outline = outlines.at(0).outline;
    const core::SecondMoments own = outline.secondMoments(outline.centroid());
    ASSERT_GT(std::fabs(own.jxy), 10.0);
    EXPECT_NEAR(strength->jxy, own.jxy, 0.03 * std::fabs(own.jxy));

    const core::CentroidalInertia in = inertiaOf(*strength);
    const std::vector<core::Point> kern = core::sectionKern(outlines, in);
    core::testing::expectKernOfSamples(outlines, in, kern, 2e-4);
}

INSTANTIATE_TEST_SUITE_P(RolledProfiles, KernOfAngle, ::testing::Values(12, 13, 16, 17));

class KernOfSection : public testing::ProfileWorkspace
{ };

// An IPN 200 and an angle standing on a plate with a round hole in it.
TEST_F(KernOfSection, OfProfilesOnAPlateWithAHoleAgreesWithTheStresses)
{
    DrawContext draw {surface, preview, false};
    RectangleInput plate;
    plate.kind = testing::kindOf(7);
    plate.longSide = "40";
    plate.shortSide = "2";
    plate.x = "0";
    plate.y = "0";
    ASSERT_EQ(placeRectangle(ws, plate, draw).result, PlacementResult::Placed);
    ASSERT_EQ(profile(2, "200", "4", "2").result, PlacementResult::Placed);
    ASSERT_EQ(list(12, "8", "", "24", "2").result, ListingResult::Listed);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    ASSERT_EQ(placeCircle(ws, {"0.8", "30", "1", true}, draw).result, PlacementResult::Placed);

    const std::optional<core::StrengthProperties> strength = sectionStrength(ws);
    ASSERT_TRUE(strength);
    const std::vector<core::SignedOutline> outlines = realSectionOutlines(ws);
    ASSERT_EQ(outlines.size(), 4u);
    const core::CentroidalInertia in = inertiaOf(*strength);
    const std::vector<core::Point> kern = core::sectionKern(outlines, in);
    core::testing::expectKernOfSamples(outlines, in, kern, 2e-4);
    EXPECT_EQ(core::kernPlace(kern, in.centroid, 0.01), core::KernPlace::Inside);
}

} // namespace
} // namespace sorvelia::assembly
