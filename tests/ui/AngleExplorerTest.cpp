// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/AngleExplorer.h"

#include "WorkTableFixture.h"
#include "core/PrincipalAxes.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/AngleExplorerPanel.h"

#include <QScrollBar>
#include <cmath>
#include <ostream>

using namespace sorvelia;
using namespace sorvelia::ui;
using platform::Palette;

namespace {

// Drives the angle explorer through the window's own widgets, on a table with one calculated angle
// section. A click on the centroid marker opens the panel; the scroll bar then turns the axes, and
// the buttons draw the chart or close the panel. Expected moments are worked out again from the
// workspace's results and compared with the text fields, while the chart is checked by the colour
// of single points. The tests therefore need the section calculated first and the marker clicked
// before the other controls are used.
class AngleExplorerTest : public sorvelia::ui::testing::WorkTableFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the table is sized before the section is placed on it, and the
        // results that moment() and verticalScale() read exist only after calculate().
        WorkTableFixture::SetUp();
        sizedTable();
        addAngleSection();
        calculate();
    }

    AngleExplorerPanel &explorer() { return *window().angleExplorer(); }

    // The marker's geometry is in twips and the mouse works in pixels, hence the division. The
    // click is sent to the picture, not to the marker, so it can also be made while the marker is
    // hidden.
    void clickMarker()
    {
        const QRect marker = table().centroidMarker()->geometry();
        QTest::mouseClick(picture(), Qt::LeftButton, {}, marker.center() / platform::twipsPerPixel);
    }

    double moment(double degrees) const
    {
        const core::SectionResults &r = main->workspace().results;
        return core::momentAt(r.inertiaXg, r.inertiaYg, r.productXgYg, degrees * core::kPi / 180.0);
    }

    // Chart units per unit of moment: the largest principal moment is 3000 high, so one half as
    // large reaches 1500. It must not be zero.
    double verticalScale() const
    {
        return 3000.0 / std::fabs(main->workspace().results.principal.inertiaMax);
    }

    // The 360 degrees span 7800 units starting at 500: 0 gives 500, 90 gives 2450 and 360 gives
    // 8300.
    static int chartX(int degrees) { return int(std::lround(500 + degrees * 7800.0 / 360.0)); }

    QColor chartAt(int degrees, double y)
    {
        return explorer().chart()->colourAt(QPoint(chartX(degrees), int(std::lround(y))));
    }
};

// Colours are compared exactly, so pure black would not match this one.
const QColor nearBlack(1, 0, 0);

TEST_F(AngleExplorerTest, MarkerClickOpensTheExplorerAtZeroDegrees)
{
    clickMarker();
    EXPECT_TRUE(explorer().panel()->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D1"))->isVisible());
    EXPECT_FALSE(table().centroidMarker()->isVisible());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text52"))->isHidden())
        << "the marker's click is not a click on the table";
    const core::SectionResults &r = workspace().results;
    EXPECT_EQ(textOf(QStringLiteral("Text61")), pattern(r.inertiaXg, core::Pattern::P5_2));
    // On opening the angle is a bare 0; once the scroll bar has moved, zero reads as a blank, the
    // digit and the degree sign, as the AtZero case expects.
    EXPECT_EQ(textOf(QStringLiteral("Text62")), QStringLiteral("0"));
    EXPECT_EQ(textOf(QStringLiteral("Text63")), pattern(r.inertiaYg, core::Pattern::P5_2));
    EXPECT_EQ(explorer().angleScrollBar()->minimum(), -360);
    EXPECT_EQ(explorer().angleScrollBar()->maximum(), 360);

    platform::OverlayLine *turnedX = table().line(6);
    EXPECT_TRUE(turnedX->isVisible());
    EXPECT_TRUE(table().line(5)->isVisible());
    EXPECT_EQ(turnedX->colour(), Palette::colour(4));
    const int half = int(std::lround(workspace().scale * 100.0));
    const QPoint g(int(std::lround(r.centroidScreenX)), int(std::lround(r.centroidScreenY)));
    // The line starts at its positive end, right of the centroid; the turned-axis test relies on
    // this direction to read the angle back.
    EXPECT_EQ(turnedX->from(), g + QPoint(half, 0));
    EXPECT_EQ(turnedX->to(), g - QPoint(half, 0));
    EXPECT_EQ(table().line(5)->from(), g - QPoint(0, half));
}

struct TurnCase
{
    const char *name;
    int degrees;
    const char *angleText;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be shown as the raw bytes of the struct.
void PrintTo(const TurnCase &c, std::ostream *os)
{
    *os << c.degrees;
}

class TurnTheAxes : public AngleExplorerTest, public ::testing::WithParamInterface<TurnCase>
{ };

TEST_P(TurnTheAxes, ShowsBothMomentsAndMovesTheCursorForPositiveAngles)
{
    const TurnCase &c = GetParam();
    clickMarker();
    // A scroll bar signals only a changed value, so stopping at 30 first makes the case of 0 a
    // real move. It also puts the cursor at a place that negative angles must leave alone.
    explorer().angleScrollBar()->setValue(30);
    const QPoint cursorBefore = explorer().line8()->from();
    explorer().angleScrollBar()->setValue(c.degrees);

    EXPECT_EQ(textOf(QStringLiteral("Text62")), QString::fromUtf8(c.angleText));
    EXPECT_EQ(textOf(QStringLiteral("Text61")), pattern(moment(c.degrees), core::Pattern::P4_2));
    EXPECT_EQ(textOf(QStringLiteral("Text63")),
              pattern(moment(c.degrees + 90.0), core::Pattern::P4_2));
    const QPoint cursor = explorer().line8()->from();
    if (c.degrees >= 0) {
        EXPECT_EQ(cursor.x(), chartX(c.degrees));
        EXPECT_EQ(explorer().line8()->to().x(), chartX(c.degrees));
    } else {
        EXPECT_EQ(cursor, cursorBefore) << "a negative angle leaves the cursor";
    }
    EXPECT_EQ(cursor.y(), 500) << "its ends keep their height";

    // The turned Xg axis runs along the angle, counter-clockwise on a table whose Y points up.
    const QPoint from = table().line(6)->from();
    const QPoint to = table().line(6)->to();
    // Screen y grows downwards, so its difference is negated: at 45 degrees the start lies up and
    // to the right, and the result is +45.
    const double drawn = std::atan2(-(from.y() - to.y()), from.x() - to.x()) * 180.0 / core::kPi;
    // atan2 stays within half a turn, so a turn of 360 is read as 0; the remainder drops whole
    // turns. The tolerance absorbs the rounding of the ends to whole units.
    EXPECT_NEAR(std::remainder(drawn - c.degrees, 360.0), 0.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnTheAxes,
                         ::testing::Values(TurnCase {"At45", 45, " 45°"},
                                           TurnCase {"AtMinus90", -90, "-90°"},
                                           TurnCase {"AtZero", 0, " 0°"},
                                           TurnCase {"At360", 360, " 360°"},
                                           TurnCase {"AtMinus360", -360, "-360°"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The product term vanishes at 90 and 180 degrees, so J(90°) is the section's Yg moment and
// J(180°) its Xg moment.
TEST_F(AngleExplorerTest, MomentsAtAQuarterTurnExchange)
{
    clickMarker();
    explorer().angleScrollBar()->setValue(90);
    const core::SectionResults &r = workspace().results;
    EXPECT_EQ(textOf(QStringLiteral("Text61")), pattern(r.inertiaYg, core::Pattern::P4_2));
    EXPECT_EQ(textOf(QStringLiteral("Text63")), pattern(r.inertiaXg, core::Pattern::P4_2));
}

TEST_F(AngleExplorerTest, ChartDrawsBothCurvesDownwardsWithTicksAndLabels)
{
    clickMarker();
    click(QStringLiteral("Command3D39"));
    ASSERT_TRUE(explorer().chart()->isVisible());
    const double ky = verticalScale();
    int blackSeen = 0;
    for (int deg : {0, 60, 135, 200, 300}) {
        const double ju = moment(deg);
        const double jv = moment(deg + 90.0);
        SCOPED_TRACE(deg);
        // J(θ + 90°) is drawn last, in red, over J(θ).
        ASSERT_GT(jv * ky, 60);
        EXPECT_EQ(chartAt(deg, 3500 + jv * ky / 2), Palette::colour(4));
        // J(θ) can be seen only where it reaches past J(θ + 90°). The point midway between both
        // ends is read only if the gap is over 60 units, which keeps it clear of the edges.
        if ((ju - jv) * ky > 60) {
            EXPECT_EQ(chartAt(deg, 3500 + (ju + jv) * ky / 2), nearBlack);
            ++blackSeen;
        }
        // Just 60 units past the longer curve the background must show, which fixes where the
        // curves end.
        EXPECT_EQ(chartAt(deg, 3500 + std::max(ju, jv) * ky + 60), Palette::fromBgr(0x0080FFFF));
    }
    EXPECT_GT(blackSeen, 0) << "J(θ) shows where it is the larger";
    EXPECT_EQ(chartAt(90, 3450), nearBlack) << "tick above the zero line";
    EXPECT_EQ(explorer().chart()->colourAt(QPoint(chartX(90) - 50, 3300)), Palette::colour(14));
}

TEST_F(AngleExplorerTest, ChartWithoutJ1DrawsOnlyTicksAndLabels)
{
    find<QLineEdit>(QStringLiteral("Text24"))->clear();
    clickMarker();
    click(QStringLiteral("Command3D39"));
    EXPECT_EQ(chartAt(90, 3450), nearBlack);
    // These points lie 100 units below the zero line, where a curve of any greater height would
    // cover the background.
    for (int deg : {10, 100, 250})
        EXPECT_EQ(chartAt(deg, 3600), Palette::fromBgr(0x0080FFFF)) << deg;
}

TEST_F(AngleExplorerTest, AbrirAlternatesBetweenTheOpenedAndTheBrownView)
{
    clickMarker();
    const double ky = verticalScale();
    const int deg = 100;
    const double jv = moment(deg + 90.0);
    ASSERT_GT(jv * ky, 60);

    click(QStringLiteral("Command3D40"));
    // The same height as in the downward chart, measured to the other side of the zero line at
    // 3500.
    EXPECT_EQ(chartAt(deg, 3500 - jv * ky / 2), Palette::colour(4)) << "J(θ + 90°) upwards";
    EXPECT_EQ(chartAt(90, 6800), nearBlack) << "ticks at the bottom";
    EXPECT_EQ(explorer().chart()->colourAt(QPoint(chartX(90) - 50, 6500)), Palette::colour(14));

    click(QStringLiteral("Command3D40"));
    EXPECT_EQ(chartAt(deg, 3500 + jv * ky / 2), Palette::colour(4));
    // The curve is back below the zero line as in the Command3D39 chart, so the label colour, 6
    // instead of 14, is what tells the two views apart.
    EXPECT_EQ(explorer().chart()->colourAt(QPoint(chartX(90) - 50, 3300)), Palette::colour(6));

    click(QStringLiteral("Command3D40"));
    EXPECT_EQ(chartAt(deg, 3500 - jv * ky / 2), Palette::colour(4)) << "opened again";
}

TEST_F(AngleExplorerTest, SalirClosesAndResetsTheView)
{
    clickMarker();
    // One click moves the alternation on, so finding Opened as the next view at the end proves
    // that closing reset it.
    click(QStringLiteral("Command3D40"));
    click(QStringLiteral("Command3D44"));
    EXPECT_FALSE(explorer().panel()->isVisible());
    EXPECT_FALSE(explorer().chart()->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Panel3D1"))->isVisible());
    EXPECT_EQ(window().angleExplorerTools()->nextAlternateView(), assembly::ChartView::Opened);
}

TEST_F(AngleExplorerTest, ClickOnTheChartHidesItAndResetsTheView)
{
    clickMarker();
    click(QStringLiteral("Command3D40"));
    // Unlike Command3D44, a click on the chart leaves the panel open.
    QTest::mouseClick(explorer().chart(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(explorer().chart()->isVisible());
    EXPECT_TRUE(explorer().panel()->isVisible());
    EXPECT_EQ(window().angleExplorerTools()->nextAlternateView(), assembly::ChartView::Opened);
}

TEST_F(AngleExplorerTest, ANewSectionTakesTheOldChartAwayWithThePanel)
{
    clickMarker();
    click(QStringLiteral("Command3D39"));
    click(QStringLiteral("Command3D40"));
    ASSERT_TRUE(explorer().chart()->isVisible());
    // The section placed is given up.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    // The answers are set before the click, because the questions come up while it is being
    // handled.
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    ASSERT_FALSE(explorer().panel()->isVisible());
    EXPECT_FALSE(explorer().chart()->isVisible()) << "no chart of a section that is gone";
    EXPECT_EQ(window().angleExplorerTools()->nextAlternateView(), assembly::ChartView::Opened);
}

TEST_F(AngleExplorerTest, HiddenMarkerIsNoWayIn)
{
    // The click still lands on the spot where the marker was, so the panel must depend on the
    // marker being shown, not on the position alone.
    table().centroidMarker()->hide();
    clickMarker();
    EXPECT_FALSE(explorer().panel()->isVisible());
}

} // namespace
