// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/WorkTableSize.h"
#include "platform/Grid.h"

#include <ostream>
#include <utility>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// A student writes decimals with a comma: every box of a placement panel must read "7,5" as the
// 7.5 typed with a point, not as 7.
struct CommaCase
{
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char *name;
    // Index of the kind button to click: 6 clicks Command3D1(6).
    int kind;
    // Box name and typed text. The texts are kept with commas; the run with points is derived from
    // them, so the two runs can't drift apart.
    std::vector<std::pair<const char *, const char *>>
        boxes; // in typing order, the last gets Enter
    // Clicked after Enter in the last box.
    const char *confirm;
    // Zero skips the menu steps altogether.
    int thicknessOption = 0; // angles: the option chosen in the thickness menu
};

// GoogleTest finds this by argument type and shows the case's name in its output instead of the
// raw bytes of the struct.
void PrintTo(const CommaCase &c, std::ostream *os)
{
    *os << c.name;
}

class DecimalCommaPlacement : public UiFixture, public ::testing::WithParamInterface<CommaCase>
{
protected:
    // What the student sees of a section of that one component placed with these texts, in a
    // fresh Main window: its component-table row, then the area and centre of gravity.
    QStringList placedAndCalculated(bool withComma)
    {
        // Without this the second run would add its component to the table of the first, and row 1
        // would be the old one.
        main.reset();
        acceptSize(QStringLiteral("30"), QStringLiteral("30"));
        const CommaCase &c = GetParam();
        // The kind comes first, as it decides which panel the following texts are typed into.
        click(QStringLiteral("Command3D1(%1)").arg(c.kind));
        for (const auto &[box, text] : c.boxes) {
            QString typed = QString::fromUtf8(text);
            // Replaces the comma alone and keeps the rest, so "0,25e1" becomes "0.25e1".
            if (!withComma)
                typed.replace(QLatin1Char(','), QLatin1Char('.'));
            type(QString::fromLatin1(box), typed);
        }
        // Enter in the last box enables the confirm button, so the click must not come before it.
        QTest::keyClick(find(QString::fromLatin1(c.boxes.back().first)), Qt::Key_Return);
        click(QString::fromLatin1(c.confirm));
        // For angles the confirm button isn't the last step: an option of the thickness menu is
        // chosen and Command3D32 completes the placement.
        if (c.thicknessOption > 0) {
            click(QStringLiteral("Option3D1(%1)").arg(c.thicknessOption));
            click(QStringLiteral("Command3D32"));
        }
        // Two refused placements would give equal empty rows and pass the comparison, so each run
        // must show its component. EXPECT is used because ASSERT can't return from a function with
        // a result.
        EXPECT_EQ(componentRowsShown(), 1)
            << (withComma ? "comma" : "point");
        QStringList seen;
        auto *grid = find<platform::Grid>(QStringLiteral("Grid1"));
        // Column 0, the row's label, is left out.
        for (int col = 1; col <= 12; ++col)
            seen << grid->text(1, col);
        // The calculation fills the three boxes read next, so it has to come before them.
        click(QStringLiteral("Command3D14"));
        for (const char *box : {"Text46", "Text40", "Text41"})
            seen << find<QLineEdit>(QString::fromLatin1(box))->text();
        return seen;
    }
};

TEST_P(DecimalCommaPlacement, ReadsLikeTheSameNumberWithAPoint)
{
    // The run with points is the reference. A comma that cut the number short would place CircleX
    // at x = 7 instead of 7.5, and the lists would differ in the centroid and the moments.
    const QStringList withPoint = placedAndCalculated(false);
    const QStringList withComma = placedAndCalculated(true);
    EXPECT_EQ(withComma, withPoint);
}

// The commas are spread over sides, coordinates and an exponent form: "0,25e1" is 2.5, where
// stopping at the comma would leave 0.
INSTANTIATE_TEST_SUITE_P(
    Panels, DecimalCommaPlacement,
    ::testing::Values(
        CommaCase {
            "CircleX", 0, {{"Text57", "2"}, {"Text56", "7,5"}, {"Text58", "5"}}, "Command3D34"},
        CommaCase {"RectangleSidesAndY",
                   6,
                   {{"Text11", "6,5"}, {"Text39", "2,25"}, {"Text9", "1"}, {"Text10", "0,25e1"}},
                   "Command3D4"},
        CommaCase {
            "IpnX", 2, {{"Text13", "200"}, {"Text14", "7,5"}, {"Text12", "5"}}, "Command3D5"},
        CommaCase {"EqualAngleLeg",
                   12,
                   {{"Text20", "4,5"}, {"Text18", "2"}, {"Text19", "1,5"}},
                   "Command3D8",
                   1},
        CommaCase {"UnequalAngle",
                   22,
                   {{"Text20", "10"}, {"Text60", "5,0"}, {"Text18", "1,5"}, {"Text19", "0,5"}},
                   "Command3D25",
                   2}),
    [](const auto &info) { return std::string(info.param.name); });

class DecimalCommaTest : public UiFixture
{ };

// Checks fixed values, which the comparison of two runs can't do: that one would also pass if
// comma and point were misread alike. A circle's centroid is its centre, so the typed x must come
// back unchanged.
TEST_F(DecimalCommaTest, CircleAtSevenCommaFiveHasItsCentreOfGravityThere)
{
    acceptSize(QStringLiteral("20"), QStringLiteral("25"));
    click(QStringLiteral("Command3D1(0)"));
    type(QStringLiteral("Text57"), QStringLiteral("2"));
    type(QStringLiteral("Text56"), QStringLiteral("7,5"));
    type(QStringLiteral("Text58"), QStringLiteral("5"));
    QTest::keyClick(find(QStringLiteral("Text58")), Qt::Key_Return);
    click(QStringLiteral("Command3D34"));
    // Filled by the placement itself, before any calculation. The comma is accepted as input, but
    // the output is written with a point.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text54"))->text(), QStringLiteral("7.5"));
    click(QStringLiteral("Command3D14"));
    // The same x again, now from the calculation of the whole section.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text40"))->text(), QStringLiteral("7.5"));
}

// The height 12.5 decides the scale here: 6200 / 12.5 = 496, times 0.95 = 471.2. Cut to 12 it
// would give about 490.8.
TEST_F(DecimalCommaTest, WorkTableSizeWithACommaFixesItsScale)
{
    acceptSize(QStringLiteral("12,5"), QStringLiteral("10"));
    EXPECT_FLOAT_EQ(window().workspace().workTableHeight, 12.5f);
    EXPECT_FLOAT_EQ(window().workspace().scale, static_cast<float>(6200.0 / 12.5 * 0.95));
}

// Cut at the comma the height would be 100, so the refusal depends on the half being read. The
// scale stays at 0, the value of a table without an accepted size.
TEST_F(DecimalCommaTest, WorkTableSizeJustOverTheLimitWithACommaIsRefused)
{
    acceptSize(QStringLiteral("100,5"), QStringLiteral("10"));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList {QString::fromUtf8(assembly::kSizeTooLargeMessage)});
    EXPECT_EQ(window().workspace().scale, 0.0f);
}

TEST_F(DecimalCommaTest, EditedProductWithACommaIsStored)
{
    acceptSize(QStringLiteral("20"), QStringLiteral("25"));
    click(QStringLiteral("Command3D1(6)"));
    type(QStringLiteral("Text11"), QStringLiteral("6"));
    type(QStringLiteral("Text39"), QStringLiteral("2"));
    type(QStringLiteral("Text9"), QStringLiteral("0"));
    type(QStringLiteral("Text10"), QStringLiteral("0"));
    QTest::keyClick(find(QStringLiteral("Text10")), Qt::Key_Return);
    click(QStringLiteral("Command3D4"));
    auto *grid = find<platform::Grid>(QStringLiteral("Grid1"));
    // Column 10 holds the product of inertia. The signal is emitted directly, which opens the edit
    // box without working out where the cell lies on the screen.
    emit grid->clicked(1, 10);
    auto *edit = find<QLineEdit>(QStringLiteral("Text51"));
    QTest::keyClicks(edit, QStringLiteral("-0,25"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The stored number and the shown text are checked apart: the grid drops the zero before the
    // point, so -0.25 reads "-.25".
    EXPECT_FLOAT_EQ(window().workspace().section.entry(1).editedIxy, -0.25f);
    EXPECT_EQ(grid->text(1, 10), QStringLiteral("-.25"));
}

} // namespace
