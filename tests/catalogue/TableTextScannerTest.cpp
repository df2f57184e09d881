// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/TableTextScanner.h"

#include "CatalogueTestSupport.h"
#include "catalogue/ProfileTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace sorvelia::catalogue {
namespace {

// Checks how a table text is cut into cells: through parseTableText with a callback, through
// direct next() calls on a scanner, and through a ProfileTable filled from text. A ScanCase names
// a fixture file, the shape to read and the cells expected; the parameterised test collects values
// and positions side by side and compares them. The last two tests leave the scanner out and fix
// how ProfileTable cuts, reads and bounds its cells. Rows and fields count from 1 throughout.
struct ScanCase
{
    // Becomes the test's name suffix, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char *name;
    const char *fixtureFile;
    bool hasTitleLine;
    int rows;
    int fields;
    std::vector<std::string> cells; // row-major
};

// GoogleTest prints a parameter through this operator, so a failure shows the case name instead of
// the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const ScanCase &c)
{
    return os << c.name;
}

class ScanFixture : public testing::TestWithParam<ScanCase>
{ };

TEST_P(ScanFixture, CutsTheTextIntoCells)
{
    const ScanCase &c = GetParam();
    const std::string text = test::readFile(test::fixture(std::string("scan/") + c.fixtureFile));
    std::vector<std::string> cells;
    std::vector<std::pair<int, int>> positions;
    parseTableText(text, c.rows, c.fields, c.hasTitleLine,
                   [&](int row, int field, std::string_view value) {
                       // The view is copied into a string, so the comparison below does not depend
                       // on how long the viewed characters live.
                       cells.emplace_back(value);
                       positions.emplace_back(row, field);
                   });
    EXPECT_EQ(cells, c.cells);
    // Must stop here on a mismatch, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(c.rows * c.fields));
    EXPECT_EQ(positions.front(), std::make_pair(1, 1));
    EXPECT_EQ(positions.back(), std::make_pair(c.rows, c.fields));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScanFixture,
    testing::Values(
        ScanCase {"TitleLineIsSkipped", "title-line.txt", true, 1, 3, {"200", "200", "75"}},
        ScanCase {"WithoutTitleLineTheFirstLineIsAValue",
                  "no-title-line.txt",
                  false,
                  1,
                  3,
                  {"200", "200", "75"}},
        // Six characters give five; a CR before the LF is no part of the value; an empty line
        // is an empty value; the comma is kept in the text (it reads as 12).
        ScanCase {"OddLines", "odd-lines.txt", true, 2, 2, {"12345", "7", "", "12,5"}},
        ScanCase {"OneValueShortLeavesTheLastCellEmpty",
                  "one-value-short.txt",
                  true,
                  2,
                  2,
                  {"1", "2", "3", ""}},
        // Out of line feeds the scan starts again at the top: the title line, then line 2.
        ScanCase {"TwoValuesShortWrapToTheTitleLine",
                  "two-values-short.txt",
                  true,
                  3,
                  2,
                  {"1", "2", "", "Tabla", "1", "2"}},
        ScanCase {"TextAfterTheLastLineFeedIsAValue",
                  "no-final-line-feed.txt",
                  true,
                  2,
                  2,
                  {"1", "2", "3", "Tabla"}}),
    [](const testing::TestParamInfo<ScanCase> &info) { return info.param.name; });

TEST(TableTextScanner, EmptyTextGivesEmptyCells)
{
    // With no line at all, going back to the top finds nothing either; next() must still return,
    // with an empty value, however often it is called.
    TableTextScanner scanner("", true);
    EXPECT_EQ(scanner.next(), "");
    EXPECT_EQ(scanner.next(), "");
}

TEST(TableTextScanner, OnlyACarriageReturnThatEndsTheValueIsDropped)
{
    // "T" is skipped as the title. The CR inside "1\r2" stays, and "3\r\r" loses just the one
    // before the LF, leaving "3\r".
    TableTextScanner scanner("T\n1\r2\n3\r\r\n", true);
    EXPECT_EQ(scanner.next(), "1\r2");
    EXPECT_EQ(scanner.next(), "3\r");
}

TEST(TableTextScanner, FillsATableWithItsFamilyLayout)
{
    ProfileTable upn(ProfileFamily::Upn);
    parseTableText(test::readFile(test::fixture("scan/title-line.txt")), upn);
    EXPECT_EQ(upn.cell(1, 1), "200");
    EXPECT_EQ(upn.cell(1, 2), "200");
    EXPECT_EQ(upn.cell(1, 3), "75");

    ProfileTable wide(ProfileFamily::WideFlange);
    parseTableText(test::readFile(test::fixture("scan/no-title-line.txt")), wide);
    EXPECT_EQ(wide.cell(1, 1), "200");
    // This cell tells whether a title line was skipped. The values are 200, 200, 75, so dropping
    // the first would still leave 200 in field 1 but move 75 to field 2.
    EXPECT_EQ(wide.cell(1, 3), "75");
}

TEST(ProfileTable, CellsReadAsNumbersTheSharedWay)
{
    ProfileTable t(ProfileFamily::Ipn);
    t.setCell(1, 1, "12,5");
    t.setCell(1, 2, "");
    t.setCell(1, 3, "2140.5678"); // kept to five characters
    EXPECT_EQ(t.number(1, 1), 12.0);
    EXPECT_EQ(t.number(1, 2), 0.0);
    // The text is cut, not rounded: five characters of "2140.5678" are "2140.", and the bare point
    // at the end still reads as 2140.
    EXPECT_EQ(t.cell(1, 3), "2140.");
    EXPECT_EQ(t.number(1, 3), 2140.0);
}

TEST(ProfileTable, OutOfRangeCellsAreEmptyAndIgnoreWrites)
{
    ProfileTable t(ProfileFamily::Z);
    // A Z table has 11 rows of 23 fields, so these writes fall just before the first row, just
    // after the last row and just after the last field.
    t.setCell(0, 1, "1");
    t.setCell(12, 1, "1");
    t.setCell(1, 24, "1");
    EXPECT_EQ(t.cell(12, 1), "");
    EXPECT_EQ(t.cell(-1, -1), "");
    // Looking at the whole table shows that no refused write landed in a neighbour, such as (1,
    // 24) running on into (2, 1).
    for (int r = 1; r <= t.rowCount(); ++r)
        EXPECT_TRUE(t.rowIsEmpty(r));
}

} // namespace
} // namespace sorvelia::catalogue
