// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/MeasuringTools.h"

#include "WorkTableFixture.h"
#include "assembly/Measuring.h"
#include "core/PrincipalAxes.h"
#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/MeasuringPanel.h"
#include "ui/TALVIN/PlacementPanels.h"

#include <QPlainTextEdit>
#include <cmath>
#include <ostream>

using namespace sorvelia;
using namespace sorvelia::ui;
using platform::Palette;

namespace {

// The tests mix three units: the table and its overlay shapes are placed in twips, the read-outs
// and point boxes hold centimetres, and raw mouse events and QWidget::move use pixels. A position
// taken from one has to be converted before it is compared with another.
class MeasuringToolsTest : public sorvelia::ui::testing::WorkTableFixture
{
protected:
    // The reference is valid only as long as the window lives, so it must not be kept across
    // main.reset(), which one test below calls to destroy the window.
    MeasuringTools &tools() { return *window().measuringTools(); }
    MeasuringPanel &measuring() { return *window().measuringPanel(); }

    // The centimetres of a twip position on the 20 x 20 table.
    double cmX(int x) { return (x - 500) / double(workspace().scale); }
    // Table y grows downwards while the centimetres grow upwards from an origin at (500, 6700)
    // twips, so the subtraction is turned round here. At 270 twips per centimetre, y = 4000 gives
    // (6700 - 4000) / 270 = 10 cm.
    double cmY(int y) { return (6700 - y) / double(workspace().scale); }

    // Builds the text expected in a point box from an exact position. The value is first rounded
    // by formatting it with P4_1 and reading it back, so the final text comes from the rounded
    // number and not from the full double.
    QString boxText(double cm)
    {
        const double rounded = core::readNumber(core::formatPattern(cm, core::Pattern::P4_1));
        return QString::fromStdString(assembly::pointBoxText(rounded));
    }

    // The colour in the middle of a box, away from its text and border.
    static QColor backgroundOf(QWidget *box)
    {
        // Samples four pixels in from the right edge at half height. The widget is rendered by
        // grab(), so a long text reaching that edge would be sampled in place of the background.
        return box->grab().toImage().pixelColor(box->width() - 4, box->height() / 2);
    }

    // The Return key goes to the box itself, so its own handler runs and may move the focus on.
    // Plain type() leaves that step out, which matters wherever Enter has an effect of its own.
    void typeAndEnter(const QString &box, const QString &text)
    {
        type(box, text);
        QTest::keyClick(find<QLineEdit>(box), Qt::Key_Return);
    }
};

TEST_F(MeasuringToolsTest, PointerMovesShowCentimetresAndTheCrosshair)
{
    sizedTable();
    const QPoint at = onPixel(3000, 4000);
    movePointer(at);
    EXPECT_EQ(textOf(QStringLiteral("Text44")), pattern(cmX(at.x()), core::Pattern::P3_1));
    EXPECT_EQ(textOf(QStringLiteral("Text43")), pattern(cmY(at.y()), core::Pattern::P3_1));
    EXPECT_TRUE(table().line(3)->isVisible());
    EXPECT_EQ(table().line(3)->from(), QPoint(at.x(), 0));
    EXPECT_EQ(table().line(3)->to(), QPoint(at.x(), 7500));
    EXPECT_EQ(table().line(4)->from(), QPoint(0, at.y()));
    EXPECT_EQ(table().line(4)->to(), QPoint(10000, at.y()));
    EXPECT_EQ(table().line(3)->colour(), Palette::colour(0));
}

// window() is called in place of sizedTable(), so no scale has been set and a position cannot be
// turned into centimetres.
TEST_F(MeasuringToolsTest, WithoutAScaleTheBoxesKeepTheirTextsAndKeysDoNoHarm)
{
    window();
    movePointer(onPixel(3000, 4000));
    EXPECT_EQ(textOf(QStringLiteral("Text44")), QStringLiteral("0"));
    // The list holds the tools' letters, the minus key and space, plus 'x', which has no case in
    // the letter tests. An empty Text71 then shows that 'i' took no point.
    for (char key : {'i', 'f', 'a', 'm', 'r', 'b', 'c', '-', 'g', ' ', 'x'})
        typeOnTable(key);
    EXPECT_TRUE(textOf(QStringLiteral("Text71")).isEmpty());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(MeasuringToolsTest, SixteenMinusKeysBringTheCrosshairBackToBlack)
{
    sizedTable();
    movePointer(onPixel(3000, 4000));
    typeOnTable('-');
    EXPECT_EQ(table().line(3)->colour(), Palette::colour(1));
    EXPECT_EQ(table().line(4)->colour(), Palette::colour(1));
    // Starts at 1 because one press was already made: 1 + 15 = 16 presses take the colour index
    // round from 0 back to 0.
    for (int i = 1; i < 16; ++i)
        typeOnTable('-');
    EXPECT_EQ(tools().crosshairColour(), 0);
    EXPECT_EQ(table().line(3)->colour(), Palette::colour(0));
    // One more press starts the round again, then the pointer is moved. The move draws the line in
    // colour 0, so a colour picked with the key lasts only until the pointer moves.
    typeOnTable('-');
    movePointer(onPixel(3300, 4000));
    EXPECT_EQ(table().line(3)->colour(), Palette::colour(0)) << "the next move recolours it";
}

TEST_F(MeasuringToolsTest, GSwitchesTheCrosshairOffAndOnAndTheSetUpSwitchesItOn)
{
    sizedTable();
    movePointer(onPixel(3000, 4000));
    typeOnTable('g');
    EXPECT_FALSE(table().line(3)->isVisible());
    movePointer(onPixel(3300, 4000));
    EXPECT_FALSE(table().line(3)->isVisible());
    // The upper-case letter switches the mode back on, and visibility is checked only after
    // another move, since a move is what places the lines at a new position.
    typeOnTable('G');
    movePointer(onPixel(3600, 4000));
    EXPECT_TRUE(table().line(3)->isVisible());
    // The crosshair is switched off first so that the mode of 1 after runSetUp() can only come
    // from the set-up.
    typeOnTable('g');
    window().runSetUp();
    EXPECT_EQ(tools().crosshairMode(), 1);
}

// One key press for the parameterised test. The name is kept apart from the key because it becomes
// part of the test's name, while the key is what gets typed.
struct LetterCase
{
    const char *name;
    char key;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// LetterCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LetterCase &c, std::ostream *os)
{
    *os << c.key;
}

class LettersInEitherCase : public MeasuringToolsTest,
                            public ::testing::WithParamInterface<LetterCase>
{ };

// The section is added and calculated first because b, c, m and r act on axes, a centroid or
// results. Without them, the checks that something is hidden would prove nothing.
TEST_P(LettersInEitherCase, GiveTheSamePointsMarksAndSwitches)
{
    sizedTable();
    addAngleSection();
    calculate();
    const QPoint at = onPixel(2600, 3800);
    movePointer(at);
    typeOnTable(GetParam().key);
    // Both cases of a letter share one branch below, which is how the test shows that they do the
    // same.
    const char lower = char(std::tolower(GetParam().key));
    switch (lower) {
    case 'i':
        EXPECT_EQ(textOf(QStringLiteral("Text71")), boxText(cmX(at.x())));
        EXPECT_EQ(textOf(QStringLiteral("Text72")), boxText(cmY(at.y())));
        EXPECT_TRUE(table().shape(2)->isVisible());
        // The mark's corner lies 50 twips left of and above the point, so a pointer at (2600,
        // 3800) puts it at (2550, 3750).
        EXPECT_EQ(table().shape(2)->geometry().topLeft(), at - QPoint(50, 50));
        EXPECT_EQ(table().line(1)->from(), at);
        EXPECT_EQ(table().line(2)->from(), at);
        break;
    case 'f':
        // The box numbers run the other way from the first point's: here the higher number,
        // Text74, is x and Text73 is y. The third point follows the same order with Text76 and
        // Text75, whereas the first has x in Text71.
        EXPECT_EQ(textOf(QStringLiteral("Text74")), boxText(cmX(at.x())));
        EXPECT_EQ(textOf(QStringLiteral("Text73")), boxText(cmY(at.y())));
        EXPECT_TRUE(table().shape(3)->isVisible());
        EXPECT_TRUE(table().line(1)->isVisible());
        EXPECT_EQ(table().line(1)->to(), at);
        break;
    case 'a':
        EXPECT_EQ(textOf(QStringLiteral("Text76")), boxText(cmX(at.x())));
        EXPECT_EQ(textOf(QStringLiteral("Text75")), boxText(cmY(at.y())));
        EXPECT_TRUE(table().shape(4)->isVisible());
        EXPECT_TRUE(table().line(2)->isVisible());
        // Taking the third point with the key also turns the angle on; typing its coordinates
        // without Enter does not, as the length-only test shows.
        EXPECT_TRUE(tools().angleMode());
        break;
    case 'b':
        // The negated OR demands that both lines are hidden; one of them left visible fails the
        // check.
        EXPECT_FALSE(table().line(5)->isVisible() || table().line(6)->isVisible());
        break;
    case 'c':
        EXPECT_FALSE(table().centroidLabel()->isVisible());
        EXPECT_FALSE(table().centroidMarker()->isVisible());
        break;
    case 'm':
        EXPECT_TRUE(find(QStringLiteral("Panel3D18"))->isVisible());
        EXPECT_TRUE(table().line(9)->isVisible());
        EXPECT_EQ(table().shape(7)->geometry().topLeft(), at - QPoint(45, 45));
        // The ruler hides the centroid marker while it is open. Whether the marker returns depends
        // on how the ruler is closed, which the ruler test covers.
        EXPECT_FALSE(table().centroidMarker()->isVisible());
        break;
    case 'r':
        EXPECT_TRUE(tools().axesFrozen());
        EXPECT_EQ(table().line(3)->colour(), QColor(58, 146, 78));
        break;
    case 'g':
        EXPECT_EQ(tools().crosshairMode(), 0);
        break;
    default:
        // A key added to the list below without a branch here fails, where it would otherwise pass
        // with nothing checked.
        FAIL();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LettersInEitherCase,
    ::testing::Values(LetterCase {"i", 'i'}, LetterCase {"I", 'I'}, LetterCase {"f", 'f'},
                      LetterCase {"F", 'F'}, LetterCase {"a", 'a'}, LetterCase {"A", 'A'},
                      LetterCase {"b", 'b'}, LetterCase {"B", 'B'}, LetterCase {"c", 'c'},
                      LetterCase {"C", 'C'}, LetterCase {"m", 'm'}, LetterCase {"M", 'M'},
                      LetterCase {"r", 'r'}, LetterCase {"R", 'R'}, LetterCase {"g", 'g'},
                      LetterCase {"G", 'G'}),
    [](const auto &info) {
        // The suffix gives names such as iLower and IUpper, which stay distinct even where letter
        // case is ignored. GoogleTest needs unique names made of letters, digits and underscores.
        return std::string(info.param.name) + (std::isupper(info.param.key) ? "Upper" : "Lower");
    });

// The first M fixes the start of the ruler at the pointer and later moves drag its end. A second M
// closes it and brings the centroid marker back; the panel's own button closes it and leaves the
// marker hidden.
TEST_F(MeasuringToolsTest, RulerFollowsThePointerAndGoesWithTheSecondM)
{
    sizedTable();
    addAngleSection();
    calculate();
    const QPoint start = onPixel(2000, 5000);
    const QPoint end = onPixel(5000, 1000);
    movePointer(start);
    typeOnTable('m');
    movePointer(end);
    EXPECT_EQ(table().line(9)->from(), start);
    EXPECT_EQ(table().line(9)->to(), end);
    // The length is computed from the snapped points, not from the nominal ones. Nominally 3000
    // twips across and 4000 up make 5000, which the scale then turns into centimetres.
    const double cm = std::hypot(end.x() - start.x(), end.y() - start.y()) / workspace().scale;
    EXPECT_EQ(textOf(QStringLiteral("Text66")), pattern(cm, core::Pattern::P4_1));
    typeOnTable('M');
    EXPECT_FALSE(find(QStringLiteral("Panel3D18"))->isVisible());
    EXPECT_FALSE(table().line(9)->isVisible());
    EXPECT_FALSE(table().shape(7)->isVisible());
    EXPECT_TRUE(table().centroidMarker()->isVisible());

    typeOnTable('m');
    click(QStringLiteral("Command3D45"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D18"))->isVisible());
    EXPECT_FALSE(table().centroidMarker()->isVisible()) << "the box's Salir leaves the marker";
}

TEST_F(MeasuringToolsTest, RCopiesThePrincipalAxesToThePointerAndFreezesThem)
{
    sizedTable();
    addAngleSection();
    calculate();
    const core::PrincipalAxes &p = workspace().results.principal;
    // Without a calculated case there are no axes for R to copy, so the rest of the test would
    // have no basis.
    ASSERT_NE(p.principalCase, core::PrincipalCase::NotCalculated);
    const QPoint at = onPixel(4000, 3000);
    movePointer(at);
    // Only the press is sent here, because the distance box has one colour while R is held and
    // another after the release. A whole key click would skip the first state.
    QTest::keyPress(picture(), 'r');
    // axisPair() takes radians while the results hold degrees, so the angle is converted: 45
    // degrees become about 0.785. The pointer serves as the crossing point of the axes.
    const core::AxisPair pair = core::axisPair(p.principalAngleDeg * core::kPi / 180.0, at.x(),
                                               at.y(), workspace().scale);
    EXPECT_EQ(table().line(3)->from(),
              QPoint(int(std::lround(pair.turnedX.x1)), int(std::lround(pair.turnedX.y1))));
    EXPECT_EQ(table().line(4)->to(),
              QPoint(int(std::lround(pair.turnedY.x2)), int(std::lround(pair.turnedY.y2))));
    // R also moves the stored screen centroid to the pointer, so the results themselves change and
    // not just the lines drawn on the table.
    EXPECT_EQ(workspace().results.centroidScreenX, float(at.x()));
    EXPECT_EQ(workspace().results.centroidScreenY, float(at.y()));
    QWidget *distance = find(QStringLiteral("Text66"));
    EXPECT_EQ(backgroundOf(distance), Palette::colour(14));
    QTest::keyRelease(picture(), 'r');
    EXPECT_EQ(backgroundOf(distance), Palette::colour(12)) << "light red once R is let go";

    const QPoint held = table().line(3)->from();
    movePointer(onPixel(6000, 2000));
    EXPECT_EQ(table().line(3)->from(), held) << "the frozen axes stay";
    EXPECT_EQ(table().line(3)->colour(), QColor(58, 146, 78));

    // Over the bare background everything measuring lets go.
    QMouseEvent leave(QEvent::MouseMove, QPointF(5, 5), window().mapToGlobal(QPointF(5, 5)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The event goes straight to the window and not through the picture, so it is the window's own
    // move handling that lets go of the frozen axes, hides the crosshair and sets both read-outs
    // back to 0.
    QApplication::sendEvent(&window(), &leave);
    EXPECT_FALSE(tools().axesFrozen());
    EXPECT_FALSE(table().line(3)->isVisible());
    EXPECT_EQ(textOf(QStringLiteral("Text43")), QStringLiteral("0"));
    EXPECT_EQ(textOf(QStringLiteral("Text44")), QStringLiteral("0"));
    EXPECT_EQ(backgroundOf(distance), Palette::colour(14));
}

// The scale outlives the discarded section, so the keys still work on the empty table. Anything
// left from the old calculation would then show up again through M or R.
TEST_F(MeasuringToolsTest, AfterANewSectionKeepingTheScaleMAndRFindNoOldResults)
{
    sizedTable();
    // An L of two rectangles, placed and calculated as the student does: tilted principal axes.
    auto rectangle = [&](int kind, const char *l, const char *s, const char *x, const char *y) {
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        type(QStringLiteral("Text11"), QString::fromLatin1(l));
        type(QStringLiteral("Text39"), QString::fromLatin1(s));
        type(QStringLiteral("Text9"), QString::fromLatin1(x));
        type(QStringLiteral("Text10"), QString::fromLatin1(y));
        // Enter in the last box is sent before the placing button is clicked, following the order
        // in which the panel is filled in.
        QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
        click(QStringLiteral("Command3D4"));
    };
    rectangle(6, "10", "2", "0", "0");
    // The second rectangle starts at x = 2, where the first one's short side ends, so the two
    // touch without overlapping and the base measures 2 + 8 = 10.
    rectangle(7, "8", "2", "2", "0");
    ASSERT_EQ(componentRowsShown(), 2);
    click(QStringLiteral("Command3D14"));
    ASSERT_TRUE(table().centroidMarker()->isVisible());
    const core::PrincipalCase principal = workspace().results.principal.principalCase;
    // The case must be one that R would copy. With any other, finding a plain crosshair at the end
    // would not show that the old results were dropped.
    ASSERT_TRUE(principal == core::PrincipalCase::AlphaIsFirst
                || principal == core::PrincipalCase::AlphaIsSecond)
        << "R would copy these axes to the pointer";

    // The section placed is given up.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    // Both replies are set before the click, because the questions come up while that click is
    // being handled.
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    ASSERT_TRUE(find(QStringLiteral("Panel3D1"))->isVisible()) << "the scale is kept";
    // With a scale of 0 the keys would do nothing, and the checks below would pass without testing
    // the old results.
    ASSERT_GT(workspace().scale, 0.0f);

    const QPoint at = onPixel(4000, 3000);
    movePointer(at);
    typeOnTable('m');
    // This second M closes the ruler, the step that shows the centroid marker again when a
    // calculated section exists.
    typeOnTable('m');
    EXPECT_FALSE(table().centroidMarker()->isVisible()) << "no old marker on the empty table";
    EXPECT_FALSE(table().centroidLabel()->isVisible());
    typeOnTable('r');
    EXPECT_EQ(table().line(3)->from(), QPoint(at.x(), 0)) << "the crosshair, not old axes";
    EXPECT_EQ(table().line(3)->to(), QPoint(at.x(), 7500));
    EXPECT_EQ(table().line(4)->from(), QPoint(0, at.y()));
    EXPECT_EQ(table().line(4)->to(), QPoint(10000, at.y()));
    EXPECT_FALSE(table().line(5)->isVisible());
    EXPECT_FALSE(table().line(6)->isVisible());
}

// The same key is pressed before and after a component is added, with the panel open both times,
// so the component is the only difference between an empty and a filled box.
TEST_F(MeasuringToolsTest, SpaceHandsThePointerToTheOpenPanelOnlyOnceThereIsAComponent)
{
    sizedTable();
    const CircleInputPanel &circle = window().placementPanels()->circle();
    circle.panel->show();
    movePointer(onPixel(3000, 4000));
    typeOnTable(' ');
    EXPECT_TRUE(circle.x->text().isEmpty());
    addRectangle(1, 1, 2, 2);
    typeOnTable(' ');
    // The panel gets the read-out texts themselves, so its x and y equal Text44 and Text43
    // exactly, rounding included.
    EXPECT_EQ(circle.x->text(), textOf(QStringLiteral("Text44")));
    EXPECT_EQ(circle.y->text(), textOf(QStringLiteral("Text43")));
}

// The first point is (0, 0) in each case, so only the other two are listed. They are strings
// because they are typed into the boxes, which lets a case hold a decimal comma or something that
// is no number.
struct AngleCase
{
    const char *name;
    const char *x2, *y2, *x3, *y3;
    const char *length;
    const char *angle;
};

void PrintTo(const AngleCase &c, std::ostream *os)
{
    *os << c.name;
}

class Calculator : public MeasuringToolsTest, public ::testing::WithParamInterface<AngleCase>
{ };

// The length is the distance from the first point to the second, and the angle is the one at the
// first point between the lines to the other two.
TEST_P(Calculator, GivesLengthAndAngleAtTheFirstPoint)
{
    const AngleCase &c = GetParam();
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    // Through the focus chain: Enter in the last box turns the angle on.
    typeAndEnter(QStringLiteral("Text71"), QStringLiteral("0"));
    typeAndEnter(QStringLiteral("Text72"), QStringLiteral("0"));
    typeAndEnter(QStringLiteral("Text74"), QString::fromLatin1(c.x2));
    typeAndEnter(QStringLiteral("Text73"), QString::fromLatin1(c.y2));
    typeAndEnter(QStringLiteral("Text76"), QString::fromLatin1(c.x3));
    // Enter in Text76 leads to Text75, and Enter there leads to the calculate button. The focus is
    // checked at both steps because the last one also turns the angle on.
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text75")));
    typeAndEnter(QStringLiteral("Text75"), QString::fromLatin1(c.y3));
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D26")));
    click(QStringLiteral("Command3D26"));
    EXPECT_EQ(textOf(QStringLiteral("Text77")), QString::fromLatin1(c.length));
    EXPECT_EQ(textOf(QStringLiteral("Text78")), QString::fromLatin1(c.angle));
}

// The angle has no sign: (10, 0) and (10, -10) give 45, not -45. If the second or third point lies
// on the first, there is no direction to measure and the angle is 0. Text that is no number counts
// as 0, so "x", "0" puts the second point on the first and gives length 0. A decimal comma works
// like a point: "7,5" gives 7.5.
INSTANTIATE_TEST_SUITE_P(
    Points, Calculator,
    ::testing::Values(AngleCase {"FortyFive", "10", "0", "10", "10", "10.", "45."},
                      AngleCase {"HundredThirtyFive", "10", "0", "-10", "10", "10.", "135."},
                      AngleCase {"Unsigned", "10", "0", "10", "-10", "10.", "45."},
                      AngleCase {"RightAngle", "10", "0", "0", "5", "10.", "90."},
                      AngleCase {"SecondOnFirst", "0", "0", "3", "4", "0.", "0."},
                      AngleCase {"ThirdOnFirst", "3", "4", "0", "0", "5.", "0."},
                      AngleCase {"CollinearSameSide", "10", "0", "5", "0", "10.", "0."},
                      AngleCase {"CollinearOpposite", "10", "0", "-5", "0", "10.", "180."},
                      AngleCase {"NotANumber", "x", "0", "10", "10", "0.", "0."},
                      AngleCase {"DecimalCommas", "7,5", "0", "0", "2,5", "7.5", "90."}),
    [](const auto &info) { return std::string(info.param.name); });

// The limit applies to each coordinate and includes its end value. The first point is never typed
// and counts as (0, 0), so (3, 4) gives the 5 that later shows whether a refused input left the
// old result alone.
TEST_F(MeasuringToolsTest, APointBeyondTheLengthLimitIsInvalidInput)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    type(QStringLiteral("Text74"), QStringLiteral("3"));
    type(QStringLiteral("Text73"), QStringLiteral("4"));
    click(QStringLiteral("Command3D26"));
    ASSERT_EQ(textOf(QStringLiteral("Text77")), QStringLiteral("5."));

    // Negative coordinates are measured; beyond the limit, on either side, they are not.
    for (const char *typed : {"-10001", "10000.01", "1e300"}) {
        type(QStringLiteral("Text73"), QString::fromLatin1(typed));
        click(QStringLiteral("Command3D26"));
        EXPECT_EQ(textOf(QStringLiteral("Text77")), QStringLiteral("5.")) << typed;
        // A refused value shows no message; the focus goes back to the first point's x box,
        // whichever box held the value.
        EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text71"))) << typed;
    }
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    // Exactly -10000 is still accepted. With x = 3 the length is about 10000.00045, which the
    // result box shows as "10000.".
    type(QStringLiteral("Text73"), QStringLiteral("-10000"));
    click(QStringLiteral("Command3D26"));
    EXPECT_EQ(textOf(QStringLiteral("Text77")), QStringLiteral("10000."));
}

// The third point is typed without Enter, so the angle stays off and its box stays empty even
// though both coordinates are there.
TEST_F(MeasuringToolsTest, LengthOnlyUntilAThirdPointIsGiven)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    type(QStringLiteral("Text74"), QStringLiteral("3"));
    type(QStringLiteral("Text73"), QStringLiteral("4"));
    type(QStringLiteral("Text76"), QStringLiteral("0"));
    type(QStringLiteral("Text75"), QStringLiteral("9"));
    click(QStringLiteral("Command3D26"));
    EXPECT_EQ(textOf(QStringLiteral("Text77")), QStringLiteral("5."));
    EXPECT_TRUE(textOf(QStringLiteral("Text78")).isEmpty());
}

TEST_F(MeasuringToolsTest, PanelNeedsAComponentAndClosesOrClearsKeepingThePoints)
{
    sizedTable();
    click(QStringLiteral("Command3D20"));
    // The message list is compared as a whole, so a second message would fail the test as well as
    // a wrong one.
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8("Aún no hay perfiles ingresados para cálculos!")});
    EXPECT_FALSE(measuring().panel()->isVisible());

    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    EXPECT_TRUE(measuring().panel()->isVisible());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D26")));

    movePointer(onPixel(2000, 5000));
    typeOnTable('i');
    movePointer(onPixel(4000, 5000));
    typeOnTable('f');
    click(QStringLiteral("Command3D26"));
    EXPECT_FALSE(textOf(QStringLiteral("Text77")).isEmpty());
    // Clearing removes the result, the marks and the line between them but leaves the coordinates,
    // so the same points can be calculated again.
    click(QStringLiteral("Command3D28"));
    EXPECT_TRUE(textOf(QStringLiteral("Text77")).isEmpty());
    EXPECT_FALSE(table().shape(2)->isVisible() || table().shape(3)->isVisible());
    EXPECT_FALSE(table().line(1)->isVisible());
    EXPECT_FALSE(textOf(QStringLiteral("Text71")).isEmpty()) << "Borrar keeps the points";

    // Clearing has just hidden the first point's mark, so it is set again to give the close button
    // something to hide.
    typeOnTable('i');
    click(QStringLiteral("Command3D27"));
    EXPECT_FALSE(measuring().panel()->isVisible());
    EXPECT_FALSE(table().shape(2)->isVisible());
    EXPECT_FALSE(textOf(QStringLiteral("Text71")).isEmpty()) << "Cerrar keeps the points";
}

TEST_F(MeasuringToolsTest, CompactViewNarrowsThePanelAndBack)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    measuring().compactView()->setChecked(true);
    EXPECT_FALSE(measuring().firstPointFrame()->isVisible());
    EXPECT_EQ(platform::twipsGeometry(measuring().panel()).width(), 3900);
    EXPECT_EQ(platform::twipsGeometry(measuring().frame()).width(), 3700);
    EXPECT_EQ(platform::twipsGeometry(measuring().resultFrame()).left(), 90);
    EXPECT_EQ(platform::twipsGeometry(measuring().helpButton()).left(), 3000);
    // The panel is moved away before the full view returns, so the check below covers its restored
    // position as well as its size.
    measuring().panel()->move(200, 200);
    measuring().compactView()->setChecked(false);
    EXPECT_TRUE(measuring().thirdPointFrame()->isVisible());
    EXPECT_EQ(platform::twipsGeometry(measuring().panel()), QRect(2640, 60, 7815, 1455));
    EXPECT_EQ(platform::twipsGeometry(measuring().resultFrame()).left(), 4080);
    EXPECT_EQ(platform::twipsGeometry(measuring().closeButton()).left(), 6660);
}

// The panel grows back under a resting pointer; closing the window afterwards must not let the
// pointer's enter reach a control or an overlay line already freed (a sanitizer build sees it).
TEST_F(MeasuringToolsTest, ClosingTheWindowWithThePointerBesideTheNarrowedPanelIsClean)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    QWidget *panel = measuring().panel();
    const QRect full = panel->geometry();
    measuring().compactView()->setChecked(true);
    // A point of the work table beside the narrowed panel that the whole panel covers.
    QPoint beside;
    // Searches from the narrowed panel's right edge to its former one for a point where the
    // picture is the topmost child. The loop stops at the first hit, since isNull() then turns
    // false.
    for (int x = panel->geometry().right() + 1; x < full.right() && beside.isNull(); ++x)
        if (window().childAt(QPoint(x, full.center().y())) == picture())
            beside = QPoint(x, full.center().y());
    ASSERT_FALSE(beside.isNull());
    // The pointer enters the window there, as a real one does.
    QCursor::setPos(-1000, -1000);
    // Events are handled between the two cursor moves so that the pointer is first seen outside,
    // and the second move arrives as a real entry into the window.
    QCoreApplication::processEvents();
    QCursor::setPos(window().mapToGlobal(beside));
    QCoreApplication::processEvents();
    ASSERT_TRUE(picture()->underMouse());
    measuring().compactView()->click();
    // The panel must now cover the resting pointer; otherwise the window would be closed without
    // the situation this test is about.
    ASSERT_TRUE(panel->geometry().contains(beside));
    // Destroys the window while the pointer still rests on it. There is no result to compare
    // afterwards: the test passes if the teardown gets through.
    main.reset();
    SUCCEED();
}

// The press holds the pointer, so a drag reports moves beyond the window's edge too; the panel
// follows it over the bare background only, and stays inside the window to be found again.
TEST_F(MeasuringToolsTest, DraggedPanelStaysInTheWindowWhenThePointerLeavesIt)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    QWidget *panel = measuring().panel();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(3, 3));
    // Positions are given in window pixels and mapped to both global and panel coordinates. The
    // left button is listed as held but not as the cause of the event, which is how Qt reports a
    // move during a drag.
    auto dragTo = [&](QPoint inWindow) {
        const QPointF global = window().mapToGlobal(QPointF(inWindow));
        QMouseEvent move(QEvent::MouseMove, panel->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
    };
    // A point of the bare background: right of the work table, above the section menu.
    QPoint bare;
    // Walks left from the right edge at half height until childAt() finds no child, which means
    // the bare background.
    for (int x = window().width() - 1; x > 0 && bare.isNull(); --x)
        if (!window().childAt(QPoint(x, window().height() / 2)))
            bare = QPoint(x, window().height() / 2);
    ASSERT_FALSE(bare.isNull());
    dragTo(bare);
    // The panel's corner lands on the pointer itself; the (3, 3) offset of the press is not kept.
    ASSERT_EQ(panel->pos(), bare) << "over the background the corner follows the pointer";
    const QSize size = window().size();
    // Tries beyond the right edge, below the bottom and past the top left corner. Each time the
    // panel has to stay at its last position inside the window.
    for (const QPoint outside : {QPoint(size.width() + 40, bare.y()),
                                 QPoint(bare.x(), size.height() + 40), QPoint(-60, -60)}) {
        dragTo(outside);
        EXPECT_EQ(panel->pos(), bare) << outside.x() << ", " << outside.y();
    }
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(3, 3));
}

// The same button opens and closes the note. Closing also empties the text and sets the height
// back from 3900 to 2235 twips, and Escape hides the note too.
TEST_F(MeasuringToolsTest, HelpButtonShowsAndHidesTheUsageNote)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    click(QStringLiteral("Command3D20"));
    QPlainTextEdit *help = measuring().helpBox();
    click(QStringLiteral("Command3D29"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(platform::twipsGeometry(help).height(), 3900);
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Modo de Uso: Lleve el puntero")));
    click(QStringLiteral("Command3D29"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(help->toPlainText().isEmpty());
    EXPECT_EQ(platform::twipsGeometry(help).height(), 2235);
    click(QStringLiteral("Command3D29"));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(MeasuringToolsTest, ClickPlacesANoteThatEnterStampsAndEscDrops)
{
    sizedTable();
    auto *note = find<QLineEdit>(QStringLiteral("Text52"));
    clickTable(onPixel(3000, 4000));
    EXPECT_FALSE(note->isVisible()) << "no note before the first component";

    addRectangle(1, 1, 2, 2);
    const RectangleInputPanel &rectangle = window().placementPanels()->rectangle();
    rectangle.panel->show();
    // The box is filled beforehand so that finding it empty after the click shows that the click
    // cleared it.
    rectangle.x->setText(QStringLiteral("5"));
    const QPoint at = onPixel(3000, 4000);
    clickTable(at);
    ASSERT_TRUE(note->isVisible());
    const QString expected = QStringLiteral(" ( %1 , %2 ) ")
                                 .arg(pattern(cmX(at.x()), core::Pattern::P3_1),
                                      pattern(cmY(at.y()), core::Pattern::P3_1));
    EXPECT_EQ(note->text(), expected);
    EXPECT_EQ(platform::twipsGeometry(note).topLeft(), at);
    EXPECT_EQ(window().focusWidget(), note);
    EXPECT_TRUE(rectangle.x->text().isEmpty()) << "the open panel's point is emptied";

    // QImage copies share their pixels until one is written to, so this copy keeps the drawing as
    // it was before the note is printed.
    const QImage before = picture()->image();
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_FALSE(note->isVisible());
    EXPECT_NE(picture()->image(), before) << "the note is printed on the drawing";

    clickTable(onPixel(4500, 2000));
    ASSERT_TRUE(note->isVisible());
    // Taken with the second note already open, so the equal image after Escape shows that dropping
    // a note leaves the drawing untouched.
    const QImage second = picture()->image();
    QTest::keyClick(note, Qt::Key_Escape);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(picture()->image(), second);
}

TEST_F(MeasuringToolsTest, NoteIsDraggedOnceAndStampedWhereItWasLeft)
{
    sizedTable();
    addRectangle(1, 1, 2, 2);
    auto *note = find<QLineEdit>(QStringLiteral("Text52"));
    clickTable(onPixel(3000, 4000));
    ASSERT_TRUE(tools().noteDraggable());
    QTest::mousePress(note, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint target = onPixel(6000, 2000);
    // The target is in twips, and dividing by 15 turns it into picture pixels, so 6000 becomes
    // 400. It then goes through global coordinates into the note's own, which the mouse event
    // needs.
    const QPoint local = note->mapFromGlobal(picture()->mapToGlobal(target / 15));
    QMouseEvent drag(QEvent::MouseMove, QPointF(local), note->mapToGlobal(QPointF(local)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(note, &drag);
    QTest::mouseRelease(note, Qt::LeftButton, {}, local);
    // The note's corner goes to the pointer, without the (5, 5) offset of the press, and
    // notePosition() follows it.
    EXPECT_EQ(platform::twipsGeometry(note).topLeft(), target);
    EXPECT_EQ(tools().notePosition(), target);
    // Draggable was true before the press and is false after the release, so a note can be moved
    // only once.
    EXPECT_FALSE(tools().noteDraggable());
}

} // namespace
