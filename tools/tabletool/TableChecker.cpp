#include "TableChecker.h"

#include "ValueText.h"
#include "catalogue/ProfileRecords.h"
#include "catalogue/ProfileTable.h"
#include "catalogue/TableTextScanner.h"
#include "core/Numbers.h"

#include <map>
#include <set>

namespace sorvelia::tools {

namespace {

using namespace catalogue;

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        lines.push_back(text.substr(0, lf));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return lines;
}

// The fields that name one profile of the family, and those that name one leg size.
std::vector<int> keyFields(ProfileFamily family)
{
    switch (family) {
    case ProfileFamily::EqualAngle:
        return {EqualAngleRecord::kLeg, EqualAngleRecord::kThk};
    case ProfileFamily::UnequalAngle:
        return {UnequalAngleRecord::kLongLeg, UnequalAngleRecord::kShortLeg,
                UnequalAngleRecord::kThk};
    default:
        return {1};
    }
}

std::vector<int> legFields(ProfileFamily family)
{
    if (family == ProfileFamily::EqualAngle)
        return {EqualAngleRecord::kLeg};
    if (family == ProfileFamily::UnequalAngle)
        return {UnequalAngleRecord::kLongLeg, UnequalAngleRecord::kShortLeg};
    return {};
}

// Row blocks whose real rows come first: the T table has two series.
std::vector<std::pair<int, int>> rowBlocks(ProfileFamily family, int rowCount)
{
    if (family == ProfileFamily::T)
        return {{1, TRecord::kLastTRow}, {TRecord::kFirstWideTRow, rowCount}};
    return {{1, rowCount}};
}

class Checker
{
public:
    Checker(ProfileFamily family, std::string_view text)
        : layout_(familyLayout(family)), text_(text), table_(family)
    { }

    std::vector<std::string> run()
    {
        if (!checkLines())
            return problems_;
        checkScan();
        checkRows();
        return problems_;
    }

private:
    void problem(std::string what)
    {
        problems_.push_back(std::string(layout_.fileName) + ": " + what);
    }
    void problemAt(std::size_t line, std::string what)
    {
        problem("line " + std::to_string(line) + ": " + what);
    }

    int valueCount() const { return layout_.rowCount * layout_.fieldCount; }

    bool checkLines()
    {
        if (text_.find('\r') != std::string_view::npos)
            problem("has carriage returns; lines end with LF alone");
        if (text_.empty() || text_.back() != '\n')
            problem("does not end with a line feed");
        const auto lines = splitLines(text_);
        const std::size_t first = layout_.hasTitleLine ? 1 : 0;
        if (layout_.hasTitleLine) {
            if (lines.empty() || lines[0].empty() || core::readNumber(lines[0]) != 0.0
                || isPlainNumber(lines[0]))
                problemAt(1, "the title line is missing");
        }
        const auto needed = static_cast<std::size_t>(valueCount());
        const std::size_t present = lines.size() > first ? lines.size() - first : 0;
        if (layout_.family == ProfileFamily::WideFlange) {
            if (present < needed)
                problem("has " + std::to_string(present) + " value lines, needs "
                        + std::to_string(needed));
            if (text_.size() < kWideFlangeReadChars)
                problem("is " + std::to_string(text_.size()) + " characters long, at least "
                        + std::to_string(kWideFlangeReadChars) + " needed");
        } else if (present != needed) {
            problem("has " + std::to_string(present) + " value lines, exactly "
                    + std::to_string(needed) + " needed");
        }
        const std::size_t last = std::min(lines.size(), first + needed);
        for (std::size_t i = first; i < last; ++i) {
            const std::string_view v = lines[i];
            if (v.size() > ProfileTable::kMaxCellChars)
                problemAt(i + 1, "'" + std::string(v) + "' is longer than five characters");
            else if (!v.empty() && !isPlainNumber(v))
                problemAt(i + 1, "'" + std::string(v) + "' is not a plain decimal number");
        }
        values_.assign(lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())),
                       lines.begin() + static_cast<std::ptrdiff_t>(last));
        return problems_.empty();
    }

    // The program's own scanner must see each value on its own line, also within the part of
    // the wide-flange file that its lookup reads.
    void checkScan()
    {
        parseTableText(text_, table_);
        compareScan(table_, "");
        if (layout_.family == ProfileFamily::WideFlange) {
            ProfileTable head(layout_.family);
            parseTableText(text_.substr(0, kWideFlangeReadChars), head);
            compareScan(head, " within its first 2106 characters");
        }
    }

    void compareScan(const ProfileTable &scanned, const std::string &where)
    {
        for (int r = 1; r <= layout_.rowCount; ++r)
            for (int f = 1; f <= layout_.fieldCount; ++f) {
                const auto k = static_cast<std::size_t>((r - 1) * layout_.fieldCount + f - 1);
                if (scanned.cell(r, f) != values_[k]) {
                    problem("row " + std::to_string(r) + " field " + std::to_string(f)
                            + " does not read as its own line" + where);
                    return;
                }
            }
    }

    std::string rowKey(int row, const std::vector<int> &fields) const
    {
        std::string key;
        for (int f : fields)
            key += core::formatStandard(static_cast<float>(table_.number(row, f))) + ";";
        return key;
    }

    void checkRows()
    {
        const ProfileFamily family = layout_.family;
        for (const auto &[firstRow, lastRow] : rowBlocks(family, layout_.rowCount)) {
            bool sawEmpty = false;
            std::set<std::string> keys;
            std::map<std::string, int> thicknesses;
            for (int r = firstRow; r <= lastRow; ++r) {
                const std::string at = "row " + std::to_string(r) + ": ";
                if (table_.rowIsEmpty(r)) {
                    sawEmpty = true;
                    continue;
                }
                if (sawEmpty)
                    problem(at + "a profile after an empty row");
                for (int f : keyFields(family))
                    if (!(table_.number(r, f) > 0.0))
                        problem(at + "field " + std::to_string(f) + " must be a positive number");
                if (!keys.insert(rowKey(r, keyFields(family))).second)
                    problem(at + "repeats an earlier profile, which would hide it");
                if (const auto legs = legFields(family);
                    !legs.empty() && ++thicknesses[rowKey(r, legs)] == 8)
                    problem(at + "an eighth thickness for one leg size; the menu has seven");
                checkSeries(r, at);
            }
        }
    }

    void checkSeries(int r, const std::string &at)
    {
        if (layout_.family == ProfileFamily::UnequalAngle
            && table_.number(r, UnequalAngleRecord::kLongLeg)
                < table_.number(r, UnequalAngleRecord::kShortLeg))
            problem(at + "the long leg comes first");
        if (layout_.family != ProfileFamily::T)
            return;
        const double h = table_.number(r, TRecord::kHeight);
        const double b = table_.number(r, TRecord::kWidth);
        if (r <= TRecord::kLastTRow && b != h)
            problem(at + "rows 1 to 14 hold the T series, with b = h");
        if (r >= TRecord::kFirstWideTRow && b != 2.0 * h)
            problem(at + "rows 15 to 19 hold the wide-flange T series, with b = 2h");
    }

    const FamilyLayout &layout_;
    std::string_view text_;
    ProfileTable table_;
    std::vector<std::string_view> values_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> checkTableText(ProfileFamily family, std::string_view text)
{
    return Checker(family, text).run();
}

std::vector<std::string> checkTables(const TableSource &source)
{
    std::vector<std::string> problems;
    for (const ProfileFamily family : kLoadOrder) {
        const std::string_view name = familyLayout(family).fileName;
        const ReadResult file = source.read(name);
        if (file.status != ReadStatus::Ok) {
            problems.push_back(std::string(name) + ": "
                               + (file.status == ReadStatus::Missing ? "missing" : "unreadable"));
            continue;
        }
        const auto p = checkTableText(family, file.text);
        problems.insert(problems.end(), p.begin(), p.end());
    }
    return problems;
}

} // namespace sorvelia::tools
