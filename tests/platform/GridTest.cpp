// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Grid.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

// Grid1's shape: rows 0 to 29, columns 0 to 19.
struct GridFixture : ::testing::Test
{
    // The counts include the heading row and the label column, so the table inside has 29 rows and
    // 19 columns.
    GridFixture()
    {
        grid.resize(600, 300);
        grid.setRows(30);
        grid.setCols(20);
    }

    // The table's own indexes are one lower than the grid's, because design row 0 and column 0 are
    // its headers.
    QTableWidget &table() { return *grid.table(); }

    Grid grid;
};

struct CellCase
{
    const char *name;
    // Design coordinates, as Grid takes them, not the table's.
    int row, col;
    // Where the text must appear in the table.
    std::function<QString(QTableWidget &)> shown;
};

void PrintTo(const CellCase &c, std::ostream *out)
{
    *out << c.name;
}

// GridFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GridCells : public GridFixture, public ::testing::WithParamInterface<CellCase>
{ };

// A missing item gives a text that no case expects, so the comparison fails instead of a null
// pointer being read.
QString itemText(const QTableWidgetItem *item)
{
    return item ? item->text() : QStringLiteral("<none>");
}

TEST_P(GridCells, DesignCoordinatesReachTheRightCell)
{
    const CellCase &c = GetParam();
    grid.setText(c.row, c.col, QStringLiteral("Areas"));
    EXPECT_EQ(grid.text(c.row, c.col), QStringLiteral("Areas"));
    // The corner has no place to look at in the table, so its case only checks that the text can
    // be read back.
    if (c.shown) {
        EXPECT_EQ(c.shown(table()), QStringLiteral("Areas"));
    }
}

// Both coordinates drop by one on the way to the table: heading (0, 3) is header item 2, label (4,
// 0) is header item 3, and the last cell (29, 19) is item (28, 18).
INSTANTIATE_TEST_SUITE_P(
    Mapping, GridCells,
    ::testing::Values(
        CellCase {"Heading", 0, 3,
                  [](QTableWidget &t) { return itemText(t.horizontalHeaderItem(2)); }},
        CellCase {"RowLabel", 4, 0,
                  [](QTableWidget &t) { return itemText(t.verticalHeaderItem(3)); }},
        CellCase {"Cell", 2, 5, [](QTableWidget &t) { return itemText(t.item(1, 4)); }},
        CellCase {"LastCell", 29, 19, [](QTableWidget &t) { return itemText(t.item(28, 18)); }},
        CellCase {"Corner", 0, 0, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GridFixture, CountsIncludeTheHeadingsAndOutsideCellsAreEmpty)
{
    EXPECT_EQ(grid.rows(), 30);
    EXPECT_EQ(grid.cols(), 20);
    EXPECT_EQ(table().rowCount(), 29);
    EXPECT_EQ(table().columnCount(), 19);

    // Row 30 is one past the last, 29. Writes outside the grid are dropped and must not make the
    // table grow.
    grid.setText(30, 1, QStringLiteral("x"));
    grid.setText(1, -1, QStringLiteral("x"));
    EXPECT_EQ(grid.text(30, 1), QString());
    EXPECT_EQ(grid.text(1, 20), QString());
    EXPECT_EQ(table().rowCount(), 29);
}

TEST_F(GridFixture, EmptyHeadingsShowEmptyAndClearingKeepsTheShape)
{
    EXPECT_EQ(grid.text(0, 1), QString());
    grid.setText(0, 1, QStringLiteral("Nro."));
    grid.setText(3, 0, QStringLiteral("3"));
    grid.setText(3, 1, QStringLiteral("12.5"));
    grid.setColWidth(1, 2000);
    grid.clearTexts();
    for (const auto &[row, col] : {std::pair {0, 1}, {3, 0}, {3, 1}, {0, 0}})
        EXPECT_EQ(grid.text(row, col), QString()) << row << ", " << col;
    EXPECT_EQ(grid.rows(), 30);
    // Clearing the texts leaves the width that was set: 2000 / 15 = 133.33, so 133 pixels.
    EXPECT_EQ(table().columnWidth(0), 133);
}

TEST_F(GridFixture, SizesAreInTwipsHeadingsIncluded)
{
    grid.setColWidth(0, 800);
    grid.setColWidth(12, 2000);
    grid.setRowHeight(0, 300);
    grid.setRowHeight(1, 250);
    EXPECT_EQ(table().verticalHeader()->width(), 53);
    EXPECT_EQ(table().columnWidth(11), 133);
    EXPECT_EQ(table().horizontalHeader()->height(), 20);
    EXPECT_EQ(table().rowHeight(0), 17);
    // Sizes are read back from whole pixels, so they can differ from what was set: 2000 twips
    // become 133 pixels and return as 1995, and 250 become 17 and return as 255.
    EXPECT_EQ(grid.colWidth(12), 1995);
    EXPECT_EQ(grid.rowHeight(1), 255);
}

// Qt numbers a header section that has no item of its own, so headings without text still have to
// be made to show an empty one.
TEST_F(GridFixture, NoHeadingShowsANumber)
{
    QAbstractItemModel *model = table().model();
    for (int col = 0; col < table().columnCount(); ++col)
        EXPECT_EQ(model->headerData(col, Qt::Horizontal).toString(), QString()) << col;
    for (int row = 0; row < table().rowCount(); ++row)
        EXPECT_EQ(model->headerData(row, Qt::Vertical).toString(), QString()) << row;
    // The table goes from 29 to 39 rows, so row 35 is one that did not exist when the fixture was
    // built.
    grid.setRows(40);
    EXPECT_EQ(model->headerData(35, Qt::Vertical).toString(), QString()) << "a row added later";
}

// The room a text takes in a heading or a cell, with the style's margins on both sides.
int headingNeeds(QTableWidget &t, const QString &text)
{
    QHeaderView *header = t.horizontalHeader();
    return header->fontMetrics().horizontalAdvance(text)
        + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

int cellNeeds(QTableWidget &t, const QString &text)
{
    // Qt's item views leave the focus frame margin plus one pixel on each side of a cell's text.
    return t.fontMetrics().horizontalAdvance(text)
        + 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
}

TEST_F(GridFixture, FittedColumnsAreAsWideAsTheirTextsAndAtLeastAsTheWidthSet)
{
    grid.setColsFitTexts(true);
    grid.setColWidth(0, 800);
    // 350 twips are about 23 pixels, too narrow for the heading, so it is the text that must widen
    // this column.
    grid.setColWidth(11, 350);
    grid.setColWidth(12, 2000);
    const QString heading = QStringLiteral("Espesor:");
    const QString longType = QStringLiteral("Ala Ancha Nº 1000, la más ancha de todas");
    const QString longLabel = QStringLiteral("Componente número 12345");
    grid.setText(0, 11, heading);
    grid.setText(0, 12, QStringLiteral("Tipo:"));
    grid.setText(3, 12, longType);
    grid.setText(4, 0, longLabel);
    // As the event loop does after the texts are written, before it paints them.
    QCoreApplication::processEvents();
    EXPECT_GE(table().columnWidth(10), headingNeeds(table(), heading));
    EXPECT_GE(table().columnWidth(11), cellNeeds(table(), longType));
    EXPECT_GE(table().verticalHeader()->width(), headingNeeds(table(), longLabel));

    // The long texts gone, the columns are back at the widths set.
    grid.setText(3, 12, QStringLiteral("IPN: Nº 200"));
    grid.setText(4, 0, QStringLiteral("Area: 4"));
    // No events run between the writes and this read, so colWidth must already follow the changed
    // texts. The set width of 2000 twips returns as 133 * 15 = 1995.
    EXPECT_EQ(grid.colWidth(12), 1995);
    EXPECT_EQ(grid.colWidth(0), 795);
    EXPECT_EQ(table().verticalHeader()->width(), 53);
    EXPECT_GE(table().columnWidth(10), headingNeeds(table(), heading)) << "the heading stays";

    // A long text in a row that goes takes its width with it.
    grid.setText(20, 12, longType);
    EXPECT_GT(grid.colWidth(12), 1995);
    // Leaves design rows 0 to 9, so row 20 and its long text go.
    grid.setRows(10);
    EXPECT_EQ(grid.colWidth(12), 1995);
}

TEST_F(GridFixture, AHiddenColumnKeepsItsTextsAndTheArrowKeysPassIt)
{
    grid.setText(1, 3, QStringLiteral("x"));
    grid.setColHidden(3, true);
    EXPECT_TRUE(grid.isColHidden(3));
    EXPECT_TRUE(table().isColumnHidden(2));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("x"));
    grid.show();
    grid.setCurrentCell(1, 2);
    // Design column 3 is hidden, so one step right from design column 2 lands on design column 4,
    // which is the table's column 3.
    QTest::keyClick(&table(), Qt::Key_Right);
    EXPECT_EQ(table().currentColumn(), 3) << "from design column 2 to 4";
    grid.setColHidden(3, false);
    EXPECT_FALSE(table().isColumnHidden(2));
    EXPECT_FALSE(grid.isColHidden(0)) << "the label column is never hidden";
}

TEST_F(GridFixture, CellsCannotBeEdited)
{
    grid.setText(1, 1, QStringLiteral("12.5"));
    grid.show();
    const QRect cell = table().visualItemRect(table().item(0, 0));
    // Tries the three usual ways into a cell editor: a double click, F2 and typing.
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(table().viewport(), Qt::Key_F2);
    QTest::keyClicks(table().viewport(), QStringLiteral("7"));
    // Qt edits a text cell in a QLineEdit placed inside the table, so finding none means that no
    // editor was opened.
    EXPECT_EQ(table().findChild<QLineEdit *>(), nullptr);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("12.5"));
    EXPECT_FALSE(table().item(0, 0)->flags() & Qt::ItemIsEditable);
}

TEST_F(GridFixture, ClicksReportDesignCoordinatesAndHeadingsKeepTheCurrentCell)
{
    grid.setText(2, 3, QStringLiteral("x"));
    grid.show();
    QSignalSpy clicks(&grid, &Grid::clicked);
    QSignalSpy doubleClicks(&grid, &Grid::doubleClicked);

    // The table's item (1, 2) is the design cell (2, 3), and the signal must carry the design
    // numbers.
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                      table().visualItemRect(table().item(1, 2)).center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0], (QList<QVariant> {2, 3}));
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentCol(), 3);

    QHeaderView *heading = table().horizontalHeader();
    // Five pixels into table section 4, which is design column 5; the heading row is reported as
    // row 0.
    const QPoint onHeading(heading->sectionViewportPosition(4) + 5, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, onHeading);
    EXPECT_EQ(clicks.last(), (QList<QVariant> {0, 5}));
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, onHeading);
    ASSERT_FALSE(doubleClicks.isEmpty());
    EXPECT_EQ(doubleClicks.last(), (QList<QVariant> {0, 5}));
    // The heading clicks were reported but did not move the current cell, neither in the grid nor
    // in the table.
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentCol(), 3);
    EXPECT_EQ(table().currentRow(), 1);
    EXPECT_EQ(table().currentColumn(), 2);

    // Unlike a click on a heading, a call may make the corner current, although the table has no
    // cell for it.
    grid.setCurrentCell(0, 0);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentCol(), 0);
}

TEST_F(GridFixture, ReportsTheKeysTypedInIt)
{
    grid.show();
    QSignalSpy keys(&grid, &Grid::keyPressed);
    // The key goes to the inner table, which has the keyboard, yet the signal must come from the
    // grid.
    QTest::keyClick(&table(), Qt::Key_Escape);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0][0].toInt(), int(Qt::Key_Escape));
}

} // namespace
