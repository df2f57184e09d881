// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

// Checks how twips become pixels and back, how colour texts and numbers become QColor values, and
// how the 3D controls carry colours and pictures. Placement and colour parsing are table-driven: a
// case holds the input and the expected result, PrintTo gives gtest a readable form of it, and a
// TEST_P compares. The remaining tests set up widgets that are never shown and read back their
// geometry, palette or icon.
struct PlaceCase
{
    const char *name;
    QRect twips;
    QRect pixels;
};

void PrintTo(const PlaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class PlaceTwips : public ::testing::TestWithParam<PlaceCase>
{ };

TEST_P(PlaceTwips, DividesByFifteenAndGivesTheTwipsBack)
{
    QWidget widget;
    const QRect twips = GetParam().twips;
    placeTwips(&widget, twips.x(), twips.y(), twips.width(), twips.height());
    EXPECT_EQ(widget.geometry(), GetParam().pixels);
    // The exact twips must come back, not the pixels times 15: x = 200 becomes 13 pixels, which
    // alone would read as 195.
    EXPECT_EQ(twipsGeometry(&widget), twips);
}

// Sizes and positions round to the nearest pixel, negative ones too: 8800 / 15 = 586.67 gives 587,
// and -21500 / 15 = -1433.33 gives -1433.
INSTANTIATE_TEST_SUITE_P(
    Layout, PlaceTwips,
    ::testing::Values(PlaceCase {"WorkTablePanel", {2640, 60, 9135, 7515}, {176, 4, 609, 501}},
                      PlaceCase {"WorkTable", {200, 180, 8800, 7200}, {13, 12, 587, 480}},
                      PlaceCase {"MenuPageThree", {-21500, 30, 33200, 975}, {-1433, 2, 2213, 65}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlaceTwips, MovingKeepsTheSizeAndPixelMovesAreRead)
{
    QWidget widget;
    placeTwips(&widget, 120, 30, 33200, 975);
    moveTwips(&widget, -10680, 30);
    EXPECT_EQ(twipsGeometry(&widget), QRect(-10680, 30, 33200, 975));
    // A move made directly in pixels overrides the twips placed before: 10 * 15 = 150.
    widget.move(10, 10);
    EXPECT_EQ(twipsGeometry(&widget).topLeft(), QPoint(150, 150));
}

struct ColourCase
{
    const char *text;
    // nullopt marks a text that parse must refuse.
    std::optional<QColor> colour;
};

void PrintTo(const ColourCase &c, std::ostream *out)
{
    *out << c.text;
}

class ParseColour : public ::testing::TestWithParam<ColourCase>
{ };

TEST_P(ParseColour, ReadsBlueGreenRed)
{
    EXPECT_EQ(Palette::parse(QString::fromLatin1(GetParam().text)), GetParam().colour)
        << GetParam().text;
}

// The lowest byte is red: in &H00C0E0FF, FF is red 255, E0 green 224 and C0 blue 192. A small h, a
// closing & and fewer digits are accepted; a missing &H, no digits or a non-hex digit is not.
INSTANTIATE_TEST_SUITE_P(Values, ParseColour,
                         ::testing::Values(ColourCase {"&H00C0E0FF", QColor(255, 224, 192)},
                                           ColourCase {"&H00C00000", QColor(0, 0, 192)},
                                           ColourCase {"&H0000FFFF", QColor(255, 255, 0)},
                                           ColourCase {"&H000000FF&", QColor(255, 0, 0)},
                                           ColourCase {"&hFF", QColor(255, 0, 0)},
                                           ColourCase {"C0E0FF", std::nullopt},
                                           ColourCase {"&H", std::nullopt},
                                           ColourCase {"&H00GG0000", std::nullopt}));

TEST(Palette, NumbersTheSixteenColours)
{
    EXPECT_EQ(Palette::colour(0), QColor(0, 0, 0));
    EXPECT_EQ(Palette::colour(1), QColor(0, 0, 128));
    EXPECT_EQ(Palette::colour(4), QColor(128, 0, 0));
    EXPECT_EQ(Palette::colour(7), QColor(192, 192, 192));
    EXPECT_EQ(Palette::colour(8), QColor(128, 128, 128));
    EXPECT_EQ(Palette::colour(9), QColor(0, 0, 255));
    EXPECT_EQ(Palette::colour(12), QColor(255, 0, 0));
    EXPECT_EQ(Palette::colour(14), QColor(255, 255, 0));
    EXPECT_EQ(Palette::colour(15), QColor(255, 255, 255));
    // Numbers past 15 start over, so 17 gives colour 1.
    EXPECT_EQ(Palette::colour(17), Palette::colour(1));
    EXPECT_EQ(Palette::toBgr(QColor(255, 224, 192)), 0x00C0E0FFu);
}

TEST(Controls3D, PanelColourStaysOffTheControlsItHolds)
{
    Panel3D panel;
    auto *box = new QLineEdit(&panel);
    auto *label = new QLabel(QStringLiteral("Alto Máximo:"), &panel);
    EXPECT_EQ(panel.palette().color(panel.backgroundRole()), QColor(192, 192, 192));
    EXPECT_NE(box->palette().color(QPalette::Base), QColor(192, 192, 192));

    // Declared after the panel, its parent, so that it is destroyed first; the other way round the
    // panel would delete an object on the stack.
    Frame3D frame(QStringLiteral("Escala"), &panel);
    EXPECT_EQ(frame.captionColour(), QColor(0, 0, 192));
    // The frame's blue caption must not pass to the labels inside it.
    auto *inFrame = new QLabel(QStringLiteral("[cm.]"), &frame);
    EXPECT_EQ(inFrame->palette().color(QPalette::WindowText),
              label->palette().color(QPalette::WindowText));
}

TEST(Controls3D, CaptionColours)
{
    Button3D button(QStringLiteral("Aceptar"));
    button.setCaptionColour(Palette::colour(4));
    EXPECT_EQ(button.captionColour(), Palette::colour(4));
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), Palette::colour(4));
}

QIcon filled(const QColor &colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST(Controls3D, TwoStateButtonShowsThePictureOfItsState)
{
    TwoStateButton3D button;
    const QIcon hand = filled(Qt::yellow);
    const QIcon detective = filled(Qt::darkBlue);
    button.setPictures(hand, detective);
    EXPECT_FALSE(button.isChecked());
    // Copies of an icon share its cache key while icons built separately differ, so the key tells
    // which picture is set.
    EXPECT_EQ(button.icon().cacheKey(), hand.cacheKey());

    button.click();
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.icon().cacheKey(), detective.cacheKey());
    button.click();
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.icon().cacheKey(), hand.cacheKey());
}

} // namespace
