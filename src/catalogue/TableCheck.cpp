// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableCheck.h"

#include "ProfileRecords.h"
#include "ProfileTable.h"
#include "TableTextScanner.h"
#include "core/Numbers.h"

#include <algorithm>
#include <map>
#include <set>

namespace sorvelia::catalogue {

namespace {

// Empty text gives false, and isPlainNumber relies on that to refuse "-", ".5" and "5.".
bool allDigits(std::string_view s)
{
    return !s.empty()
        && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The views point into text, which must outlive them. A line feed ends a line and does not open
// another: "1\n2\n" gives two lines, as does "1\n2", while "1\n\n" gives "1" and an empty line.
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

// What the row rules know of one family's fields.
struct RowRules
{
    std::vector<int> keys; // name one profile; increasing down the table
    std::vector<int> legs; // name one leg size of an angle
    std::vector<int> positive; // sizes, area, moments of inertia
    std::vector<int> mayBeNegative; // tangents of the principal angle, product of inertia
};

// The braces fill RowRules in its declared order: keys, legs, positive, mayBeNegative. A field in
// neither of the last two lists may be empty or zero, but not negative.
RowRules rowRules(ProfileFamily family)
{
    switch (family) {
    case ProfileFamily::Ipn: {
        using R = IpnRecord;
        return {{R::kNumber},
                {},
                {R::kNumber, R::kHeight, R::kWidth, R::kWebThk, R::kFlangeThk, R::kArea, R::kJy,
                 R::kJx},
                {}};
    }
    case ProfileFamily::Upn: {
        using R = UpnRecord;
        return {{R::kNumber},
                {},
                {R::kNumber, R::kHeight, R::kWidth, R::kWebThk, R::kFlangeThk, R::kArea, R::kJb,
                 R::kJy, R::kJx},
                {}};
    }
    case ProfileFamily::WideFlange: {
        using R = WideFlangeRecord;
        return {{R::kNumber},
                {},
                {R::kNumber, R::kHeight, R::kWidth, R::kWebThk, R::kFlangeThk, R::kArea, R::kJy,
                 R::kJx},
                {}};
    }
    case ProfileFamily::EqualAngle: {
        using R = EqualAngleRecord;
        // The key tells two rows apart, so it holds the thickness; the legs alone group the rows
        // whose thicknesses are counted.
        return {{R::kLeg, R::kThk},
                {R::kLeg},
                {R::kLeg, R::kThk, R::kArea, R::kJx, R::kJxi, R::kJeta},
                {}};
    }
    case ProfileFamily::UnequalAngle: {
        using R = UnequalAngleRecord;
        return {{R::kLongLeg, R::kShortLeg, R::kThk},
                {R::kLongLeg, R::kShortLeg},
                {R::kLongLeg, R::kShortLeg, R::kThk, R::kArea, R::kJx, R::kJy, R::kJxi, R::kJeta},
                {R::kTanAlpha}};
    }
    case ProfileFamily::T: {
        using R = TRecord;
        return {{R::kNumber},
                {},
                {R::kNumber, R::kHeight, R::kWidth, R::kThk, R::kArea, R::kJx, R::kJy},
                {}};
    }
    case ProfileFamily::Z: {
        using R = ZRecord;
        return {{R::kNumber},
                {},
                {R::kNumber, R::kHeight, R::kWidth, R::kThk, R::kArea, R::kJx, R::kJy, R::kJxi,
                 R::kJeta},
                {R::kTanAlpha, R::kJxy}};
    }
    }
    return {};
}

// Row blocks whose real rows come first: the T table has two series.
std::vector<std::pair<int, int>> rowBlocks(ProfileFamily family, int rowCount)
{
    // checkRows starts afresh for each block, so the first series may end in empty rows and the
    // second may begin with a smaller size than the first ended with.
    if (family == ProfileFamily::T)
        return {{1, TRecord::kLastTRow}, {TRecord::kFirstWideTRow, rowCount}};
    return {{1, rowCount}};
}

bool contains(const std::vector<int> &fields, int field)
{
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// Checks one text in three stages, lines, scan and row rules, each limited to the rows the stage
// before found usable. text_ and values_ are views into the caller's text, which must outlive
// these stages. Problems pile up in problems_ and are not cleared, so run() is meant for one call.
class Checker
{
public:
    Checker(ProfileFamily family, std::string_view text)
        : layout_(familyLayout(family)), rules_(rowRules(family)), text_(text), table_(family)
    { }

    // The table as the scanner fills it from the whole text, once run() has checked it.
    ProfileTable &table() { return table_; }

    std::vector<TableProblem> run()
    {
        if (text_.empty()) {
            problem(0, "is empty");
            return problems_;
        }
        checkLines();
        // Rows before the first bad line are read from the right lines and are checked too, so
        // that the first spoilt row is known; a problem in no row leaves no row to trust.
        int lastRow = layout_.rowCount;
        if (!problems_.empty()) {
            const int row = damagedRow(problems_);
            if (row == 0)
                return problems_;
            // A first problem in row 5 leaves rows 1 to 4 to check; one in row 1 gives 0, and the
            // later loops then do nothing.
            lastRow = row - 1;
        }
        // checkScan also fills table_, which checkRows reads, so it has to run first.
        checkRows(checkScan(lastRow));
        // Line and scan problems are found before the row rules look at earlier rows, so the list
        // is not yet in row order. The stable sort keeps the order of discovery within a row.
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [](const TableProblem &a, const TableProblem &b) { return a.row < b.row; });
        return problems_;
    }

private:
    void problem(int row, std::string what) { problems_.push_back({row, std::move(what)}); }
    void rowProblem(int row, const std::string &what)
    {
        problem(row, "row " + std::to_string(row) + ": " + what);
    }
    void problemAt(std::size_t lineIndex, const std::string &what)
    {
        problem(rowOfLine(lineIndex), "line " + std::to_string(lineIndex + 1) + ": " + what);
    }

    std::size_t firstValueLine() const { return layout_.hasTitleLine ? 1 : 0; }
    int valueCount() const { return layout_.rowCount * layout_.fieldCount; }
    // k counts values from 0: with 13 fields per row, values 0 to 12 are in row 1, and value 30 is
    // in row 30 / 13 + 1 = 3.
    int rowOfValue(std::size_t k) const { return static_cast<int>(k) / layout_.fieldCount + 1; }
    // Only for value lines: the title line's index would make the unsigned subtraction wrap
    // around.
    int rowOfLine(std::size_t lineIndex) const { return rowOfValue(lineIndex - firstValueLine()); }

    void checkLines()
    {
        const auto lines = splitLines(text_);
        const std::size_t first = firstValueLine();
        if (layout_.hasTitleLine) {
            // A first line that is itself a number is taken for a value, which means the title was
            // left out and every row has moved. isPlainNumber is needed for "0", which reads as
            // 0.0 just as words are expected to.
            if (lines.empty() || lines[0].empty() || core::readNumber(lines[0]) != 0.0
                || isPlainNumber(lines[0]))
                problem(0, "line 1: the title line is missing");
        }
        const auto needed = static_cast<std::size_t>(valueCount());
        // Tested before subtracting because the sizes are unsigned.
        const std::size_t present = lines.size() > first ? lines.size() - first : 0;
        // The wide-flange file goes on with a note after its values.
        if (layout_.family == ProfileFamily::WideFlange) {
            if (present < needed)
                problem(rowOfValue(present),
                        "has " + std::to_string(present) + " value lines, needs "
                            + std::to_string(needed));
        } else if (present != needed) {
            // Too few lines spoil the row where the values run out: 30 values at 13 per row end
            // inside row 3. With too many, the extra line could be anywhere, so the problem
            // belongs to no row.
            problem(present < needed ? rowOfValue(present) : 0,
                    "has " + std::to_string(present) + " value lines, exactly "
                        + std::to_string(needed) + " needed");
        }
        // Stops after the needed values, so the wide-flange note is not held to the rules for
        // numbers.
        const std::size_t last = std::min(lines.size(), first + needed);
        for (std::size_t i = first; i < last; ++i) {
            const std::string_view v = lines[i];
            // A table cell keeps only kMaxCellChars characters, so a longer value would lose its
            // end. An empty line is accepted here as an empty cell; checkSigns later refuses it
            // where a positive number is required.
            if (v.size() > ProfileTable::kMaxCellChars)
                problemAt(i, "'" + std::string(v) + "' is longer than five characters");
            else if (!v.empty() && !isPlainNumber(v))
                problemAt(i, "'" + std::string(v) + "' is not a plain decimal number");
        }
        // Kept as the expected cell texts for compareScan, without the title or anything after the
        // last needed value.
        values_.assign(lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())),
                       lines.begin() + static_cast<std::ptrdiff_t>(last));
    }

    // The program's own scanner must see each value on its own line, also within the part of
    // the wide-flange file that its lookup reads.
    // Returns the last row read right, which the row rules may then trust.
    int checkScan(int lastRow)
    {
        parseTableText(text_, table_);
        // The second comparison starts from this result, so a row already found misread is not
        // reported again for the shorter text.
        lastRow = compareScan(table_, lastRow, "");
        // (A text no longer than that is its own head.)
        if (layout_.family == ProfileFamily::WideFlange && text_.size() > kWideFlangeReadChars) {
            ProfileTable head(layout_.family);
            parseTableText(text_.substr(0, kWideFlangeReadChars), head);
            lastRow = compareScan(head, lastRow, " within its first 2106 characters");
        }
        return lastRow;
    }

    int compareScan(const ProfileTable &scanned, int lastRow, const std::string &where)
    {
        for (int r = 1; r <= lastRow; ++r)
            for (int f = 1; f <= layout_.fieldCount; ++f) {
                // The same row-by-row layout as in the file, from 0: row 2 field 3 of 13 is value
                // 15. The size test below covers a file that ends early.
                const auto k = static_cast<std::size_t>((r - 1) * layout_.fieldCount + f - 1);
                if (k >= values_.size() || scanned.cell(r, f) != values_[k]) {
                    problem(r,
                            "row " + std::to_string(r) + " field " + std::to_string(f)
                                + " does not read as its own line" + where);
                    // One misread value usually shifts those after it, so only the first is
                    // reported and the rows before it stay usable.
                    return r - 1;
                }
            }
        return lastRow;
    }

    double number(int r, int f) const { return table_.number(r, f); }

    // The sign of a cell: -1, 0 (also for an empty cell) or 1. The rows checked hold plain
    // numbers only, whose sign shows in their digits.
    int sign(int r, int f) const
    {
        // Judged from the text: "-3.5" gives -1, "0.05" gives 1, and "-0.0" gives 0 because it has
        // no digit from 1 to 9.
        const std::string &text = table_.cell(r, f);
        if (text.find_first_of("123456789") == std::string::npos)
            return 0;
        return text.front() == '-' ? -1 : 1;
    }

    // Profiles are told apart as the lookups compare them, in single precision.
    std::vector<float> rowKey(int row, const std::vector<int> &fields) const
    {
        std::vector<float> key;
        for (int f : fields)
            key.push_back(static_cast<float>(number(row, f)));
        // Keys compare field by field in the order given: an angle with leg 50 and thickness 6
        // comes after 50 by 5 and before 60 by 4.
        return key;
    }

    void checkRows(int lastRowChecked)
    {
        for (const auto &[firstRow, lastRow] : rowBlocks(layout_.family, layout_.rowCount)) {
            // These four belong to one block. Once sawEmpty is set it stays set, so each filled
            // row after a gap is reported.
            bool sawEmpty = false;
            std::set<std::vector<float>> keys;
            std::map<std::vector<float>, int> thicknesses;
            std::vector<float> previousKey;
            // The block's end is cut to the last usable row; a block that starts beyond it is
            // skipped.
            for (int r = firstRow; r <= std::min(lastRow, lastRowChecked); ++r) {
                if (table_.rowIsEmpty(r)) {
                    sawEmpty = true;
                    continue;
                }
                if (sawEmpty)
                    rowProblem(r, "a profile after an empty row");
                checkSigns(r);
                std::vector<float> key = rowKey(r, rules_.keys);
                // The set finds a repeat anywhere earlier in the block, not only in the row
                // directly above.
                const bool repeated = !keys.insert(key).second;
                if (repeated)
                    rowProblem(r, "repeats an earlier profile, which would hide it");
                // Equality with 8 reports a leg size once, at its eighth row, and stays silent for
                // a ninth.
                if (!rules_.legs.empty() && ++thicknesses[rowKey(r, rules_.legs)] == 8)
                    rowProblem(r, "an eighth thickness for one leg size; the menu has seven");
                checkSeries(r);
                // A repeated row already has its own message, so it gets no second one about
                // order. The first filled row of a block has no previous key to compare with.
                if (!repeated && !previousKey.empty() && !(previousKey < key))
                    rowProblem(r, "its sizes do not increase from the row before");
                // Updated even after a problem, so each row is measured against its nearest filled
                // neighbour above. The key is moved last because the tests above still need it.
                previousKey = std::move(key);
            }
        }
    }

    void checkSigns(int r)
    {
        for (int f = 1; f <= layout_.fieldCount; ++f) {
            const int v = sign(r, f);
            if (contains(rules_.positive, f)) {
                // Zero fails too, and so does an empty cell, whose sign is 0.
                if (v <= 0)
                    rowProblem(r, "field " + std::to_string(f) + " must be a positive number");
            } else if (v < 0 && !contains(rules_.mayBeNegative, f)) {
                rowProblem(r, "field " + std::to_string(f) + " is negative");
            }
        }
    }

    void checkSeries(int r)
    {
        // Equal legs pass; only a first leg shorter than the second is reported.
        if (layout_.family == ProfileFamily::UnequalAngle
            && number(r, UnequalAngleRecord::kLongLeg) < number(r, UnequalAngleRecord::kShortLeg))
            rowProblem(r, "the long leg comes first");
        if (layout_.family != ProfileFamily::T)
            return;
        const double h = number(r, TRecord::kHeight);
        const double b = number(r, TRecord::kWidth);
        // The row number decides which shape is expected: a height of 40 needs a width of 40 up to
        // row 14, while from row 15 a height of 30 needs a width of 60.
        if (r <= TRecord::kLastTRow && b != h)
            rowProblem(r, "rows 1 to 14 hold the T series, with b = h");
        if (r >= TRecord::kFirstWideTRow && b != 2.0 * h)
            rowProblem(r, "rows 15 to 19 hold the wide-flange T series, with b = 2h");
    }

    const FamilyLayout &layout_;
    RowRules rules_;
    std::string_view text_;
    ProfileTable table_;
    std::vector<std::string_view> values_;
    std::vector<TableProblem> problems_;
};

} // namespace

bool isPlainNumber(std::string_view text)
{
    // One minus at most: a second one stays in the text and fails the digit test, as a plus sign
    // does.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const auto point = text.find('.');
    if (point == std::string_view::npos)
        return allDigits(text);
    // Both sides need digits, so "12.5" passes and "12." does not. A second point stays in the
    // right part and fails there.
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

std::string normalizedTableText(std::string_view text)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom)
        text.remove_prefix(kBom.size());
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        // Each carriage return becomes one line feed, and a line feed right after it is skipped:
        // "1\r\n2\r3" becomes "1\n2\n3". Without the skip, every CR LF would add an empty line and
        // shift the values.
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

std::vector<TableProblem> checkTableContent(ProfileFamily family, std::string_view text)
{
    return Checker(family, text).run();
}

int damagedRow(const std::vector<TableProblem> &problems)
{
    // 0 means no row seen yet, as real rows start at 1. Problems in rows 5, 3 and 9 give 3, but a
    // single problem with row 0 makes the answer 0. An empty list gives 0 as well, so callers test
    // for problems separately.
    int first = 0;
    for (const TableProblem &p : problems) {
        if (p.row == 0)
            return 0;
        if (first == 0 || p.row < first)
            first = p.row;
    }
    return first;
}

std::string damagedTableMessage(ProfileFamily family, int row)
{
    std::string message = "Atención: la ";
    message += familyLayout(family).tableName;
    message += " está dañada";
    if (row > 0)
        message += " (fila " + std::to_string(row) + ")";
    message += " y no se usará.";
    return message;
}

TableFile readTableFile(const TableSource &source, ProfileFamily family)
{
    ReadResult file = source.read(familyLayout(family).fileName);
    switch (file.status) {
    case ReadStatus::Missing:
        return {TableFileStatus::Missing, {}, ProfileTable(family), 0};
    case ReadStatus::Unreadable:
        return {TableFileStatus::Unreadable, {}, ProfileTable(family), 0};
    case ReadStatus::TooLarge:
        return {TableFileStatus::Damaged, {}, ProfileTable(family), 0};
    case ReadStatus::Ok:
        break;
    }
    // The checker keeps views into this string, so it is a named local that lives until the checks
    // are done.
    std::string text = normalizedTableText(file.text);
    Checker checker(family, text);
    const std::vector<TableProblem> problems = checker.run();
    // The partly filled table is dropped and an empty one returned, so no value from a damaged
    // file gets out.
    if (!problems.empty())
        return {TableFileStatus::Damaged, {}, ProfileTable(family), damagedRow(problems)};
    // Taken from the checker instead of scanning again, so the table handed out is the very one
    // that was checked. Its cells own their texts, so moving the file text away afterwards does
    // not affect them.
    ProfileTable table = std::move(checker.table());
    return {TableFileStatus::Sound, std::move(text), std::move(table), 0};
}

} // namespace sorvelia::catalogue
