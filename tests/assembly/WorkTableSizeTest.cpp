// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/WorkTableSize.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace sorvelia::assembly;
using Kind = WorkTableSizeOutcome::Kind;

namespace {

// Checks how two typed texts, a height and a width, become either a drawing scale or a refusal.
// Each row of the table goes through acceptWorkTableSize once, and the outcome's kind and scale
// are compared with the row. The accepted rows show the rule: the smaller of 6200 / height and
// 7800 / width, times 0.95. The two tests after the table look at the height and width the outcome
// stores, which are filled in even when the size is refused.
struct SizeCase
{
    const char *name;
    const char *height;
    const char *width;
    Kind kind;
    // Worked out in double and narrowed to float for the comparison; refused rows carry 0.
    double scale;
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class WorkTableSize : public ::testing::TestWithParam<SizeCase>
{ };

TEST_P(WorkTableSize, FixesTheScaleOrRefuses)
{
    const SizeCase &c = GetParam();
    const WorkTableSizeOutcome out = acceptWorkTableSize({c.height, c.width});
    EXPECT_EQ(out.kind, c.kind);
    if (c.kind == Kind::Accepted)
        EXPECT_FLOAT_EQ(out.scale, static_cast<float>(c.scale));
    else
        EXPECT_EQ(out.scale, 0.0f);
}

// For 10 high and 20 wide the width governs: 7800/20 = 390 is below 6200/10 = 620. In the last row
// 6200/1e-39 is about 6e42, past a float's maximum of about 3.4e38. The names become test names,
// so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkTableSize,
    ::testing::Values(
        SizeCase {"LargestAccepted", "100", "100", Kind::Accepted, 6200.0 / 100 * 0.95},
        SizeCase {"WiderThanHigh", "10", "20", Kind::Accepted, 7800.0 / 20 * 0.95},
        SizeCase {"Square", "20", "20", Kind::Accepted, 6200.0 / 20 * 0.95},
        SizeCase {"DecimalComma", "12,5", "10", Kind::Accepted, 6200.0 / 12.5 * 0.95},
        SizeCase {"DecimalCommaWidth", "10", "22,5", Kind::Accepted, 7800.0 / 22.5 * 0.95},
        SizeCase {"DecimalCommaTooLarge", "100,5", "10", Kind::TooLarge, 0},
        SizeCase {"TrailingCommaReadsInteger", "12,", "10", Kind::Accepted, 6200.0 / 12 * 0.95},
        SizeCase {"CommaAlone", ",", "10", Kind::FocusBack, 0},
        SizeCase {"HeightTooLarge", "100.5", "10", Kind::TooLarge, 0},
        SizeCase {"WidthTooLarge", "10", "101", Kind::TooLarge, 0},
        // Beyond every typed length a size is no size: like 0, the focus goes back.
        SizeCase {"Overflowing", "1e39", "10", Kind::FocusBack, 0},
        SizeCase {"AtTheLengthLimitTooLarge", "10000", "10", Kind::TooLarge, 0},
        SizeCase {"BeyondTheLengthLimit", "10000.01", "10", Kind::FocusBack, 0},
        SizeCase {"WidthBeyondTheLengthLimit", "10", "1e30", Kind::FocusBack, 0},
        SizeCase {"NegativeBeyondTheLengthLimit", "-10001", "10", Kind::FocusBack, 0},
        // As with a 0 there, the other size over 100 still gets its message.
        SizeCase {"BeyondTheLimitBesideTooLarge", "150", "20000", Kind::TooLarge, 0},
        SizeCase {"Zero", "0", "10", Kind::FocusBack, 0},
        SizeCase {"Empty", "", "10", Kind::FocusBack, 0},
        SizeCase {"Letters", "10", "abc", Kind::FocusBack, 0},
        SizeCase {"Negative", "-5", "10", Kind::FocusBack, 0},
        SizeCase {"ScaleWouldOverflow", "1e-39", "1e-39", Kind::FocusBack, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkTableSize, RefusedSizesAreStillStoredAsTyped)
{
    const WorkTableSizeOutcome out = acceptWorkTableSize({"150", "30"});
    EXPECT_EQ(out.kind, Kind::TooLarge);
    EXPECT_FLOAT_EQ(out.height, 150.0f);
    EXPECT_FLOAT_EQ(out.width, 30.0f);
    EXPECT_STREQ(kSizeTooLargeMessage, " M á x i m a   M e d i d a : 100 u n i d a d e s  ");
}

// 1e30 still fits in a float, so the stored 0 comes from the length limit and not from an
// overflow; the width beside it keeps its value.
TEST(WorkTableSize, SizesBeyondTheLengthLimitAreStoredAsZero)
{
    const WorkTableSizeOutcome out = acceptWorkTableSize({"1e30", "30"});
    EXPECT_EQ(out.kind, Kind::FocusBack);
    EXPECT_EQ(out.height, 0.0f);
    EXPECT_FLOAT_EQ(out.width, 30.0f);
}

} // namespace
