// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Measuring.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

using namespace sorvelia::assembly;

namespace {

// The first point is fixed at the origin by the test, so p2 and p3 are also the directions of the
// two segments. The name becomes part of the test name and must be unique and free of spaces.
struct AngleCase
{
    const char *name;
    MeasurePoint p2, p3;
    double degrees;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on
// failure; otherwise it would dump the bytes of the structure, pointers included.
void PrintTo(const AngleCase &c, std::ostream *os)
{
    *os << c.name;
}

class AngleAtFirstPoint : public ::testing::TestWithParam<AngleCase>
{ };

TEST_P(AngleAtFirstPoint, IsTheUnsignedAngleBetweenTheTwoSegments)
{
    const AngleCase &c = GetParam();
    EXPECT_NEAR(angleAtFirstPoint({0, 0}, c.p2, c.p3), c.degrees, 1e-9);
}

// The degenerate cases fix the answer where a segment has no length or no finite end: 0, not a
// NaN. The case below the axis shows that the turning sense is dropped: (10, -10) gives 45, the
// same as (10, 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleAtFirstPoint,
    ::testing::Values(AngleCase {"FortyFive", {10, 0}, {10, 10}, 45.0},
                      AngleCase {"HundredThirtyFive", {10, 0}, {-10, 10}, 135.0},
                      AngleCase {"BelowIsAlsoFortyFive", {10, 0}, {10, -10}, 45.0},
                      AngleCase {"RightAngle", {10, 0}, {0, 7}, 90.0},
                      AngleCase {"SecondOnFirst", {0, 0}, {3, 4}, 0.0},
                      AngleCase {"ThirdOnFirst", {3, 4}, {0, 0}, 0.0},
                      AngleCase {"AllOnOnePoint", {0, 0}, {0, 0}, 0.0},
                      AngleCase {"CollinearSameSide", {10, 0}, {4, 0}, 0.0},
                      AngleCase {"CollinearOpposite", {10, 0}, {-4, 0}, 180.0},
                      AngleCase {"Infinite", {INFINITY, 0}, {1, 1}, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

// The textbook route through Heron's area and the arctangent of sine over cosine, where it is
// defined: the robust angle must agree with it.
double heronAngle(MeasurePoint p1, MeasurePoint p2, MeasurePoint p3)
{
    // a and b are the sides that meet at p1; c lies opposite the angle being measured.
    const double a = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const double b = std::hypot(p3.x - p1.x, p3.y - p1.y);
    const double c = std::hypot(p2.x - p3.x, p2.y - p3.y);
    const double s = (a + b + c) / 2;
    const double area = std::sqrt(s * (s - a) * (s - b) * (s - c));
    // The numerator is the sine, as the area is a·b·sin / 2. The denominator is the cosine rule
    // with its sign reversed, so an acute angle comes out negative and an obtuse one positive.
    const double phi = std::atan((2 * area / (a * b)) / ((c * c - a * a - b * b) / (2 * a * b)));
    const double d = phi * 180.0 / 3.14159265358979323846;
    // Undoes the reversed sign. At 45° the arctangent gives -45 and the result is 45; at 135° it
    // gives 45 and the result is 180 - 45 = 135.
    return d > 0 ? 180 - d : -d;
}

TEST(AngleAtFirstPoint, AgreesWithHeronsFormulaWhereThatIsDefined)
{
    // The fixed seed repeats the same points on each run with a given standard library, so a
    // failing index i can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    for (int i = 0; i < 500; ++i) {
        const MeasurePoint p1 {coordinate(random), coordinate(random)};
        const MeasurePoint p2 {coordinate(random), coordinate(random)};
        const MeasurePoint p3 {coordinate(random), coordinate(random)};
        const double robust = angleAtFirstPoint(p1, p2, p3);
        // At 90° the cosine in the divisor is near zero. Near 0° and 180° the triangle is almost
        // flat, and rounding can make the product under Heron's root inaccurate or even negative.
        if (std::fabs(robust - 90.0) < 1.0 || robust < 1.0 || robust > 179.0)
            continue; // near the points where the textbook route breaks down
        EXPECT_NEAR(robust, heronAngle(p1, p2, p3), 1e-6) << i;
    }
}

TEST(Measure, ShowsTheLengthAndTheAngleOnlyInAngleMode)
{
    // The third point is passed but has no effect outside angle mode: the angle stays empty.
    const MeasureResult length = measure({0, 0}, {10, 0}, {10, 10}, false);
    EXPECT_EQ(length.length, "10.");
    EXPECT_FALSE(length.angle);
    // From (1, 1) the segments are (3, 4) and (0, 8). The length is 5, and the cosine is 32 /
    // (5·8) = 0.8, which is 36.87° and shows as 36.9.
    const MeasureResult both = measure({1, 1}, {4, 5}, {1, 9}, true);
    EXPECT_EQ(both.length, "5.");
    ASSERT_TRUE(both.angle);
    EXPECT_EQ(*both.angle, "36.9");
}

struct MeasurePointCase
{
    const char *name;
    // The coordinates as typed text, since reading them is what the cases test.
    const char *x, *y;
    bool valid;
};

void PrintTo(const MeasurePointCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadMeasurePoint : public ::testing::TestWithParam<MeasurePointCase>
{ };

TEST_P(ReadMeasurePoint, CoordinatesAboveTheLengthLimitAreInvalid)
{
    const MeasurePointCase &c = GetParam();
    EXPECT_EQ(readMeasurePoint(c.x, c.y).has_value(), c.valid);
}

// The limit of 10000 itself is accepted and applies to the size without the sign. Blank text
// counts as 0, while a number too large for a double must be refused and not be taken for 0.
INSTANTIATE_TEST_SUITE_P(Cases, ReadMeasurePoint,
                         ::testing::Values(MeasurePointCase {"EmptyIsZero", "", "", true},
                                           MeasurePointCase {"AtTheLimit", "10000", "-10000", true},
                                           MeasurePointCase {"JustAbove", "10000.01", "0", false},
                                           MeasurePointCase {"NegativeAbove", "0", "-10001", false},
                                           MeasurePointCase {"Huge", "1e30", "0", false},
                                           MeasurePointCase {"BeyondADouble", "0", "1e999", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadMeasurePoint, ReadsTheTypedNumbers)
{
    const std::optional<MeasurePoint> p = readMeasurePoint("-2,5", "7");
    ASSERT_TRUE(p);
    // Exact comparison works because -2.5 and 7 have exact binary forms. The comma is read as a
    // decimal point.
    EXPECT_EQ(p->x, -2.5);
    EXPECT_EQ(p->y, 7.0);
}

TEST(CrosshairColour, SixteenStepsComeBackToBlack)
{
    // The colours form a ring of 16. The step from 14 to 15 below shows that the last colour is
    // reached before the ring closes.
    int colour = 0;
    for (int i = 0; i < 16; ++i)
        colour = nextCrosshairColour(colour);
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(nextCrosshairColour(14), 15);
}

TEST(WorkTableKeys, LettersInEitherCaseAndNothingElse)
{
    const std::pair<char32_t, WorkTableKey> letters[] = {
        {U'G', WorkTableKey::CrosshairSwitch}, {U'B', WorkTableKey::AxesSwitch},
        {U'C', WorkTableKey::CentroidSwitch},  {U'M', WorkTableKey::Ruler},
        {U'R', WorkTableKey::AxesAtPointer},   {U'I', WorkTableKey::FirstPoint},
        {U'F', WorkTableKey::SecondPoint},     {U'A', WorkTableKey::ThirdPoint},
    };
    for (const auto &[upper, key] : letters) {
        EXPECT_EQ(workTableKey(upper), key);
        // In ASCII and Unicode a small basic Latin letter lies 32 above its capital, so U'G' + 32
        // is U'g'.
        EXPECT_EQ(workTableKey(upper + 32), key);
    }
    EXPECT_EQ(workTableKey(U'-'), WorkTableKey::CrosshairColour);
    EXPECT_EQ(workTableKey(U' '), WorkTableKey::HandCoordinates);
    // An accented letter, control characters and an unused letter fall through to Other and do not
    // trigger a neighbouring command.
    for (char32_t other : {U'x', U'+', U'\r', U'\0', U'ñ'})
        EXPECT_EQ(workTableKey(other), WorkTableKey::Other);
}

TEST(Cursor, CentimetresNeedAScale)
{
    // The origin lies at (500, 6700) and screen y grows downwards: 800 - 500 = 300 to the right
    // and 6700 - 6100 = 600 up. At 30 twips per centimetre that is 10 and 20.
    const CursorReading reading = readCursor(800, 6100, 30.0f);
    EXPECT_EQ(reading.relX, 300);
    EXPECT_EQ(reading.relY, 600);
    ASSERT_TRUE(reading.unitX && reading.unitY);
    EXPECT_DOUBLE_EQ(*reading.unitX, 10.0);
    EXPECT_DOUBLE_EQ(*reading.unitY, 20.0);
    // A scale of 0 would mean dividing by zero, so no centimetre value is given.
    EXPECT_FALSE(readCursor(800, 6100, 0.0f).unitX);
    // -2.25 is exact in binary, so this pins the rule for halves: they round away from zero, where
    // rounding to even would show -2.2.
    EXPECT_EQ(cursorUnitText(-2.25), "-2.3");
}

TEST(KeyPoints, RoundToOneDecimalAndNeedAScale)
{
    // The reverse of the cursor reading: offsets from the origin become table positions, 500 + 100
    // = 600 and 6700 + 45 = 6745. In centimetres 100 / 30 = 3.33 is stored already rounded, as
    // 3.3.
    const KeyPoint point = keyPoint(100, -45, 30.0f);
    EXPECT_EQ(point.x, 600);
    EXPECT_EQ(point.y, 6745);
    ASSERT_TRUE(point.u && point.v);
    EXPECT_DOUBLE_EQ(*point.u, 3.3);
    EXPECT_DOUBLE_EQ(*point.v, -1.5);
    EXPECT_EQ(pointBoxText(*point.u), " 3.3");
    EXPECT_EQ(pointBoxText(*point.v), "-1.5");
    EXPECT_FALSE(keyPoint(100, 100, 0.0f).u);
}

TEST(Ruler, DistanceInCentimetres)
{
    // The points lie 300 and 400 twips apart, so the distance is 500 twips, or 50 cm at 10 twips
    // per centimetre.
    EXPECT_EQ(rulerDistanceText(800, 1000, 500, 600, 10.0f), "50.");
    EXPECT_FALSE(rulerDistanceText(800, 1000, 500, 600, 0.0f));
}

TEST(CoordinateNote, ShowsBothCoordinatesInBrackets)
{
    // A fraction below one is written without its leading zero, so -0.5 shows as -.5.
    EXPECT_EQ(coordinateLabelText(12.34, -0.5), " ( 12.3 , -.5 ) ");
}

} // namespace
