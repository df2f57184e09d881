// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CsvTable.h"
#include "catalogue/ProfileFamily.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sorvelia::tools {

// Computes a field from the other columns of a source row when the source gives no value.
using Derivation = std::function<std::optional<double>(const CsvTable &csv, std::size_t row)>;

// Where one field of a table row comes from.
struct FieldSource
{
    std::string column; // empty: no source value, the line stays empty
    Derivation derive {}; // used when the column's cell is empty
};

// A run of table rows filled by the source rows whose series column holds `series`.
struct RowBlock
{
    std::string series; // empty: every source row
    int firstRow;
    int lastRow;
};

// How one table file is made from one source CSV.
struct TableRecipe
{
    catalogue::ProfileFamily family;
    std::string csvName;
    std::string title; // the title line; unused for a file without one
    std::vector<FieldSource> fields; // one per field, in file order
    std::string seriesColumn; // empty: one block of all rows
    std::vector<RowBlock> blocks;
    std::vector<std::string> trailer; // free lines after the values (wide-flange file only)
};

// The seven recipes, in load order.
const std::vector<TableRecipe> &tableRecipes();
const TableRecipe &tableRecipe(catalogue::ProfileFamily family);

} // namespace sorvelia::tools
