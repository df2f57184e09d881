// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvTable.h"

namespace sorvelia::tools {

namespace {

// Returns a view into the caller's text, with no copy. A carriage return is dropped only at the
// end, which is where CRLF files leave one.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Every comma separates, and quotes have no special meaning. Empty fields are kept: "a,,b," gives
// "a", "", "b" and "". The result always has at least one field.
std::vector<std::string> splitFields(std::string_view line)
{
    std::vector<std::string> fields;
    for (;;) {
        const auto comma = line.find(',');
        fields.emplace_back(trim(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

} // namespace

// Exact match; the first of two equal names wins. The -1 for an unknown name can go straight to
// cell(), which answers it with an empty view.
int CsvTable::column(std::string_view name) const
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return static_cast<int>(i);
    return -1;
}

// A row may be shorter than the header, and its absent cells read as empty. The view points into
// rows, so it must not outlive them.
std::string_view CsvTable::cell(std::size_t row, int column) const
{
    if (row >= rows.size() || column < 0)
        return {};
    const auto &r = rows[row];
    return static_cast<std::size_t>(column) < r.size()
        ? std::string_view(r[static_cast<std::size_t>(column)])
        : std::string_view();
}

std::optional<CsvTable> parseCsv(std::string_view text, std::string &error)
{
    CsvTable table;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        const std::string_view line = trim(text.substr(0, lf));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        // Blank lines are counted before they are skipped, so the number in an error matches the
        // one an editor shows.
        ++lineNo;
        if (line.empty())
            continue;
        auto fields = splitFields(line);
        // The first line that is not blank becomes the header.
        if (table.header.empty()) {
            table.header = std::move(fields);
            continue;
        }
        if (fields.size() > table.header.size()) {
            error = "line " + std::to_string(lineNo) + " has more cells than the header";
            return std::nullopt;
        }
        table.rows.push_back(std::move(fields));
    }
    if (table.header.empty()) {
        error = "no header line";
        return std::nullopt;
    }
    return table;
}

} // namespace sorvelia::tools
