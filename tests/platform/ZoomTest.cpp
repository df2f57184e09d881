// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

struct FitCase
{
    const char *name;
    QSize available;
    double zoom;
};

class FittedZoom : public ::testing::TestWithParam<FitCase>
{ };

TEST_P(FittedZoom, IsTheLargestAtWhichTheDesignScreenFitsNeverBelowOne)
{
    EXPECT_DOUBLE_EQ(fittedZoom(GetParam().available), GetParam().zoom);
}

// A margin of 20 pixels on every side of the 800 x 600 design screen.
const FitCase fitCases[] = {
    {"DesignScreen", {800, 600}, 1.0},   {"Smaller", {640, 480}, 1.0},
    {"Xga", {1024, 768}, 1.21},          {"FullHdUnderAPanel", {1920, 1040}, 1.66},
    {"FullHd", {1920, 1080}, 1.73},      {"UltraHd", {3840, 2160}, 3.53},
    {"TallPortrait", {1080, 1920}, 1.3},
};

INSTANTIATE_TEST_SUITE_P(Screens, FittedZoom, ::testing::ValuesIn(fitCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ZoomSteps, GoUpAndDownTheStepsAndStopAtTheEnds)
{
    EXPECT_DOUBLE_EQ(zoomStep(1.0, +1), 1.25);
    EXPECT_DOUBLE_EQ(zoomStep(1.73, +1), 1.75);
    EXPECT_DOUBLE_EQ(zoomStep(2.0, +1), 2.5);
    EXPECT_DOUBLE_EQ(zoomStep(1.73, -1), 1.5);
    EXPECT_DOUBLE_EQ(zoomStep(3.0, +1), 3.0);
    EXPECT_DOUBLE_EQ(zoomStep(1.0, -1), 1.0);
    // A window made larger keeps the design's aspect: the smaller of the two factors.
    EXPECT_DOUBLE_EQ(zoomFilling({1608, 2000}, {804, 595}), 2.0);
    EXPECT_DOUBLE_EQ(zoomFilling({400, 300}, {804, 595}), 1.0);
}

struct StopCase
{
    const char *name;
    double current;
    int direction;
    double largest; // the largest zoom at which the windows fit their screens
    double next;
};

class ZoomStepsOnAScreen : public ::testing::TestWithParam<StopCase>
{ };

TEST_P(ZoomStepsOnAScreen, GoUpNoFurtherThanTheWindowsFit)
{
    const StopCase &c = GetParam();
    EXPECT_DOUBLE_EQ(zoomStep(c.current, c.direction, c.largest), c.next);
}

const StopCase stopCases[] = {
    {"NextStepFits", 1.73, +1, 1.77, 1.75},
    {"StepPastTheLargestStopsAtIt", 1.75, +1, 1.77, 1.77},
    {"AtTheLargestStays", 1.77, +1, 1.77, 1.77},
    {"DesignLargerThanTheScreenStaysAtOne", 1.0, +1, 0.96, 1.0},
    {"AboveTheLargestNeverGoesDownOnPlus", 1.73, +1, 1.71, 1.73},
    {"DownIsNotHeldBack", 1.77, -1, 1.77, 1.75},
    {"RoomForEveryStep", 2.5, +1, 4.0, 3.0},
};

INSTANTIATE_TEST_SUITE_P(Screens, ZoomStepsOnAScreen, ::testing::ValuesIn(stopCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ZoomSteps, TheLargestZoomWithinAnAreaKeepsTheAspectAndMayBeBelowOne)
{
    // 1920 x 1080 less a frame of 20 px above and 5 below: 1055 / 595 = 1.773...
    EXPECT_DOUBLE_EQ(largestZoomWithin({1918, 1055}, {804, 595}), 1.77);
    EXPECT_DOUBLE_EQ(largestZoomWithin({1608, 1190}, {804, 595}), 2.0);
    EXPECT_DOUBLE_EQ(largestZoomWithin({798, 575}, {804, 595}), 0.96);
}

struct PlaceCase
{
    const char *name;
    QRect available;
    QSize frame;
    QPoint at;
};

class FramePosition : public ::testing::TestWithParam<PlaceCase>
{ };

TEST_P(FramePosition, CentredAndNeverWithItsTitleBarOffTheArea)
{
    const PlaceCase &c = GetParam();
    EXPECT_EQ(framePosition(c.available, c.frame), c.at);
}

const PlaceCase placeCases[] = {
    {"FitsCentred", {0, 0, 1920, 1080}, {1393, 1054}, {263, 13}},
    {"TallerFromTheTop", {0, 0, 1024, 600}, {725, 622}, {149, 0}},
    {"WiderAndTallerFromTheTopLeft", {0, 0, 800, 600}, {806, 620}, {0, 0}},
    {"BelowAPanelAndBesideAnother", {48, 24, 976, 576}, {806, 620}, {133, 24}},
    {"OnASecondScreen", {1920, 0, 1366, 768}, {806, 620}, {2200, 74}},
};

INSTANTIATE_TEST_SUITE_P(Screens, FramePosition, ::testing::ValuesIn(placeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A small window of design twips; every test leaves the zoom at 1, as every other test expects.
class ZoomFixture : public ::testing::Test
{
protected:
    ZoomFixture()
    {
        placeTwips(&window, 0, 0, 6000, 4500);
        canvas = new Canvas(&window);
        placeTwips(canvas, 1500, 300, 3000, 3000);
    }
    ~ZoomFixture() override { applyZoom(1.0); }

    QWidget window;
    Canvas *canvas;
};

TEST_F(ZoomFixture, ControlsTakeTheirDesignTwipsAndPointSizesTimesTheZoom)
{
    auto *label = new QLabel(QStringLiteral("Área:"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    label->setFont(font);
    placeTwips(label, 300, 150, 1500, 450);
    auto *grid = new Grid(&window);
    placeTwips(grid, 300, 900, 1200, 1500);
    grid->setRows(3);
    grid->setCols(2);
    grid->setColWidth(1, 900);
    grid->setRowHeight(1, 300);

    applyZoom(1.5);
    EXPECT_EQ(label->geometry(), QRect(30, 15, 150, 45));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25 * 1.5);
    EXPECT_EQ(twipsGeometry(label), QRect(300, 150, 1500, 450)) << "the logic still sees twips";
    EXPECT_DOUBLE_EQ(designFont(label).pointSizeF(), 8.25);
    EXPECT_EQ(canvas->geometry(), QRect(150, 30, 300, 300));
    EXPECT_EQ(grid->table()->columnWidth(0), 90);
    EXPECT_EQ(grid->table()->rowHeight(0), 30);

    // A font the program sets afterwards is the design's, shown at the zoom.
    setDesignFont(label, QFont(QStringLiteral("Liberation Sans"), 12));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 18);

    applyZoom(1.0);
    EXPECT_EQ(label->geometry(), QRect(20, 10, 100, 30));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
    EXPECT_EQ(grid->table()->columnWidth(0), 60);
}

// Maximised, a window shows its design in the middle; a window taller than its screen moves its
// content up. Its controls go along, the logic still reads their twips, and a control dragged by
// pixels reads back from the design's top left, not the window's.
TEST_F(ZoomFixture, TheDesignsOriginInTheWindowMovesItsControlsAndNotTheirTwips)
{
    auto *panel = new Panel3D(&window);
    placeTwips(panel, 300, 150, 1500, 450);
    setDesignOrigin(&window, {100, 40});
    EXPECT_EQ(canvas->geometry(), QRect(200, 60, 200, 200));
    EXPECT_EQ(panel->geometry(), QRect(120, 50, 100, 30));
    EXPECT_EQ(twipsGeometry(canvas), QRect(1500, 300, 3000, 3000));

    applyZoom(1.5);
    EXPECT_EQ(canvas->geometry(), QRect(250, 70, 300, 300)) << "the zoom keeps the origin";
    panel->move(130, 55);
    EXPECT_EQ(twipsGeometry(panel).topLeft(), QPoint(300, 150));
    auto *later = new QLabel(&window);
    placeTwips(later, 600, 600, 600, 300);
    EXPECT_EQ(later->geometry().topLeft(), QPoint(160, 100));

    setDesignOrigin(&window, {0, -20});
    EXPECT_EQ(canvas->geometry(), QRect(150, 10, 300, 300));
    EXPECT_EQ(twipsGeometry(later), QRect(600, 600, 600, 300));
    setDesignOrigin(&window, {});
}

// A frame made once the windows are zoomed (a panel made when first shown) inherits a font the zoom
// has already enlarged; its caption is still the design's size, shown at the zoom.
TEST_F(ZoomFixture, AFrameMadeAfterTheZoomCaptionsAsOneMadeBefore)
{
    auto *before = new Frame3D(QStringLiteral("Forma de Uso:"), &window);
    applyZoom(1.5);
    auto *after = new Frame3D(QStringLiteral("Forma de Uso:"), &window);
    EXPECT_DOUBLE_EQ(after->captionFont().pointSizeF(), before->captionFont().pointSizeF());
    EXPECT_DOUBLE_EQ(after->captionFont().pointSizeF(), designFont(&window).pointSizeF());
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), designFont(&window).pointSizeF() * 1.5);
}

TEST_F(ZoomFixture, WorkTableIsDrawnAgainAtTwiceTheResolutionWithTheSameColours)
{
    const QColor green(166, 236, 157);
    canvas->fillBox({150, 150}, {1500, 900}, green);
    canvas->setFillStyle(FillStyle::UpwardDiagonal);
    canvas->setFillColour(Palette::colour(9));
    canvas->outlineBox({300, 1200}, {2700, 2400}, Palette::colour(0));
    canvas->line({0, 2850}, {3000, 2850}, Palette::colour(12));
    canvas->setFillStyle(FillStyle::Solid);
    canvas->circle({2250, 600}, 450, Palette::colour(1));
    window.show();
    const QImage atOne = canvas->grab().toImage();
    const QImage picture = canvas->image();

    applyZoom(2.0);
    const QImage atTwo = canvas->grab().toImage();
    ASSERT_EQ(atTwo.size(), atOne.size() * 2);
    // Wherever the zoom-1 picture is the same colour all round a pixel, the four pixels it
    // became are that colour too: drawn again, not blurred.
    int compared = 0;
    for (int y = 1; y + 1 < atOne.height(); ++y) {
        for (int x = 1; x + 1 < atOne.width(); ++x) {
            const QRgb colour = atOne.pixel(x, y);
            bool uniform = true;
            for (int dy = -1; dy <= 1 && uniform; ++dy)
                for (int dx = -1; dx <= 1 && uniform; ++dx)
                    uniform = atOne.pixel(x + dx, y + dy) == colour;
            if (!uniform)
                continue;
            ++compared;
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = 0; dx <= 1; ++dx)
                    ASSERT_EQ(atTwo.pixel(2 * x + dx, 2 * y + dy), colour) << x << ", " << y;
        }
    }
    EXPECT_GT(compared, 150 * 150);
    // The one-pixel red line is as wide as the design's pixel, with nothing smeared beside it.
    const int row = 2850 / 15;
    for (const int y : {2 * row, 2 * row + 1})
        EXPECT_EQ(atTwo.pixelColor(100, y), Palette::colour(12));
    for (const int y : {2 * row - 1, 2 * row + 2})
        EXPECT_EQ(atTwo.pixelColor(100, y), Palette::colour(15));
    // What the logic reads, and what is saved, keep the design's resolution.
    EXPECT_EQ(canvas->image(), picture);
    EXPECT_EQ(canvas->colourAt({600, 600}), green);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figura.bmp"));
    ASSERT_TRUE(canvas->saveBmp(path));
    EXPECT_EQ(QImage(path, "BMP").size(), QSize(200, 200));

    // Drawn while zoomed, it shows at once and reads as at zoom 1.
    canvas->fillBox({1800, 1800}, {2100, 2100}, Palette::colour(14));
    EXPECT_EQ(canvas->grab().toImage().pixelColor(2 * 130, 2 * 130), Palette::colour(14));
    EXPECT_EQ(canvas->colourAt({1950, 1950}), Palette::colour(14));
}

TEST_F(ZoomFixture, OverlayItemsFollowTheZoom)
{
    OverlayLine *line = canvas->addLine(QStringLiteral("Line3"));
    line->setColour(Palette::colour(12));
    line->setPoints({1500, 0}, {1500, 3000});
    window.show();
    applyZoom(2.0);
    const QImage shown = canvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 300), Palette::colour(12));
    EXPECT_EQ(shown.pixelColor(190, 300), Palette::colour(15));
}

TEST_F(ZoomFixture, APointerClickAtAnyZoomHitsTheSameTwip)
{
    window.show();
    applyZoom(1.75);
    QSignalSpy clicks(canvas, &Canvas::clicked);
    const QPoint twips(2400, 1500);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixelsFromTwips(QPointF(twips)));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.front().front().toPoint(), twips);
    EXPECT_EQ(twipsFromPixels(QPoint(350, 175)), QPoint(3000, 1500));
}

} // namespace
