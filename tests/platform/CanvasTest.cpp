// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include "QtPrinters.h"
#include "platform/Palette.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

// Checks a canvas addressed in twips by drawing on it and reading colours back. The primitives are
// tested from a table whose entries pair a drawing function with positions and the colours
// expected there, each run on a fresh canvas. Separate tests then cover size, text, overlay items,
// saving and copying, and a last parameterised one compares a window repainted piecemeal with a
// full render. The colour constants stand before the table because its probes copy them during
// static initialisation, which follows the order of definition within a file.
const QColor white = Palette::colour(15);
const QColor black = Palette::colour(0);
const QColor red = Palette::colour(12);
const QColor green = QColor(166, 236, 157);
const QColor grey = Palette::colour(7);

// A 3000 x 3000 twip picture: 200 x 200 pixels.
struct CanvasFixture : ::testing::Test
{
    // This gives 15 twips to a pixel, so a probe at (1200, 1200) reads pixel (80, 80) and the last
    // pixel starts at 2985.
    CanvasFixture() { placeTwips(&canvas, 0, 0, 3000, 3000); }

    Canvas canvas;
};

struct Probe
{
    QPoint twips;
    QColor expected;
};

struct DrawCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char *name;
    std::function<void(Canvas &)> draw;
    std::vector<Probe> probes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DrawCase; without it a failure would show the struct as raw bytes.
void PrintTo(const DrawCase &c, std::ostream *out)
{
    *out << c.name;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CanvasDrawing : public CanvasFixture, public ::testing::WithParamInterface<DrawCase>
{ };

TEST_P(CanvasDrawing, PaintsTheExpectedColours)
{
    GetParam().draw(canvas);
    // A wrong probe does not end the loop, so one run reports every position that differs.
    for (const Probe &probe : GetParam().probes) {
        EXPECT_EQ(canvas.colourAt(probe.twips), probe.expected)
            << "at (" << probe.twips.x() << ", " << probe.twips.y() << ")";
    }
}

void solidFill(Canvas &canvas, const QColor &colour)
{
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColour(colour);
}

// Box corners (600, 600) and (1800, 1800): pixels 40 to 120, both included.
const std::vector<DrawCase> drawCases = {
    {"FilledBoxIgnoresTheFillStyle",
     [](Canvas &c) {
         // The style is set to transparent on purpose: the box must come out filled all the same.
         // The probes at 1815 and 585 read pixels 121 and 39, one beyond each edge.
         c.setFillStyle(FillStyle::Transparent);
         c.fillBox({600, 600}, {1800, 1800}, green);
     },
     {{{1200, 1200}, green},
      {{600, 600}, green},
      {{1800, 1800}, green},
      {{1815, 1200}, white},
      {{585, 1200}, white}}},
    {"FilledBoxFromAnyPairOfCorners",
     [](Canvas &c) {
         // The corners given are top right and bottom left, so the box has to be normalised before
         // it is filled.
         c.fillBox({1800, 600}, {600, 1800}, green);
     },
     {{{1200, 1200}, green}, {{1800, 600}, green}, {{600, 1800}, green}}},
    {"TransparentOutlineKeepsTheInside",
     [](Canvas &c) {
         c.fillBox({600, 600}, {1800, 1800}, green);
         c.setFillStyle(FillStyle::Transparent);
         // The green laid down first shows whether the outline touches the inside: pixel 40 turns
         // black, while pixel 41, at 615 twips, stays green.
         c.outlineBox({600, 600}, {1800, 1800}, black);
     },
     {{{600, 1200}, black},
      {{1800, 1200}, black},
      {{1200, 600}, black},
      {{1200, 1800}, black},
      {{615, 1200}, green},
      {{1200, 1200}, green}}},
    {"SolidOutlineFillsTheInside",
     [](Canvas &c) {
         // The fill must reach right up to the one-pixel outline, hence the probes at 615 and
         // 1785, which are pixels 41 and 119.
         solidFill(c, grey);
         c.outlineBox({600, 600}, {1800, 1800}, black);
     },
     {{{600, 600}, black},
      {{615, 615}, grey},
      {{1200, 1200}, grey},
      {{1785, 1785}, grey},
      {{1830, 1200}, white}}},
    {"PatchInsetByOnePixelHidesNoOutline",
     [](Canvas &c) {
         c.fillBox({600, 600}, {1800, 1800}, grey);
         c.outlineBox({600, 600}, {1800, 1800}, black);
         // The patch covers pixels 41 to 119 and so stops just short of the outline on pixels 40
         // and 120. A box one pixel too large on either side would erase it.
         c.fillBox({615, 615}, {1785, 1785}, grey);
     },
     {{{600, 1200}, black}, {{1800, 1200}, black}, {{615, 1200}, grey}, {{1785, 1200}, grey}}},
    {"HorizontalLinesEveryEightPixels",
     [](Canvas &c) {
         // Rows 64 and 72 (960 and 1080 twips) carry lines, while rows 68 and 73 lie between them
         // and keep the background, as a hatch does not paint its gaps.
         c.setFillStyle(FillStyle::HorizontalLines);
         c.setFillColour(red);
         c.outlineBox({600, 600}, {1800, 1800}, black);
     },
     // Lines on the rows whose top is a multiple of 120 twips.
     {{{1200, 960}, red},
      {{1200, 1080}, red},
      {{1200, 1020}, white},
      {{900, 1080}, red},
      {{1200, 1095}, white}}},
    {"UpwardDiagonalRisesToTheRight",
     [](Canvas &c) {
         c.setFillStyle(FillStyle::UpwardDiagonal);
         c.setFillColour(red);
         c.outlineBox({600, 600}, {1800, 1800}, black);
     },
     // Pixels (80, 80), (81, 79) and (88, 80) lie on lines x + y = 8k; (81, 81) and (84, 80)
     // do not.
     {{{1200, 1200}, red},
      {{1215, 1185}, red},
      {{1320, 1200}, red},
      {{1215, 1215}, white},
      {{1260, 1200}, white}}},
    {"SolidCircleWithItsOutline",
     [](Canvas &c) {
         solidFill(c, green);
         // The radius is 40 pixels around (100, 100), so the outline crosses row 60 at the top and
         // column 140 at the right. The probe at (1000, 1000) is about 707 twips from the centre:
         // inside the bounding square but outside the circle.
         c.circle({1500, 1500}, 600, black);
     },
     {{{1500, 1500}, green},
      {{1500, 1200}, green},
      {{1500, 900}, black},
      {{2100, 1500}, black},
      {{1500, 2175}, white},
      {{1000, 1000}, white}}},
    {"TransparentCircleKeepsTheInside",
     [](Canvas &c) {
         c.fillBox({900, 900}, {2100, 2100}, grey);
         c.setFillStyle(FillStyle::Transparent);
         c.circle({1500, 1500}, 600, black);
     },
     {{{1500, 1500}, grey}, {{1500, 900}, black}, {{1000, 1000}, grey}}},
    {"HatchedCircleStaysInsideItsOutline",
     [](Canvas &c) {
         c.setFillStyle(FillStyle::HorizontalLines);
         c.setFillColour(red);
         // Row 96 carries a line and row 100 does not. The probes at 960 and 2040 are on rows 64
         // and 136, both multiples of 8, so they would turn red if the hatch filled the bounding
         // square.
         c.circle({1500, 1500}, 600, black);
     },
     {{{1500, 1440}, red}, {{1500, 1500}, white}, {{960, 960}, white}, {{2040, 2040}, white}}},
    {"LineIncludesBothEnds",
     [](Canvas &c) {
         c.line({300, 450}, {2400, 450}, red);
     },
     {{{300, 450}, red},
      {{1200, 450}, red},
      {{2400, 450}, red},
      {{2415, 450}, white},
      {{1200, 465}, white}}},
    {"DrawWidthWidensLines",
     [](Canvas &c) {
         // A width of 3 spreads evenly about row 30: rows 29 to 31 are red and row 33 is clear.
         c.setDrawWidth(3);
         c.line({300, 450}, {2400, 450}, red);
     },
     {{{1200, 435}, red}, {{1200, 450}, red}, {{1200, 465}, red}, {{1200, 495}, white}}},
    {"PrimitivesWithoutColourUseTheForeColour",
     [](Canvas &c) {
         // The fore colour has to be set before the calls, which here leave out their colour
         // argument.
         c.setForeColour(red);
         c.line({300, 450}, {2400, 450});
         c.fillBox({600, 600}, {900, 900});
         c.point({1500, 1500});
     },
     {{{1200, 450}, red}, {{750, 750}, red}, {{1500, 1500}, red}}},
    // A section at an absurd scale or place: what falls on the picture is drawn as it would be,
    // and nothing appears where the far parts were cut off.
    {"BoxReachingFarBeyondThePictureKeepsItsVisiblePart",
     [](Canvas &c) {
         c.fillBox({600, 600}, {1e30, 1800}, green);
         // The left edge lies far outside, so (0, 2250) must stay white: a box merely clamped to
         // the picture would draw a false edge in column 0. The right edge at 1200 is real and
         // must show.
         c.outlineBox({-1e30, 2100}, {1200, 2400}, black);
     },
     {{{1200, 1200}, green},
      {{2985, 1200}, green},
      {{300, 1200}, white},
      {{0, 1200}, white},
      {{1200, 2100}, black},
      {{0, 2250}, white},
      {{1200, 2250}, black}}},
    {"LineTowardsAFarPointKeepsItsDirection",
     [](Canvas &c) {
         c.line({300, 450}, {1e30, 450}, red);
         // Both coordinates of the far end are equal, so the visible part must stay on the
         // diagonal. Cutting x and y to different limits would tilt it away from (1500, 1500).
         c.line({0, 0}, {1e30, 1e30}, red);
     },
     {{{1200, 450}, red},
      {{2985, 450}, red},
      {{1200, 465}, white},
      {{1500, 1500}, red},
      {{1500, 1530}, white}}},
    {"HugeCircleCoversThePicture",
     [](Canvas &c) {
         solidFill(c, green);
         // The outline is millions of pixels away, so all that can be seen is the fill, right into
         // the corners.
         c.circle({1500, 1500}, 2e8, black);
     },
     {{{1500, 1500}, green}, {{0, 0}, green}, {{2985, 2985}, green}}},
    {"CircleFarAwayLeavesThePictureAlone",
     [](Canvas &c) {
         solidFill(c, green);
         c.circle({1e30, 1500}, 600, black);
         c.point({1e30, -1e30}, black);
     },
     {{{1500, 1500}, white}, {{2985, 1500}, white}, {{2985, 0}, white}}},
    {"ClearPaintsTheBackground",
     [](Canvas &c) {
         c.fillBox({0, 0}, {3000, 3000}, green);
         c.clear();
     },
     {{{0, 0}, white}, {{1500, 1500}, white}}},
    {"NewBackgroundStartsAnEmptyPicture",
     [](Canvas &c) {
         c.fillBox({0, 0}, {1500, 1500}, green);
         // The value is in blue, green, red order: 0x80 is blue and the two 0xFF bytes are green
         // and red, giving (255, 255, 128). The probe at 750 lies in the box painted before, which
         // must be gone.
         c.setBackgroundColour(Palette::fromBgr(0x0080FFFF));
     },
     {{{750, 750}, QColor(255, 255, 128)}, {{2250, 2250}, QColor(255, 255, 128)}}},
};

INSTANTIATE_TEST_SUITE_P(Primitives, CanvasDrawing, ::testing::ValuesIn(drawCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CanvasFixture, PictureTakesTheBoxSizeInPixels)
{
    // 8800 / 15 is 586.67, which must round up to 587 pixels; 7200 / 15 is exactly 480. The stored
    // image is larger by the device pixel ratio, and a position past the edge gives an invalid
    // colour.
    placeTwips(&canvas, 200, 180, 8800, 7200);
    const QImage picture = canvas.image();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(587, 480));
    EXPECT_EQ(picture.size(), (QSizeF(587, 480) * canvas.devicePixelRatioF()).toSize());
    EXPECT_EQ(canvas.colourAt({8790, 7190}), white);
    EXPECT_FALSE(canvas.colourAt({8900, 100}).isValid());
}

TEST_F(CanvasFixture, DrawingSurvivesAResize)
{
    canvas.fillBox({150, 150}, {600, 600}, green);
    // The canvas grows from 200 to 300 pixels a side. The old drawing must be kept, and the added
    // area, where 4000 twips falls, must have the background colour.
    placeTwips(&canvas, 0, 0, 4500, 4500);
    EXPECT_EQ(canvas.colourAt({300, 300}), green);
    EXPECT_EQ(canvas.colourAt({4000, 4000}), white);
}

TEST_F(CanvasFixture, PointSetsTheTextPositionAndTextIsPrintedThere)
{
    canvas.setForeColour(red);
    // The point is drawn in the background colour, so that the red pixels counted below can come
    // only from the text.
    canvas.point({600, 900}, white);
    EXPECT_EQ(canvas.textPosition(), QPointF(600, 900));
    canvas.printText(QStringLiteral("(0,0) -X-"));

    // Some of the glyphs' pixels lie below and to the right of the position, none above it.
    const QImage picture = canvas.image();
    int inside = 0, above = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only pure red counts, so pixels blended with the background are passed over.
            if (picture.pixelColor(x, y) != red)
                continue;
            // The position (600, 900) is pixel (40, 60). Red to the left of it is counted in the
            // second total as well, not just red above it.
            const bool below = y >= 60 && x >= 40;
            (below ? inside : above)++;
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(above, 0);
    // The position moves to the start of the next line.
    EXPECT_EQ(canvas.textPosition().x(), 0);
    EXPECT_GT(canvas.textPosition().y(), 900);
}

TEST_F(CanvasFixture, TextPrintedAgainInTheBackgroundColourLeavesNoTrace)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    canvas.setFont(font);
    canvas.setForeColour(black);
    canvas.setTextPosition({300, 300});
    canvas.printText(QStringLiteral("10  20  30"));
    // A new canvas of the same size serves as the reference for an untouched picture.
    const QImage blank = [] {
        Canvas empty;
        placeTwips(&empty, 0, 0, 3000, 3000);
        return empty.image();
    }();
    // Proves that the first print left a mark; otherwise the comparison at the end would also pass
    // if no text were drawn at all.
    EXPECT_NE(canvas.image(), blank);

    canvas.setForeColour(white);
    // Printing moved the position to the next line, so it must be set again for the white text to
    // cover the black. Smoothed glyph edges would leave grey pixels behind and fail the exact
    // comparison.
    canvas.setTextPosition({300, 300});
    canvas.printText(QStringLiteral("10  20  30"));
    EXPECT_EQ(canvas.image(), blank);
}

TEST_F(CanvasFixture, OverlayItemsArePaintedAboveThePictureAndAreNotPartOfIt)
{
    canvas.fillBox({0, 0}, {3000, 3000}, grey);
    OverlayLine *line = canvas.addLine(QStringLiteral("Line3"));
    line->setColour(red);
    line->setPoints({1500, 0}, {1500, 3000});
    OverlayShape *shape = canvas.addShape(QStringLiteral("Shape6"));
    shape->setGeometry({300, 300, 600, 600});
    shape->setColour(Palette::colour(9));
    shape->setFillColour(green);
    OverlayLabel *label = canvas.addLabel(QStringLiteral("Label25"));
    label->setText(QStringLiteral("G(12.5,7.33)"));
    label->moveTo(300, 2100);
    // Text and background are both white, so the probe one pixel inside the label's corner gives
    // the same colour whether or not it meets a glyph.
    label->setColour(white);
    label->setBackgroundColour(white);

    // The name passed on creation must be the object name, and the item must sit below the canvas
    // in the object tree, for this lookup to work.
    EXPECT_EQ(canvas.findChild<OverlayLine *>(QStringLiteral("Line3")), line);
    EXPECT_EQ(canvas.findChild<OverlayShape *>(QStringLiteral("Shape6")), shape);

    // Renders the widget with its overlay items, unlike colourAt, which reads the picture alone.
    // Positions are scaled by the device pixel ratio because the grabbed image is in physical
    // pixels.
    const auto onScreen = [this](QPoint twips) {
        const QImage shown = canvas.grab().toImage();
        return shown.pixelColor(pixelsFromTwips(QPointF(twips)) * shown.devicePixelRatio());
    };
    EXPECT_EQ(onScreen({1500, 1500}), red);
    EXPECT_EQ(onScreen({600, 600}), green);
    EXPECT_EQ(onScreen({300 + 15, 2100 + 15}), white);
    for (const QPoint at : {QPoint(1500, 1500), QPoint(600, 600), QPoint(315, 2115)})
        EXPECT_EQ(canvas.colourAt(at), grey);

    // Hiding or moving an item must bring back the grey beneath it. The shape, 600 twips a side,
    // now covers 1800 to 2400.
    line->hide();
    shape->moveTo(1800, 1800);
    EXPECT_EQ(onScreen({1500, 1500}), grey);
    EXPECT_EQ(onScreen({600, 600}), grey);
    EXPECT_EQ(onScreen({2100, 2100}), green);
}

// What the window shows after many small repaints (a crosshair and a ruler moving over a drawing)
// is what a whole repaint of the same state shows, pixel for pixel: the damaged strips are
// copied and their items painted exactly as the rest. The picture is taller than the rows copied
// at a time, and the lines cross strips they do not move in.
class StripRepaint : public ::testing::TestWithParam<double>
{
protected:
    // The zoom outlives the canvas, so it is put back here, which also happens when an assertion
    // ends the test early; the other tests count on 15 twips to a pixel.
    ~StripRepaint() override { applyZoom(1.0); }
};

TEST_P(StripRepaint, ShowsWhatAWholeRepaintShows)
{
    applyZoom(GetParam());
    Canvas canvas;
    placeTwips(&canvas, 0, 0, 6000, 7500);
    canvas.fillBox({600, 600}, {4200, 5400}, grey);
    canvas.line({0, 7400}, {5900, 100}, Palette::colour(9));
    canvas.point({900, 900}, black);
    canvas.printText(QStringLiteral("G(12.5,7.33)"));
    OverlayLine *vertical = canvas.addLine(QStringLiteral("Line3"));
    OverlayLine *horizontal = canvas.addLine(QStringLiteral("Line4"));
    OverlayLine *axis = canvas.addLine(QStringLiteral("Line1"));
    OverlayLine *ruler = canvas.addLine(QStringLiteral("Line9"));
    axis->setStyle(Qt::DotLine);
    axis->setPoints({0, 3000}, {6000, 3000});
    axis->setColour(red);
    ruler->setColour(Palette::colour(4));
    canvas.show();
    // Lets the first full paint happen before the moves begin.
    QCoreApplication::processEvents();
    for (int i = 0; i < 60; ++i) {
        // The x position moves by 97 twips at every step, from 150 to 5873, but y changes only at
        // every tenth, from 200 to 5700. The vertical line therefore often moves alone, across a
        // horizontal one at rest.
        const QPoint at(150 + i * 97, 200 + (i / 10) * 1100);
        vertical->setPoints({at.x(), 0}, {at.x(), 7500});
        horizontal->setPoints({0, at.y()}, {6000, at.y()});
        ruler->setPoints({300, 7200}, at);
        // Handling events at every step makes each move a repaint of its own; Qt would otherwise
        // merge the pending updates into one.
        QCoreApplication::processEvents();
    }
    // Reads what the small repaints left on the screen, whereas grab() paints the widget afresh.
    const QImage shown = canvas.screen()->grabWindow(canvas.winId()).toImage();
    const QImage whole = canvas.grab().toImage();
    ASSERT_EQ(shown.size(), whole.size());
    // Images of different formats never compare equal, so both are brought to the same one.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              whole.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Zooms, StripRepaint, ::testing::Values(1.0, 2.0, 1.75),
                         [](const ::testing::TestParamInfo<double> &info) {
                             // Test names cannot hold a decimal point, so 1.75 becomes Zoom175.
                             return "Zoom" + std::to_string(int(info.param * 100));
                         });

TEST_F(CanvasFixture, SavesThePictureAsABitmap)
{
    QTemporaryDir folder;
    canvas.fillBox({600, 600}, {1800, 1800}, green);
    const QString path = folder.filePath(QStringLiteral("figura.bmp"));
    ASSERT_TRUE(canvas.saveBmp(path));

    QImage saved;
    ASSERT_TRUE(saved.load(path, "BMP"));
    EXPECT_EQ(saved.size(), QSize(200, 200));
    EXPECT_EQ(saved.pixelColor(80, 80), green);
    EXPECT_EQ(saved.pixelColor(10, 10), white);

    // With its folder missing the file cannot be created, and the failure must be reported by the
    // return value.
    const QString nowhere = folder.filePath(QStringLiteral("no such folder/figura.bmp"));
    EXPECT_FALSE(canvas.saveBmp(nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(CanvasFixture, CopiesAnotherPicturePixelForPixel)
{
    Canvas source;
    placeTwips(&source, 0, 0, 1500, 1500);
    source.fillBox({0, 0}, {750, 750}, red);
    // The source is 100 pixels a side and must be copied unscaled. Stretched over the whole
    // canvas, its red corner would reach past 1200 twips, where white is expected; 2000 lies
    // outside the copied area.
    canvas.drawImage({0, 0}, source.image());
    EXPECT_EQ(canvas.colourAt({300, 300}), red);
    EXPECT_EQ(canvas.colourAt({1200, 1200}), white);
    EXPECT_EQ(canvas.colourAt({2000, 2000}), white);
}

} // namespace
