// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/DataCard.h"

#include "CatalogueTestSupport.h"
#include "catalogue/FileSystemTableSource.h"

#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

// Checks the data card, the list of prefixed values shown for one row of a catalogue view. The
// fixture loads the delivered tables, fills a grid with one family's view and asks for the card of
// a row, then compares its lines with prefixes and table cells. The view must come before the
// card, because the shared state carries the family from showCatalogueTable() to
// showProfileDetail() and the values come from the grid. Further tests cover the cases of no view,
// a cleared grid and a row below the last profile.
class DataCardTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no card is compared with tables
    // that loaded badly.
    void SetUp() override { ASSERT_TRUE(loadProfileTables(tables, source).messages.empty()); }

    // The card of row of the family's view.
    std::array<std::string, kDataCardLines> card(ProfileFamily family, int row)
    {
        // Sets the family in the state and fills the grid; showProfileDetail() is not told the
        // family and takes it from the state.
        showCatalogueTable(state, family, tables, source, grid);
        const DataCardOutcome outcome = showProfileDetail(state, row, grid);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function returns the lines.
        EXPECT_EQ(outcome.family, family);
        EXPECT_EQ(state.detailRow, row);
        return outcome.lines;
    }

    // Takes the expected text from the loaded tables and not from the grid, so a value that the
    // view put in the wrong place shows up as a difference.
    std::string cell(ProfileFamily family, int row, int field) const
    {
        return tables.table(family).cell(row, field);
    }

    FileSystemTableSource source {test::dataDir()};
    ProfileTables tables;
    MemoryCatalogueGrid grid;
    // Starts with no family shown. It also receives the row of the last card asked for, in
    // detailRow.
    CatalogueState state;
};

struct CardCase
{
    const char *name;
    ProfileFamily family;
    // How many lines of the card the family uses; the rest, up to kDataCardLines, must stay empty.
    std::size_t lineCount;
    // line, prefix, field: the lines worth checking one by one.
    std::vector<std::tuple<int, std::string, int>> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CardCase. Failures then show the case's name and not the bytes of the struct.
void PrintTo(const CardCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in Test a second time.
class FamilyCardTest : public DataCardTest, public ::testing::WithParamInterface<CardCase>
{ };

TEST_P(FamilyCardTest, LinesArePrefixesFollowedByTheRowsCells)
{
    const CardCase &c = GetParam();
    const int row = 5;
    const auto lines = card(c.family, row);
    EXPECT_EQ(dataCardLayout(c.family).size(), c.lineCount);
    for (const auto &[line, prefix, field] : c.lines)
        EXPECT_EQ(lines[std::size_t(line - 1)], prefix + cell(c.family, row, field))
            << "line " << line;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < c.lineCount)
            EXPECT_NE(lines[i], "") << "line " << i + 1;
        else
            EXPECT_EQ(lines[i], "") << "line " << i + 1;
    }
}

// The spaces in and around the prefixes are part of what is compared and differ between families.
// The listed lines favour places where the card leaves the order of the fields: Wx and Wy of Ipn
// come from fields 11 and 10, ex and ey of UnequalAngle from 10 and 9, and the first two lines of
// EqualAngle both show field 1.
INSTANTIATE_TEST_SUITE_P(SevenFamilies, FamilyCardTest,
                         ::testing::Values(CardCase {"Ipn",
                                                     ProfileFamily::Ipn,
                                                     11,
                                                     {{1, "Perfil Nro: ", 1},
                                                      {5, "Esp. Alas [mm.] ", 5},
                                                      {9, "Ixg: [cm4] ", 9},
                                                      {10, "Wx: [cm3] ", 11},
                                                      {11, "Wy: [cm3] ", 10}}},
                                           CardCase {"Upn",
                                                     ProfileFamily::Upn,
                                                     12,
                                                     {{1, " Perfil Nro: ", 1},
                                                      {5, " Esp. Alas [mm]", 5},
                                                      {8, " Dist.K al c.d.g. ", 8},
                                                      {12, " Wx: [cm3] ", 12}}},
                                           CardCase {"EqualAngle",
                                                     ProfileFamily::EqualAngle,
                                                     15,
                                                     {{1, "Perfil Nro.: ", 1},
                                                      {2, "Med. Alas:[mm.]", 1},
                                                      {8, " Ixg [cm4] ", 12},
                                                      {9, " Rad. Giro ix[cm] ", 14},
                                                      {10, " Mod.Resit[cm3] ", 13},
                                                      {11, " Je: [cm4] ", 15},
                                                      {12, " R.Giro ie:[cm] ", 16},
                                                      {13, " Jn: [cm4] ", 17},
                                                      {14, " R.Giro iy0:[cm] ", 19},
                                                      {15, "Dist.c.d.g[cm] ", 8}}},
                                           CardCase {"UnequalAngle",
                                                     ProfileFamily::UnequalAngle,
                                                     20,
                                                     {{1, " Ala Mayor:[mm] ", 1},
                                                      {8, " U[m²/m] ", 8},
                                                      {9, " Dist. ex[cm] ", 10},
                                                      {10, " Dist. ey[cm] ", 9},
                                                      {19, " Jn [cm4] ", 24},
                                                      {20, " Angulo tg.(@) ", 26}}},
                                           CardCase {"WideFlange",
                                                     ProfileFamily::WideFlange,
                                                     11,
                                                     {{1, "Perfil Nro: ", 1},
                                                      {5, "Esp. Alas [mm.]", 5},
                                                      {10, "Wx: [cm3] ", 11},
                                                      {11, "Wy: [cm3] ", 10}}},
                                           CardCase {"T",
                                                     ProfileFamily::T,
                                                     15,
                                                     {{1, "Perfil T Nro.: ", 1},
                                                      {2, "Altura:[mm.]", 2},
                                                      {6, " Rad. Alma [mm]", 6},
                                                      {15, "Dist.c.d.g[cm] ", 10}}},
                                           CardCase {"Z",
                                                     ProfileFamily::Z,
                                                     18,
                                                     {{1, "Perfil Z Nro.: ", 1},
                                                      {3, "Ala: [mm.] ", 3},
                                                      {16, " Jn [cm4] ", 20},
                                                      {17, " Tg(@) ", 10},
                                                      {18, " Jxy[cm4] ", 23}}}),
                         [](const auto &info) { return std::string(info.param.name); });

// No view has been shown, so the state holds no family and the outcome's family is empty. The
// requested row is recorded all the same.
TEST_F(DataCardTest, NothingShownSinceStartUpGivesNoCard)
{
    const DataCardOutcome outcome = showProfileDetail(state, 3, grid);
    EXPECT_FALSE(outcome.family);
    for (const std::string &line : outcome.lines)
        EXPECT_EQ(line, "");
    EXPECT_EQ(state.detailRow, 3);
}

TEST_F(DataCardTest, ClearedGridGivesThePrefixesAlone)
{
    showCatalogueTable(state, ProfileFamily::Ipn, tables, source, grid);
    // Clearing the grid leaves the family in the state, so the card keeps its Ipn layout while the
    // values are gone. This shows that the card reads the grid and not the tables, which are still
    // filled.
    clearCatalogueGrid(grid);
    const DataCardOutcome outcome = showProfileDetail(state, 0, grid);
    ASSERT_EQ(outcome.family, ProfileFamily::Ipn);
    EXPECT_EQ(outcome.lines[0], "Perfil Nro: ");
    EXPECT_EQ(outcome.lines[10], "Wy: [cm3] ");
    // Ipn uses 11 lines, so index 10 is its last prefix and index 11 must be empty even here.
    EXPECT_EQ(outcome.lines[11], "");
}

TEST_F(DataCardTest, RowBelowTheLastProfileGivesThePrefixesAlone)
{
    // Row 40 lies past the last Z profile, where the grid has no text. Index 17 is the last of the
    // 18 Z lines, so the first and last prefixes are both checked.
    const auto lines = card(ProfileFamily::Z, 40);
    EXPECT_EQ(lines[0], "Perfil Z Nro.: ");
    EXPECT_EQ(lines[17], " Jxy[cm4] ");
}

} // namespace
} // namespace sorvelia::catalogue
