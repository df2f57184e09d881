// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableTextScanner.h"

#include "ProfileTable.h"

namespace sorvelia::catalogue {

// Cuts cell values out of a text by moving a cursor from line start to line start; the scanner
// only views the text, which must outlive it.
TableTextScanner::TableTextScanner(std::string_view text, bool hasTitleLine)
    : text_(text), skipFirstSearch_(!hasTitleLine)
{ }

std::string_view TableTextScanner::next()
{
    // A file without title line has its first value at the very start of the text.
    if (skipFirstSearch_) {
        skipFirstSearch_ = false;
    } else {
        // The cursor stays at the current value's start, so this finds that line's end however
        // long the line is. For "T\n12\n34" with a title line, the values are 12, 34, T, 12.
        const std::size_t lf = text_.find('\n', cursor_);
        cursor_ = lf == std::string_view::npos ? 0 : lf + 1;
    }
    std::string_view value
        = cursor_ < text_.size() ? text_.substr(cursor_, ProfileTable::kMaxCellChars) : "";
    if (const auto lf = value.find('\n'); lf != std::string_view::npos)
        value = value.substr(0, lf);
    if (!value.empty() && value.back() == '\r')
        value.remove_suffix(1);
    return value;
}

void parseTableText(std::string_view text, ProfileTable &table)
{
    parseTableText(
        text, table.rowCount(), table.fieldCount(), familyLayout(table.family()).hasTitleLine,
        [&table](int row, int field, std::string_view value) { table.setCell(row, field, value); });
}

} // namespace sorvelia::catalogue
