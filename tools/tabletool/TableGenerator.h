// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CsvTable.h"
#include "TableRecipe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sorvelia::tools {

struct GeneratedTable
{
    std::string text;
    std::vector<std::string> notes; // rows left out, values rounded or derived
    std::vector<std::string> errors; // the source does not fit the recipe: nothing to write
};

// Makes one table file's text from its source. A row with a value that does not fit five
// characters is left out whole rather than cut; table rows with no source row stay empty lines.
GeneratedTable generateTable(const TableRecipe &recipe, const CsvTable &csv);

struct GenerateReport
{
    std::vector<std::string> notes;
    std::vector<std::string> errors;
};

// Reads each recipe's CSV from sourcesDir and writes the seven files into outDir (all or none).
GenerateReport generateTables(const std::filesystem::path &sourcesDir,
                              const std::filesystem::path &outDir);

// The generated text of one family from a sources folder, for comparison with a written file.
GeneratedTable generateFromFolder(const TableRecipe &recipe,
                                  const std::filesystem::path &sourcesDir);

} // namespace sorvelia::tools
