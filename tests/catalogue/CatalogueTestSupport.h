// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileTable.h"
#include "core/Numbers.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sorvelia::catalogue::test {

inline std::filesystem::path fixture(const std::string &relative)
{
    return std::filesystem::path(SORVELIA_CATALOGUE_FIXTURES) / relative;
}

inline std::filesystem::path dataDir()
{
    return SORVELIA_DATA_DIR;
}

inline std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fills a table from a rows fixture: "row: cell cell ...", "-" for an empty cell, "#" comments.
inline void loadRows(ProfileTable &table, const std::string &rowsFixture)
{
    std::istringstream lines(readFile(fixture("lookup/" + rowsFixture)));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream cells(line);
        std::string rowText;
        cells >> rowText;
        const int row = static_cast<int>(core::readNumber(rowText));
        std::string cell;
        for (int field = 1; cells >> cell; ++field)
            table.setCell(row, field, cell == "-" ? "" : cell);
    }
}

// The file text of a table: one value per line, row by row, title line when the family has one.
inline std::string tableText(const ProfileTable &table, const std::string &title = "Tabla")
{
    std::string text = familyLayout(table.family()).hasTitleLine ? title + "\n" : "";
    for (int r = 1; r <= table.rowCount(); ++r)
        for (int f = 1; f <= table.fieldCount(); ++f)
            text += table.cell(r, f) + "\n";
    return text;
}

} // namespace sorvelia::catalogue::test
