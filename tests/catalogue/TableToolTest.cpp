// SPDX-License-Identifier: GPL-3.0-or-later
// The table-file generator and checker of tools/tabletool, run on the delivered files.
#include "CatalogueTestSupport.h"
#include "TableChecker.h"
#include "TableGenerator.h"
#include "ValueText.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/TableTextScanner.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace sorvelia::tools {
namespace {

using catalogue::ProfileFamily;

// Runs the table generator and checker on the real data folder and on small fixtures. The
// delivered files must pass the checker and also equal, character for character, what the
// generator makes from their sources. Separate cases fix how a published value is fitted into five
// characters and how an empty source value is derived. The checker is then tried on generated text
// spoilt in one way at a time, where the first problem reported has to name that fault.
TEST(TableTool, TheDeliveredFilesKeepEveryLayoutRule)
{
    const auto problems
        = checkTables(catalogue::FileSystemTableSource(sorvelia::catalogue::test::dataDir()));
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

class Regenerate : public testing::TestWithParam<ProfileFamily>
{ };

TEST_P(Regenerate, TheDeliveredFileIsWhatItsSourceGives)
{
    namespace t = sorvelia::catalogue::test;
    const GeneratedTable g = generateFromFolder(tableRecipe(GetParam()), t::dataDir() / "sources");
    // Stops before the comparison, so a failed generation is reported by its own errors and not as
    // a file that is out of date.
    ASSERT_TRUE(g.errors.empty()) << testing::PrintToString(g.errors);
    const auto name = std::string(catalogue::familyLayout(GetParam()).fileName);
    // The whole text is compared, so a change to a source without regenerating the file fails
    // here, and so does an edit of the file alone.
    EXPECT_EQ(g.text, t::readFile(t::dataDir() / name)) << name << " is out of date";
}

// The families come from kLoadOrder, so one added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(AllFamilies, Regenerate, testing::ValuesIn(catalogue::kLoadOrder));

// An empty text alone does not mean failure: an empty published value is AsPublished with empty
// text, while TooWide and NotANumber give empty text too. The status is what tells them apart.
struct FitCase
{
    const char *published;
    FitStatus status;
    const char *text;
};

class FitValue : public testing::TestWithParam<FitCase>
{ };

TEST_P(FitValue, KeepsTheMeaningInFiveCharacters)
{
    const FittedValue v = fitValueText(GetParam().published);
    EXPECT_EQ(v.status, GetParam().status);
    EXPECT_EQ(v.text, GetParam().text);
}

// A value that fits is kept as written, so "0.80" keeps its zero. A longer one loses decimals
// until it fits, and the sign and point count: "-0.1234" has room for two decimals, "-0.12".
// Rounding can carry: "99.996" becomes "100", but "99999.5" would become 100000, six characters,
// and is TooWide. "2140.0" counts as Rounded although its value does not change. A comma is
// refused, since "1,250" could mean 1.25 or 1250.
INSTANTIATE_TEST_SUITE_P(Cases, FitValue,
                         testing::Values(FitCase {"2140", FitStatus::AsPublished, "2140"},
                                         FitCase {"0.80", FitStatus::AsPublished, "0.80"},
                                         FitCase {"", FitStatus::AsPublished, ""},
                                         FitCase {"0.3754", FitStatus::Rounded, "0.375"},
                                         FitCase {"0.2650", FitStatus::Rounded, "0.265"},
                                         FitCase {"2140.0", FitStatus::Rounded, "2140"},
                                         FitCase {"12345.6", FitStatus::Rounded, "12346"},
                                         FitCase {"99.996", FitStatus::Rounded, "100"},
                                         FitCase {"-0.1234", FitStatus::Rounded, "-0.12"},
                                         FitCase {"138800", FitStatus::TooWide, ""},
                                         FitCase {"99999.5", FitStatus::TooWide, ""},
                                         FitCase {"12,5", FitStatus::NotANumber, ""},
                                         FitCase {"1e3", FitStatus::NotANumber, ""},
                                         FitCase {"1,250", FitStatus::NotANumber, ""}));

TEST(TableTool, AnEmptySourceValueIsDerivedWhereTheSourcesSayHow)
{
    namespace t = sorvelia::catalogue::test;
    // UPN rows without Jb: Jb = Jy + A e^2 gives the published 41.62 and 278.1 again.
    const GeneratedTable g
        = generateFromFolder(tableRecipe(ProfileFamily::Upn), t::fixture("sources"));
    ASSERT_TRUE(g.errors.empty()) << testing::PrintToString(g.errors);
    catalogue::ProfileTable upn(ProfileFamily::Upn);
    // Reads the generated text back with the catalogue's own parser, so the cells checked below
    // are those a loaded table would hold.
    catalogue::parseTableText(g.text, upn);
    EXPECT_EQ(upn.cell(1, 9), "41.62");
    EXPECT_EQ(upn.cell(2, 9), "278.1");
    EXPECT_EQ(upn.cell(2, 13), ""); // no source gives the interval
    EXPECT_TRUE(upn.rowIsEmpty(3));
    // Blank cells and blank rows must not count as faults in themselves: the missing interval in
    // field 13 and the empty row 3 both pass.
    EXPECT_TRUE(checkTableText(ProfileFamily::Upn, g.text).empty());
}

// A sound file spoilt in one way; the checker must say so.
struct Fault
{
    const char *name;
    ProfileFamily family;
    // Gets the list by reference and may change its length as well as its contents; an element
    // removed or added shifts the values after it.
    std::function<void(std::vector<std::string> &lines)> spoil; // lines without their LF
    const char *expected; // part of the problem reported
};

// One instance per Fault, each starting from freshly generated text, so no fault carries over into
// the next case.
class CheckerFinds : public testing::TestWithParam<Fault>
{ };

TEST_P(CheckerFinds, TheFault)
{
    namespace t = sorvelia::catalogue::test;
    const Fault &f = GetParam();
    const GeneratedTable g = generateFromFolder(tableRecipe(f.family), t::dataDir() / "sources");
    // The text must pass before it is spoilt; otherwise a problem found later could not be put
    // down to the fault.
    ASSERT_TRUE(checkTableText(f.family, g.text).empty());
    std::vector<std::string> lines;
    std::string line;
    for (char c : g.text) {
        // A line enters the list when its LF is reached, so lines[0] is the first line of the text
        // and, after a title line, lines[n] holds the nth value.
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    f.spoil(lines);
    std::string text;
    // Each element gets its LF back, so an empty element added at the end becomes a lone LF, which
    // is one more empty value.
    for (const auto &l : lines)
        text += l + "\n";
    const auto problems = checkTableText(f.family, text);
    ASSERT_FALSE(problems.empty());
    // Only the first problem is compared. A fault that breaks several rules has to be reported
    // under the expected one first.
    EXPECT_NE(problems.front().find(f.expected), std::string::npos)
        << testing::PrintToString(problems);
}

// Line of field f of row r in a file with a title line.
std::size_t at(int fieldCount, int r, int f)
{
    return static_cast<std::size_t>((r - 1) * fieldCount + f);
}

// The first argument of at() must be the field count of the family's layout: 13 for IPN, 14 for
// UPN, 19 for T and equal angles, 23 for Z. A wrong count would spoil another cell and raise
// another problem. The 253 values expected of a Z file are its 11 rows times 23 fields. Faults
// that name a row also check that the checker counts rows from 1, as at() does.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckerFinds,
    testing::Values(
        Fault {"CrLf", ProfileFamily::Ipn, [](auto &l) { l[3] += "\r"; }, "carriage returns"},
        Fault {"SixCharacters", ProfileFamily::Ipn, [](auto &l) { l[at(13, 1, 9)] = "77.800"; },
               "longer than five"},
        Fault {"DecimalComma", ProfileFamily::Ipn, [](auto &l) { l[at(13, 1, 9)] = "77,8"; },
               "not a plain decimal"},
        Fault {"NoTitleLine", ProfileFamily::Upn, [](auto &l) { l.erase(l.begin()); },
               "title line"},
        Fault {"OneValueShort", ProfileFamily::Z, [](auto &l) { l.pop_back(); }, "exactly 253"},
        Fault {"OneValueTooMany", ProfileFamily::Z, [](auto &l) { l.push_back(""); },
               "exactly 253"},
        Fault {"RepeatedProfile", ProfileFamily::Ipn,
               [](auto &l) { l[at(13, 2, 1)] = l[at(13, 1, 1)]; }, "repeats"},
        Fault {"ProfileAfterAnEmptyRow", ProfileFamily::Ipn,
               [](auto &l) { l[at(13, 30, 1)] = "900"; }, "after an empty row"},
        Fault {"EighthThickness", ProfileFamily::EqualAngle,
               [](auto &l) {
                   // Leg 180 has seven thicknesses; 200 x 20 becomes an eighth.
                   for (int r = 1; r <= 94; ++r)
                       if (l[at(19, r, 1)] == "200" && l[at(19, r, 2)] == "20")
                           l[at(19, r, 1)] = "180";
               },
               "eighth thickness"},
        Fault {"WideTInTheTRows", ProfileFamily::T, [](auto &l) { l[at(19, 3, 3)] = "60"; },
               "T series"},
        Fault {"WideFlangeFileTooShort", ProfileFamily::WideFlange, [](auto &l) { l.resize(348); },
               "at least 2106"},
        Fault {"ByteOrderMark", ProfileFamily::Ipn, [](auto &l) { l[0] = "\xEF\xBB\xBF" + l[0]; },
               "byte-order mark"},
        Fault {"SizesNotIncreasing", ProfileFamily::Ipn, [](auto &l) { l[at(13, 12, 1)] = "270"; },
               "row 12: its sizes do not increase"},
        Fault {"ThicknessesNotIncreasing", ProfileFamily::EqualAngle,
               [](auto &l) { std::swap(l[at(19, 2, 2)], l[at(19, 3, 2)]); },
               "row 3: its sizes do not increase"},
        Fault {"NegativeArea", ProfileFamily::Upn, [](auto &l) { l[at(14, 3, 6)] = "-17"; },
               "row 3: field 6 must be a positive number"},
        Fault {"NegativeMass", ProfileFamily::T, [](auto &l) { l[at(19, 5, 8)] = "-3.77"; },
               "row 5: field 8 is negative"},
        Fault {"NoMoment", ProfileFamily::Z, [](auto &l) { l[at(23, 2, 11)] = ""; },
               "row 2: field 11 must be a positive number"}),
    [](const testing::TestParamInfo<Fault> &info) { return info.param.name; });

} // namespace
} // namespace sorvelia::tools
