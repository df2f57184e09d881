// SPDX-License-Identifier: GPL-3.0-or-later
// The work table's picture box and an image painted through the figure painter at the design's
// scale get the same pixels for the same figures: one way to draw for the screen and the rest.
#include "../platform/QtPrinters.h"
#include "assembly/SectionDrawing.h"
#include "assembly/WorkTableAxes.h"
#include "platform/Canvas.h"
#include "platform/TwipMapping.h"
#include "platform/Twips.h"
#include "print/PainterSurface.h"
#include "ui/CanvasSurface.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace sorvelia;
using assembly::Colour;
using assembly::ComponentFigure;
using assembly::DrawingSurface;
using assembly::FillStyle;
using assembly::KindDrawing;

namespace {

// Draws each figure twice with the same drawing function, once on a Canvas through CanvasSurface
// and once on a QImage through PainterSurface, then compares the two pictures pixel by pixel. The
// figures come from small builders and are wrapped as functions taking any DrawingSurface, so
// neither run knows which surface it has. The component figures share this one scale. A separate
// test checks the arithmetic of a TwipMapping fitted to a rectangle.
constexpr float kScale = 200.0f; // twips per cm

ComponentFigure circle(bool hatched)
{
    ComponentFigure f;
    f.drawing = KindDrawing::Circle;
    f.x = 8;
    f.y = 12;
    f.radius = 5;
    f.hatched = hatched;
    return f;
}

// The sizes are deliberately uneven: 17.3 cm is 3460 twips, which at 15 twips to a pixel is no
// whole number, so both surfaces must round alike. An omitted fill leaves the figure's default.
ComponentFigure rectangle(bool hatched, assembly::FigureFill fill = {})
{
    ComponentFigure f;
    f.drawing = KindDrawing::Rectangle;
    f.x = 3;
    f.y = 2;
    f.width = 17.3;
    f.height = 9.1;
    f.hatched = hatched;
    f.fill = fill;
    return f;
}

// The centroid is given, not worked out, and must agree with the outline: 20 + 9 / 2 = 24.5 and 4
// + 20 / 2 = 14.
ComponentFigure ipn()
{
    ComponentFigure f;
    f.drawing = KindDrawing::Profile;
    f.profile.kind = core::ComponentKind::IpnUpright;
    f.profile.x0 = 20;
    f.profile.y0 = 4;
    f.profile.height = 20;
    f.profile.width = 9;
    f.profile.webThk = 0.75;
    f.profile.flangeThk = 1.13;
    f.profile.centroidX = 24.5;
    f.profile.centroidY = 14;
    return f;
}

struct SameFigure
{
    const char *name;
    // Called twice in a test, once for each surface, so it must draw the same thing on every call.
    std::function<void(DrawingSurface &)> draw;
};

void PrintTo(const SameFigure &c, std::ostream *os)
{
    *os << c.name;
}

// The figure is captured by value, as the returned function outlives this parameter.
auto component(ComponentFigure figure)
{
    return [figure](DrawingSurface &s) { assembly::drawComponent(s, figure, kScale); };
}

const SameFigure kFigures[] = {
    {"Circle", component(circle(false))},
    {"HatchedCircle", component(circle(true))},
    {"Rectangle", component(rectangle(false))},
    {"HatchedRectangle", component(rectangle(true))},
    // A fill of another colour carried by the figure itself.
    {"RectangleWithItsOwnHatching",
     component(rectangle(false, {FillStyle::UpwardDiagonal, Colour::rgb(20, 120, 200)}))},
    {"IProfile", component(ipn())},
    // Lines, points and horizontal hatching.
    {"CentroidMarks", [](DrawingSurface &s) { assembly::drawCentroidMarks(s, 4321.5, 2468.2); }},
    {"EverythingAtOnce",
     [](DrawingSurface &s) {
         // The order matters, as later figures are painted over earlier ones: the circle overlaps
         // the first rectangle, and the hatched rectangle comes last on that same place.
         for (const ComponentFigure &f : {rectangle(false), circle(true), ipn(), rectangle(true)})
             assembly::drawComponent(s, f, kScale);
         // Takes its position directly, without the scale that the components need.
         assembly::drawCentroidMarks(s, 3000, 3000);
     }},
};

class DrawingSurfaces : public ::testing::TestWithParam<SameFigure>
{ };

TEST_P(DrawingSurfaces, TheScreenAndAnImageAtTheDesignScaleGetTheSamePixels)
{
    platform::Canvas canvas;
    // The size is set before anything is drawn, and the image below takes its own size from the
    // result.
    platform::placeTwips(&canvas, 0, 0, 8800, 7200);
    ui::CanvasSurface screen(&canvas);
    GetParam().draw(screen);
    const QImage seen = canvas.image();

    QImage image(seen.size(), QImage::Format_RGB32);
    // Set before the painter is opened, so that on a high-density screen both pictures turn the
    // same coordinates into the same pixels.
    image.setDevicePixelRatio(seen.devicePixelRatio());
    // A new QImage holds undefined pixels. White is also the background that the count of drawn
    // pixels assumes.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read. The surface is declared after the
        // painter it uses and so is destroyed before it.
        QPainter painter(&image);
        print::PainterSurface surface(painter, platform::TwipMapping::designPixels());
        GetParam().draw(surface);
    }

    // Stops here on a mismatch, since the loops index both pictures with the size of one.
    ASSERT_EQ(image.size(), seen.size());
    int differing = 0, drawn = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            // Each comparison adds 0 or 1, so the sums are pixel counts.
            differing += image.pixel(x, y) != seen.pixel(x, y);
            drawn += seen.pixel(x, y) != qRgb(255, 255, 255);
        }
    // Two blank pictures would agree perfectly; this makes sure that there was something to
    // compare.
    EXPECT_GT(drawn, 100) << "the figure is on the picture";
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Figures, DrawingSurfaces, ::testing::ValuesIn(kFigures),
                         [](const auto &info) { return std::string(info.param.name); });

// Fitted to a rectangle, the picture keeps its proportions and lands centred in it.
TEST(TwipMapping, AFittedPictureKeepsItsProportionsCentred)
{
    // The tighter side decides: 4400 / 8800 = 0.5 against 7200 / 7200 = 1. At 0.5 the picture is
    // 3600 high, which leaves 3600 spare, half of it above: the top is at 50 + 1800 = 1850.
    const auto m = platform::TwipMapping::fitted(QSizeF(8800, 7200), QRectF(100, 50, 4400, 7200));
    EXPECT_DOUBLE_EQ(m.factor(), 0.5);
    EXPECT_EQ(m.pictureRect(), QRectF(100, 50 + (7200 - 3600) / 2.0, 4400, 3600));
    // The far corner lands at 100 + 4400 = 4500 and 1850 + 3600 = 5450.
    EXPECT_EQ(m.toDevice(QPointF(8800, 7200)), m.pictureRect().bottomRight());
    // There and back: (123, 456) goes to (161.5, 2078), and the inverse must undo both the factor
    // and the offset.
    EXPECT_EQ(m.toTwips(m.toDevice(QPointF(123, 456))), QPointF(123, 456));
    EXPECT_FALSE(m.onPixelGrid());
}

} // namespace
