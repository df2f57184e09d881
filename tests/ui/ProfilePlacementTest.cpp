// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/OverlayItem.h"
#include "ui/TALVIN/WorkTable.h"

#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <ostream>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// Types steel profiles into the panels the way a student would and checks everything that placing
// one must change: the text boxes, the table rows, the pixels of the drawing, the keyboard focus
// and the section's totals. The fixture's place() drives one panel from choosing the kind to the
// confirm button, and placeAngle() adds the thickness menu that angles go through before they
// count. The tests then read the window through short accessors, with at() turning centimetres of
// the section into a point of the canvas. The scale used there is read in SetUp(), after the table
// size has been accepted.
const QColor kIFill(192, 192, 192);
const QColor kEqualFill(166, 236, 157);
const QColor kGrey(128, 128, 128);

// Each test starts with an accepted 30 x 30 work table and no component. The helpers mostly act
// without judging the outcome, so a test has to check count() itself before it trusts a table row
// or a pixel.
class ProfilePlacementTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        window();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
        // Read after the size is accepted, because at() depends on it. A scale of 0 would send
        // every point to (500, 6700), and the colour checks would all look at the same pixel; the
        // assertion below stops the test before its body runs.
        scale = window().workspace().scale;
        ASSERT_GT(scale, 0.0f);
    }

    // Chooses the kind, types the boxes of its panel and presses its confirm button, as a
    // student does: Enter in the last box first.
    void place(int kind, const QString &number, const QString &x, const QString &y,
               bool wideBase = false, const QString &shortLeg = {})
    {
        // The kind has to be chosen before anything is typed, since it decides which panel, and so
        // which boxes, boxesOf() names. Kind 2 types into Text13, Text14 and Text12, while kind 10
        // uses Text16, Text17 and Text15.
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        const Boxes b = boxesOf(kind);
        type(b.number, number);
        if (!shortLeg.isEmpty())
            type(QStringLiteral("Text60"), shortLeg);
        type(b.x, x);
        type(b.y, y);
        // The tick box is set both ways for kinds 26 to 29, not just when a wide base is wanted,
        // so that a tick left by an earlier placement cannot carry over into this one.
        if (kind >= 26 && kind <= 29)
            find<QAbstractButton>(QStringLiteral("Check3D5"))->setChecked(wideBase);
        QTest::keyClick(find(b.y), Qt::Key_Return);
        click(b.confirm);
    }

    // An angle: the listing, then the option and "Aceptar".
    void placeAngle(int kind, const QString &leg, const QString &x, const QString &y, int option,
                    const QString &shortLeg = {})
    {
        place(kind, leg, x, y, false, shortLeg);
        // A fatal assertion in a helper leaves the helper but not the test that called it. If the
        // menu did not open, the two clicks below are skipped and the caller goes on, which is why
        // callers assert count() next.
        ASSERT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible());
        click(QStringLiteral("Option3D1(%1)").arg(option));
        click(QStringLiteral("Command3D32"));
    }

    struct Boxes
    {
        // The order matters: boxesOf() fills these four by position, so exchanging x and y here
        // would type each coordinate into the other's box without any compile error.
        QString number, x, y, confirm;
    };
    static Boxes boxesOf(int kind)
    {
        if (kind == 2 || kind == 3)
            return {"Text13", "Text14", "Text12", "Command3D5"};
        if (kind == 4 || kind == 5 || kind == 10 || kind == 11)
            return {"Text16", "Text17", "Text15", "Command3D6"};
        if (kind == 14 || kind == 15)
            return {"Text21", "Text8", "Text22", "Command3D3"};
        // The conditions are tried from the top, so kind >= 26 means 26 to 29 once 30 and above
        // are taken. Kind 31 gives Command3D42, 29 gives Command3D9, 17 gives Command3D8, and 22
        // falls through to Command3D25. All of these share the same three text boxes.
        const char *confirm = kind >= 30                           ? "Command3D42"
            : kind >= 26                                           ? "Command3D9"
            : kind == 12 || kind == 13 || kind == 16 || kind == 17 ? "Command3D8"
                                                                   : "Command3D25";
        return {"Text20", "Text18", "Text19", QString::fromLatin1(confirm)};
    }

    // Component n stands in row n, counted from 1, and the totals follow in the row after the last
    // component. With one component placed, cell(1, c) is the component and cell(2, c) the totals.
    QString cell(int r, int c) { return find<platform::Grid>(QStringLiteral("Grid1"))->text(r, c); }
    QString box(const char *name) { return find<QLineEdit>(QString::fromLatin1(name))->text(); }
    double number(const char *name) { return core::readNumber(box(name).toStdString()); }
    // The section's origin lies at (500, 6700) on the canvas. Its y grows upwards while the canvas
    // y grows downwards, hence the minus sign before scale * cmY. The two offsets are added after
    // scaling, in canvas units, so a positive dyTwips looks lower on the picture.
    QColor at(double cmX, double cmY, double dxTwips = 0, double dyTwips = 0)
    {
        return find<platform::Canvas>(QStringLiteral("Picture1"))
            ->colourAt(QPoint(int(std::lround(500 + scale * cmX + dxTwips)),
                              int(std::lround(6700 - scale * cmY + dyTwips))));
    }
    // The marker is a small ring: some pixel round the point is in its colour.
    bool markedAt(double cmX, double cmY, const QColor &colour)
    {
        // Tries 25 points, five by five in steps of 15, and stops at the first match. A single
        // look at the centre could miss, as a ring leaves its middle in the colour of whatever
        // lies under it.
        for (int dx = -30; dx <= 30; dx += 15)
            for (int dy = -30; dy <= 30; dy += 15)
                if (at(cmX, cmY, dx, dy) == colour)
                    return true;
        return false;
    }
    int count() { return window().workspace().section.componentCount; }
    bool enabled(const char *name)
    {
        return find<QAbstractButton>(QString::fromLatin1(name))->isEnabled();
    }

    float scale = 0;
};

TEST_F(ProfilePlacementTest, IpnFillsItsBoxesTheTableAndTheDrawing)
{
    // Placed at (1, 1), which is the lower left corner of the profile's bounding box. With b 9 and
    // h 20 the centroid falls at 1 + 4.5 = 5.5 and 1 + 10 = 11, the values expected in Text31 and
    // Text32.
    place(2, QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(box("Text30"), QStringLiteral("33.4"));
    EXPECT_EQ(box("Text31"), QStringLiteral("5.5"));
    EXPECT_EQ(box("Text32"), QStringLiteral("11."));
    EXPECT_EQ(cell(1, 1), QStringLiteral("33.4"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("2140."));
    EXPECT_EQ(cell(1, 7), QStringLiteral("117."));
    EXPECT_EQ(cell(1, 10), QStringLiteral("0."));
    EXPECT_EQ(cell(1, 12), QStringLiteral("IPN: Nº 200"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("33.4")) << "totals row";
    // After a placement the confirm button is disabled, the boxes are emptied and the focus
    // returns to the number box, ready for the next entry.
    EXPECT_FALSE(enabled("Command3D5"));
    EXPECT_TRUE(box("Text13").isEmpty());
    EXPECT_TRUE(box("Text14").isEmpty());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text13")));

    // h 20, b 9, tw 0.75, drawn flange 1.125.
    EXPECT_EQ(at(3, 1.5625), kIFill) << "inside the lower flange";
    EXPECT_EQ(at(3, 1), QColor(Qt::black)) << "on its outline";
    EXPECT_EQ(at(5.5 - 0.375, 1.5625), kIFill) << "the web's edge hidden inside the flange";
    EXPECT_EQ(at(5.5, 21 - 1.125), kIFill) << "the upper flange's edge hidden across the web";
    EXPECT_TRUE(markedAt(5.5, 11, QColor(Qt::black))) << "the centroid marker";
    EXPECT_EQ(at(5.5, 8), kIFill) << "inside the web, away from the marker";
}

TEST_F(ProfilePlacementTest, LyingUpnExchangesItsMomentsInTheTable)
{
    place(10, QStringLiteral("200"), QStringLiteral("2"), QStringLiteral("2"));
    ASSERT_EQ(count(), 1);
    // An upright UPN 200 has 1910 about its strong axis and 148 about its weak one. Lying down, it
    // must show them the other way round in columns 6 and 7.
    EXPECT_EQ(cell(1, 6), QStringLiteral("148."));
    EXPECT_EQ(cell(1, 7), QStringLiteral("1910."));
    EXPECT_EQ(box("Text35"), QStringLiteral("7.49")); // 2 + 7.5 - 2.01
}

// One row of the colour test. A row with option above 0 goes through placeAngle(), the rest
// through place(), so an angle added with option 0 would stop at the open menu and fail on
// count().
struct FamilyColours
{
    const char *name;
    int kind;
    const char *number;
    bool wideBase;
    int option; // angles
    const char *shortLeg;
    // Both points include the placement offset of 1 cm. For the equal angle with t = 0.6 the
    // horizontal leg spans y = 1 to 1.6, so (4, 1.3) is in its middle and (4, 1) on its outer
    // edge. The x of 4 keeps clear of the corner, where other rules hold.
    double insideX, insideY; // in a part, placed at (1, 1)
    double edgeX, edgeY; // on its outline
    QColor fill;
    QColor outline;
};

// Kind 29 stands twice, once with the wide-base box clear and once with it ticked, because the
// expected fills differ. The first strings become test names, so they must be unique and free of
// spaces and punctuation.
const FamilyColours kFamilies[] = {
    {"Ipn", 2, "200", false, 0, "", 3, 1.5, 3, 1, QColor(192, 192, 192), Qt::black},
    {"WideFlange", 14, "200", false, 0, "", 3, 1.6, 3, 1, QColor(192, 192, 192), Qt::black},
    {"Upn", 4, "200", false, 0, "", 1.4, 11, 1, 11, QColor(235, 232, 211), Qt::black},
    {"EqualAngle", 17, "6", false, 3, "", 4, 1.3, 4, 1, QColor(166, 236, 157), kGrey},
    {"UnequalAngle", 22, "10", false, 2, "5", 4, 1.4, 4, 1, QColor(255, 255, 0), kGrey},
    {"T", 29, "4", false, 0, "", 2, 1.25, 2, 1, QColor(214, 225, 248), Qt::black},
    {"WideFlangeT", 29, "3", true, 0, "", 2, 1.27, 2, 1, QColor(245, 236, 0), Qt::black},
    {"Z", 31, "10", false, 0, "", 3, 1.32, 3, 1, QColor(243, 198, 178), Qt::black},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const FamilyColours &c, std::ostream *os)
{
    *os << c.name;
}

class FamilyColourTest : public ProfilePlacementTest,
                         public ::testing::WithParamInterface<FamilyColours>
{ };

TEST_P(FamilyColourTest, FillsItsPartsAndOutlinesThem)
{
    const FamilyColours &f = GetParam();
    if (f.option > 0)
        placeAngle(f.kind, QString::fromLatin1(f.number), QStringLiteral("1"), QStringLiteral("1"),
                   f.option, QString::fromLatin1(f.shortLeg));
    else
        place(f.kind, QString::fromLatin1(f.number), QStringLiteral("1"), QStringLiteral("1"),
              f.wideBase);
    // The texts of the messages shown so far are added to the failure, since a refused profile
    // would otherwise leave only a wrong count to go by.
    ASSERT_EQ(count(), 1) << fakes.messages.texts().join('|').toStdString();
    EXPECT_EQ(at(f.insideX, f.insideY), f.fill);
    EXPECT_EQ(at(f.edgeX, f.edgeY), f.outline);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyColourTest, ::testing::ValuesIn(kFamilies),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProfilePlacementTest, EqualAngleThroughTheThicknessMenu)
{
    place(17, QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(count(), 0) << "nothing counts before the thickness is chosen";
    ASSERT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Command3D32")));
    const char *captions[] = {" 4 [mm.]", " 5 [mm.]", " 6 [mm.]", " 8 [mm.]", " 10 [mm.]"};
    // The menu has seven options whatever the profile offers. This leg has five thicknesses, so
    // options 6 and 7 must be disabled, and the i <= 5 test also keeps captions[i - 1] inside its
    // array. Option 1 is preselected, which means that confirming without a choice takes the
    // thinnest.
    for (int i = 1; i <= 7; ++i) {
        auto *option = find<QRadioButton>(QStringLiteral("Option3D1(%1)").arg(i));
        EXPECT_EQ(option->text(),
                  i <= 5 ? QString::fromLatin1(captions[i - 1]) : QStringLiteral("No Disponible"));
        EXPECT_EQ(option->isEnabled(), i <= 5) << i;
        EXPECT_EQ(option->isChecked(), i == 1) << i;
    }
    click(QStringLiteral("Option3D1(3)"));
    click(QStringLiteral("Command3D32"));
    EXPECT_FALSE(find(QStringLiteral("Panel3D14"))->isVisible());
    ASSERT_EQ(count(), 1);
    // Option 3 is the 6 mm thickness, so the area is 6.91. With the corner at x = 1 and the
    // centroid 1.69 from the back of the leg, Text37 shows 2.69.
    EXPECT_EQ(box("Text36"), QStringLiteral("6.91"));
    EXPECT_EQ(box("Text37"), QStringLiteral("2.69"));
    EXPECT_EQ(cell(1, 11), QStringLiteral("6"));
    EXPECT_EQ(cell(1, 12), QStringLiteral("Ang.A.Igual.:Nº 60"));
    // For an equal angle the product of inertia about axes along the legs is half the difference
    // of the principal moments: 0.5 x (36.21 - 9.38) = 13.415, negative in this position. The
    // tolerance leaves room for the rounding of the text in the cell.
    EXPECT_NEAR(core::readNumber(cell(1, 10).toStdString()), -0.5 * (36.21 - 9.38), 0.006);
    EXPECT_FALSE(enabled("Command3D8"));
    EXPECT_TRUE(box("Text20").isEmpty());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text20")));

    // t = 0.6: the outlines across the corner square are patched over.
    EXPECT_EQ(at(1.3, 1.6), kEqualFill) << "the horizontal leg's inner edge";
    EXPECT_EQ(at(1.6, 1.3), kEqualFill) << "the vertical leg's inner edge";
    EXPECT_EQ(at(1.3, 1), kGrey) << "the outer edge stays";
}

TEST_F(ProfilePlacementTest, UnequalAngleKeepsItsJointOutlined)
{
    placeAngle(22, QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("1"), 2,
               QStringLiteral("5"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(cell(1, 12), QStringLiteral("Ang.A.Desig.:Nº 10 x 5"));
    // Unlike the equal angle, this family keeps the line across the corner. With the leg from y =
    // 1 to 1.8, the point (1.4, 1.8) lies on that inner edge and must be grey, not fill.
    EXPECT_EQ(at(1.4, 1.8), kGrey) << "the horizontal leg's inner edge across the corner";
    EXPECT_FALSE(enabled("Command3D25"));
}

TEST_F(ProfilePlacementTest, BackClosesTheMenuAndTakesTheEntryBack)
{
    // The IPN goes in first so that there is a row 1 to disturb: an angle abandoned in the menu
    // must neither use up row 2 nor change what is already counted.
    place(2, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("1"));
    place(22, QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("1"), false,
          QStringLiteral("5"));
    ASSERT_EQ(count(), 1) << "the open angle counts nothing";
    click(QStringLiteral("Command3D30"));
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(find(QStringLiteral("Panel3D14"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Panel3D9"))->isVisible());
    for (const char *name : {"Text18", "Text19", "Text20", "Text60"})
        EXPECT_TRUE(box(name).isEmpty()) << name;
    EXPECT_TRUE(enabled("Command3D25")) << "nothing was placed";
    // The next component takes the next row, without a gap.
    place(2, QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("1"));
    EXPECT_EQ(cell(2, 12), QStringLiteral("IPN: Nº 200"));
}

TEST_F(ProfilePlacementTest, ChoosingAnotherKindClosesTheOpenAngle)
{
    place(13, QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible());
    ASSERT_EQ(count(), 0) << "the open angle counts nothing";
    click(QStringLiteral("Command3D1(2)"));
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(find(QStringLiteral("Panel3D14"))->isVisible());
}

TEST_F(ProfilePlacementTest, ProfileNotFoundShowsItsMessageAndPlacesNothing)
{
    // There is no IPN 210 in the table. The entry is left for correction, so the button stays
    // enabled and the number stays in its box, the opposite of what a successful placement leaves.
    place(2, QStringLiteral("210"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(catalogue::kProfileNotFoundMessage.data())});
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(enabled("Command3D5"));
    EXPECT_EQ(box("Text13"), QStringLiteral("210")) << "the boxes as typed";
    EXPECT_TRUE(cell(1, 1).isEmpty());

    // Cleared so that the comparison below sees the second attempt's message alone. An angle with
    // an unknown leg has to be refused before its thickness menu opens.
    fakes.messages.clear();
    place(13, QStringLiteral("6.1"), QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(catalogue::kProfileNotFoundMessage.data())});
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(find(QStringLiteral("Panel3D14"))->isVisible());
}

TEST_F(ProfilePlacementTest, InvalidCoordinateSendsTheFocusBack)
{
    // The two placements sit on either side of the limit: -0.1 is refused without a message, while
    // 0 is accepted. At the origin the 20 x 20 profile has its centroid at (10, 10), as Text6 and
    // Text7 show.
    place(14, QStringLiteral("200"), QStringLiteral("-0.1"), QStringLiteral("1"));
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text21")));
    place(14, QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(box("Text5"), QStringLiteral("78.1")) << "the area in the top box";
    EXPECT_EQ(box("Text6"), QStringLiteral("10."));
    EXPECT_EQ(box("Text7"), QStringLiteral("10."));
}

TEST_F(ProfilePlacementTest, RefusedLocationLeavesTableAndDrawingAsTheyWere)
{
    click(QStringLiteral("control3d"));
    fakes.messages.clear();
    // One "No" for each of the two placements below. They are set after clear(), which drops
    // whatever the click on control3d may have recorded.
    fakes.messages.answers = {false, false};
    place(2, QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(count(), 0);
    // The point would lie in the lower flange, between y = 1 and 2.125, had the IPN been drawn;
    // white shows that the canvas is still empty there.
    EXPECT_EQ(at(3, 1.5), QColor(Qt::white));
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_FALSE(enabled("Command3D5")) << "disabled after a refusal too";
    EXPECT_TRUE(box("Text13").isEmpty());

    place(29, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(enabled("Command3D9")) << "a T's button stays after a refusal";
    EXPECT_EQ(fakes.messages.texts().size(), 2);
    EXPECT_FALSE(window().workTable()->shape(6)->isVisible());
}

// A crane-runway girder: an IPN 200 upright with a UPN 200 lying on its top flange, opening
// downwards, against a hand computation from the table values.
TEST_F(ProfilePlacementTest, CraneRunwayGirder)
{
    place(2, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("5"));
    // The UPN's web (8.5 mm) on the IPN's top at y = 25, centred on x = 14.5.
    place(10, QStringLiteral("200"), QStringLiteral("4.5"), QStringLiteral("18.35"));
    ASSERT_EQ(count(), 2);
    click(QStringLiteral("Command3D14"));

    const double a1 = 33.4, y1 = 15, ix1 = 2140, iy1 = 117;
    // The UPN's centroid is 2.01 from the back of its web, and the web is on top, so y2 is the
    // upper face 18.35 + 7.5 less 2.01, or 23.84. Its moments are exchanged as it lies down.
    const double a2 = 32.2, y2 = 18.35 + 7.5 - 2.01, ix2 = 148, iy2 = 1910;
    const double a = a1 + a2;
    // (33.4 x 15 + 32.2 x 23.84) / 65.6 = 19.34. The next line moves both moments to that height
    // by the parallel axis theorem, giving about 3569.16.
    const double yg = (a1 * y1 + a2 * y2) / a;
    const double jx = ix1 + a1 * (y1 - yg) * (y1 - yg) + ix2 + a2 * (y2 - yg) * (y2 - yg);
    EXPECT_NEAR(number("Text46"), a, 0.01);
    EXPECT_NEAR(number("Text40"), 14.5, 0.005);
    EXPECT_NEAR(number("Text41"), yg, 0.005);
    EXPECT_NEAR(number("Text48"), jx, 0.05);
    // Both centroids are at x = 14.5, as 10 + 4.5 and 4.5 + 10, so the moments about the vertical
    // axis add up without a transfer term: 117 + 1910 = 2027. The same symmetry makes the product
    // of inertia 0.
    EXPECT_NEAR(number("Text47"), iy1 + iy2, 0.05);
    EXPECT_NEAR(number("Text45"), 0.0, 0.005);
    EXPECT_NEAR(number("Text24"), jx, 0.05) << "the principal axes are the reference axes";
}

TEST_F(ProfilePlacementTest, AUpnFarBeyondTheTableIsInvalidInput)
{
    // 1e30 still fits in a float, whose limit is about 3.4e38, but its square, which a moment of
    // inertia needs, does not. The last check makes sure that no infinity has reached the totals.
    place(4, QStringLiteral("200"), QStringLiteral("1e30"), QStringLiteral("1e30"));
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text16")));
    EXPECT_EQ(box("Text17"), QStringLiteral("1e30")) << "the boxes as typed, as for a 0";
    EXPECT_TRUE(std::isfinite(window().workspace().section.totals().sumIxx));
}

TEST_F(ProfilePlacementTest, AProfileTheTotalsCannotHoldChangesNothing)
{
    // An IPN 80 whose strong-axis moment only a damaged table would have: two of them are more
    // than a float holds.
    writableWorkspace().tables.ipn.setCell(1, 9, "3E38");
    // The first one must succeed, as 3E38 alone is below the float limit; it takes the second to
    // bring the sum to 6E38 and beyond it.
    place(2, QStringLiteral("80"), QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_EQ(count(), 1);
    // A copy, because the workspace's own list is what the second placement would change. The
    // drawing and the totals text are kept by value for the same reason.
    const core::SectionList before = window().workspace().section;
    const QImage drawing = find<platform::Canvas>(QStringLiteral("Picture1"))->image();
    const QString totals = cell(2, 8);
    fakes.messages.clear();

    // Placed elsewhere than the first, so that anything drawn would change the picture. Had it
    // been accepted, the totals would have moved from row 2 to row 3.
    place(2, QStringLiteral("80"), QStringLiteral("10"), QStringLiteral("10"));
    EXPECT_EQ(
        fakes.messages.texts(),
        QStringList {QString::fromUtf8("Atención: los valores exceden el rango de cálculo.")});
    const core::SectionList &now = window().workspace().section;
    EXPECT_EQ(now.componentCount, 1);
    EXPECT_EQ(now.totals().sumIxx, before.totals().sumIxx);
    EXPECT_EQ(now.totals().area, before.totals().area);
    EXPECT_EQ(cell(2, 8), totals) << "the totals row as it was";
    EXPECT_TRUE(cell(3, 8).isEmpty());
    EXPECT_EQ(find<platform::Canvas>(QStringLiteral("Picture1"))->image(), drawing)
        << "nothing drawn";
    EXPECT_EQ(window().focusWidget(), find(QStringLiteral("Text13")));
    for (int c = 1; c < 13; ++c)
        EXPECT_FALSE(cell(1, c).contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

} // namespace
