// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace sorvelia::catalogue {

class ProfileTable;

// Cuts a table file's text into cell values, one line each. Each value is the first five
// characters of its line (fewer when the line is shorter), without a trailing carriage return.
// When the line feeds run out (a file with too few values) the scan starts again at the top of
// the text, title line included, so every requested cell gets a value and nothing fails.
class TableTextScanner
{
public:
    TableTextScanner(std::string_view text, bool hasTitleLine);

    // The next cell's value; a view into the scanned text.
    std::string_view next();

private:
    std::string_view text_;
    std::size_t cursor_ = 0; // characters of the text before the current value
    bool skipFirstSearch_;
};

// Hands the rowCount x fieldCount cell values to sink(row, field, value) in row-major order,
// rows and fields counted from 1.
template<class Sink>
void parseTableText(std::string_view text, int rowCount, int fieldCount, bool hasTitleLine,
                    Sink &&sink)
{
    TableTextScanner scanner(text, hasTitleLine);
    for (int row = 1; row <= rowCount; ++row)
        for (int field = 1; field <= fieldCount; ++field)
            sink(row, field, scanner.next());
}

// Fills every cell of the table from the text, with the table's own layout.
void parseTableText(std::string_view text, ProfileTable &table);

} // namespace sorvelia::catalogue
