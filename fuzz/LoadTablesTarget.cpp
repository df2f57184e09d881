// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "catalogue/TableCheck.h"
#include "catalogue/TableSource.h"
#include "catalogue/TableTextScanner.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace sorvelia::fuzz {

namespace {

namespace fs = std::filesystem;
using catalogue::familyLayout;
using catalogue::ProfileFamily;
using catalogue::ProfileTables;

// Between the files of one input.
constexpr std::string_view kSeparator = "\xFE\xFF";

// Missing and Unreadable are kept apart because a load reports them differently: the first as a
// message, the second by its family in a separate list.
enum class Mode { Missing, Unreadable, Text };

struct FileInput
{
    Mode mode = Mode::Missing;
    std::string text;
};

// Up to seven parts, in the load order; the first byte of each says what the file is, the rest
// is its text. Files the input does not reach are missing.
std::array<FileInput, 7> splitInput(std::string_view input)
{
    std::array<FileInput, 7> files;
    for (FileInput &file : files) {
        if (input.empty())
            break;
        const std::size_t cut = input.find(kSeparator);
        std::string_view part = input.substr(0, cut);
        // The separator is two bytes long, hence cut + 2; npos is tested first because adding 2 to
        // it would wrap round to 1. The bytes 02 41 FE FF 01 give a first file with the text "A",
        // an unreadable second one and five missing.
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 2);
        // Two separators in a row still use up a place in the load order; that file stays Missing.
        if (part.empty())
            continue;
        // The cast keeps bytes from 80 up positive where char is signed, as a negative remainder
        // would match neither 0 nor 1. Remainders 2 and 3 both mean Text, so half of the byte
        // values lead to the parser.
        const auto mode = static_cast<unsigned char>(part[0]) % 4;
        file.mode = mode == 0 ? Mode::Missing : mode == 1 ? Mode::Unreadable : Mode::Text;
        file.text = std::string(part.substr(1));
    }
    return files;
}

// A folder of this process's own, emptied for every input.
const fs::path &scratchFolder()
{
    static const fs::path folder
        = fs::temp_directory_path() / ("sorvelia-fuzz-" + std::to_string(::getpid()));
    return folder;
}

// Every table filled with a marker, to see which ones a load left alone.
void fillWithMarker(ProfileTables &tables)
{
    // Must run before the load: checkLoad takes a remaining "#" as proof that a table was not
    // touched.
    for (const ProfileFamily family : catalogue::kLoadOrder) {
        catalogue::ProfileTable &table = tables.table(family);
        for (int row = 1; row <= table.rowCount(); ++row)
            for (int field = 1; field <= table.fieldCount(); ++field)
                table.setCell(row, field, "#");
    }
}

// Walks the files in load order with one cursor for each list of the report, so the order of the
// entries is checked as well as their content. Missing and damaged files share the messages;
// unreadable ones have their own list.
void checkLoad(const std::array<FileInput, 7> &files, const ProfileTables &tables,
               const catalogue::LoadReport &report)
{
    std::size_t message = 0;
    std::size_t unreadable = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ProfileFamily family = catalogue::kLoadOrder[i];
        const catalogue::ProfileTable &table = tables.table(family);
        switch (files[i].mode) {
        case Mode::Missing:
            FUZZ_CHECK(message < report.messages.size());
            FUZZ_CHECK(report.messages[message++] == familyLayout(family).missingMessage);
            FUZZ_CHECK(table.cell(1, 1) == "#" && table.cell(table.rowCount(), 1) == "#");
            break;
        case Mode::Unreadable:
            FUZZ_CHECK(unreadable < report.unreadable.size());
            FUZZ_CHECK(report.unreadable[unreadable++] == family);
            FUZZ_CHECK(table.cell(1, 1) == "#" && table.cell(table.rowCount(), 1) == "#");
            break;
        case Mode::Text: {
            // A damaged text is reported with its row and leaves the table alone; a sound one is
            // read with its line ends made LF.
            const std::string text = catalogue::normalizedTableText(files[i].text);
            // The expected result comes from the same catalogue functions called directly, so this
            // tests what the load does with their answers, not the parser's own rules.
            const auto problems = catalogue::checkTableContent(family, text);
            if (!problems.empty()) {
                FUZZ_CHECK(message < report.messages.size());
                FUZZ_CHECK(
                    report.messages[message++]
                    == catalogue::damagedTableMessage(family, catalogue::damagedRow(problems)));
                FUZZ_CHECK(table.cell(1, 1) == "#" && table.cell(table.rowCount(), 1) == "#");
                break;
            }
            // This table never had the marker, so a cell the load forgot to write shows up as a
            // difference unless the text itself puts "#" there.
            catalogue::ProfileTable expected(family);
            catalogue::parseTableText(text, expected);
            for (int row = 1; row <= table.rowCount(); ++row)
                for (int field = 1; field <= table.fieldCount(); ++field)
                    FUZZ_CHECK(table.cell(row, field) == expected.cell(row, field));
            if (family == ProfileFamily::Ipn)
                FUZZ_CHECK(tables.ipnText == text);
            if (family == ProfileFamily::Upn)
                FUZZ_CHECK(tables.upnText == text);
            break;
        }
        }
    }
    // Both cursors must end at the end of their lists, or the load reported something no file
    // accounts for.
    FUZZ_CHECK(message == report.messages.size());
    FUZZ_CHECK(unreadable == report.unreadable.size());
}

// False means the folder could not be made to match the input; the caller then leaves out the
// comparison on disk instead of failing.
bool writeFolder(const std::array<FileInput, 7> &files)
{
    const fs::path &folder = scratchFolder();
    std::error_code ec;
    // A file left from the input before would otherwise stand where this one says Missing.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec)
        return false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path path = folder / std::string(familyLayout(catalogue::kLoadOrder[i]).fileName);
        // The link's target is the bare file name, which is resolved from the link's own folder
        // and so leads back to the link.
        if (files[i].mode == Mode::Unreadable) {
            // A link to itself where the file should be: there, but no one can read it.
            fs::create_symlink(path.filename(), path, ec);
        } else if (files[i].mode == Mode::Text) {
            std::ofstream out(path, std::ios::binary);
            out.write(files[i].text.data(), static_cast<std::streamsize>(files[i].text.size()));
            if (!out)
                return false;
        }
    }
    return !ec;
}

} // namespace

int loadTablesInput(const std::uint8_t *data, std::size_t size)
{
    const std::array<FileInput, 7> files
        = splitInput(std::string_view(reinterpret_cast<const char *>(data), size));

    catalogue::MemoryTableSource memory;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view name = familyLayout(catalogue::kLoadOrder[i]).fileName;
        if (files[i].mode == Mode::Unreadable)
            memory.setUnreadable(name);
        else if (files[i].mode == Mode::Text)
            memory.setFile(name, files[i].text);
    }
    ProfileTables fromMemory;
    fillWithMarker(fromMemory);
    // The tables are passed by reference, so checkLoad sees them loaded whichever argument is
    // evaluated first.
    checkLoad(files, fromMemory, catalogue::loadProfileTables(fromMemory, memory));

    // The same files on disk load the same way.
    if (writeFolder(files)) {
        ProfileTables fromFolder;
        fillWithMarker(fromFolder);
        const catalogue::FileSystemTableSource folder(scratchFolder());
        checkLoad(files, fromFolder, catalogue::loadProfileTables(fromFolder, folder));
        std::error_code ec;
        // An error here is ignored, since writeFolder empties the folder again before its next
        // use.
        fs::remove_all(scratchFolder(), ec);
    }
    return 0;
}

} // namespace sorvelia::fuzz

SORVELIA_FUZZ_ENTRY(loadTablesInput)
