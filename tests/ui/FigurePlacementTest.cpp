// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/PlaneFigures.h"
#include "core/SectionCalculation.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/SectionFiles.h"

#include <QLabel>
#include <cmath>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// Places circles and rectangles through the window's own boxes and buttons and checks what comes
// of it in the component table, the drawing, the results and the messages. The fixture accepts a
// work table 20 high and 25 wide and keeps its scale, and the helpers circle() and rectangle() go
// through the input panels. The reading helpers then look at grid cells, text boxes and single
// pixels of the picture. Questions are answered by the fake messages, so an answer has to be
// queued before the click that raises its question.
class FigurePlacementTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        window();
        acceptSize(QStringLiteral("20"), QStringLiteral("25")); // scale 7800 / 25 * 0.95
        // A copy, 296.4 twips per cm. It still stands when a test drops the window's own scale,
        // and serves to compare with the one kept.
        scale = window().workspace().scale;
    }

    void circle(const QString &r, const QString &x, const QString &y, bool hole = false)
    {
        // The kind is chosen every time, unlike in rectangle(), where it can be skipped.
        click(QStringLiteral("Command3D1(0)"));
        type(QStringLiteral("Text57"), r);
        type(QStringLiteral("Text56"), x);
        type(QStringLiteral("Text58"), y);
        // Set on every call, so a hole placed earlier doesn't carry over to the next circle.
        find<QAbstractButton>(QStringLiteral("Check3D4"))->setChecked(hole);
        // As a student does: Enter in the last box enables the confirm button.
        QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
        click(QStringLiteral("Command3D34"));
    }

    // A rectangle; the kind is chosen again only when asked, so the fill style may stay.
    void rectangle(int kind, const QString &l, const QString &s, const QString &x, const QString &y,
                   bool hole = false, bool concentric = false, bool select = true)
    {
        if (select)
            click(QStringLiteral("Command3D1(%1)").arg(kind));
        // The long side goes in first, whichever way the rectangle lies: kind 6 stands it upright,
        // kind 7 lays it along x.
        type(QStringLiteral("Text11"), l);
        type(QStringLiteral("Text39"), s);
        type(QStringLiteral("Text9"), x);
        type(QStringLiteral("Text10"), y);
        find<QAbstractButton>(QStringLiteral("Check3D3"))->setChecked(hole);
        // Decides what x and y mean: ticked they are the centre, otherwise the lower left corner.
        find<QAbstractButton>(QStringLiteral("Check3D6"))->setChecked(concentric);
        QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
        click(QStringLiteral("Command3D4"));
    }

    // Row n holds component n, and the row after the last component holds the totals. With two
    // components the totals are in row 3.
    QString cell(int r, int c) { return find<platform::Grid>(QStringLiteral("Grid1"))->text(r, c); }
    QString box(const char *name) { return find<QLineEdit>(QString::fromLatin1(name))->text(); }
    // Turns section centimetres into picture twips. The origin is at (500, 6700) and y grows
    // upward, so y is subtracted: (5, 6) reads the point (1982, 4922). The extra offsets are in
    // twips of the picture, so a positive dyTwips goes down.
    QColor at(double cmX, double cmY, double dxTwips = 0, double dyTwips = 0)
    {
        return find<platform::Canvas>(QStringLiteral("Picture1"))
            ->colourAt(QPoint(int(std::lround(500 + scale * cmX + dxTwips)),
                              int(std::lround(6700 - scale * cmY + dyTwips))));
    }
    int count() { return componentRowsShown(); }

    float scale = 0;
};

TEST_F(FigurePlacementTest, CircleFillsItsBoxesTheTableAndTheDrawing)
{
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"));
    ASSERT_EQ(count(), 1);
    // 4 pi, rounded to two decimals. A whole number in these boxes keeps its point, as in "5.".
    EXPECT_EQ(box("Text55"), QStringLiteral("12.57"));
    EXPECT_EQ(box("Text54"), QStringLiteral("5."));
    EXPECT_EQ(box("Text53"), QStringLiteral("5."));
    // Row 1: A = 4 pi, own moments 4 pi, Ixx = 4 pi + 4 pi * 25 = 104 pi.
    const QStringList row
        = {QStringLiteral("Area: 1"),      QStringLiteral("12.57"), QStringLiteral("5."),
           QStringLiteral("5."),           QStringLiteral("62.83"), QStringLiteral("62.83"),
           QStringLiteral("12.57"),        QStringLiteral("12.57"), QStringLiteral("326.73"),
           QStringLiteral("326.73"),       QStringLiteral("0."),    QStringLiteral("0"),
           QStringLiteral("Area Circular")};
    // Columns 4 and 5 are the area times the centroid's distance, 4 pi * 5 = 62.83; columns 8 and
    // 9 are the 104 pi = 326.73 from above.
    for (int c = 0; c < row.size(); ++c)
        EXPECT_EQ(cell(1, c), row[c]) << "column " << c;
    // With a single component the totals equal its own row.
    EXPECT_EQ(cell(2, 1), QStringLiteral("12.57")) << "totals row";
    EXPECT_EQ(cell(2, 8), QStringLiteral("326.73"));
    // One centimetre above the centre, so that the centroid mark isn't what is read.
    EXPECT_EQ(at(5, 6), QColor(222, 255, 111)) << "inside the circle";
    bool outline = false;
    // The right end of the circle is at x = 7. A pixel is 15 twips wide, so a few places around it
    // are tried instead of relying on how the line was rounded.
    for (int d = -20; d <= 10; d += 5)
        outline = outline || at(7, 5, d) == QColor(Qt::black);
    EXPECT_TRUE(outline) << "on its outline";
    bool mark = false;
    // One pixel to either side of the centre, along x or along y: a black pixel at one of the four
    // places is enough.
    for (int d : {-15, 15})
        mark = mark || at(5, 5, d) == QColor(Qt::black) || at(5, 5, 0, d) == QColor(Qt::black);
    EXPECT_TRUE(mark) << "the centroid mark";
    // After a placement the panel is ready for the next figure: the button is disabled until Enter
    // comes again, the boxes are empty, and the focus is in the first.
    EXPECT_FALSE(find(QStringLiteral("Command3D34"))->isEnabled());
    EXPECT_TRUE(box("Text57").isEmpty());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text57")));
}

struct InvalidCase
{
    const char *name;
    bool isCircle;
    // For a circle a is the radius and b is ignored; for a rectangle they are the long and the
    // short side.
    const char *a, *b, *x, *y;
};

void PrintTo(const InvalidCase &c, std::ostream *os)
{
    *os << c.name;
}

// Inherits the whole fixture, so each case starts from an accepted work table and can use the same
// placing helpers.
class InvalidFigureTest : public FigurePlacementTest,
                          public ::testing::WithParamInterface<InvalidCase>
{ };

TEST_P(InvalidFigureTest, RefusedInputPlacesNothingAndFocusesTheFirstBox)
{
    const InvalidCase &c = GetParam();
    if (c.isCircle)
        circle(QString::fromLatin1(c.a), QString::fromLatin1(c.x), QString::fromLatin1(c.y));
    else
        rectangle(6, QString::fromLatin1(c.a), QString::fromLatin1(c.b), QString::fromLatin1(c.x),
                  QString::fromLatin1(c.y));
    // The count and the first cell are checked together, so that neither a counted component
    // without a row nor a row without its component gets through.
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(cell(1, 1).isEmpty());
    // The focus returns to the first box of the panel in use, not to the box with the wrong value.
    EXPECT_EQ(window().focusWidget(), find(QString::fromLatin1(c.isCircle ? "Text57" : "Text11")));
    // The refusal is silent; the moved focus is the sign of it.
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

// The numbers sit around different edges: 1e39 is more than a float can hold, 1e30 fits a float
// but not the limit, and 10000.01 is barely above 10000. A short side of 8 against a long one of 5
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidFigureTest,
    ::testing::Values(InvalidCase {"CircleZeroRadius", true, "0", "", "5", "5"},
                      InvalidCase {"CircleNegativeX", true, "2", "", "-1", "5"},
                      InvalidCase {"CircleNegativeY", true, "2", "", "5", "-1"},
                      InvalidCase {"CircleOverflowingRadius", true, "1e39", "", "5", "5"},
                      InvalidCase {"CircleRadiusAboveTheLimit", true, "10000.01", "", "5", "5"},
                      InvalidCase {"CircleXAboveTheLimit", true, "1", "", "10001", "5"},
                      InvalidCase {"RectangleYAboveTheLimit", false, "6", "2", "0", "1e30"},
                      InvalidCase {"CircleLetters", true, "abc", "", "5", "5"},
                      InvalidCase {"ShortSideLonger", false, "5", "8", "0", "0"},
                      InvalidCase {"RectangleNegativeX", false, "6", "2", "-1", "0"},
                      InvalidCase {"RectangleZeroSide", false, "6", "0", "0", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

// The accepted side of the limits that the refused cases test: 0 is not negative, and equal sides
// don't make the short one longer. The circle is even taken with its centre on the origin, where
// part of it lies at negative coordinates.
TEST_F(FigurePlacementTest, ZeroCoordinatesAndSquaresAreAccepted)
{
    rectangle(6, QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"),
              QStringLiteral("0"));
    EXPECT_EQ(count(), 1);
    circle(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(count(), 2);
}

TEST_F(FigurePlacementTest, ConcentricRectangleIsDrawnWhereItsPreviewWasShown)
{
    // Turns on the location control, which from then on asks before a figure is placed and shows
    // where it would go.
    click(QStringLiteral("control3d"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(assembly::kLocationControlOnMessage)});
    QRect preview;
    // The frame is visible only while the question is open, so its geometry has to be caught from
    // inside the message.
    fakes.messages.whileShown = [&](const platform::FakeMessages::Shown &) {
        auto *shape = window().findChild<platform::OverlayShape *>(QStringLiteral("Shape6"));
        if (shape && shape->isVisible())
            preview = shape->geometry();
    };
    // Queued before the placement, since the question comes up during the confirm click.
    fakes.messages.answers = {true};
    rectangle(6, QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("5"),
              QStringLiteral("10"), false, true);
    ASSERT_EQ(count(), 1);
    // The centre (5, 10) puts the lower left corner at (4, 7).
    EXPECT_EQ(cell(1, 2), QStringLiteral("5.")) << "the centroid's x in the component table";
    // The table holds the typed centre, not the corner derived from it.
    EXPECT_EQ(cell(1, 3), QStringLiteral("10."));
    // Left edge 500 + 4 * 296.4 = 1685.6. The top is the corner's 7 plus the height 6, so 13 cm
    // up: 6700 - 3853.2 = 2846.8. One twip of tolerance covers the rounding to whole numbers.
    EXPECT_NEAR(preview.left(), 500 + 4 * scale, 1);
    EXPECT_NEAR(preview.top(), 6700 - 13 * scale, 1);
    EXPECT_NEAR(preview.width(), 2 * scale, 1);
    // Two centimetres above the centre, clear of the centroid mark. Had x and y been taken as the
    // corner, the figure would span 10 to 16 in y and its preview would stand elsewhere.
    EXPECT_EQ(at(5, 12), QColor(255, 222, 111)) << "drawn inside the previewed frame";
    EXPECT_FALSE(
        window().findChild<platform::OverlayShape *>(QStringLiteral("Shape6"))->isVisible());
}

TEST_F(FigurePlacementTest, RefusedLocationLeavesTableAndCountAsBefore)
{
    click(QStringLiteral("control3d"));
    // Drops the message that came with turning on the control, so the list below holds the
    // question alone.
    fakes.messages.clear();
    fakes.messages.answers = {false};
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(assembly::kCircleLocationQuestion)});
    // The place where an accepted circle of this size shows its fill.
    EXPECT_EQ(at(5, 6), QColor(Qt::white));
    EXPECT_TRUE(cell(1, 1).isEmpty());
}

TEST_F(FigurePlacementTest, LocationPreviewIsABlueOutline)
{
    click(QStringLiteral("control3d"));
    auto *picture = find<platform::Canvas>(QStringLiteral("Picture1"));
    auto *frame = window().findChild<platform::OverlayShape *>(QStringLiteral("Shape6"));
    ASSERT_NE(frame, nullptr);
    // Filled while the question is open and compared after it has closed, when the frame itself
    // can no longer be read.
    QColor border, edge, inside;
    fakes.messages.whileShown = [&](const platform::FakeMessages::Shown &) {
        border = frame->colour();
        // The work table as the student sees it while the question is open.
        const QImage seen = picture->grab().toImage();
        // The geometry is in twips, 15 to a logical pixel, while the grabbed image has
        // devicePixelRatio pixels for each of those. At a ratio of 2 that makes 2 / 15.
        const double pixelsPerTwip = seen.devicePixelRatio() / 15.0;
        const QRect box = frame->geometry();
        // Hides the fixture's at(), which reads the canvas by section coordinates; this one reads
        // the grabbed image by twips.
        auto at = [&](int x, int y) {
            return seen.pixelColor(int(x * pixelsPerTwip), int(y * pixelsPerTwip));
        };
        // The middle of the left side, away from the corners.
        edge = at(box.left(), box.center().y());
        inside = at(box.center().x(), box.center().y());
    };
    // Refused, so nothing but the preview can account for the colours seen.
    fakes.messages.answers = {false};
    rectangle(6, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("5"),
              QStringLiteral("5"));
    EXPECT_EQ(border, platform::Palette::colour(1));
    EXPECT_EQ(edge, platform::Palette::colour(1));
    EXPECT_EQ(inside, QColor(Qt::white)) << "an outline only";
}

TEST_F(FigurePlacementTest, HolesHatchedAndTheFillStyleStays)
{
    // For rectangles the rule is strict, whereas a circle hole is accepted as the first component,
    // as CalculateGuards shows.
    rectangle(6, QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("0"),
              QStringLiteral("0"), /*hole=*/true);
    EXPECT_EQ(count(), 0) << "a hole cannot be the first component";
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(assembly::kHoleFirstMessage)});

    rectangle(7, QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0"),
              QStringLiteral("0"));
    // Placed without choosing the kind again, so that the hatching set by the hole can pass on to
    // the next rectangle.
    rectangle(7, QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("5"),
              QStringLiteral("2"), /*hole=*/true, false, /*select=*/false);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(cell(2, 1), QStringLiteral("50.")) << "the hole's area, unsigned";
    // 20 * 10 - 10 * 5 = 150: the sign of a hole shows in the totals, not in its own row.
    EXPECT_EQ(cell(3, 1), QStringLiteral("150.")) << "the totals row: the hole taken off";
    // Inside the hole: white with black diagonal hatching.
    int white = 0, black = 0;
    // Walks to the right one pixel at a time, 15 twips, over less than 1 cm. The samples stay
    // inside the hole, which runs from 5 to 15 in x, and cross the diagonal lines.
    for (int d = 0; d < 200; d += 15) {
        const QColor c = at(7, 4, d, 0);
        white += c == QColor(Qt::white);
        black += c == QColor(Qt::black);
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(cell(3, 1), QStringLiteral("150.")) << "totals with the hole subtracted";

    // A further solid rectangle without choosing the kind again: still hatched.
    rectangle(7, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("15"),
              QStringLiteral("12"), false, false, /*select=*/false);
    int hatch = 0;
    // Anything but the plain rectangle colour counts, as an unhatched rectangle would give none
    // here.
    for (int d = 0; d < 200; d += 15)
        hatch += at(16, 13, d, 0) != QColor(255, 222, 111);
    EXPECT_GT(hatch, 0);
}

TEST_F(FigurePlacementTest, AHoverOverAKindButtonLeavesTheNextFigureItsFill)
{
    rectangle(7, QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0"),
              QStringLiteral("0"));
    rectangle(7, QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("5"),
              QStringLiteral("2"), /*hole=*/true, false, /*select=*/false);
    // The pointer passes over another kind's button without choosing it.
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers at once, so the effect of the hover can be checked on the next line.
    QCoreApplication::sendEvent(find(QStringLiteral("Command3D1(0)")), &enter);
    // If the hover had gone unnoticed, the rest would only repeat the case without it.
    ASSERT_TRUE(window().findChild<QWidget *>(QStringLiteral("Shape1"))->isVisible())
        << "the hover was seen";

    rectangle(7, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("15"),
              QStringLiteral("12"), false, false, /*select=*/false);
    ASSERT_EQ(count(), 3);
    // Hatched upward as the hole was: along one row, both hatching and the rectangle's colour.
    int hatch = 0, fill = 0;
    for (int d = 0; d < 200; d += 15) {
        const QColor c = at(16, 13, d, 0);
        // Exact colours this time: black lines alone could be a solid black fill, and the fill
        // colour alone a rectangle that had lost its hatching.
        hatch += c == QColor(Qt::black);
        fill += c == QColor(255, 222, 111);
    }
    EXPECT_GT(hatch, 0);
    EXPECT_GT(fill, 0);
}

TEST_F(FigurePlacementTest, GraduationTicksAtEveryStep)
{
    // 25 cm wide, 20 high: step 1, ticks at 500 + k * scale.
    auto *ruler = find<QAbstractButton>(QStringLiteral("Check3D1"));
    // A real click, since the ticks follow from the button's click and its checked state together.
    ruler->click();
    ASSERT_TRUE(ruler->isChecked());
    // Read 30 twips above the x axis, so the tick is seen and not the axis. The last, 25, is the
    // full width of the table: 500 + 25 * 296.4 = 7910.
    for (int k : {1, 10, 25})
        EXPECT_EQ(at(k, 0, 0, -30), QColor(1, 0, 0)) << "x tick " << k;
    // Here the offset goes to the left of the y axis, and 20 is the full height.
    for (int k : {1, 20})
        EXPECT_EQ(at(0, k, -20, 0), QColor(1, 0, 0)) << "y tick " << k;
    ruler->click();
    // The same point that was a tick before, so white means that it was erased.
    EXPECT_EQ(at(10, 0, 0, -30), QColor(Qt::white)) << "unchecking erases the ticks";
    // On the axis itself: erasing the ticks must not leave a gap in it.
    EXPECT_EQ(at(10, 0), QColor(1, 0, 0)) << "and redraws the axis";
}

TEST_F(FigurePlacementTest, SessionInvertedTCalculateAndNewSection)
{
    // Flange 10 x 2 at the bottom, web 2 x 20 standing on its middle. A = 60, xG = 5,
    // yG = (20*1 + 40*12) / 60 = 25/3; Jx = 10*8/12 + 20(1 - yG)^2 + 2*8000/12 + 40(12 - yG)^2
    // = 2953.33; Jy = 2*1000/12 + 20*8/12 = 180; no product, so J1 = Jx and J2 = Jy.
    rectangle(7, QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("0"),
              QStringLiteral("0"));
    // The web's corner is at x = 4, which centres its width of 2 on the flange, and at y = 2, on
    // top of it. The symmetry is what makes the product zero.
    rectangle(6, QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("4"),
              QStringLiteral("2"));
    click(QStringLiteral("Command3D14"));
    EXPECT_TRUE(find(QStringLiteral("Panel3D10"))->isVisible());
    // The centroid is written without the trailing point, "5", while the other results keep it,
    // "60.". The label of G follows the centroid's form.
    EXPECT_EQ(box("Text40"), QStringLiteral("5"));
    EXPECT_EQ(box("Text41"), QStringLiteral("8.33"));
    EXPECT_EQ(box("Text46"), QStringLiteral("60."));
    EXPECT_EQ(box("Text48"), QStringLiteral("2953.33"));
    EXPECT_EQ(box("Text47"), QStringLiteral("180."));
    EXPECT_EQ(box("Text45"), QStringLiteral("0."));
    EXPECT_EQ(box("Text24"), QStringLiteral("2953.33"));
    EXPECT_EQ(box("Text25"), QStringLiteral("180."));
    EXPECT_EQ(box("Text26"), QStringLiteral("0."));
    EXPECT_EQ(box("Text59"), QStringLiteral("90."));
    // The label and the image lie over the picture and aren't part of it, so they are looked up as
    // overlays.
    auto *label = window().findChild<platform::OverlayLabel *>(QStringLiteral("Label25"));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("G(5,8.33)"));
    EXPECT_TRUE(
        window().findChild<platform::OverlayImage *>(QStringLiteral("Image5"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Command3D35"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("Panel3D6"))->isVisible());

    // New section, scale dropped.
    fakes.messages.clear();
    // The section placed is given up.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    // Two questions, two queues: the unsaved section takes a SaveAnswer, and keeping the scale
    // takes this plain no.
    fakes.messages.answers = {false};
    click(QStringLiteral("Command3D15"));
    EXPECT_EQ(fakes.messages.texts(),
              (QStringList {QString::fromUtf8(kNewSectionQuestion),
                            QString::fromUtf8(kKeepScaleQuestion)}));
    EXPECT_EQ(count(), 0);
    // With the scale back at 0 a size has to be given again, so the size panel Panel3D3 returns.
    EXPECT_EQ(window().workspace().scale, 0.0f);
    EXPECT_TRUE(find(QStringLiteral("Panel3D3"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D10"))->isVisible());
    EXPECT_TRUE(cell(1, 1).isEmpty());
    // A point in the flange that was drawn there before.
    EXPECT_EQ(at(5, 1), QColor(Qt::white)) << "the work table is cleared";

    // Again, scale kept.
    acceptSize(QStringLiteral("20"), QStringLiteral("25"));
    // Gives the second round a section to give up, so it goes through the same questions as the
    // first.
    rectangle(6, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
              QStringLiteral("1"));
    // The section placed is given up.
    fakes.messages.saveAnswers = {platform::SaveAnswer::Discard};
    fakes.messages.answers = {true};
    click(QStringLiteral("Command3D15"));
    // The same size was accepted as in SetUp, so the fixture's copy is the value to find.
    EXPECT_FLOAT_EQ(window().workspace().scale, scale);
    // With the scale kept, the size panel is skipped and Panel3D1 is shown at once.
    EXPECT_TRUE(find(QStringLiteral("Panel3D1"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D3"))->isVisible());
}

TEST_F(FigurePlacementTest, CalculateGuards)
{
    // Nothing is placed yet: the calculation ends with its message and puts no centroid image on
    // the drawing.
    click(QStringLiteral("Command3D14"));
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(core::kNoSectionsMessage)});
    EXPECT_FALSE(
        window().findChild<platform::OverlayImage *>(QStringLiteral("Image5"))->isVisible());
    // A circle hole as the first component is accepted and leaves the area negative.
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), /*hole=*/true);
    fakes.messages.clear();
    // The total area is now -4 pi. A centroid is a division by the area, so the calculation stops
    // before any result is shown.
    click(QStringLiteral("Command3D14"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(core::kAreaNotPositiveMessage)});
    EXPECT_FALSE(find(QStringLiteral("Panel3D10"))->isVisible());
}

TEST_F(FigurePlacementTest, EditedProductShowsButDoesNotChangeTheSection)
{
    rectangle(6, QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("0"),
              QStringLiteral("0"));
    auto *grid = find<platform::Grid>(QStringLiteral("Grid1"));
    // Row 1, column 10: the product of inertia of the only component.
    emit grid->clicked(1, 10);
    auto *edit = find<QLineEdit>(QStringLiteral("Text51"));
    // Visibility is asked relative to the panel, so the answer is about the box itself and doesn't
    // depend on whether the panel is on the screen.
    ASSERT_TRUE(edit->isVisibleTo(find(QStringLiteral("Panel3D12"))));
    QTest::keyClicks(edit, QStringLiteral("7.5"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(cell(1, 10), QStringLiteral("7.5"));
    // The typed product goes into a field of its own, editedIxy, beside the values that the
    // calculation uses.
    EXPECT_FLOAT_EQ(window().workspace().section.entry(1).editedIxy, 7.5f);
    EXPECT_FALSE(edit->isVisibleTo(find(QStringLiteral("Panel3D12"))));
    click(QStringLiteral("Command3D14"));
    // The calculated product stays zero, so the 7.5 didn't enter the sum.
    EXPECT_EQ(box("Text45"), QStringLiteral("0."));
}

TEST_F(FigurePlacementTest, TheTableHoldsTwentyEightComponents)
{
    // The same tiny circle each time: overlapping figures are accepted, and only the count
    // matters.
    for (int i = 0; i < 28; ++i)
        circle(QStringLiteral(".1"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(count(), 28);
    // 28 * pi * 0.01 = 0.8796. The table is then at its fullest, 28 components and the totals in
    // row 29.
    EXPECT_EQ(cell(29, 1), QStringLiteral(".88")) << "the totals in the last row";
    fakes.messages.clear();
    circle(QStringLiteral(".1"), QStringLiteral("1"), QStringLiteral("1"));
    // The 29th is refused with a message, and the components already placed stay.
    EXPECT_EQ(count(), 28);
    EXPECT_EQ(fakes.messages.texts(), QStringList {QString::fromUtf8(core::kTableFullMessage)});
}

// Totals that a float holds but whose principal moment it does not: J1 = 4.2e38. No typed
// section gets there; the state stands for one built from a damaged table.
void makeThePrincipalStepOverflow(core::SectionList &list)
{
    // Each value fits a float, whose largest is about 3.4e38. The principal moment is the mean
    // plus a root: 2e38 + sqrt((1e38)^2 + (2e38)^2) = 2e38 + 2.24e38, which doesn't fit. Entry 1
    // is the first component.
    list.entries[1].ownIx = 3.0e38f;
    list.entries[1].ownIy = 1.0e38f;
    list.entries[1].compIxy = 2.0e38f;
}

TEST_F(FigurePlacementTest, ACalculationBeyondAFloatShowsNoResults)
{
    // A good calculation comes first, so that there are results on the screen for the failing one
    // to take away.
    circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"));
    click(QStringLiteral("Command3D14"));
    ASSERT_TRUE(find(QStringLiteral("Panel3D10"))->isVisible());
    // Changes the section behind the window's back, since no input box accepts numbers of this
    // size.
    makeThePrincipalStepOverflow(writableWorkspace().section);
    fakes.messages.clear();

    click(QStringLiteral("Command3D14"));
    EXPECT_EQ(
        fakes.messages.texts(),
        QStringList {QString::fromUtf8("Atención: los valores exceden el rango de cálculo.")});
    EXPECT_FALSE(
        window().findChild<platform::OverlayImage *>(QStringLiteral("Image5"))->isVisible());
    // Everything that the first calculation had shown must be gone: image, lines, label and panel.
    // Old results beside a changed section would pass for its own.
    for (const char *line : {"Line5", "Line6"})
        EXPECT_FALSE(
            window().findChild<platform::OverlayLine *>(QString::fromLatin1(line))->isVisible())
            << line;
    EXPECT_FALSE(
        window().findChild<platform::OverlayLabel *>(QStringLiteral("Label25"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D10"))->isVisible());
    // The state has to agree with the screen, as other code may ask it whether there are results.
    EXPECT_FALSE(window().workspace().hasResults);
}

TEST_F(FigurePlacementTest, AnEditedProductNoFloatHoldsIsToldAndNotStored)
{
    rectangle(6, QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("0"),
              QStringLiteral("0"));
    emit find<platform::Grid>(QStringLiteral("Grid1"))->clicked(1, 10);
    auto *edit = find<QLineEdit>(QStringLiteral("Text51"));
    // Leaves only what the edit itself reports.
    fakes.messages.clear();
    // Valid as a number, but beyond the largest float, about 3.4e38, so it can't be stored as
    // typed.
    QTest::keyClicks(edit, QStringLiteral("1e39"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(
        fakes.messages.texts(),
        QStringList {QString::fromUtf8("Atención: los valores exceden el rango de cálculo.")});
    // Both the shown cell and the stored value keep what they had before the edit.
    EXPECT_EQ(cell(1, 10), QStringLiteral("0."));
    EXPECT_EQ(window().workspace().section.entry(1).editedIxy, 0.0f);
    EXPECT_TRUE(edit->isVisibleTo(find(QStringLiteral("Panel3D12")))) << "for another try";
}

} // namespace
