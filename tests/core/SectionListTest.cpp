// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectionTestSupport.h"
#include "core/PrincipalAxes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

using namespace sorvelia::core;
using sorvelia::core::testing::placeRect;

namespace {

// Checks how a SectionList gathers the plane figures of a cross-section, and what values a
// rectangle or circle contributes. A component begins with beginAppend, which opens the row that
// current() returns; enterFigure or accumulate then fills it, or cancelAppend gives it up. Rows
// count from 1, and totals() sums them about the axes through the origin, with holes subtracted.
// Many tests copy the whole list first and compare against that copy, to show that a refused or
// cancelled step left nothing behind. The last tests check the figure values themselves.
TEST(SectionList, StartsEmpty)
{
    SectionList list;
    EXPECT_EQ(list.componentCount, 0);
    EXPECT_EQ(list.totals().area, 0.0f);
    EXPECT_FALSE(list.isFull());
}

TEST(SectionList, AccumulateFillsTheEntryAndTheTotals)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6); // A 12 at (1, 3), own Ix 36, Iy 4
    const ComponentEntry &e = list.entry(1);
    EXPECT_FLOAT_EQ(e.compSx(), 36.0f);
    EXPECT_FLOAT_EQ(e.compSy(), 12.0f);
    // The own moment is shifted to the origin axes by area times squared centroid distance: 36 +
    // 12·3² = 144 about x, and 4 + 12·1² = 16 about y.
    EXPECT_FLOAT_EQ(list.current().compIxx(), 36.0f + 12.0f * 9.0f);
    EXPECT_FLOAT_EQ(list.current().compIyy(), 4.0f + 12.0f);
    EXPECT_FLOAT_EQ(list.totals().area, 12.0f);
    EXPECT_FLOAT_EQ(list.totals().sumAy, 36.0f);
    EXPECT_FLOAT_EQ(list.totals().sumAx, 12.0f);
    EXPECT_FLOAT_EQ(list.totals().sumIxx, 144.0f);
    EXPECT_FLOAT_EQ(list.totals().sumIyy, 16.0f);
}

TEST(SectionList, AHoleIsStoredPositiveAndLowersOnlyTheTotals)
{
    SectionList list;
    placeRect(list, 0, 0, 10, 10);
    // A copy by value, so placing the hole cannot move the numbers it is compared with.
    const SectionList before = list;
    // The hole has area 4 and centroid (3, 3), so each first moment is 4·3 = 12. The sign comes
    // from isHole when the totals are formed, not from the stored area.
    placeRect(list, 2, 2, 2, 2, /*hole=*/true);
    const ComponentEntry &hole = list.entry(2);
    EXPECT_FLOAT_EQ(hole.compArea, 4.0f);
    EXPECT_FLOAT_EQ(hole.compSx(), 12.0f);
    EXPECT_FLOAT_EQ(hole.compSy(), 12.0f);
    EXPECT_TRUE(hole.isHole);
    EXPECT_FLOAT_EQ(list.totals().area, before.totals().area - 4.0f);
    EXPECT_FLOAT_EQ(list.totals().sumAy, before.totals().sumAy - 12.0f);
    EXPECT_FLOAT_EQ(list.totals().sumAx, before.totals().sumAx - 12.0f);
    EXPECT_LT(list.totals().sumIxx, before.totals().sumIxx);
    EXPECT_LT(list.totals().sumIyy, before.totals().sumIyy);
}

TEST(SectionList, CancelLeavesListAndTotalsAsBefore)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    const SectionList before = list;
    // Opened by hand rather than through placeRect, so that the row can be left half filled when
    // it is cancelled.
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    list.current().compArea = 99.0f;
    list.current().compIxy = 7.0f; // say, a Z profile whose location was refused
    list.cancelAppend();
    EXPECT_EQ(list.componentCount, 1);
    EXPECT_EQ(list.totals().area, before.totals().area);
    EXPECT_EQ(list.totals().sumIxx, before.totals().sumIxx);
    // The next component takes the next row, and inherits nothing of the refused one.
    placeRect(list, 5, 5, 1, 1);
    EXPECT_EQ(list.componentCount, 2);
    EXPECT_EQ(list.entry(2).compIxy, 0.0f);
    EXPECT_FLOAT_EQ(list.entry(2).compArea, 1.0f);
}

TEST(SectionList, RefusesThe29thComponentBeforeAnythingChanges)
{
    SectionList list;
    // Unit squares side by side fill rows 1 to 28, which is the last moment at which a placement
    // succeeds.
    for (int i = 0; i < SectionList::kMaxComponents; ++i)
        placeRect(list, i, 0, 1, 1);
    ASSERT_TRUE(list.isFull());
    const SectionList before = list;
    EXPECT_EQ(list.beginAppend(), AppendOutcome::TableFull);
    EXPECT_EQ(list.componentCount, SectionList::kMaxComponents);
    EXPECT_EQ(list.totals().area, before.totals().area);
    // Row 29 can still be read although no component may use it, so a refused append that wrote
    // there would show up here.
    EXPECT_EQ(list.entry(29).compArea, 0.0f);
    EXPECT_STREQ(kTableFullMessage, "La tabla de componentes admite hasta 28 componentes!");
}

TEST(SectionList, CancelOnEmptyListStaysAtZero)
{
    SectionList list;
    // No row was started, so there is none to give back and the count must not drop to -1.
    list.cancelAppend();
    EXPECT_EQ(list.componentCount, 0);
}

TEST(SectionList, ResetEmptiesEverything)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    // placeRect sets neither this field nor the type text, so reset must clear more than the
    // figure's geometry.
    list.entries[1].editedIxy = 3.0f;
    list.current().typeText = "Rectángulo";
    list.reset();
    EXPECT_EQ(list.componentCount, 0);
    EXPECT_EQ(list.totals().area, 0.0f);
    EXPECT_EQ(list.totals().sumIxx, 0.0f);
    EXPECT_EQ(list.entry(1).compArea, 0.0f);
    EXPECT_EQ(list.entry(1).editedIxy, 0.0f);
    EXPECT_TRUE(list.current().typeText.empty());
}

TEST(SectionList, TheEntryKeepsWhatItsRowShows)
{
    // The own moments, the thickness and the type live in the entry, not in scratch values
    // that the next placement overwrites.
    SectionList list;
    placeRect(list, 0, 0, 1, 3); // own Ix 9/4, Iy 1/4
    // current() is still row 1 here; the next placeRect moves it on to row 2, so these two lines
    // must come before it.
    list.current().thickness = 8;
    list.current().typeText = "L";
    placeRect(list, 5, 5, 2, 2);
    const ComponentEntry &first = list.entry(1);
    EXPECT_FLOAT_EQ(first.ownIx, 2.25f);
    EXPECT_FLOAT_EQ(first.ownIy, 0.25f);
    EXPECT_FLOAT_EQ(first.compIxx(), 2.25f + 3.0f * 1.5f * 1.5f);
    EXPECT_EQ(first.thickness, 8.0f);
    EXPECT_EQ(first.typeText, "L");
    EXPECT_TRUE(list.entry(2).typeText.empty());
    EXPECT_FLOAT_EQ(list.totals().area, 7.0f);
}

TEST(SectionList, RemovingAComponentLeavesTheListAsIfItHadNeverBeenPlaced)
{
    SectionList typed;
    placeRect(typed, 0, 0, 2, 6);
    placeRect(typed, 3, 1, 1, 1, /*hole=*/true);
    placeRect(typed, 5, 5, 4, 2);
    SectionList without;
    placeRect(without, 0, 0, 2, 6);
    placeRect(without, 5, 5, 4, 2);

    ASSERT_TRUE(typed.removeComponent(2));
    EXPECT_EQ(typed.componentCount, 2);
    // Runs one row past the two that remain: the old row 3 moves down to 2, and row 3 must then be
    // as blank as in a list that never used it.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(typed.entry(i).compArea, without.entry(i).compArea) << i;
        EXPECT_EQ(typed.entry(i).compX, without.entry(i).compX) << i;
        EXPECT_EQ(typed.entry(i).ownIx, without.entry(i).ownIx) << i;
        EXPECT_EQ(typed.entry(i).isHole, without.entry(i).isHole) << i;
    }
    // Compared exactly, not within rounding: the totals must equal those of a list built without
    // the hole, with area 12 + 8 = 20.
    const SectionTotals a = typed.totals(), b = without.totals();
    EXPECT_EQ(a.area, b.area);
    EXPECT_EQ(a.sumAy, b.sumAy);
    EXPECT_EQ(a.sumAx, b.sumAx);
    EXPECT_EQ(a.sumIxx, b.sumIxx);
    EXPECT_EQ(a.sumIyy, b.sumIyy);

    // With two components left, 0 and 3 lie just outside the valid range 1 to 2.
    for (int index : {0, 3, -1})
        EXPECT_FALSE(typed.removeComponent(index)) << index;
    ASSERT_TRUE(typed.removeComponent(2));
    ASSERT_TRUE(typed.removeComponent(1));
    EXPECT_EQ(typed.componentCount, 0);
    EXPECT_EQ(typed.totals().area, 0.0);
    EXPECT_EQ(typed.entry(1).compArea, 0.0f);
}

// Totals close to the largest float, as no typed section reaches but a damaged table could.
SectionList nearlyFull()
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    // Written straight into the row, past any range check. The totals follow the rows, so both
    // second-moment sums now stand near 3e38, while a float ends at about 3.4e38.
    list.entries[1].ownIx = 3.0e38f;
    list.entries[1].ownIy = 3.0e38f;
    return list;
}

// Compares exactly, and only the fields named here; a new field must be added by hand to be
// covered. Own moments are compared in the current row alone, the one accumulate would fill. A NaN
// stored there gives false, since NaN equals nothing.
bool sameState(const SectionList &a, const SectionList &b)
{
    auto same = [](const ComponentEntry &x, const ComponentEntry &y) {
        return x.compArea == y.compArea && x.compX == y.compX && x.compY == y.compY
            && x.compSx() == y.compSx() && x.compSy() == y.compSy() && x.compIxy == y.compIxy
            && x.isHole == y.isHole;
    };
    // The bound is inclusive and starts at row 0, so rows that hold no component are compared too.
    for (int i = 0; i <= SectionList::kEntries; ++i)
        if (!same(a.entry(i), b.entry(i)))
            return false;
    const SectionTotals ta = a.totals(), tb = b.totals();
    return a.componentCount == b.componentCount && ta.area == tb.area && ta.sumAy == tb.sumAy
        && ta.sumAx == tb.sumAx && ta.sumIxx == tb.sumIxx && ta.sumIyy == tb.sumIyy
        && a.current().ownIx == b.current().ownIx && a.current().ownIy == b.current().ownIy;
}

// The inputs are doubles because several of them, such as 1e39, lie beyond what a float can hold.
struct RangeCase
{
    const char *name;
    double area, x, y, ownIx, ownIy, product;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeCase; without it a failure would print the struct's raw bytes.
void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ContributionOutOfRange : public ::testing::TestWithParam<RangeCase>
{ };

// Asks twice: contribution must give no value, and accumulate must refuse the same numbers once
// they sit in an open row. The copy is taken after the row is filled, so only what accumulate
// itself changes can make the states differ.
TEST_P(ContributionOutOfRange, IsRefusedAndAccumulateChangesNothing)
{
    const RangeCase &c = GetParam();
    SectionList list = nearlyFull();
    EXPECT_FALSE(list.contribution(c.area, c.x, c.y, c.ownIx, c.ownIy, c.product, false));

    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    ComponentEntry &e = list.current();
    e.compArea = static_cast<float>(c.area);
    e.compX = static_cast<float>(c.x);
    e.compY = static_cast<float>(c.y);
    e.compIxy = static_cast<float>(c.product);
    const SectionList before = list;
    EXPECT_FALSE(list.accumulate(c.ownIx, c.ownIy, false));
    EXPECT_TRUE(sameState(list, before)) << "nothing stored";
    EXPECT_TRUE(std::isfinite(list.totals().sumIxx));
}

// Each case breaks one limit. In the first, 1e38 fits a float but 3e38 + 1e38 does not. In the
// third, the first moment 1e8·1e30 = 1e38 still fits, while the shifted moment 1e8·(1e30)² = 1e68
// does not. Names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ContributionOutOfRange,
                         ::testing::Values(RangeCase {"SumIxxOverflows", 1, 1, 1, 1e38, 0, 0},
                                           RangeCase {"SumIyyOverflows", 1, 1, 1, 0, 1e38, 0},
                                           RangeCase {"OwnMomentAboutXOverflows", 1e8, 1e4, 1e30, 0,
                                                      0, 0},
                                           RangeCase {"OwnMomentNotAFloat", 1, 1, 1, 1e39, 0, 0},
                                           RangeCase {"ProductNotAFloat", 1, 1, 1, 0, 0, 1e39},
                                           RangeCase {"CentroidNotAFloat", 1, 1e39, 1, 0, 0, 0},
                                           RangeCase {"NotANumber", 1, 1, 1, std::nan(""), 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ContributionOutOfRange, AContributionInRangeIsTheOneAccumulated)
{
    SectionList list = nearlyFull();
    // The same figure that placeRect enters below: 2 by 6 at the origin, with centroid (1, 3).
    // contribution only works out the totals that would result; the list changes with the
    // placement, and both must agree exactly.
    const std::optional<Contribution> c = list.contribution(12, 1, 3, 36, 4, 0, false);
    ASSERT_TRUE(c.has_value());
    placeRect(list, 0, 0, 2, 6);
    EXPECT_EQ(list.totals().sumIxx, c->totals.sumIxx);
    EXPECT_EQ(list.totals().area, c->totals.area);
    EXPECT_FLOAT_EQ(list.totals().area, 24.0f);
}

} // namespace

namespace {

struct FigureCase
{
    const char *name;
    FigureValues values;
    FigureValues expected;
};

void PrintTo(const FigureCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlaneFigure : public ::testing::TestWithParam<FigureCase>
{ };

// For the upright rectangle, 2·6³/12 = 36 and 6·2³/12 = 4, with the centroid at (1 + 1, 2 + 3).
// For the circle of radius 2, both own moments are π·2⁴/4 = 4π.
TEST_P(PlaneFigure, HasItsAreaCentroidAndOwnMoments)
{
    const FigureValues &v = GetParam().values;
    const FigureValues &e = GetParam().expected;
    EXPECT_DOUBLE_EQ(v.area, e.area);
    EXPECT_DOUBLE_EQ(v.x, e.x);
    EXPECT_DOUBLE_EQ(v.y, e.y);
    EXPECT_DOUBLE_EQ(v.ownIx, e.ownIx);
    EXPECT_DOUBLE_EQ(v.ownIy, e.ownIy);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PlaneFigure,
    ::testing::Values(
        // Upright: its moment about the horizontal axis is the larger one.
        FigureCase {"UprightRectangle", rectangleValues(1, 2, 2, 6), {12, 2, 5, 36, 4}},
        FigureCase {"LyingRectangle", rectangleValues(0, 0, 6, 2), {12, 3, 1, 4, 36}},
        FigureCase {"Circle", circleValues(3, 4, 2), {4 * kPi, 3, 4, 4 * kPi, 4 * kPi}}),
    [](const ::testing::TestParamInfo<FigureCase> &info) { return info.param.name; });

TEST(PlaneFigure, ValuesNoFloatHoldsLeaveTheEntryAsItWas)
{
    SectionList list;
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    // Each side fits a float, but the area 1e40 does not.
    EXPECT_FALSE(enterFigure(list, rectangleValues(0, 0, 1e20, 1e20), false));
    EXPECT_EQ(list.current().compArea, 0.0f);
    EXPECT_FALSE(list.current().placed);
    EXPECT_EQ(list.totals().area, 0.0);
    // The refusal left the row open, so a second figure can go into it without another
    // beginAppend.
    EXPECT_TRUE(enterFigure(list, rectangleValues(0, 0, 2, 6), true));
    EXPECT_TRUE(list.current().isHole);
    // A hole with no material around it is accepted, and the total simply goes negative.
    EXPECT_DOUBLE_EQ(list.totals().area, -12.0);
}

} // namespace
