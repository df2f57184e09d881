// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectionTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

using namespace sorvelia::core;
using sorvelia::core::testing::placeRect;

namespace {

TEST(SectionList, StartsEmpty)
{
    SectionList list;
    EXPECT_EQ(list.componentCount, 0);
    EXPECT_EQ(list.totalArea, 0.0f);
    EXPECT_FALSE(list.isFull());
}

TEST(SectionList, AccumulateFillsTheEntryAndTheTotals)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6); // A 12 at (1, 3), own Ix 36, Iy 4
    const ComponentEntry &e = list.entry(1);
    EXPECT_FLOAT_EQ(e.compSx, 36.0f);
    EXPECT_FLOAT_EQ(e.compSy, 12.0f);
    EXPECT_FLOAT_EQ(list.compIxx, 36.0f + 12.0f * 9.0f);
    EXPECT_FLOAT_EQ(list.compIyy, 4.0f + 12.0f);
    EXPECT_FLOAT_EQ(list.totalArea, 12.0f);
    EXPECT_FLOAT_EQ(list.sumAy, 36.0f);
    EXPECT_FLOAT_EQ(list.sumAx, 12.0f);
    EXPECT_FLOAT_EQ(list.sumIxx, 144.0f);
    EXPECT_FLOAT_EQ(list.sumIyy, 16.0f);
}

TEST(SectionList, AHoleIsStoredPositiveAndLowersOnlyTheTotals)
{
    SectionList list;
    placeRect(list, 0, 0, 10, 10);
    const SectionList before = list;
    placeRect(list, 2, 2, 2, 2, /*hole=*/true);
    const ComponentEntry &hole = list.entry(2);
    EXPECT_FLOAT_EQ(hole.compArea, 4.0f);
    EXPECT_FLOAT_EQ(hole.compSx, 12.0f);
    EXPECT_FLOAT_EQ(hole.compSy, 12.0f);
    EXPECT_TRUE(hole.isHole);
    EXPECT_FLOAT_EQ(list.totalArea, before.totalArea - 4.0f);
    EXPECT_FLOAT_EQ(list.sumAy, before.sumAy - 12.0f);
    EXPECT_FLOAT_EQ(list.sumAx, before.sumAx - 12.0f);
    EXPECT_LT(list.sumIxx, before.sumIxx);
    EXPECT_LT(list.sumIyy, before.sumIyy);
}

TEST(SectionList, CancelLeavesListAndTotalsAsBefore)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    const SectionList before = list;
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    list.current().compArea = 99.0f;
    list.current().compIxy = 7.0f; // say, a Z profile whose location was refused
    list.cancelAppend();
    EXPECT_EQ(list.componentCount, 1);
    EXPECT_EQ(list.totalArea, before.totalArea);
    EXPECT_EQ(list.sumIxx, before.sumIxx);
    // The next component takes the next row, and inherits nothing of the refused one.
    placeRect(list, 5, 5, 1, 1);
    EXPECT_EQ(list.componentCount, 2);
    EXPECT_EQ(list.entry(2).compIxy, 0.0f);
    EXPECT_FLOAT_EQ(list.entry(2).compArea, 1.0f);
}

TEST(SectionList, RefusesThe29thComponentBeforeAnythingChanges)
{
    SectionList list;
    for (int i = 0; i < SectionList::kMaxComponents; ++i)
        placeRect(list, i, 0, 1, 1);
    ASSERT_TRUE(list.isFull());
    const SectionList before = list;
    EXPECT_EQ(list.beginAppend(), AppendOutcome::TableFull);
    EXPECT_EQ(list.componentCount, SectionList::kMaxComponents);
    EXPECT_EQ(list.totalArea, before.totalArea);
    EXPECT_EQ(list.entry(29).compArea, 0.0f);
    EXPECT_STREQ(kTableFullMessage, "La tabla de componentes admite hasta 28 componentes!");
}

TEST(SectionList, CancelOnEmptyListStaysAtZero)
{
    SectionList list;
    list.cancelAppend();
    EXPECT_EQ(list.componentCount, 0);
}

TEST(SectionList, ResetEmptiesEverything)
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    list.entries[1].editedIxy = 3.0f;
    list.compTypeText = "Rectángulo";
    list.reset();
    EXPECT_EQ(list.componentCount, 0);
    EXPECT_EQ(list.totalArea, 0.0f);
    EXPECT_EQ(list.sumIxx, 0.0f);
    EXPECT_EQ(list.entry(1).compArea, 0.0f);
    EXPECT_EQ(list.entry(1).editedIxy, 0.0f);
    EXPECT_TRUE(list.compTypeText.empty());
}

TEST(SectionList, ClearCurrentValuesAfterTheRowIsWritten)
{
    SectionList list;
    list.profJx = 1;
    list.profJy = 2;
    list.chosenThk = 8;
    list.compTypeText = "L";
    placeRect(list, 0, 0, 1, 1);
    list.clearCurrentValues();
    EXPECT_EQ(list.profJx, 0.0f);
    EXPECT_EQ(list.compIxx, 0.0f);
    EXPECT_EQ(list.chosenThk, 0.0f);
    EXPECT_TRUE(list.compTypeText.empty());
    EXPECT_FLOAT_EQ(list.totalArea, 1.0f) << "the totals stay";
}

// Totals close to the largest float, as no typed section reaches but a damaged table could.
SectionList nearlyFull()
{
    SectionList list;
    placeRect(list, 0, 0, 2, 6);
    list.sumIxx = 3.0e38f;
    list.sumIyy = 3.0e38f;
    return list;
}

bool sameState(const SectionList &a, const SectionList &b)
{
    auto same = [](const ComponentEntry &x, const ComponentEntry &y) {
        return x.compArea == y.compArea && x.compX == y.compX && x.compY == y.compY
            && x.compSx == y.compSx && x.compSy == y.compSy && x.compIxy == y.compIxy
            && x.isHole == y.isHole;
    };
    for (int i = 0; i <= SectionList::kEntries; ++i)
        if (!same(a.entry(i), b.entry(i)))
            return false;
    return a.componentCount == b.componentCount && a.totalArea == b.totalArea && a.sumAy == b.sumAy
        && a.sumAx == b.sumAx && a.sumIxx == b.sumIxx && a.sumIyy == b.sumIyy
        && a.compIxx == b.compIxx && a.compIyy == b.compIyy;
}

struct RangeCase
{
    const char *name;
    double area, x, y, ownIx, ownIy, product;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ContributionOutOfRange : public ::testing::TestWithParam<RangeCase>
{ };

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
    EXPECT_TRUE(std::isfinite(list.sumIxx));
}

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
    const std::optional<Contribution> c = list.contribution(12, 1, 3, 36, 4, 0, false);
    ASSERT_TRUE(c.has_value());
    placeRect(list, 0, 0, 2, 6);
    EXPECT_EQ(list.sumIxx, c->sumIxx);
    EXPECT_EQ(list.totalArea, c->totalArea);
    EXPECT_FLOAT_EQ(list.totalArea, 24.0f);
}

} // namespace
