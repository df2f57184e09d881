// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelia::tools {

// A source CSV: a header of column names, then one profile per line. The sources use neither
// quotes nor embedded commas, so none are handled.
struct CsvTable
{
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Column index of a name, or -1.
    int column(std::string_view name) const;
    // The trimmed cell, or "" when the row is short.
    std::string_view cell(std::size_t row, int column) const;
};

// Fails (with a reason) on an empty text or a row with more cells than the header.
std::optional<CsvTable> parseCsv(std::string_view text, std::string &error);

} // namespace sorvelia::tools
