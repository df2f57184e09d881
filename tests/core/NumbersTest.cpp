// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Numbers.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

using namespace sorvelia::core;

namespace {

// Checks the whole way of a number from text to storage and back to text. Case tables drive
// readNumber, where a comma ends the number, and readTypedNumber, where it can be the decimal
// point; both share ReadCase. The results then go through the checks made before a value is stored
// as a float, where a refused value must leave the target alone. The formatting tests compare
// exact strings, and one reads the printed text back. The last test repeats a few of these calls
// under comma-decimal locales and then restores the global state.
struct ReadCase
{
    const char *name;
    const char *text;
    double expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as ReadCase.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadNumber : public ::testing::TestWithParam<ReadCase>
{ };

TEST_P(ReadNumber, ReadsTheLeadingNumber)
{
    // Allows a few units in the last place, so a result such as 0.02 need not match the literal
    // bit for bit.
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Blanks, tabs and line feeds are skipped even between digits, so "\t3\n4" is 34, but a carriage
// return ends the number and "7\r8" is 7. One sign is taken and may stand apart from its digits:
// "- 3" is -3, "--5" is 0. An exponent counts only with digits, so "2e+x" keeps the 2. Text
// without a number gives 0, which the caller cannot tell from a real zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumber,
    ::testing::Values(
        ReadCase {"Empty", "", 0.0}, ReadCase {"Letters", "abc", 0.0},
        ReadCase {"Integer", "200", 200.0}, ReadCase {"Decimal", "12.5", 12.5},
        ReadCase {"CommaEndsTheNumber", "12,5", 12.0},
        ReadCase {"BlanksInsideAreSkipped", "  1 2.5", 12.5},
        ReadCase {"TabsAndLineFeeds", "\t3\n4", 34.0},
        ReadCase {"CarriageReturnStops", "7\r\n", 7.0},
        ReadCase {"CarriageReturnBeforeDigits", "7\r8", 7.0}, ReadCase {"LeadingPoint", ".5", 0.5},
        ReadCase {"NegativePoint", "-.25", -0.25}, ReadCase {"PlusSign", "+4", 4.0},
        ReadCase {"SignAlone", "-", 0.0}, ReadCase {"SignThenBlank", "- 3", -3.0},
        ReadCase {"SecondPointStops", "1.2.3", 1.2}, ReadCase {"Exponent", "1.5E3", 1500.0},
        ReadCase {"LowerExponent", "2e-2", 0.02}, ReadCase {"ExponentWithoutDigits", "2e", 2.0},
        ReadCase {"ExponentSignWithoutDigits", "2e+x", 2.0},
        ReadCase {"TrailingText", "65x8", 65.0}, ReadCase {"DoubleSign", "--5", 0.0},
        ReadCase {"LongDigitString", "000000000000000000000000000000000042", 42.0}),
    [](const auto &info) { return std::string(info.param.name); });

// Digits beyond a double's range without an exponent: a long fraction is nearly 0, not infinite.
TEST(ReadNumber, ALongFractionUnderflowsToZeroAndALongIntegerOverflows)
{
    // 400 zeros go well past the range of a double, which ends near 1.8e308 at the top and
    // 4.9e-324 at the bottom.
    const std::string zeros(400, '0');
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(readNumber("0." + zeros + "1"), 0.0);
    // The result may be a negative zero; it compares equal to 0.0.
    EXPECT_EQ(readTypedNumber("-0," + zeros + "7"), 0.0);
    EXPECT_EQ(readNumber("1" + zeros), inf);
    EXPECT_EQ(readNumber("-1" + zeros + ".5"), -inf);
    // The digits alone are 1e-401, which would be 0, but with the exponent the value is 1e399 and
    // overflows. Digits and exponent must be combined before the range is judged.
    EXPECT_EQ(readNumber("0." + zeros + "1e+800"), inf) << "the exponent moves it up again";
    // The reverse case: 1e400 is too large by itself, yet with the exponent it is 1e-400 and
    // underflows to 0.
    EXPECT_EQ(readNumber("1" + zeros + "e-800"), 0.0);
    EXPECT_EQ(readNumber("1e-400"), 0.0);
}

// What a student types: a comma that a digit follows is the decimal point too.
class ReadTypedNumber : public ::testing::TestWithParam<ReadCase>
{ };

TEST_P(ReadTypedNumber, TakesACommaForThePoint)
{
    EXPECT_DOUBLE_EQ(readTypedNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// The comma is the point only if a digit follows, with blanks or tabs allowed between: "7,\t5" is
// 7.5, "7,\r5" is 7. When it is not, the number ends there and a later exponent is lost too, so
// "7,e2" is 7 and not 700. One separator is taken, comma or point, and the second ends the number:
// "1,2.5" and "1.2,5" are both 1.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTypedNumber,
    ::testing::Values(
        ReadCase {"Comma", "7,5", 7.5}, ReadCase {"NegativeComma", "-0,25", -0.25},
        ReadCase {"CommaAndExponent", "1,5e2", 150.0}, ReadCase {"LeadingComma", ",5", 0.5},
        ReadCase {"SignThenComma", "-,25", -0.25}, ReadCase {"Point", "7.5", 7.5},
        ReadCase {"TrailingCommaEnds", "7,", 7.0}, ReadCase {"CommaThenLetterEnds", "7,x5", 7.0},
        ReadCase {"CommaThenExponentEnds", "7,e2", 7.0}, ReadCase {"SecondCommaEnds", "1,2,3", 1.2},
        ReadCase {"CommaAfterPointEnds", "1.2,5", 1.2},
        ReadCase {"PointAfterCommaEnds", "1,2.5", 1.2}, ReadCase {"BlanksAround", " 7 , 5 ", 7.5},
        ReadCase {"TabAfterComma", "7,\t5", 7.5},
        ReadCase {"CarriageReturnAfterCommaEnds", "7,\r5", 7.0}, ReadCase {"CommaAlone", ",", 0.0},
        ReadCase {"SignAndCommaAlone", "-,", 0.0}, ReadCase {"Letters", "abc", 0.0},
        ReadCase {"Empty", "", 0.0},
        ReadCase {"HugeExponent", "1,5e999", std::numeric_limits<double>::infinity()}),
    [](const auto &info) { return std::string(info.param.name); });

// A comma is the one thing on which the two readers may differ. The comparison is exact, and two
// infinities of the same sign count as equal.
TEST(ReadTypedNumber, AgreesWithReadNumberWithoutAComma)
{
    for (const char *text : {"", "200", "12.5", " -.25", "1.5E3", "2e", "65x8", "1e999", "7\r8"})
        EXPECT_EQ(readTypedNumber(text), readNumber(text)) << text;
}

TEST(ReadNumberRange, OverflowAndUnderflow)
{
    EXPECT_TRUE(std::isinf(readNumber("1e999")));
    EXPECT_LT(readNumber("-1e999"), 0.0);
    EXPECT_EQ(readNumber("1e-999"), 0.0);
    // The C library's strtod would accept "nan" and "inf"; here they are plain letters and give 0.
    EXPECT_EQ(readNumber("nan"), 0.0);
    EXPECT_EQ(readNumber("inf"), 0.0);
}

TEST(StoredValue, NonFiniteAsFloatIsInvalidLikeZero)
{
    EXPECT_TRUE(isPositiveStoredValue(readNumber("12.5")));
    EXPECT_TRUE(isPositiveStoredValue(readNumber("1e-39"))); // a subnormal float, still > 0
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38. Validity is
    // judged on the value as a float, so it is refused like an infinity.
    EXPECT_FALSE(isPositiveStoredValue(readNumber("1e39")));
    EXPECT_FALSE(isPositiveStoredValue(readNumber("0")));
    EXPECT_FALSE(isPositiveStoredValue(readNumber("-0.1")));
    EXPECT_FALSE(isPositiveStoredValue(readNumber("1e-50"))); // rounds to 0 once stored
    // Starts at a value other than 0, so that a target cleared on refusal would show.
    float f = 1.0f;
    EXPECT_FALSE(toStoredFloat(std::numeric_limits<double>::quiet_NaN(), f));
    EXPECT_EQ(f, 1.0f) << "a refused value is never stored";
}

struct LengthCase
{
    const char *name;
    const char *typed;
    bool valid;
};

void PrintTo(const LengthCase &c, std::ostream *os)
{
    *os << c.name;
}

class TypedLength : public ::testing::TestWithParam<LengthCase>
{ };

TEST_P(TypedLength, AboveTheLimitIsInvalidAndNothingIsStored)
{
    // No valid case reads as -1, so a target still at -1 has not been written.
    float stored = -1.0f;
    EXPECT_EQ(toStoredLength(readTypedNumber(GetParam().typed), stored), GetParam().valid);
    // The expected value comes from the same reader, so this checks the storing alone; a
    // misreading would show in the ReadTypedNumber cases.
    if (GetParam().valid)
        EXPECT_FLOAT_EQ(stored, static_cast<float>(readTypedNumber(GetParam().typed)));
    else
        EXPECT_EQ(stored, -1.0f);
}

// The limit of 10000 is inclusive and applies to the magnitude, so negative lengths are allowed
// down to -10000. Zero is valid here, although isPositiveStoredValue refuses it. Floats near 10000
// lie about 0.001 apart, so 10000.01 does not collapse onto the limit when narrowed.
INSTANTIATE_TEST_SUITE_P(Cases, TypedLength,
                         ::testing::Values(LengthCase {"AtTheLimit", "10000", true},
                                           LengthCase {"AtTheLimitWithComma", "10000,00", true},
                                           LengthCase {"NegativeAtTheLimit", "-10000", true},
                                           LengthCase {"Zero", "0", true},
                                           LengthCase {"JustAbove", "10000.01", false},
                                           LengthCase {"JustAboveWithComma", "10000,01", false},
                                           LengthCase {"NegativeAbove", "-10001", false},
                                           LengthCase {"Huge", "1e30", false},
                                           LengthCase {"BeyondAFloat", "1e39", false},
                                           LengthCase {"BeyondADouble", "1e999", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// C++ leaves the plain conversion of a double beyond the float range undefined, so the infinity
// has to be a deliberate result.
TEST(NarrowToFloat, BeyondAFloatGivesAnInfinityOfItsSign)
{
    EXPECT_EQ(narrowToFloat(12.5), 12.5f);
    EXPECT_EQ(narrowToFloat(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(narrowToFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(narrowToFloat(std::nan(""))));
    // The largest float is the edge of the range and must come through unchanged, not as an
    // infinity.
    EXPECT_EQ(narrowToFloat(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
}

struct PatternCase
{
    const char *name;
    double value;
    Pattern pattern;
    const char *expected;
};

void PrintTo(const PatternCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormatPattern : public ::testing::TestWithParam<PatternCase>
{ };

TEST_P(FormatPattern, PrintsAsTheDisplaysShowIt)
{
    EXPECT_EQ(formatPattern(GetParam().value, GetParam().pattern), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatPattern,
    ::testing::Values(
        PatternCase {"NoLeadingZero", 0.5, Pattern::P4_2, ".5"},
        PatternCase {"WholeKeepsPoint", 12.0, Pattern::P4_2, "12."},
        PatternCase {"RoundsHalfAwayFromZero", 2.125, Pattern::P4_2, "2.13"},
        PatternCase {"DropsTrailingZeros", 3.10, Pattern::P4_2, "3.1"},
        PatternCase {"RoundsUpIntoIntegers", 9.999, Pattern::P4_2, "10."},
        PatternCase {"NeverCutsIntegerDigits", 1234567.891, Pattern::P4_2, "1234567.89"},
        PatternCase {"Negative", -3.14159, Pattern::P4_2, "-3.14"},
        PatternCase {"NegativeFraction", -0.25, Pattern::P4_2, "-.25"},
        PatternCase {"Zero", 0.0, Pattern::P4_2, "0."},
        PatternCase {"NegativeRoundingToZero", -0.004, Pattern::P4_2, "0."},
        PatternCase {"NegativeZero", -0.0, Pattern::P4_2, "0."},
        PatternCase {"FiveTwo", 12345.678, Pattern::P5_2, "12345.68"},
        PatternCase {"ThreeDecimals", 0.0625, Pattern::P4_3, ".063"},
        PatternCase {"OneDecimal", 7.25, Pattern::P4_1, "7.3"},
        PatternCase {"ThreeOne", 45.04, Pattern::P3_1, "45."},
        PatternCase {"ThreeTwo", 202.49993, Pattern::P3_2, "202.5"},
        PatternCase {"FloatValue", static_cast<double>(33.4f), Pattern::P4_2, "33.4"},
        // No result to show: nothing, rather than "inf", "nan" or a 0 that reads as one.
        PatternCase {"Infinity", std::numeric_limits<double>::infinity(), Pattern::P5_2, ""},
        PatternCase {"NegativeInfinity", -std::numeric_limits<double>::infinity(), Pattern::P4_2,
                     ""},
        PatternCase {"NaN", std::numeric_limits<double>::quiet_NaN(), Pattern::P4_2, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The value is a float, so the text expected is that of the nearest float and not of the decimal
// written in the case.
struct StandardCase
{
    const char *name;
    float value;
    const char *expected;
};

void PrintTo(const StandardCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormatStandard : public ::testing::TestWithParam<StandardCase>
{ };

TEST_P(FormatStandard, PrintsTheStandardForm)
{
    EXPECT_EQ(formatStandard(GetParam().value), GetParam().expected);
}

// A positive number or zero starts with a blank where a negative one has its minus. Seven
// significant digits are kept, which hides float noise: 0.1f prints as " .1". Plain notation
// reaches up to 9999999 and is still used for .000001; 123456789 becomes " 1.234568E+08" and 2e-7
// becomes " 2E-07". A value that is not finite gives an empty text, without even the blank.
INSTANTIATE_TEST_SUITE_P(Cases, FormatStandard,
                         ::testing::Values(StandardCase {"Zero", 0.0f, " 0"},
                                           StandardCase {"Integer", 12.0f, " 12"},
                                           StandardCase {"Fraction", 0.5f, " .5"},
                                           StandardCase {"NegativeFraction", -0.5f, "-.5"},
                                           StandardCase {"SevenDigits", 1234.5678f, " 1234.568"},
                                           StandardCase {"FloatNoise", 0.1f, " .1"},
                                           StandardCase {"TrailingIntegerZeros", 2140.0f, " 2140"},
                                           StandardCase {"LargestPlain", 9999999.0f, " 9999999"},
                                           StandardCase {"Large", 123456789.0f, " 1.234568E+08"},
                                           StandardCase {"LargeRound", 1e20f, " 1E+20"},
                                           StandardCase {"Small", 0.000001f, " .000001"},
                                           StandardCase {"Tiny", 2e-7f, " 2E-07"},
                                           StandardCase {"NegativeTiny", -1.5e-12f, "-1.5E-12"},
                                           StandardCase {"Infinity", INFINITY, ""},
                                           StandardCase {"NegativeInfinity", -INFINITY, ""},
                                           StandardCase {"NaN", NAN, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// An int argument takes the same sign place as a float: a blank for zero and above, the minus
// below.
TEST(FormatStandardInt, SignOrBlank)
{
    EXPECT_EQ(formatStandard(0), " 0");
    EXPECT_EQ(formatStandard(90), " 90");
    EXPECT_EQ(formatStandard(-90), "-90");
}

TEST(FormatStandardRoundTrip, ExponentFormReadsBackToTheSameFloat)
{
    // These values need at most seven significant digits, so the printed text is enough to recover
    // them. That does not hold for floats in general: 123456789.0f prints as 1.234568E+08, which
    // reads back as another float. The leading blank is skipped by readNumber.
    for (float v : {1e20f, 3.25e-9f, -7.5e12f, 1.234567e30f, 3.4e38f}) {
        const float back = static_cast<float>(readNumber(formatStandard(v)));
        EXPECT_EQ(back, v) << formatStandard(v);
    }
}

// Swaps the two separators of the classic locale, so a stream that used this facet would print
// 1234.5 as "1.234,5".
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, so this is the number 3 and not the digit '3'.
    std::string do_grouping() const override { return "\3"; }
};

// The locale owns the facet made with new and deletes it when no locale uses it any more. The C
// locale is set by a separate call, because a locale built with an extra facet has no name and
// making it global need not change the C one.
TEST(NumbersLocale, IndependentOfACommaDecimalLocale)
{
    // The C++ global locale is always switchable; the C locale only where one is installed.
    const std::locale previous
        = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const char *locales[] = {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE", "es_ES"};
    const char *chosen = nullptr;
    // setlocale returns null and changes nothing for a name that is not installed, so the loop
    // stops at the first one that took effect.
    for (const char *l : locales)
        if (std::setlocale(LC_ALL, l)) {
            chosen = l;
            break;
        }
    // Without such a locale installed the point is moot; the C locale case still runs.
    EXPECT_DOUBLE_EQ(readNumber("12.5"), 12.5);
    // The checks are EXPECT and not ASSERT, since an early return would skip the restoring below
    // and leave later tests in a foreign locale.
    EXPECT_DOUBLE_EQ(readNumber("12,5"), 12.0);
    EXPECT_DOUBLE_EQ(readTypedNumber("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(readTypedNumber("-0,25"), -0.25);
    EXPECT_DOUBLE_EQ(readTypedNumber("1,5e2"), 150.0);
    // Four integer digits are needed here: a grouping separator would show only from the fourth
    // on.
    EXPECT_EQ(formatPattern(1234.5, Pattern::P4_2), "1234.5");
    EXPECT_EQ(formatStandard(0.25f), " .25");
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    if (!chosen)
        std::cout << "note: no comma-decimal C locale installed; only the C++ locale was set\n";
}

} // namespace
