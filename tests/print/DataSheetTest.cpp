// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DataSheet.h"

#include "platform/FakeServices.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sorvelia;
using platform::FakePrinter;

namespace {

// Two components as the component table shows them, the second with an edited Ixy, and the
// totals row with its empty cells.
print::DataSheet twoComponents()
{
    print::DataSheet sheet;
    // A component row has 13 cells, but the totals row has only 10: its last three are absent, not
    // empty. The figures agree with each other: 12.5 at (2, 3) gives 37.5 and 25, 10.42 + 12.5 x 9
    // is 122.92, and the areas 12.5 and 7.07 add up to 19.57. A changed cell needs its total
    // changed too.
    sheet.tableRows = {
        {QStringLiteral("Area: 1"), QStringLiteral("12.5"), QStringLiteral("2."),
         QStringLiteral("3."), QStringLiteral("37.5"), QStringLiteral("25."),
         QStringLiteral("10.42"), QStringLiteral("6.25"), QStringLiteral("122.92"),
         QStringLiteral("56.25"), QStringLiteral("0."), QStringLiteral("0"),
         QStringLiteral("Area Rectángular")},
        {QStringLiteral("Area: 2"), QStringLiteral("7.07"), QStringLiteral("6."),
         QStringLiteral("4."), QStringLiteral("28.27"), QStringLiteral("42.41"),
         QStringLiteral("3.98"), QStringLiteral("3.98"), QStringLiteral("117.08"),
         QStringLiteral("258.43"), QStringLiteral("-1.5"), QStringLiteral("0"),
         QStringLiteral("Area Circular")},
        {QString(), QStringLiteral("19.57"), QString(), QString(), QStringLiteral("65.77"),
         QStringLiteral("67.41"), QString(), QString(), QStringLiteral("240."),
         QStringLiteral("314.68")},
    };
    // The results are set by hand and printed as they are given; nothing in these tests works them
    // out from the rows above.
    sheet.centroidX = 3.4445f;
    sheet.centroidY = 3.3606f;
    sheet.inertiaMax = 95.5f;
    sheet.inertiaMin = 12.25f;
    sheet.principalAngleDeg = -12.5f;
    sheet.inertiaXg = 19.0f;
    sheet.inertiaYg = 82.0f;
    sheet.sumIxx = 240.0f;
    sheet.sumIyy = 314.68f;
    sheet.date = QStringLiteral("14/03/2024");
    return sheet;
}

class DataSheetTest : public ::testing::Test
{
protected:
    // Prints the sheet once for each test. The ASSERT on the number of documents comes before the
    // index, which would otherwise reach into an empty list.
    void SetUp() override
    {
        ASSERT_TRUE(print::printDataSheet(printer, twoComponents()));
        ASSERT_EQ(printer.documents.size(), 1);
        rows = printer.documents[0].rows;
    }

    // The rows after the heading block: the table lines and their hyphen rules, then the rest.
    const FakePrinter::Row &tableRow(int n) const { return rows[6 + 2 * n]; }

    FakePrinter printer;
    // Where things stand in this list: the heading block in 0 to 5, the three table lines in 6, 8
    // and 10 with a rule after each, and the closing blocks from 12 on. One row more in the
    // heading moves every index the tests use.
    QList<FakePrinter::Row> rows;
};

TEST_F(DataSheetTest, TitleAndHeadingInTheirFontsAndColours)
{
    // The checks below read up to row 6, the first table line, so a shorter page has to stop the
    // test here.
    ASSERT_GT(rows.size(), 6);
    // Two lengths of rule are expected: 142 hyphens above and below the title, 222 around the
    // column heading and between the table lines.
    EXPECT_EQ(rows[0].text(), QString(142, u'-'));
    EXPECT_EQ(rows[1].text(), QString::fromUtf8(print::kDataSheetTitle));
    EXPECT_EQ(rows[1].points, 12);
    EXPECT_TRUE(rows[1].bold);
    EXPECT_EQ(rows[2].text(), QString(142, u'-'));
    EXPECT_EQ(rows[3].text(), QString(222, u'-'));
    EXPECT_EQ(rows[4].text().size(), 277);
    EXPECT_TRUE(rows[4].text().startsWith(QStringLiteral(" Nro. Figura      Areas")));
    EXPECT_EQ(rows[4].points, 8);
    EXPECT_FALSE(rows[4].bold);
    EXPECT_EQ(rows[4].colour, QColor(255, 0, 0));
    EXPECT_EQ(rows[5].text(), QString(222, u'-'));
    // The red of the heading must end with it: the first table line is black again.
    EXPECT_EQ(tableRow(0).colour, QColor(0, 0, 0));
}

TEST_F(DataSheetTest, ThreeTableLinesWithTheirColumns)
{
    struct Expected
    {
        int column;
        const char *text;
    };
    // Up to column 96 a cell is read as a number and printed anew, so "2." becomes " 2 " with a
    // place for the sign in front and a space behind. The last three columns print the cell's text
    // as it stands, which is why "0." keeps its point.
    const Expected first[] = {{5, " 1 "},
                              {16, " 12.5 "},
                              {25, " 2 "},
                              {35, " 3 "},
                              {45, " 37.5 "},
                              {55, " 25 "},
                              {65, " 10.42 "},
                              {76, " 6.25 "},
                              {86, " 122.92 "},
                              {96, " 56.25 "},
                              {107, "0."},
                              {120, "0"},
                              {130, "Area Rectángular"}};
    for (const Expected &e : first)
        EXPECT_EQ(tableRow(0).at(e.column), QString::fromUtf8(e.text)) << "column " << e.column;
    EXPECT_EQ(rows[7].text(), QString(222, u'-'));
    EXPECT_EQ(tableRow(1).at(5), QStringLiteral(" 2 "));
    EXPECT_EQ(tableRow(1).at(107), QStringLiteral("-1.5")) << "the edited Ixy is printed";
    EXPECT_EQ(tableRow(1).at(130), QStringLiteral("Area Circular"));
    // The rule under the last table line, then an empty row that belongs to the closing blocks: a
    // fourth table line would show up here.
    EXPECT_EQ(rows[11].text(), QString(222, u'-'));
    EXPECT_EQ(rows[12].text(), QString()) << "three table lines, then the closing blocks";
}

TEST_F(DataSheetTest, TotalsLinePrintsZeroInEmptyNumbersAndNothingInEmptyTexts)
{
    const FakePrinter::Row &totals = tableRow(2);
    // The first cell of the totals row is empty and yet 3 is printed, so this column counts the
    // lines and does not read the number out of "Area: 1".
    EXPECT_EQ(totals.at(5), QStringLiteral(" 3 "));
    EXPECT_EQ(totals.at(16), QStringLiteral(" 19.57 "));
    // X, Y and the two inertias of a single component have no total; their empty cells are read as
    // the number 0.
    for (int column : {25, 35, 65, 76})
        EXPECT_EQ(totals.at(column), QStringLiteral(" 0 ")) << column;
    EXPECT_EQ(totals.at(86), QStringLiteral(" 240 "));
    // These are the three cells the totals row does not have, so the printing must also cope with
    // a row shorter than 13 cells.
    for (int column : {107, 120, 130})
        EXPECT_EQ(totals.at(column), QString()) << column;
}

TEST_F(DataSheetTest, ClosingBlocksAndFormFeed)
{
    QStringList rest;
    for (qsizetype i = 12; i < rows.size(); ++i)
        rest.append(rows[i].text());
    // The labels of the inertias are filled up to 13 places and the number follows with its own
    // place for the sign. That is why "Angulo:" has six spaces before -12.5, whose minus stands
    // where 95.5 has a space.
    const QStringList expected = {
        QString(),
        QString(),
        QStringLiteral("Coordenadas C.D.Gravedad:"),
        QStringLiteral("Xg=  3.4445 "),
        QStringLiteral("Yg=  3.3606 "),
        QString(),
        QStringLiteral("Momentos de Inercia: "),
        QStringLiteral("Mto. Máximo:  95.5 "),
        QStringLiteral("Mto. Mínimo:  12.25 "),
        QStringLiteral("Angulo:      -12.5 "),
        QString(),
        QStringLiteral("Mto. Eje Xg:  19 "),
        QStringLiteral("Mto. Eje Yg:  82 "),
        QString(),
        QStringLiteral("Mto. Eje X:   240 "),
        QStringLiteral("Mto. Eje Y:   314.68 "),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Fecha: 14/03/2024"),
        QString::fromUtf8(print::kDataSheetFooter),
    };
    // The whole remainder is compared, so a row added after the footer fails as well as a changed
    // one.
    EXPECT_EQ(rest, expected);
    EXPECT_TRUE(printer.documents[0].endsWithFormFeed);
}

struct CellCase
{
    const char *cell;
    const char *printed;
};

class PrintedCell : public ::testing::TestWithParam<CellCase>
{ };

TEST_P(PrintedCell, ReadAsANumberAndPrintedInStandardForm)
{
    // The result includes the spaces around the number, since the sheet prints this text as it is.
    EXPECT_EQ(print::printedCell(QString::fromUtf8(GetParam().cell)),
              QString::fromUtf8(GetParam().printed));
}

// Reading stops at the first character that does not belong to a number: "12,5" gives 12, and
// "abc" gives 0 like an empty cell. 1e99, more than a float can hold, gives 0 too. A minus takes
// the place of the leading space, and .5 gets no zero before its point.
INSTANTIATE_TEST_SUITE_P(Cells, PrintedCell,
                         ::testing::Values(CellCase {"", " 0 "}, CellCase {"12.", " 12 "},
                                           CellCase {".5", " .5 "}, CellCase {"-3.25", "-3.25 "},
                                           CellCase {"12,5", " 12 "}, CellCase {"abc", " 0 "},
                                           CellCase {"1e99", " 0 "},
                                           CellCase {"12345.67", " 12345.67 "}));

TEST(DataSheetFailure, PrinterFailureIsReported)
{
    FakePrinter printer;
    // The failure comes at the end of the document, after the rows were sent: the caller must get
    // false, and no document may be kept.
    printer.failsAtEnd = true;
    EXPECT_FALSE(print::printDataSheet(printer, {}));
    EXPECT_TRUE(printer.documents.isEmpty());
}

} // namespace

TEST(DataSheetStrength, BlockFollowsTheFooterOnTheSamePage)
{
    // The L of a 1 x 6 and a 4 x 1 plate: its two sides about axis 1 differ and both print.
    core::StrengthProperties p;
    // The area is 6 + 4 = 10, with Ix = 100/3 and Iy = 125/6. Their sum is Jp = 325/6, and each
    // radius is the root of inertia over area, so ix is the root of 10/3. About the principal axes
    // I1 = 130/3 and I2 = 65/6, with the same sum.
    p.jp = 325.0 / 6;
    p.ix = std::sqrt(10.0 / 3);
    p.iy = std::sqrt(125.0 / 60);
    p.i1 = std::sqrt(13.0 / 3);
    p.i2 = std::sqrt(65.0 / 60);
    // The sides of e1 differ, so its row prints "4.160252 /  3.605551 ". Those of e2 are equal,
    // and its row prints the one value 2.357476.
    p.e1 = {15 / std::sqrt(13.0), 13 / std::sqrt(13.0)};
    p.e2 = {8.5 / std::sqrt(13.0), 8.5 / std::sqrt(13.0)};
    // Each modulus is the inertia over the distance to its edge: 43.33333 / 4.160252 = 10.41604 on
    // one side and 43.33333 / 3.605551 = 12.0185 on the other.
    p.w1Positive = 130.0 / 3 / p.e1.positive;
    p.w1Negative = 130.0 / 3 / p.e1.negative;
    p.w2Positive = p.w2Negative = 65.0 / 6 / p.e2.positive;
    // The distances up and down add up to the height of 6, those to the left and right to the
    // width of 5. The moduli follow from them: wxSup is 100/3 over 4, wyIzq is 125/6 over 1.5.
    p.eSup = 4;
    p.eInf = 2;
    p.eIzq = 1.5;
    p.eDer = 3.5;
    p.wxSup = 100.0 / 12;
    p.wxInf = 100.0 / 6;
    p.wyIzq = 125.0 / 9;
    p.wyDer = 125.0 / 21;
    // The table does not describe the L, which does no harm here: the block prints the properties
    // it is given.
    print::DataSheet sheet = twoComponents();
    sheet.strength = p;
    FakePrinter printer;
    ASSERT_TRUE(print::printDataSheet(printer, sheet));
    const QList<FakePrinter::Row> &rows = printer.documents.at(0).rows;
    qsizetype footer = -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].text() == QString::fromUtf8(print::kDataSheetFooter))
            footer = i;
    // Stays -1 when no footer was printed; without this stop the block would then begin at row 0
    // and the whole sheet would be compared.
    ASSERT_GE(footer, 0);
    QStringList block;
    for (qsizetype i = footer + 1; i < rows.size(); ++i)
        block.append(rows[i].text());
    // Numbers have at most seven significant digits, with zeros at the end dropped: 325/6 prints
    // as 54.16667 and 12.01850 as 12.0185.
    const QStringList expected = {
        QString(),
        QStringLiteral("Propiedades Resistentes:"),
        QStringLiteral("Mto. Polar Jp:  54.16667 "),
        QStringLiteral("Radio de Giro ix:  1.825742 "),
        QStringLiteral("Radio de Giro iy:  1.443376 "),
        QStringLiteral("Radio de Giro i1:  2.081666 "),
        QStringLiteral("Radio de Giro i2:  1.040833 "),
        QStringLiteral("Fibra Extrema e1:  4.160252 /  3.605551 "),
        QStringLiteral("Fibra Extrema e2:  2.357476 "),
        QStringLiteral("Mód. Resistente W1:  10.41604 /  12.0185 "),
        QStringLiteral("Mód. Resistente W2:  4.59531 "),
        QStringLiteral("Fibra Sup. e sup:  4 "),
        QStringLiteral("Fibra Inf. e inf:  2 "),
        QStringLiteral("Fibra Izq. e izq:  1.5 "),
        QStringLiteral("Fibra Der. e der:  3.5 "),
        QStringLiteral("Mód. Resist. Wx sup:  8.333333 "),
        QStringLiteral("Mód. Resist. Wx inf:  16.66667 "),
        QStringLiteral("Mód. Resist. Wy izq:  13.88889 "),
        QStringLiteral("Mód. Resist. Wy der:  5.952381 "),
    };
    EXPECT_EQ(block, expected) << block.join(u'|').toStdString();
    EXPECT_TRUE(printer.documents[0].endsWithFormFeed);
}

// A 4 x 6 plate from (1, 1): its plastic axes through the centre, Zx = 36, Zy = 24, each 1.5
// times W. The block follows the strength block, in its pattern.
TEST(DataSheetPlastic, BlockFollowsTheStrengthBlock)
{
    print::DataSheet sheet = twoComponents();
    // All properties keep their defaults. The plastic block prints only when strength holds a
    // value, so its presence matters here and not its numbers.
    sheet.strength = core::StrengthProperties {};
    core::PlasticSummary plastic;
    // The centre of the plate is at x = 1 + 4/2 = 3 and y = 1 + 6/2 = 4. The axis parallel to x
    // lies at the height 4 and the one parallel to y at 3, so the two are easily swapped.
    plastic.axisXAt = 4;
    plastic.axisYAt = 3;
    // Zx = 4 x 6 x 6 / 4 = 36 and Zy = 6 x 4 x 4 / 4 = 24. The principal axes of a rectangle are
    // parallel to its sides, so 1 and 2 repeat x and y.
    plastic.zx = plastic.z1 = 36;
    plastic.zy = plastic.z2 = 24;
    // Wx = 4 x 6 x 6 / 6 = 24 and 36 / 24 = 1.5; Wy = 16 and 24 / 16 = 1.5.
    plastic.factorX = plastic.factorY = plastic.factor1 = plastic.factor2 = 1.5;
    sheet.plastic = plastic;
    FakePrinter printer;
    ASSERT_TRUE(print::printDataSheet(printer, sheet));
    QStringList texts;
    for (const FakePrinter::Row &row : printer.documents.at(0).rows)
        texts.append(row.text());
    const qsizetype strength = texts.indexOf(QString::fromUtf8(print::kStrengthBlockHeading));
    ASSERT_GE(strength, 0);
    // Skips the strength heading and its property rows, and lands on the empty row that opens the
    // plastic block. A row added to the strength block has to be counted in kPropertyRows too.
    const qsizetype after = strength + 1 + core::kPropertyRows;
    const QStringList expected = {
        QString(),
        QStringLiteral("Propiedades Plásticas:"),
        QStringLiteral("Eje Neutro Plástico x:  4 "),
        QStringLiteral("Eje Neutro Plástico y:  3 "),
        QStringLiteral("Mód. Plástico Zx:  36 "),
        QStringLiteral("Mód. Plástico Zy:  24 "),
        QStringLiteral("Mód. Plástico Z1:  36 "),
        QStringLiteral("Mód. Plástico Z2:  24 "),
        QStringLiteral("Factor de Forma x:  1.5 "),
        QStringLiteral("Factor de Forma y:  1.5 "),
        QStringLiteral("Factor de Forma 1:  1.5 "),
        QStringLiteral("Factor de Forma 2:  1.5 "),
    };
    EXPECT_EQ(texts.mid(after), expected) << texts.mid(after).join(u'|').toStdString();
    EXPECT_TRUE(printer.documents[0].endsWithFormFeed);

    // Without strength properties (nothing calculated) neither block prints.
    sheet.strength.reset();
    // The sheet still holds its plastic summary, so this shows that the plastic block depends on
    // the strength properties as well. A new printer keeps the first document out of the search.
    FakePrinter bare;
    ASSERT_TRUE(print::printDataSheet(bare, sheet));
    for (const FakePrinter::Row &row : bare.documents.at(0).rows)
        EXPECT_NE(row.text(), QString::fromUtf8(print::kPlasticBlockHeading));
}
