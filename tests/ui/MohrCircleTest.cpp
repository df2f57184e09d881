// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/MohrCircle.h"

#include "WorkTableFixture.h"
#include "platform/Button3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/AngleExplorerPanel.h"

#include <QLabel>
#include <QScrollBar>
#include <cmath>

using namespace sorvelia;
using namespace sorvelia::ui;

namespace {

// Drives the angle explorer through real clicks and checks its Mohr circle by reading pixel
// colours from the chart. Each test adds a section, then openExplorer calculates it and clicks the
// centroid marker. The expected points are worked out again from the workspace results, so circle,
// at and atTurned mean something only after that calculation.
class MohrCircleTest : public sorvelia::ui::testing::WorkTableFixture
{
protected:
    void SetUp() override
    {
        WorkTableFixture::SetUp();
        sizedTable();
    }

    void openExplorer()
    {
        calculate();
        const QRect marker = table().centroidMarker()->geometry();
        // The marker's geometry is in twips while QTest clicks in pixels, hence the division.
        QTest::mouseClick(picture(), Qt::LeftButton, {}, marker.center() / platform::twipsPerPixel);
        ASSERT_TRUE(explorer().panel()->isVisible());
    }

    AngleExplorerPanel &explorer() { return *window().angleExplorer(); }

    assembly::MohrCircle circle()
    {
        const core::SectionResults &r = workspace().results;
        return assembly::mohrCircle(r.inertiaXg, r.inertiaYg, r.productXgYg);
    }

    // The colour of the chart's picture where the point (J, Jxy) is drawn.
    QColor at(double j, double juv)
    {
        // The frame maps moments to chart pixels; both coordinates are rounded to the nearest
        // pixel before the colour is read.
        const assembly::MohrFrame f = assembly::mohrFrame(circle());
        return explorer().chart()->colourAt(
            QPoint(int(std::lround(f.x(j))), int(std::lround(f.y(juv)))));
    }
    // Takes the angle of the axes, not of the circle: 30 lands 60° round the circle from X, and
    // adding 90 gives the opposite end of the diameter.
    QColor atTurned(int degrees)
    {
        const assembly::MohrPoint p = assembly::mohrPoint(circle(), degrees * core::kPi / 180.0);
        return at(p.j, p.juv);
    }

    static QColor colour(assembly::Colour c) { return platform::Palette::colour(c.palette); }
};

TEST_F(MohrCircleTest, MohrDrawsTheCircleWithItsPointsAndTheTurnedPairFollowsTheScrollBar)
{
    addAngleSection();
    openExplorer();
    click(QStringLiteral("mohrButton"));
    ASSERT_TRUE(explorer().chart()->isVisible());
    EXPECT_EQ(explorer().chartCaption()->text(), QString::fromUtf8(assembly::kMohrCaption));
    EXPECT_FALSE(explorer().alternateViewButton()->isVisible()) << "Abrir belongs to the chart";
    EXPECT_FALSE(explorer().line8()->isVisible()) << "and so does its cursor";

    const assembly::MohrCircle c = circle();
    // With a zero radius all the points would share one pixel and the colour checks below could
    // not tell them apart.
    ASSERT_FALSE(c.degenerate);
    const QColor turning = colour(assembly::kMohrTurningColour);
    const QColor fixed = colour(assembly::kMohrFixedColour);
    const QColor principal = colour(assembly::kMohrPrincipalColour);
    // At 0° the turned pair is X and Y themselves, drawn over them.
    EXPECT_EQ(at(c.jx, c.jxy), turning);
    // Y has the opposite product sign, which puts it diametrically across from X.
    EXPECT_EQ(at(c.jy, -c.jxy), turning);
    // Principal moments have no product, so they lie on the horizontal axis, one radius either
    // side of the centre.
    EXPECT_EQ(at(c.centre + c.radius, 0), principal) << "J1";
    EXPECT_EQ(at(c.centre - c.radius, 0), principal) << "J2";
    EXPECT_EQ(textOf(QStringLiteral("juvBox")), pattern(c.jxy, core::Pattern::P5_2));

    explorer().angleScrollBar()->setValue(30);
    EXPECT_EQ(at(c.jx, c.jxy), fixed) << "X stays where it is";
    EXPECT_EQ(at(c.jy, -c.jxy), fixed) << "and so does Y";
    EXPECT_EQ(atTurned(30), turning) << "(Ju, Juv) at 2θ = 60°";
    EXPECT_EQ(atTurned(120), turning) << "(Jv, -Juv), across the diameter";
    EXPECT_NE(atTurned(0), turning) << "the old place is drawn over";
    // Computed by productAt from the three moments, not taken from mohrPoint, so the box is
    // checked independently of the plotted point.
    const double juv = assembly::productAt(c.jx, c.jy, c.jxy, 30 * core::kPi / 180.0);
    EXPECT_EQ(textOf(QStringLiteral("juvBox")), pattern(juv, core::Pattern::P4_2));
    // The point is (Ju, Juv) of the boxes beside it: Ju in Text61.
    EXPECT_EQ(textOf(QStringLiteral("Text61")),
              pattern(assembly::mohrPoint(c, 30 * core::kPi / 180.0).j, core::Pattern::P4_2));

    // A negative angle turns the other way: the pair now sits at -90° and 90° from X, clear of the
    // earlier 60°.
    explorer().angleScrollBar()->setValue(-45);
    EXPECT_EQ(atTurned(-45), turning);
    EXPECT_NE(atTurned(30), turning);
}

TEST_F(MohrCircleTest, GraficoAndMohrSwitchThePictureAndSalirClosesBoth)
{
    addAngleSection();
    openExplorer();
    click(QStringLiteral("mohrButton"));
    click(QStringLiteral("Command3D39"));
    EXPECT_EQ(explorer().chartCaption()->text(), QString::fromUtf8(kChartCaption));
    EXPECT_TRUE(explorer().alternateViewButton()->isVisible());
    EXPECT_TRUE(explorer().line8()->isVisible());
    EXPECT_TRUE(explorer().line7()->isVisible());
    const assembly::MohrCircle c = circle();
    // Moved while the ordinary chart is showing, so the next click on mohrButton has to pick up an
    // angle set beforehand.
    explorer().angleScrollBar()->setValue(30);
    EXPECT_NE(atTurned(30), colour(assembly::kMohrTurningColour))
        << "the scroll bar moves the chart's cursor, not a circle";

    click(QStringLiteral("mohrButton"));
    EXPECT_EQ(atTurned(30), colour(assembly::kMohrTurningColour)) << "drawn at the bar's angle";
    EXPECT_EQ(at(c.jx, c.jxy), colour(assembly::kMohrFixedColour));
    click(QStringLiteral("Command3D44"));
    EXPECT_FALSE(explorer().chart()->isVisible());
    EXPECT_FALSE(explorer().panel()->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Panel3D1"))->isVisible());
}

TEST_F(MohrCircleTest, ASquareHasEveryAxisPrincipalAndItsCircleIsAPoint)
{
    // A 4 x 4 plate centred at (5, 5): Jx = Jy = 256/12, no product.
    addRectangle(3, 3, 4, 4);
    openExplorer();
    click(QStringLiteral("mohrButton"));
    const assembly::MohrCircle c = circle();
    ASSERT_TRUE(c.degenerate);
    // Jx = Jy = 21.33 with no product gives radius 0, so every point falls on the centre and the
    // turning colour is the one left on top.
    EXPECT_EQ(at(c.centre, 0), colour(assembly::kMohrTurningColour));
    explorer().angleScrollBar()->setValue(30);
    EXPECT_EQ(at(c.centre, 0), colour(assembly::kMohrTurningColour)) << "it does not move";
    // Turning equal moments with no product yields zero at any angle, 30° included.
    EXPECT_EQ(textOf(QStringLiteral("juvBox")), QStringLiteral("0."));
}

} // namespace
