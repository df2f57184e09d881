// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/PlaneFigures.h"

#include "RecordingSurface.h"
#include "assembly/WorkTableAxes.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sorvelia;
using namespace sorvelia::assembly;
using sorvelia::assembly::testing::RecordingSurface;
using sorvelia::assembly::testing::ScriptedPreview;

namespace {

// Places circles and rectangles from typed text and checks the section's numbers, the drawing
// calls and the location question together. The fixture's helpers build a DrawContext over a
// recording surface and a preview with a scripted answer, so a test sets the scale, the location
// switch and the answer before it places anything. Accepted figures must reach both the section
// and the surface, and refused or invalid ones must reach neither. The last tests check the
// graduation of the work table, which needs only a surface and a scale.
constexpr double kPi = 3.14159265358979323846;

class PlaneFigures : public ::testing::Test
{
protected:
    PlacementOutcome circle(const char *r, const char *x, const char *y, bool hole = false)
    {
        // Built again for each call, so a change of locationOn in the test takes effect at the
        // next placement.
        DrawContext draw {surface, preview, locationOn};
        return placeCircle(ws, {r, x, y, hole}, draw);
    }
    PlacementOutcome rectangle(int kind, const char *l, const char *s, const char *x, const char *y,
                               bool hole = false, bool concentric = false)
    {
        DrawContext draw {surface, preview, locationOn};
        RectangleInput in;
        // Only codes that have a kind may be passed; the tests use 6 for the upright rectangle and
        // 7 for the lying one.
        in.kind = *kindFromCode(kind);
        in.longSide = l;
        in.shortSide = s;
        in.x = x;
        in.y = y;
        in.hole = hole;
        in.concentric = concentric;
        return placeRectangle(ws, in, draw);
    }

    Workspace ws;
    RecordingSurface surface;
    ScriptedPreview preview;
    bool locationOn = false;
};

TEST_F(PlaneFigures, CircleAreaCentroidAndMoments)
{
    ws.scale = 100;
    const PlacementOutcome out = circle("2", "5", "5");
    ASSERT_EQ(out.result, PlacementResult::Placed);
    EXPECT_FLOAT_EQ(out.area, float(4 * kPi));
    EXPECT_FLOAT_EQ(ws.section.current().ownIx, float(4 * kPi));
    EXPECT_FLOAT_EQ(ws.section.current().ownIy, float(4 * kPi));
    // Steiner's theorem: the circle's own π·2⁴/4 = 4π plus A·y² = 4π·5² = 100π.
    EXPECT_FLOAT_EQ(ws.section.current().compIxx(), float(104 * kPi));
    // Zero although the centre is off both axes, so the entry does not include the A·x·y term,
    // which would be 100π.
    EXPECT_EQ(ws.section.entry(1).compIxy, 0.0f);
    EXPECT_EQ(ws.section.current().typeText, kCircleTypeText);
    EXPECT_EQ(preview.asked, 0) << "no question with the location control off";
    // Fill, outline, centre mark.
    const auto circles = surface.of("circle");
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].colour, Colour::rgb(222, 255, 111));
    EXPECT_EQ(circles[0].style, FillStyle::Solid);
    // The radius of 2 drawn at a scale of 100.
    EXPECT_DOUBLE_EQ(circles[0].c, 200.0);
    EXPECT_DOUBLE_EQ(circles[2].c, 15.0);
}

struct RectangleCase
{
    const char *name;
    int kind;
    bool concentric;
    const char *x, *y;
    // Expected centroid, then own moments. For 6 x 2 upright they are 2·6³/12 = 36 and 6·2³/12 =
    // 4, and lying exchanges them.
    float cx, cy, ownIx, ownIy;
};

void PrintTo(const RectangleCase &c, std::ostream *os)
{
    *os << c.name;
}

class Rectangles : public PlaneFigures, public ::testing::WithParamInterface<RectangleCase>
{ };

// The typed x and y are the lower left corner, so an upright 6 x 2 at (0, 0) has its centroid at
// (1, 3). With concentric set they are the centroid itself, and (5, 10) comes back unchanged.
TEST_P(Rectangles, CentroidAndOwnMomentsByOrientation)
{
    const RectangleCase &c = GetParam();
    ws.scale = 100;
    const PlacementOutcome out = rectangle(c.kind, "6", "2", c.x, c.y, false, c.concentric);
    ASSERT_EQ(out.result, PlacementResult::Placed);
    EXPECT_FLOAT_EQ(out.area, 12.0f);
    EXPECT_FLOAT_EQ(out.x, c.cx);
    EXPECT_FLOAT_EQ(out.y, c.cy);
    EXPECT_FLOAT_EQ(ws.section.current().ownIx, c.ownIx);
    EXPECT_FLOAT_EQ(ws.section.current().ownIy, c.ownIy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rectangles,
    ::testing::Values(RectangleCase {"Upright", 6, false, "0", "0", 1, 3, 36, 4},
                      RectangleCase {"Lying", 7, false, "0", "0", 3, 1, 4, 36},
                      RectangleCase {"ConcentricUpright", 6, true, "5", "10", 5, 10, 36, 4}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlaneFigures, ConcentricPreviewFramesTheDrawnRectangle)
{
    ws.scale = 100;
    locationOn = true;
    ASSERT_EQ(rectangle(6, "6", "2", "5", "10", false, true).result, PlacementResult::Placed);
    EXPECT_EQ(preview.question, kProfileLocationQuestion);
    // Lower left corner (4, 7): left 900, top 6700 - 1300, 200 x 600 twips.
    EXPECT_DOUBLE_EQ(preview.bounds.left, 900);
    EXPECT_DOUBLE_EQ(preview.bounds.top, 5400);
    EXPECT_DOUBLE_EQ(preview.bounds.width, 200);
    EXPECT_DOUBLE_EQ(preview.bounds.height, 600);
    const auto box = surface.of("fillBox").at(0);
    // The box is drawn from its lower left corner to its upper right one. Vertical positions grow
    // downwards, so the bottom, 6700 - 700 = 6000, is the larger number and the top is 600 less.
    EXPECT_DOUBLE_EQ(box.a, 900);
    EXPECT_DOUBLE_EQ(box.b, 6000);
    EXPECT_DOUBLE_EQ(box.c, 1100);
    EXPECT_DOUBLE_EQ(box.d, 5400);
}

TEST_F(PlaneFigures, RefusalsLeaveTheSectionAsItWas)
{
    ws.scale = 100;
    locationOn = true;
    // The preview now answers no, which must stop the placement before anything is stored or
    // drawn.
    preview.answer = false;
    EXPECT_EQ(circle("2", "5", "5").result, PlacementResult::Refused);
    EXPECT_EQ(preview.question, kCircleLocationQuestion);
    EXPECT_EQ(rectangle(6, "6", "2", "0", "0").result, PlacementResult::Refused);
    EXPECT_EQ(ws.section.componentCount, 0);
    EXPECT_EQ(ws.section.totals().area, 0.0f);
    EXPECT_TRUE(surface.calls.empty());

    // A hole as the first rectangle: the message comes after the preview.
    preview.answer = true;
    const PlacementOutcome hole = rectangle(6, "6", "2", "0", "0", true);
    EXPECT_EQ(hole.result, PlacementResult::Message);
    EXPECT_EQ(hole.message, kHoleFirstMessage);
    // One question for the circle, one for the first rectangle and one for the hole.
    EXPECT_EQ(preview.asked, 3);
    EXPECT_EQ(ws.section.componentCount, 0);
}

TEST_F(PlaneFigures, HolesSubtractAndAreHatchedAfterTheFirstComponent)
{
    ws.scale = 10;
    ASSERT_EQ(rectangle(7, "20", "10", "0", "0").result, PlacementResult::Placed);
    ASSERT_EQ(rectangle(7, "10", "5", "5", "2", true).result, PlacementResult::Placed);
    // 20·10 = 200 less the hole's 10·5 = 50.
    EXPECT_FLOAT_EQ(ws.section.totals().area, 150.0f);
    // The entry keeps the hole's area positive; the subtraction is made in the totals.
    EXPECT_FLOAT_EQ(ws.section.entry(2).compArea, 50.0f);
    const auto boxes = surface.of("fillBox");
    EXPECT_EQ(boxes.back().colour, Colour::fromPalette(15));
    EXPECT_EQ(surface.of("outlineBox").back().style, FillStyle::UpwardDiagonal);

    // A circle hole as the first component is drawn solid and subtracted.
    Workspace other;
    other.scale = 10;
    DrawContext draw {surface, preview, false};
    // The surface is shared with the rectangles above, so their calls are cleared before the
    // circles are counted.
    surface.calls.clear();
    ASSERT_EQ(placeCircle(other, {"2", "5", "5", true}, draw).result, PlacementResult::Placed);
    // Unlike a rectangle, a circular hole is accepted as the first component, which leaves a total
    // of -4π.
    EXPECT_LT(other.section.totals().area, 0.0f);
    EXPECT_EQ(surface.of("circle").size(), 3u) << "no hatching for the first component";
}

// A typed size or coordinate beyond the limit is invalid input, like a 0: nothing happens.
struct LimitCase
{
    const char *name;
    bool isCircle;
    // a is the radius or the long side and b the short side. A circle ignores b, so its cases
    // leave it empty.
    const char *a, *b, *x, *y;
    bool placed;
};

void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.name;
}

class FigureLimits : public PlaneFigures, public ::testing::WithParamInterface<LimitCase>
{ };

TEST_P(FigureLimits, AboveTheLengthLimitIsInvalidInput)
{
    const LimitCase &c = GetParam();
    ws.scale = 0.5f;
    const PlacementOutcome out
        = c.isCircle ? circle(c.a, c.x, c.y) : rectangle(6, c.a, c.b, c.x, c.y);
    EXPECT_EQ(out.result, c.placed ? PlacementResult::Placed : PlacementResult::InvalidInput);
    EXPECT_EQ(ws.section.componentCount, c.placed ? 1 : 0);
    EXPECT_EQ(surface.calls.empty(), !c.placed);
}

// The limit of 10000 is itself allowed, for sizes and for coordinates. The cases also mix decimal
// points, a decimal comma and exponents, so a number above the limit has to be recognised however
// it is typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FigureLimits,
    ::testing::Values(LimitCase {"CircleRadiusAtTheLimit", true, "10000", "", "5", "5", true},
                      LimitCase {"CircleRadiusAbove", true, "10000.01", "", "5", "5", false},
                      LimitCase {"CircleXAtTheLimit", true, "1", "", "10000", "5", true},
                      LimitCase {"CircleXAbove", true, "1", "", "10001", "5", false},
                      LimitCase {"CircleYAbove", true, "1", "", "5", "1e30", false},
                      LimitCase {"RectangleAtTheLimit", false, "10000", "10000", "10000", "10000",
                                 true},
                      LimitCase {"RectangleLongSideAbove", false, "10000,01", "1", "0", "0", false},
                      LimitCase {"RectangleShortSideAbove", false, "2e4", "1e4", "0", "0", false},
                      LimitCase {"RectangleXAbove", false, "2", "1", "10000.01", "0", false},
                      LimitCase {"RectangleYAbove", false, "2", "1", "0", "1e30", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkTableAxes, GraduationStepFromTheLargerSize)
{
    // The larger size may be either argument. The pairs fall in five bands, with larger sizes of
    // 25, 35, 50, 70 and 95 giving steps 1 to 5.
    EXPECT_EQ(graduationStep(20, 25), 1);
    EXPECT_EQ(graduationStep(35, 25), 2);
    EXPECT_EQ(graduationStep(10, 50), 3);
    EXPECT_EQ(graduationStep(70, 10), 4);
    EXPECT_EQ(graduationStep(10, 95), 5);
}

TEST(WorkTableAxes, TicksStopAtTheEdgesOfTheTable)
{
    // 25 cm wide, 20 high: X ticks k = 0 ... 25 numbered 1 ... 25, Y ticks 0 ... 20 numbered.
    const float scale = 0.95f * 7800.0f / 25.0f;
    RecordingSurface s;
    drawGraduation(s, scale, 1, true);
    const auto texts = s.of("text");
    // The X numbers come first: 25 of them, since the tick at 0 carries none, followed by 21 for
    // Y, which does number its 0. That is why index 24 is the last X number and index 25 the first
    // of Y.
    ASSERT_EQ(texts.size(), 25u + 21u);
    EXPECT_EQ(texts.front().text, "1");
    EXPECT_EQ(texts[24].text, "25");
    EXPECT_EQ(texts[25].text, "0");
    EXPECT_EQ(texts.back().text, "20");
    // The scale is 0.95·7800/25 = 296.4, so the tick for k = 25 stands at 500 + 7410 = 7910, on
    // the table's edge.
    EXPECT_NEAR(s.of("line")[25].a, 500 + 25 * scale, 1e-3);

    RecordingSurface none;
    drawGraduation(none, 0.0f, 1, true);
    drawGraduation(none, 1e-20f, 1, true);
    EXPECT_TRUE(none.calls.empty()) << "no scale, no graduation, and no endless loop";
}

} // namespace
