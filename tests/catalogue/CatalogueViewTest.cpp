// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/CatalogueView.h"

#include "CatalogueTestSupport.h"
#include "catalogue/FileSystemTableSource.h"

#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

// The delivered tables, loaded as the set-up loads them.
class CatalogueViewTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no view is checked against
    // tables that loaded with messages.
    void SetUp() override
    {
        ASSERT_TRUE(loadProfileTables(tables, source).messages.empty());
        prepareCatalogueGrid(grid);
    }

    // State and grid live for the whole test, so a second call draws over what the first one left.
    // Several tests rely on that to see which labels and cells survive a change of family.
    CatalogueViewOutcome show(ProfileFamily family)
    {
        return showCatalogueTable(state, family, tables, source, grid);
    }

    // The delivered files; tests about missing, locked or damaged files pass a source of their own
    // to showCatalogueTable instead.
    FileSystemTableSource source {test::dataDir()};
    ProfileTables tables;
    MemoryCatalogueGrid grid;
    CatalogueState state;
};

struct FamilyCase
{
    const char *name;
    ProfileFamily family;
    int lastHeading; // columns after it have no heading
    // A sample of columns with their exact texts, not the full heading row.
    std::vector<std::pair<int, std::string>> headings;
    std::string row3Label; // for the families numbered by field 1, the prefix only
};

// Lets GoogleTest print the case name in a failure instead of the struct's raw bytes.
void PrintTo(const FamilyCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface adds only GetParam to the fixture; TestWithParam would bring in a second
// testing::Test base beside the one CatalogueViewTest already has.
class FamilyViewTest : public CatalogueViewTest, public ::testing::WithParamInterface<FamilyCase>
{ };

// Compares the whole grid with the tables loaded in SetUp: headings, the label of row 3, every
// field of each profile, and the cells around them that must be blank.
TEST_P(FamilyViewTest, ShowsHeadingsLabelsAndTheFileValues)
{
    const FamilyCase &c = GetParam();
    // A longer table first, so that the rows the family does not reach hold other labels.
    show(ProfileFamily::EqualAngle);
    const CatalogueViewOutcome outcome = show(c.family);
    EXPECT_TRUE(outcome.filled);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(state.shownFamily, static_cast<int>(c.family));

    for (const auto &[col, heading] : c.headings)
        EXPECT_EQ(grid.text(0, col), heading) << "heading of column " << col;
    // Together with the loop below this pins lastHeading exactly: that column has a heading and
    // the ones after it have none.
    EXPECT_NE(grid.text(0, c.lastHeading), "");
    for (int col = c.lastHeading + 1; col <= kCatalogueLastColumn; ++col)
        EXPECT_EQ(grid.text(0, col), "") << "heading of column " << col;

    const ProfileTable &table = tables.table(c.family);
    // These three families build the row label from the profile number in field 1, the others from
    // the row's own index. Row 3 of the equal angles reads "Ang.: 3", while an IPN row reads
    // "Perfil: " followed by its cell(3, 1).
    const bool byNumber = c.family == ProfileFamily::Ipn || c.family == ProfileFamily::Upn
        || c.family == ProfileFamily::WideFlange;
    EXPECT_EQ(grid.text(3, 0), byNumber ? c.row3Label + table.cell(3, 1) : c.row3Label);

    // A table may store more fields than the view shows; the fields past this count must appear as
    // blank cells, not as values.
    const int shown = shownFieldCount(c.family);
    for (int row = 1; row <= table.rowCount(); ++row) {
        for (int field = 1; field <= table.fieldCount(); ++field) {
            const std::string expected = field <= shown ? table.cell(row, field) : "";
            // An assertion that stops the test, so one shifted column gives a single report
            // instead of one for each cell.
            ASSERT_EQ(grid.text(row, field), expected) << "row " << row << " field " << field;
        }
        // The equal-angle view filled this grid first, so a value left over from it would show up
        // in these columns.
        for (int col = table.fieldCount() + 1; col <= kCatalogueLastColumn; ++col)
            ASSERT_EQ(grid.text(row, col), "") << "row " << row << " column " << col;
    }
    // Below the family's last profile: empty cells under the labels of the longer table.
    const int below = table.rowCount() + 1;
    // A table as long as the equal angles' has no such row and skips the check. For Z, with 11
    // profiles, the row looked at is 12 and its label is still "Ang.: 12".
    if (below <= familyLayout(ProfileFamily::EqualAngle).rowCount) {
        EXPECT_EQ(grid.text(below, 0), "Ang.: " + std::to_string(below));
        EXPECT_EQ(grid.text(below, 1), "");
    }
}

// Each case name becomes part of a test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    SevenFamilies, FamilyViewTest,
    ::testing::Values(
        FamilyCase {"Ipn",
                    ProfileFamily::Ipn,
                    11,
                    {{1, "Perfil Nº:"},
                     {6, "Sección[cm²]"},
                     {9, "Jx: cm4"},
                     {10, "Wy cm3"},
                     {11, "Wx cm3"}},
                    "Perfil: "},
        FamilyCase {
            "Upn",
            ProfileFamily::Upn,
            13,
            {{1, "Nro.:"}, {8, "Dt.c.d.g."}, {9, "Jb cm4"}, {12, "Wx cm3"}, {13, "Intervalo"}},
            "Perfil: "},
        FamilyCase {"EqualAngle",
                    ProfileFamily::EqualAngle,
                    19,
                    {{1, "Ala[mm]"},
                     {5, "Area[cm²]"},
                     {8, "cdg ex [cm]"},
                     {12, "Jx=Jy[cm4]"},
                     {19, "in[cm]"}},
                    "Ang.: 3"},
        FamilyCase {"UnequalAngle",
                    ProfileFamily::UnequalAngle,
                    26,
                    {{1, "Ala Mayor"},
                     {8, "U[m²/m]"},
                     {9, "cdg.ey[cm]"},
                     {10, "cdg.ex[cm]"},
                     {22, "Je[cm4]"},
                     {23, "ie[cm]"},
                     {24, "Jn[cm4]"},
                     {25, "in[cm]"},
                     {26, "Ang.@"}},
                    "Angulo: 3"},
        FamilyCase {"WideFlange",
                    ProfileFamily::WideFlange,
                    11,
                    {{1, "Nro.:"}, {7, "Peso [kg/m]"}, {8, "Jy cm4"}, {11, "Wx cm3"}},
                    "Perfil: "},
        FamilyCase {"T",
                    ProfileFamily::T,
                    16,
                    {{1, "Perfil N°:"}, {2, "Alt.[mm]"}, {10, "cdg ey [cm]"}, {16, "iy[cm]"}},
                    "T N°:  3"},
        FamilyCase {"Z",
                    ProfileFamily::Z,
                    23,
                    {{1, "Perfil N°:"}, {10, "Tg(@) n-n"}, {17, "Je [cm4]"}, {23, "Jxy[cm4]"}},
                    "Z N°:  3"}),
    [](const auto &info) { return std::string(info.param.name); });

// Row heights are set down to row 110 but the first labels only down to row 89, so each limit is
// probed on both sides: 110 and 111, 89 and 90.
TEST_F(CatalogueViewTest, PreparedGridHasItsSizesAndFirstLabels)
{
    EXPECT_EQ(grid.rowHeight(1), 250);
    EXPECT_EQ(grid.rowHeight(110), 250);
    EXPECT_EQ(grid.rowHeight(111), 0) << "rows below 110 keep their height";
    EXPECT_EQ(grid.colWidth(0), 810);
    EXPECT_EQ(grid.colWidth(26), 810);
    EXPECT_EQ(grid.text(1, 0), "Perfil");
    EXPECT_EQ(grid.text(89, 0), "Perfil");
    EXPECT_EQ(grid.text(90, 0), "");
    EXPECT_EQ(grid.text(0, 1), "");
}

// The probes place the edge of the clearing between rows 120 and 121 and between columns 0 and 1:
// "x" survives only in the label column, while "y" in row 121 is untouched.
TEST_F(CatalogueViewTest, ClearingLeavesLabelsAndTheLastRowsAlone)
{
    for (int col = 0; col < kCatalogueCols; ++col) {
        grid.setText(120, col, "x");
        grid.setText(121, col, "y");
    }
    show(ProfileFamily::Z);
    // Moved away from the corner so that the return to cell (0, 0) can be seen.
    grid.setCurrentCell(5, 5);
    clearCatalogueGrid(grid);
    EXPECT_EQ(grid.text(0, 1), "");
    EXPECT_EQ(grid.text(1, 1), "");
    EXPECT_EQ(grid.text(120, 26), "");
    EXPECT_EQ(grid.text(1, 0), "Z N°:  1");
    EXPECT_EQ(grid.text(120, 0), "x");
    EXPECT_EQ(grid.text(121, 1), "y");
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentCol(), 0);
}

TEST_F(CatalogueViewTest, ZAfterEqualAnglesKeepsTheAngleLabelsBelowItsRows)
{
    show(ProfileFamily::EqualAngle);
    show(ProfileFamily::Z);
    EXPECT_EQ(grid.text(11, 0), "Z N°:  11");
    EXPECT_EQ(grid.text(12, 0), "Ang.: 12");
    // The prepared "Perfil" labels end at row 89, so a label here can only come from the
    // equal-angle view.
    EXPECT_EQ(grid.text(94, 0), "Ang.: 94");
    EXPECT_EQ(grid.text(95, 0), "") << "never labelled";
    EXPECT_EQ(grid.text(12, 1), "");
    for (int col = 24; col <= 26; ++col)
        EXPECT_EQ(grid.text(0, col), "");
}

struct MissingFileCase
{
    const char *name;
    ProfileFamily family;
};

class MissingFileTest : public CatalogueViewTest,
                        public ::testing::WithParamInterface<MissingFileCase>
{ };

// The tables in memory are fully loaded and only the source is empty, so the message proves that
// these families are read from their file at each view and not taken from memory.
TEST_P(MissingFileTest, ShowsOnlyTheHeadingsAndSaysTheTableIsMissing)
{
    const ProfileFamily family = GetParam().family;
    MemoryTableSource empty;
    // Fills the grid with UPN values and labels first, to show that the failed view clears the
    // values but not the labels.
    show(ProfileFamily::Upn);
    const CatalogueViewOutcome outcome = showCatalogueTable(state, family, tables, empty, grid);
    EXPECT_FALSE(outcome.filled);
    EXPECT_EQ(outcome.message, "Le Falta Esa Tabla!");
    // The family counts as shown even though no row was filled.
    EXPECT_EQ(state.shownFamily, static_cast<int>(family));
    EXPECT_EQ(grid.text(0, 1), catalogueHeading(family, 1));
    EXPECT_EQ(grid.text(1, 1), "");
    // With a start position of 0, rfind can match only at the beginning, so this is a test for the
    // prefix.
    EXPECT_EQ(grid.text(1, 0).rfind("Perfil: ", 0), 0u) << "labels stay as the UPN view left them";
}

// IPN and UPN have no case here: they are shown from texts kept in the tables, so an empty source
// gives no message for them.
INSTANTIATE_TEST_SUITE_P(
    FilesReadAtEveryView, MissingFileTest,
    ::testing::Values(MissingFileCase {"WideFlange", ProfileFamily::WideFlange},
                      MissingFileCase {"EqualAngle", ProfileFamily::EqualAngle},
                      MissingFileCase {"UnequalAngle", ProfileFamily::UnequalAngle},
                      MissingFileCase {"T", ProfileFamily::T},
                      MissingFileCase {"Z", ProfileFamily::Z}),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike a missing file, an unreadable one gives no message; filled being false is the only sign
// of it. The headings are there all the same, and the cells under them are blank.
TEST_F(CatalogueViewTest, UnreadableFileEndsTheViewWithoutAMessage)
{
    MemoryTableSource locked;
    locked.setUnreadable("tablate.txt");
    const CatalogueViewOutcome outcome
        = showCatalogueTable(state, ProfileFamily::T, tables, locked, grid);
    EXPECT_FALSE(outcome.filled);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(grid.text(0, 2), "Alt.[mm]");
    EXPECT_EQ(grid.text(1, 1), "");
}

TEST_F(CatalogueViewTest, IpnAndUpnShowTheKeptTextsNotTheFiles)
{
    // The first line is the title and is skipped, so "80" is field 1 of row 1 and also ends that
    // row's label.
    tables.ipnText = "titulo\n80\n";
    tables.upnText.clear();
    // Holds no files, so whatever appears in the grid must come from the kept texts.
    MemoryTableSource nothing;
    showCatalogueTable(state, ProfileFamily::Ipn, tables, nothing, grid);
    EXPECT_EQ(grid.text(1, 1), "80");
    EXPECT_EQ(grid.text(1, 0), "Perfil: 80");

    const CatalogueViewOutcome outcome
        = showCatalogueTable(state, ProfileFamily::Upn, tables, nothing, grid);
    EXPECT_TRUE(outcome.message.empty()) << "a table never loaded shows empty, without a message";
    // With no number in field 1 the label is the bare prefix.
    EXPECT_EQ(grid.text(1, 0), "Perfil: ");
    EXPECT_EQ(grid.text(16, 14), "");
}

// Cutting "123456" after five characters gives "12345". The lines end in a mix of CR LF and LF,
// and "7" must arrive without its carriage return.
TEST_F(CatalogueViewTest, ValuesLongerThanFiveCharactersAreCut)
{
    // The kept IPN text is shown as it stands.
    tables.ipnText = "Perfiles IPN\n123456\r\n7\r\n12,5\n";
    MemoryTableSource nothing;
    showCatalogueTable(state, ProfileFamily::Ipn, tables, nothing, grid);
    EXPECT_EQ(grid.text(1, 1), "12345");
    EXPECT_EQ(grid.text(1, 2), "7");
    EXPECT_EQ(grid.text(1, 3), "12,5");
}

// The same three values as in the IPN test above, but read from a file: a text too short for the Z
// table is refused as a whole, so cell (1, 1) stays blank instead of showing "12345".
TEST_F(CatalogueViewTest, ADamagedFileIsShownAsAMissingOne)
{
    MemoryTableSource files;
    files.setFile("tablaz.txt", "Perfiles Z\n123456\r\n7\r\n12,5\n");
    const CatalogueViewOutcome outcome
        = showCatalogueTable(state, ProfileFamily::Z, tables, files, grid);
    EXPECT_FALSE(outcome.filled);
    EXPECT_EQ(outcome.message, "Le Falta Esa Tabla!");
    EXPECT_EQ(grid.text(0, 1), catalogueHeading(ProfileFamily::Z, 1));
    EXPECT_EQ(grid.text(1, 1), "");
}

} // namespace
} // namespace sorvelia::catalogue
