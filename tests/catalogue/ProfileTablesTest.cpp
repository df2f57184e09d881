// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ProfileTables.h"

#include "CatalogueTestSupport.h"
#include "catalogue/FileSystemTableSource.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

namespace fs = std::filesystem;

// Checks loadProfileTables against a folder on disk, short fixture files and a source in memory:
// which cells are filled, which messages come and which files are listed as unreadable. Tests that
// take a file away work on a fresh copy of the folder, and the one that follows a file through
// several loads uses MemoryTableSource. The messages in this list stand in load order and are
// picked by position, such as 3 for the equal angles and 4 for the unequal ones. The last tests
// fix the size of each table and the reading limit of the file source.
const std::vector<std::string> kAllMissing = {
    "Atención: Le faltan los archivos de la tabla de perfiles UPN!",
    "Atención: Le faltan los archivos de la tabla de perfiles IPN!",
    "Atención: Le faltan los archivos de la tabla de perfiles de Ala Ancha!",
    "Atención: Le faltan los archivos de la tabla de perfiles de Alas Iguales!",
    "Atención: Le faltan los archivos de la tabla de perfiles de Alas Desiguales!",
    "Atención: Le faltan los archivos de la tabla de perfiles T !",
    "Atención: Le faltan los archivos de la tabla de perfiles Z!",
};

// A copy of the seven delivered tables in a folder of its own, to take files away from.
class TableFolder : public testing::Test
{
protected:
    // Suite and test name together give each test a folder of its own. What an earlier run left
    // there is removed first, because copy_file throws on an existing target.
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path()
            / (std::string("sorvelia-tables-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const ProfileFamily family : kLoadOrder) {
            const std::string name(familyLayout(family).fileName);
            fs::copy_file(test::dataDir() / name, dir_ / name);
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(TableFolder, LoadsAllSevenInTheirLayouts)
{
    ProfileTables tables;
    const LoadReport report = loadProfileTables(tables, FileSystemTableSource(dir_));
    EXPECT_TRUE(report.messages.empty());
    EXPECT_TRUE(report.unreadable.empty());
    // Row 1 of the title-line files starts on line 2, of the wide-flange file on line 1.
    EXPECT_EQ(tables.upn.cell(1, 1), "80");
    EXPECT_EQ(tables.upn.cell(1, 2), "80");
    EXPECT_EQ(tables.upn.cell(1, 3), "45");
    EXPECT_EQ(tables.ipn.cell(1, 3), "42");
    EXPECT_EQ(tables.wideFlange.cell(1, 1), "100");
    // Cells keep the file's characters, so a decimal stays as it was written.
    EXPECT_EQ(tables.equalAngle.cell(1, 3), "3.5");
    EXPECT_EQ(tables.unequalAngle.cell(1, 2), "20");
    EXPECT_EQ(tables.t.cell(1, 3), "20");
    EXPECT_EQ(tables.z.cell(1, 3), "45");
    // The kept text is the whole file, title line included, though the title fills no cell.
    EXPECT_EQ(tables.upnText, test::readFile(dir_ / "tablau.txt"));
    EXPECT_EQ(tables.ipnText, test::readFile(dir_ / "tablapni.txt"));
}

// The shortest layout has twelve fields to a row, so three values cannot fill row 1 of any family.
// Each file is refused as a whole, and its values are not joined with those of a later row.
TEST(LoadProfileTables, ShortFilesAreDamagedNotWrapped)
{
    // Three values each: the rest of the first row is not there.
    ProfileTables tables;
    const LoadReport report
        = loadProfileTables(tables, FileSystemTableSource(test::fixture("tables")));
    EXPECT_EQ(report.messages,
              (std::vector<std::string> {
                  "Atención: la tabla de perfiles UPN está dañada (fila 1) y no se usará.",
                  "Atención: la tabla de perfiles IPN está dañada (fila 1) y no se usará.",
                  "Atención: la tabla de perfiles de Ala Ancha está dañada (fila 1) y no se usará.",
                  "Atención: la tabla de perfiles de Alas Iguales está dañada (fila 1) y no se "
                  "usará.",
                  "Atención: la tabla de perfiles de Alas Desiguales está dañada (fila 1) y no se "
                  "usará.",
                  "Atención: la tabla de perfiles T está dañada (fila 1) y no se usará.",
                  "Atención: la tabla de perfiles Z está dañada (fila 1) y no se usará.",
              }));
    // Even the three values that were there are not kept.
    for (const ProfileFamily f : kLoadOrder)
        EXPECT_TRUE(tables.table(f).rowIsEmpty(1));
    EXPECT_EQ(tables.upn.cell(1, 5), "") << "the title line is no value";
    EXPECT_TRUE(tables.upnText.empty());
}

// The unequal angles, T and Z come after the missing file in load order, so their values show that
// loading goes on past it.
TEST_F(TableFolder, OneMissingFileGivesItsMessageAndTheRestLoads)
{
    fs::remove(dir_ / "tablaigu.txt");
    ProfileTables tables;
    const LoadReport report = loadProfileTables(tables, FileSystemTableSource(dir_));
    EXPECT_EQ(report.messages, std::vector<std::string> {kAllMissing[3]});
    EXPECT_TRUE(tables.equalAngle.rowIsEmpty(1));
    EXPECT_EQ(tables.unequalAngle.cell(1, 1), "30");
    EXPECT_EQ(tables.t.cell(1, 1), "20");
    EXPECT_EQ(tables.z.cell(1, 1), "60");
}

// The name exists, but it is no file: the report must treat it as missing, with a message, and not
// as unreadable.
TEST_F(TableFolder, AFolderInPlaceOfTheFileIsAMissingFile)
{
    fs::remove(dir_ / "tablades.txt");
    fs::create_directory(dir_ / "tablades.txt");
    ProfileTables tables;
    const LoadReport report = loadProfileTables(tables, FileSystemTableSource(dir_));
    EXPECT_EQ(report.messages, std::vector<std::string> {kAllMissing[4]});
    EXPECT_TRUE(report.unreadable.empty());
    EXPECT_TRUE(tables.unequalAngle.rowIsEmpty(1));
    EXPECT_EQ(tables.t.cell(1, 1), "20");
}

TEST_F(TableFolder, AFileThatCannotBeReadIsSkippedWithoutAMessage)
{
    // A link to itself: no one, root included, can open it.
    fs::remove(dir_ / "tablades.txt");
    // The target is relative and is looked up in the link's own folder, so it leads back to the
    // link.
    fs::create_symlink("tablades.txt", dir_ / "tablades.txt");
    ProfileTables tables;
    const LoadReport report = loadProfileTables(tables, FileSystemTableSource(dir_));
    EXPECT_TRUE(report.messages.empty());
    // The only trace of the skipped file, since it gives no message.
    EXPECT_EQ(report.unreadable, std::vector<ProfileFamily> {ProfileFamily::UnequalAngle});
    EXPECT_TRUE(tables.unequalAngle.rowIsEmpty(1));
    EXPECT_EQ(tables.t.cell(1, 1), "20");
}

// The folder itself does not exist. Each family still reports its own file, and the load ends
// normally instead of throwing.
TEST(LoadProfileTables, AllFilesMissingGivesSevenMessagesInLoadOrder)
{
    ProfileTables tables;
    const LoadReport report = loadProfileTables(
        tables, FileSystemTableSource(fs::temp_directory_path() / "sorvelia-no-such-folder"));
    EXPECT_EQ(report.messages, kAllMissing);
    for (const ProfileFamily f : kLoadOrder)
        EXPECT_TRUE(tables.table(f).rowIsEmpty(1));
    EXPECT_TRUE(tables.ipnText.empty());
}

// Follows the same tables through three loads: filled, then without their files, then with a
// changed file. Old values stay until a readable, sound file replaces them.
TEST(LoadProfileTables, ATableKeepsItsValuesWhileItsFileIsAway)
{
    const std::string ipn = test::readFile(test::dataDir() / "tablapni.txt");
    MemoryTableSource source;
    // Only IPN and Z are in the source; the other five families are missing in every load of this
    // test.
    source.setFile("tablapni.txt", ipn);
    source.setFile("tablaz.txt", test::readFile(test::dataDir() / "tablaz.txt"));
    ProfileTables tables;
    loadProfileTables(tables, source);

    source.remove("tablapni.txt");
    source.setUnreadable("tablaz.txt");
    const LoadReport again = loadProfileTables(tables, source);
    EXPECT_EQ(again.messages.size(), 6u); // everything but Z, which is there but unreadable
    // A missing file and an unreadable one are alike in this: neither empties the table that was
    // loaded before.
    EXPECT_EQ(tables.ipn.cell(1, 1), "80");
    // The kept text stays together with the cells it belongs to.
    EXPECT_EQ(tables.ipnText, ipn);
    EXPECT_EQ(tables.z.cell(1, 1), "60");

    // IPN 80 as IPN 90: still a sound table, read again.
    std::string changed = ipn;
    // The search text begins with the line feed that ends the title line. Four characters are
    // replaced, so only the first 80, the profile number, becomes 90; the second one stays.
    changed.replace(changed.find("\n80\n80\n"), 4, "\n90\n");
    source.setFile("tablapni.txt", changed);
    loadProfileTables(tables, source);
    EXPECT_EQ(tables.ipn.cell(1, 1), "90");
    EXPECT_EQ(tables.ipnText, changed);
}

// The expected numbers are written out here and not taken from familyLayout, so a change to a
// layout shows up as a failure.
struct LayoutCase
{
    ProfileFamily family;
    const char *fileName;
    int rows;
    int fields;
    bool title;
};

class FamilyLayouts : public testing::TestWithParam<LayoutCase>
{ };

// Three things must agree for a family: its layout, the table that table() returns for it, and the
// fixed counts.
TEST_P(FamilyLayouts, TablesHaveTheFixedCounts)
{
    const LayoutCase &c = GetParam();
    const FamilyLayout &layout = familyLayout(c.family);
    EXPECT_EQ(layout.fileName, c.fileName);
    EXPECT_EQ(layout.hasTitleLine, c.title);
    // Nothing has been loaded, so the counts belong to the table itself and do not depend on how
    // many rows a file has.
    const ProfileTables tables;
    EXPECT_EQ(tables.table(c.family).family(), c.family);
    EXPECT_EQ(tables.table(c.family).rowCount(), c.rows);
    EXPECT_EQ(tables.table(c.family).fieldCount(), c.fields);
}

// The wide-flange file is the only one without a title line. The largest table is that of the
// unequal angles, with 74 times 26 = 1924 cells.
INSTANTIATE_TEST_SUITE_P(
    AllFamilies, FamilyLayouts,
    testing::Values(LayoutCase {ProfileFamily::Ipn, "tablapni.txt", 34, 13, true},
                    LayoutCase {ProfileFamily::Upn, "tablau.txt", 16, 14, true},
                    LayoutCase {ProfileFamily::EqualAngle, "tablaigu.txt", 94, 19, true},
                    LayoutCase {ProfileFamily::UnequalAngle, "tablades.txt", 74, 26, true},
                    LayoutCase {ProfileFamily::WideFlange, "alaancha.txt", 29, 12, false},
                    LayoutCase {ProfileFamily::T, "tablate.txt", 19, 19, true},
                    LayoutCase {ProfileFamily::Z, "tablaz.txt", 11, 23, true}));

TEST(FileSystemTableSource, ReadsAtMostTheCharactersAsked)
{
    const FileSystemTableSource source(test::fixture("scan"));
    // The file is longer than five characters; stopping at the limit still counts as Ok, so the
    // status does not tell whether text was left over.
    const ReadResult head = source.read("title-line.txt", 5);
    EXPECT_EQ(head.status, ReadStatus::Ok);
    EXPECT_EQ(head.text, "Tabla");
    // Without a limit the whole file comes back, with its title line and the last line feed.
    EXPECT_EQ(source.read("title-line.txt").text, "Tabla UPN de prueba\n200\n200\n75\n");
    EXPECT_EQ(source.read("absent.txt").status, ReadStatus::Missing);
}

} // namespace
} // namespace sorvelia::catalogue
