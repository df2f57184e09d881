// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueTestSupport.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sorvelia::catalogue {
namespace {

namespace fs = std::filesystem;

// Damages each of the program's table files in nine ways and checks what the loader reports and
// what stays in the tables. For each pair of file and damage, the fixture copies a sound set into
// its own folder; the test loads it, keeps a copy of the tables, damages one file and loads again
// into the same tables. Comparing with the copy shows whether old values survive. The damages end
// in four ways: file missing, file damaged, file unreadable, or a load as good as before.
enum class Damage {
    Missing,
    Empty,
    Truncated,
    CrLf,
    NulBytes,
    Directory,
    Fifo,
    Unreadable,
    SymlinkLoop
};

// The result becomes part of the gtest case name, and through it of the folder name, so it may
// hold only letters, digits and underscores.
const char *damageName(Damage d)
{
    switch (d) {
    case Damage::Missing:
        return "Missing";
    case Damage::Empty:
        return "Empty";
    case Damage::Truncated:
        return "TruncatedMidRow";
    case Damage::CrLf:
        return "CrLf";
    case Damage::NulBytes:
        return "NulBytes";
    case Damage::Directory:
        return "Directory";
    case Damage::Fifo:
        return "Fifo";
    case Damage::Unreadable:
        return "Unreadable";
    case Damage::SymlinkLoop:
        return "SymlinkLoop";
    }
    // Reached only by a value outside the enumeration, as the switch returns for every enumerator.
    return "";
}

struct Case
{
    ProfileFamily family;
    Damage damage;
};

// The program's seven files in a folder of their own, one of them damaged.
class DamagedTableFile : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test has a slash before its parameter part. Left in, it
        // would make a nested folder, and removing dir_ would leave the outer one behind.
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() / ("sorvelia-hostile-" + name);
        // Clears what an interrupted run may have left: copy_file fails when its target already
        // exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const ProfileFamily family : kLoadOrder) {
            const std::string name(familyLayout(family).fileName);
            fs::copy_file(test::dataDir() / name, dir_ / name);
        }
    }
    void TearDown() override
    {
        // The forms with an error code do not throw. The Missing and SymlinkLoop cases have no
        // file whose permissions could be set, and that failure must not stop the folder's
        // removal.
        std::error_code ec;
        fs::permissions(path(), fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path path() const { return dir_ / std::string(familyLayout(GetParam().family).fileName); }

    void write(const std::string &bytes) const
    {
        // Binary mode keeps the bytes as given, so that the CR LF and NUL cases put exactly the
        // intended damage on disk.
        std::ofstream out(path(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // False when the system cannot make this damage.
    bool damage(const std::string &good) const
    {
        // The sound file goes first, because a folder, pipe or link cannot be created under a name
        // in use. The caller must therefore have read its contents already.
        fs::remove(path());
        switch (GetParam().damage) {
        case Damage::Missing:
            return true;
        case Damage::Empty:
            write("");
            return true;
        case Damage::Truncated:
            write(good.substr(0, cut(good)));
            return true;
        case Damage::CrLf: {
            std::string crlf;
            for (const char c : good) {
                // Puts a CR before each LF, so "10\n20\n" grows from six characters to eight while
                // the values stay the same.
                if (c == '\n')
                    crlf += '\r';
                crlf += c;
            }
            write(crlf);
            return true;
        }
        case Damage::NulBytes: {
            std::string nul = good;
            // Overwrites positions 3, 14, 25 and so on, so the length stays the same. Digits and
            // line ends are hit alike.
            for (std::size_t i = 3; i < nul.size(); i += 11)
                nul[i] = '\0';
            write(nul);
            return true;
        }
        case Damage::Directory:
            fs::create_directory(path());
            return true;
        case Damage::Fifo:
            // Opened as a file, it would wait for a writer for ever.
            return ::mkfifo(path().c_str(), 0600) == 0;
        case Damage::Unreadable: {
            write(good);
            fs::permissions(path(), fs::perms::none);
            std::ifstream probe(path());
            // Root may open a file whatever its mode, so only a real attempt tells whether the
            // damage took effect. False makes the test skip.
            return !probe.is_open();
        }
        case Damage::SymlinkLoop:
            // Unreadable for root too: opening it fails with too many levels of links.
            fs::create_symlink(path().filename(), path());
            return true;
        }
        return false;
    }

    // In the middle of a row some way into the file.
    static std::size_t cut(const std::string &good)
    {
        // Looks for the first line end from the middle on and keeps it with two more characters.
        // With 100 characters and a line end at 53 the cut is 56, so characters 0 to 55 remain.
        // Without a line end the cut falls in the exact middle.
        const std::size_t lf = good.find('\n', good.size() / 2);
        return lf == std::string::npos ? good.size() / 2 : lf + 3;
    }

    fs::path dir_;
};

TEST_P(DamagedTableFile, GivesItsMessageOrLoadsAsBeforeAndTheOtherSixLoad)
{
    const ProfileFamily family = GetParam().family;
    // Must be read before damage() removes the file.
    const std::string good = test::readFile(path());
    ProfileTables tables;
    loadProfileTables(tables, FileSystemTableSource(dir_));
    // A full copy, as the second load writes into the same `tables`. The first load has filled
    // them, so values wrongly cleared or replaced later will show.
    const ProfileTables before = tables;
    if (!damage(good))
        GTEST_SKIP() << "this system reads a file after chmod 000 (running as root): "
                        "the symlink-loop case stands for an unreadable file here";

    const LoadReport report = loadProfileTables(tables, FileSystemTableSource(dir_));

    const Damage d = GetParam().damage;
    // A folder or a pipe in the file's place is no table file: the file is missing.
    const bool missing = d == Damage::Missing || d == Damage::Directory || d == Damage::Fifo;
    // The wide-flange file's values lie in its first half, before its note: cut in the note,
    // the file still holds every value.
    const bool cutInNote = d == Damage::Truncated && family == ProfileFamily::WideFlange;
    // Damaged files are those that exist and can be read but do not hold a full, well-formed
    // table. CR LF line ends are not counted here, since such a file still loads.
    const bool damaged
        = (d == Damage::Empty || d == Damage::Truncated || d == Damage::NulBytes) && !cutInNote;
    if (missing) {
        EXPECT_EQ(report.messages,
                  std::vector<std::string> {std::string(familyLayout(family).missingMessage)});
    } else if (damaged) {
        // Must be an ASSERT: front() on an empty list is undefined.
        ASSERT_EQ(report.messages.size(), 1u);
        const std::string &m = report.messages.front();
        // rfind with position 0 matches only at the very start, so this is a test for the opening
        // words. The text between opening and ending is left open, and the whole message is
        // printed on failure.
        EXPECT_EQ(
            m.rfind("Atención: la " + std::string(familyLayout(family).tableName) + " está dañada",
                    0),
            0u)
            << m;
        EXPECT_TRUE(m.ends_with(" y no se usará.")) << m;
    } else {
        // Covers the unreadable cases as well as the files that load: an unreadable file appears
        // in its own list below but gives no message.
        EXPECT_TRUE(report.messages.empty());
    }
    // Compares whole lists, so a second family reported by mistake fails too. A missing file
    // belongs in neither list; its message is its only trace.
    EXPECT_EQ(report.damaged,
              damaged ? std::vector<ProfileFamily> {family} : std::vector<ProfileFamily> {});
    const bool unreadable = d == Damage::Unreadable || d == Damage::SymlinkLoop;
    EXPECT_EQ(report.unreadable,
              unreadable ? std::vector<ProfileFamily> {family} : std::vector<ProfileFamily> {});

    // Missing, unreadable and damaged files leave the table as it was; with CR LF line ends,
    // or cut after its values, the file reads as before.
    const ProfileTable &expected = before.table(family);
    const ProfileTable &now = tables.table(family);
    // Rows and fields count from 1, with the last one included.
    for (int r = 1; r <= now.rowCount(); ++r)
        for (int f = 1; f <= now.fieldCount(); ++f) {
            ASSERT_EQ(now.cell(r, f), expected.cell(r, f)) << "row " << r << " field " << f;
            // Holds for every cell after the second load, so no damage may bring in a text longer
            // than the table allows.
            ASSERT_LE(now.cell(r, f).size(), ProfileTable::kMaxCellChars);
        }
    // One bad file must not disturb its neighbours, whether they are loaded before or after it.
    for (const ProfileFamily other : kLoadOrder) {
        if (other == family)
            continue;
        const ProfileTable &a = tables.table(other);
        const ProfileTable &b = before.table(other);
        for (int r = 1; r <= a.rowCount(); ++r)
            for (int f = 1; f <= a.fieldCount(); ++f)
                ASSERT_EQ(a.cell(r, f), b.cell(r, f));
    }
}

// Pairs every family in load order with all nine damages. A new Damage value must be added to this
// list by hand, or it is never run.
std::vector<Case> everyFileAndDamage()
{
    std::vector<Case> cases;
    for (const ProfileFamily family : kLoadOrder)
        for (const Damage d :
             {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::CrLf, Damage::NulBytes,
              Damage::Directory, Damage::Fifo, Damage::Unreadable, Damage::SymlinkLoop})
            cases.push_back({family, d});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedTableFile, testing::ValuesIn(everyFileAndDamage()),
                         [](const auto &info) {
                             std::string name(familyLayout(info.param.family).fileName);
                             // Drops the four characters of the extension, as gtest allows no dot
                             // in a case name: "alaancha.txt" with CR LF line ends becomes
                             // "alaanchaCrLf".
                             name.resize(name.size() - 4);
                             return name + damageName(info.param.damage);
                         });

} // namespace
} // namespace sorvelia::catalogue
