// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged table files, made from the delivered ones: each is reported once at the load and its
// family then behaves as if the file were missing; line ends and a byte-order mark that editors
// write are no damage.
#include "CatalogueTestSupport.h"
#include "catalogue/CatalogueView.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileLookup.h"
#include "catalogue/ProfileTables.h"
#include "catalogue/TableCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

namespace fs = std::filesystem;

// Spoils good profile tables in one chosen way each and follows the result from the load through
// the stored cells, the catalogue view and the lookup. A case carries a function that rewrites the
// text or replaces the file, and the fixture applies it to a private copy of the data. The
// parameterised test loads that folder before and after the spoiling, so the first load serves as
// the reference for the second. The later tests feed single files from memory to pin down exact
// values, and the last two exercise the text normalising and the file check directly.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // A text that ends in a line feed gives no extra empty line, while an unfinished last line is
    // kept. Empty lines inside stay, because they are empty values: "a\n\nb" gives three lines.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The end goes after the last line too, so splitting and joining a text that lacked its final line
// feed adds one.
std::string joinLines(const std::vector<std::string> &lines, const std::string &end = "\n")
{
    std::string text;
    for (const auto &l : lines)
        text += l + end;
    return text;
}

// The index in splitLines() of field f of row r.
std::size_t lineOf(ProfileFamily family, int r, int f)
{
    // Rows and fields count from 1, the index from 0. With 13 fields to a row, row 7 field 6 is
    // 6·13 + 6 - 1 = 83, or 84 when a title line comes first.
    const FamilyLayout &layout = familyLayout(family);
    return static_cast<std::size_t>((r - 1) * layout.fieldCount + f - 1)
        + (layout.hasTitleLine ? 1u : 0u);
}

using Spoil = std::function<void(std::string &text, const fs::path &path)>;

// Changes the lines of the text.
Spoil editLines(std::function<void(std::vector<std::string> &)> edit)
{
    // The edit is captured by value because the returned function runs after this call has ended.
    // The text comes back with plain line feeds.
    return [edit](std::string &text, const fs::path &) {
        auto lines = splitLines(text);
        edit(lines);
        text = joinLines(lines);
    };
}

// Replaces one value and keeps the number of lines, so the fault stays within row r. The index is
// not checked: the row and field must exist in the delivered file.
Spoil setValue(ProfileFamily family, int r, int f, std::string value)
{
    return editLines([=](auto &l) { l[lineOf(family, r, f)] = value; });
}

// For changes that concern the bytes or line ends themselves, which splitting and joining would
// alter.
Spoil replaceText(std::function<std::string(const std::string &)> change)
{
    return [change](std::string &text, const fs::path &) { text = change(text); };
}

// Sound means no message and the same values as before. Damaged and Missing both leave the table
// empty with one message, but Damaged also puts the family on the report's damaged list.
enum class Expect { Sound, Damaged, Missing };

struct DamageCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits; the
    // fixture's folder is named after it as well.
    const char *name;
    ProfileFamily family;
    Spoil spoil;
    Expect expect;
    const char *message; // the one message of the load, when there is one
};

// Splits at line feeds alone, so the text passed in must have plain LF ends; a carriage return
// already there would stay in its line.
std::string withLineEnds(const std::string &text, const std::string &end)
{
    return joinLines(splitLines(text), end);
}

// Little-endian: the mark FF FE, then a zero byte after each byte of the text. This treats each
// byte as one character, which holds for ASCII.
std::string utf16(const std::string &text)
{
    std::string out = "\xFF\xFE";
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

// The seven delivered files in a folder of the test's own.
class DamagedTables : public testing::TestWithParam<DamageCase>
{
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test holds a slash before the case name; left in, it would
        // make a nested folder.
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() / ("sorvelia-damaged-" + name);
        // Clears what an interrupted run may have left, since copy_file fails when the target file
        // already exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const ProfileFamily family : kLoadOrder) {
            const std::string file(familyLayout(family).fileName);
            fs::copy_file(test::dataDir() / file, dir_ / file);
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path path(ProfileFamily family) const
    {
        return dir_ / std::string(familyLayout(family).fileName);
    }

    void spoil(const DamageCase &c) const
    {
        std::string text = test::readFile(path(c.family));
        c.spoil(text, path(c.family));
        // A case may have put a folder in the file's place; then there is nothing to write back
        // and the folder must stay.
        if (fs::is_regular_file(path(c.family))) {
            // Binary mode writes the line ends exactly as the case made them, and truncating keeps
            // no tail of the longer original.
            std::ofstream out(path(c.family), std::ios::binary | std::ios::trunc);
            out << text;
        }
    }

    fs::path dir_;
};

TEST_P(DamagedTables, AreReportedOnceAndTheirFamilyBehavesAsMissing)
{
    const DamageCase &c = GetParam();
    ProfileTables pristine;
    // Loaded before the spoiling from the same folder: it gives the reference values and shows
    // that any message in the second load comes from the damage.
    ASSERT_TRUE(loadProfileTables(pristine, FileSystemTableSource(dir_)).messages.empty());
    spoil(c);

    ProfileTables tables;
    const FileSystemTableSource source(dir_);
    const LoadReport report = loadProfileTables(tables, source);

    const std::vector<std::string> expected = c.expect == Expect::Sound
        ? std::vector<std::string> {}
        : std::vector<std::string> {c.message};
    EXPECT_EQ(report.messages, expected);
    // Holds for all three outcomes: even a folder in the file's place is not counted as
    // unreadable.
    EXPECT_TRUE(report.unreadable.empty());
    // A missing file is told by its message alone and does not appear in this list.
    EXPECT_EQ(report.damaged,
              c.expect == Expect::Damaged ? std::vector<ProfileFamily> {c.family}
                                          : std::vector<ProfileFamily> {});

    const ProfileTable &table = tables.table(c.family);
    const ProfileTable &good = pristine.table(c.family);
    // One bad value empties the whole table, including the rows ahead of it: a fault in row 12
    // leaves row 1 blank too.
    for (int r = 1; r <= table.rowCount(); ++r)
        for (int f = 1; f <= table.fieldCount(); ++f)
            ASSERT_EQ(table.cell(r, f), c.expect == Expect::Sound ? good.cell(r, f) : "")
                << "row " << r << " field " << f;
    // The views of these two show the text kept at the load: as the file is, line ends made LF.
    const std::string kept
        = c.expect == Expect::Sound ? normalizedTableText(test::readFile(path(c.family))) : "";
    if (c.family == ProfileFamily::Ipn)
        EXPECT_EQ(tables.ipnText, kept);
    if (c.family == ProfileFamily::Upn)
        EXPECT_EQ(tables.upnText, kept);

    // The catalogue view: the files read again at every view are checked again.
    CatalogueState state;
    MemoryCatalogueGrid grid;
    const CatalogueViewOutcome view = showCatalogueTable(state, c.family, tables, source, grid);
    const bool keptText = c.family == ProfileFamily::Ipn || c.family == ProfileFamily::Upn;
    // The IPN and UPN views need no file, so for a damaged table they give an empty grid without a
    // message. The other families are read again here and must refuse.
    if (c.expect == Expect::Sound || keptText) {
        EXPECT_TRUE(view.message.empty());
        EXPECT_EQ(grid.text(1, 1), c.expect == Expect::Sound ? good.cell(1, 1) : "");
    } else {
        EXPECT_FALSE(view.filled);
        EXPECT_EQ(view.message, "Le Falta Esa Tabla!");
        EXPECT_EQ(grid.text(1, 1), "");
    }

    // Every lookup searches what the load kept; without its file the wide flange cannot go on.
    if (c.family == ProfileFamily::WideFlange) {
        const LookupResult r = findWideFlange(tables, 100.0f);
        if (c.expect == Expect::Sound) {
            ASSERT_TRUE(r.found());
            EXPECT_FLOAT_EQ(r.values.area, 26.0f);
        } else {
            // A damaged file gives the same outcome as an absent one, although the file is there.
            EXPECT_EQ(r.outcome, LookupOutcome::FileMissing);
            EXPECT_EQ(r.message, "Le Falta Esa Tabla!");
        }
    }
}

// Shared by the two cases that spoil row 12, one by its size and one by the length of a value.
const char *const kIpnDamagedRow12
    = "Atención: la tabla de perfiles IPN está dañada (fila 12) y no se usará.";

// Messages are compared whole, so accents and even the space before the exclamation mark in the T
// message count.
INSTANTIATE_TEST_SUITE_P(
    FromTheDeliveredFiles, DamagedTables,
    testing::Values(
        // Line ends and a byte-order mark that editors write.
        DamageCase {"CrOnlyLineEnds", ProfileFamily::WideFlange,
                    replaceText([](const std::string &t) { return withLineEnds(t, "\r"); }),
                    Expect::Sound, ""},
        DamageCase {"CrLfLineEnds", ProfileFamily::WideFlange,
                    replaceText([](const std::string &t) { return withLineEnds(t, "\r\n"); }),
                    Expect::Sound, ""},
        DamageCase {"ByteOrderMark", ProfileFamily::WideFlange,
                    replaceText([](const std::string &t) { return "\xEF\xBB\xBF" + t; }),
                    Expect::Sound, ""},
        DamageCase {"ByteOrderMarkAndCrLf", ProfileFamily::Ipn,
                    replaceText([](const std::string &t) {
                        // The line ends are changed first and the mark is put in front afterwards,
                        // so it stays at the very start of the file.
                        return "\xEF\xBB\xBF" + withLineEnds(t, "\r\n");
                    }),
                    Expect::Sound, ""},
        // The UPN table's last value is not empty; it ends at the end of the text.
        DamageCase {"NoLineFeedAtTheEnd", ProfileFamily::Upn,
                    replaceText([](const std::string &t) { return t.substr(0, t.size() - 1); }),
                    Expect::Sound, ""},
        // Damage within a row names the first row spoilt.
        DamageCase {"CutInHalf", ProfileFamily::Ipn,
                    editLines([](auto &l) { l.resize(lineOf(ProfileFamily::Ipn, 7, 6)); }),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles IPN está dañada (fila 7) y no se usará."},
        DamageCase {"CutInHalfMidLine", ProfileFamily::EqualAngle,
                    replaceText([](const std::string &t) {
                        const auto lines = splitLines(t);
                        const std::size_t at = lineOf(ProfileFamily::EqualAngle, 48, 1);
                        std::string text = joinLines({lines.begin(), lines.begin() + long(at)});
                        // Adds the first character of the next value with no line feed. Rows 1 to
                        // 47 stay whole and the text stops inside the first value of row 48, hence
                        // the row in the message.
                        return text + lines[at].substr(0, 1);
                    }),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles de Alas Iguales está dañada (fila 48) y no se "
                    "usará."},
        DamageCase {"DecimalComma", ProfileFamily::Ipn, setValue(ProfileFamily::Ipn, 7, 6, "33,4"),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles IPN está dañada (fila 7) y no se usará."},
        DamageCase {"NegativeArea", ProfileFamily::Upn, setValue(ProfileFamily::Upn, 3, 6, "-17"),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles UPN está dañada (fila 3) y no se usará."},
        DamageCase {"NegativeMass", ProfileFamily::T, setValue(ProfileFamily::T, 5, 8, "-3.77"),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles T está dañada (fila 5) y no se usará."},
        DamageCase {"ZeroMoment", ProfileFamily::Z, setValue(ProfileFamily::Z, 2, 11, "0"),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles Z está dañada (fila 2) y no se usará."},
        DamageCase {"EmptyArea", ProfileFamily::UnequalAngle,
                    setValue(ProfileFamily::UnequalAngle, 9, 6, ""), Expect::Damaged,
                    "Atención: la tabla de perfiles de Alas Desiguales está dañada (fila 9) y no "
                    "se usará."},
        DamageCase {"SizesNotIncreasing", ProfileFamily::Ipn,
                    setValue(ProfileFamily::Ipn, 12, 1, "270"), Expect::Damaged, kIpnDamagedRow12},
        DamageCase {"RowsSwapped", ProfileFamily::Ipn, editLines([](auto &l) {
                        // Swapping all the fields keeps each row consistent in itself, so just the
                        // order is wrong. Row 12 then holds the larger size, which still follows
                        // row 11; the drop shows at row 13, and that row is named.
                        for (int f = 1; f <= 13; ++f)
                            std::swap(l[lineOf(ProfileFamily::Ipn, 12, f)],
                                      l[lineOf(ProfileFamily::Ipn, 13, f)]);
                    }),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles IPN está dañada (fila 13) y no se usará."},
        DamageCase {"SixCharacters", ProfileFamily::Ipn,
                    setValue(ProfileFamily::Ipn, 12, 9, "9800.0"), Expect::Damaged,
                    kIpnDamagedRow12},
        DamageCase {"Binary", ProfileFamily::WideFlange,
                    setValue(ProfileFamily::WideFlange, 3, 2, std::string("\x01\xFF\0\x7F", 4)),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles de Ala Ancha está dañada (fila 3) y no se "
                    "usará."},
        DamageCase {"AllBinary", ProfileFamily::Z, replaceText([](const std::string &t) {
                        std::string noise(t.size(), '\0');
                        // A fixed pattern keeps the test repeatable. As 151 is odd, each run of
                        // 256 bytes holds each byte value once, line feeds included; it starts 7,
                        // 158, 53.
                        for (std::size_t i = 0; i < noise.size(); ++i)
                            noise[i] = char((i * 151 + 7) % 256);
                        return noise;
                    }),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles Z está dañada (fila 1) y no se usará."},
        // Damage that no row holds leaves the row out.
        DamageCase {"Empty", ProfileFamily::Ipn,
                    replaceText([](const std::string &) { return ""; }), Expect::Damaged,
                    "Atención: la tabla de perfiles IPN está dañada y no se usará."},
        DamageCase {"EmptyWideFlange", ProfileFamily::WideFlange,
                    replaceText([](const std::string &) { return ""; }), Expect::Damaged,
                    "Atención: la tabla de perfiles de Ala Ancha está dañada y no se usará."},
        DamageCase {"Utf16", ProfileFamily::Upn, replaceText(utf16), Expect::Damaged,
                    "Atención: la tabla de perfiles UPN está dañada y no se usará."},
        DamageCase {"TitleLineMissing", ProfileFamily::UnequalAngle,
                    editLines([](auto &l) { l.erase(l.begin()); }), Expect::Damaged,
                    "Atención: la tabla de perfiles de Alas Desiguales está dañada y no se usará."},
        DamageCase {"ALineTooMany", ProfileFamily::T,
                    editLines([](auto &l) { l.insert(l.begin() + 40, "12"); }), Expect::Damaged,
                    "Atención: la tabla de perfiles T está dañada y no se usará."},
        DamageCase {"FarTooLarge", ProfileFamily::EqualAngle, replaceText([](const std::string &t) {
                        // Adding as many bytes as the limit itself puts any non-empty table over
                        // it, whatever its own size.
                        return t + std::string(FileSystemTableSource::kMaxFileBytes, '\n');
                    }),
                    Expect::Damaged,
                    "Atención: la tabla de perfiles de Alas Iguales está dañada y no se usará."},
        // A folder in the file's place: there is no table file.
        DamageCase {"Directory", ProfileFamily::T,
                    [](std::string &, const fs::path &path) {
                        // The file has to go first, because a folder cannot be created under a
                        // name that a file holds. The text is left alone, as it will not be
                        // written back.
                        fs::remove(path);
                        fs::create_directory(path);
                    },
                    Expect::Missing,
                    "Atención: Le faltan los archivos de la tabla de perfiles T !"},
        DamageCase {"DirectoryWideFlange", ProfileFamily::WideFlange,
                    [](std::string &, const fs::path &path) {
                        // Repeated for the wide flange because the test also runs a lookup for
                        // that family, which must report the file as missing.
                        fs::remove(path);
                        fs::create_directory(path);
                    },
                    Expect::Missing,
                    "Atención: Le faltan los archivos de la tabla de perfiles de Ala Ancha!"}),
    [](const testing::TestParamInfo<DamageCase> &info) { return info.param.name; });

// The faults as they were found: numbers the program read from a damaged file.
TEST(DamagedTableValues, CrOnlyWideFlangeGivesHeb100ItsRealArea)
{
    // Holds this one file alone, so the load's report is not looked at here.
    MemoryTableSource source;
    source.setFile("alaancha.txt",
                   withLineEnds(test::readFile(test::dataDir() / "alaancha.txt"), "\r"));
    ProfileTables tables;
    loadProfileTables(tables, source);
    const LookupResult r = findWideFlange(tables, 100.0f);
    ASSERT_TRUE(r.found());
    EXPECT_FLOAT_EQ(r.values.area, 26.0f);
    EXPECT_FLOAT_EQ(r.values.jx, 449.5f);
    // Checks the text of the cells and not just the numbers: a stray carriage return could hide
    // behind a value that still reads correctly.
    for (int f = 1; f <= tables.wideFlange.fieldCount(); ++f)
        EXPECT_EQ(tables.wideFlange.cell(1, f).find('\r'), std::string::npos) << f;
}

TEST(DamagedTableValues, ACommaDecimalIsNeverReadAsItsIntegerPart)
{
    MemoryTableSource source;
    std::string text = test::readFile(test::dataDir() / "tablapni.txt");
    auto lines = splitLines(text);
    // Makes sure the index hits the intended value before it is changed; otherwise a shifted table
    // would make the test pass for another reason.
    ASSERT_EQ(lines[lineOf(ProfileFamily::Ipn, 7, 6)], "33.4");
    lines[lineOf(ProfileFamily::Ipn, 7, 6)] = "33,4";
    source.setFile("tablapni.txt", joinLines(lines));
    ProfileTables tables;
    loadProfileTables(tables, source);
    // Reading up to the comma would give an area of 33. As the whole table is dropped, the size is
    // not found and the area stays 0; unlike the wide flange, this lookup reports NotFound and not
    // FileMissing.
    const LookupResult r = findIpn(tables, 200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::NotFound);
    EXPECT_EQ(r.message, "E s e   P e r f i l   N o   E x i s t e !");
    EXPECT_EQ(r.values.area, 0.0f);
}

TEST(DamagedTableValues, ADamagedFileAtAReloadLeavesTheTableAsAMissingOneWould)
{
    MemoryTableSource source;
    const std::string good = test::readFile(test::dataDir() / "tablaz.txt");
    source.setFile("tablaz.txt", good);
    ProfileTables tables;
    loadProfileTables(tables, source);
    ASSERT_EQ(tables.z.cell(1, 1), "60");

    auto lines = splitLines(good);
    // Row 1 is acceptable by itself with 600; the order breaks at the next row, whose size is no
    // longer larger, so the message names row 2.
    lines[lineOf(ProfileFamily::Z, 1, 1)] = "600";
    source.setFile("tablaz.txt", joinLines(lines));
    const LoadReport again = loadProfileTables(tables, source);
    // Counted rather than compared as a list, because the other families have no file in this
    // source and may add messages of their own.
    EXPECT_EQ(std::count(again.messages.begin(), again.messages.end(),
                         "Atención: la tabla de perfiles Z está dañada (fila 2) y no se usará."),
              1);
    // The rejected text does not overwrite what the earlier load stored: 60 stays, not 600 and not
    // an empty cell. After a first load there is nothing earlier to keep, so the cells are empty.
    EXPECT_EQ(tables.z.cell(1, 1), "60");
}

TEST(TableCheck, NormalisingKeepsEveryValueAndOnlyTheLineEndsChange)
{
    // CR LF and a lone CR each become one LF, and the empty value between 2 and 3 survives. No
    // line feed is added at the end. The T also ends the hex escape before it; a letter from A to
    // F there would be read as part of it.
    EXPECT_EQ(normalizedTableText("\xEF\xBB\xBFT\r\n1\r2\n\r\n3"), "T\n1\n2\n\n3");
    // The first CR stands alone and the second pairs with the LF: two line ends with an empty
    // value between them, not one or three.
    EXPECT_EQ(normalizedTableText("a\r\r\nb"), "a\n\nb");
    EXPECT_EQ(normalizedTableText("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF") << "a mark inside stays";
}

TEST(TableCheck, TheDeliveredFilesAreSound)
{
    // Reads the data folder itself, not a copy, and names the file that fails; an unsound
    // delivered file would also stop each of the damage cases at its first load.
    for (const ProfileFamily family : kLoadOrder) {
        const TableFile file = readTableFile(FileSystemTableSource(test::dataDir()), family);
        EXPECT_EQ(file.status, TableFileStatus::Sound) << familyLayout(family).fileName;
    }
}

} // namespace
} // namespace sorvelia::catalogue
