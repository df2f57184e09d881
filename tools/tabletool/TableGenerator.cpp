// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableGenerator.h"

#include "ValueText.h"
#include "catalogue/FileSystemTableSource.h"

#include <fstream>

namespace sorvelia::tools {

namespace {

using catalogue::FamilyLayout;
using catalogue::familyLayout;

// Turns the CSV sources into the text of the table files. generateTables runs generateFromFolder
// for each recipe, which reads and parses one CSV and passes it to generateTable; there each
// source row is matched to a block, its values are fitted to the cell width and the result goes to
// the block's next free table row. Notes and errors travel back with the text, and an error in any
// recipe stops generateTables before it opens an output file. rowLabel names the source row in
// those messages.
std::string rowLabel(const TableRecipe &recipe, const CsvTable &csv, std::size_t row)
{
    // Line numbers as an editor shows them: the header is line 1.
    std::string label = recipe.csvName + " line " + std::to_string(row + 2) + " (";
    for (int c = 0; c < 3 && c < static_cast<int>(csv.header.size()); ++c) {
        if (c > 0)
            label += " x ";
        label += std::string(csv.cell(row, c));
    }
    return label + ")";
}

// Gives the first block that takes the source row, or null when its series matches none. The
// pointer must point into recipe.blocks itself, not into a copy, because generateTable subtracts
// the start of that vector to find the block's index.
const RowBlock *blockFor(const TableRecipe &recipe, const CsvTable &csv, std::size_t row)
{
    const std::string_view series
        = recipe.seriesColumn.empty() ? "" : csv.cell(row, csv.column(recipe.seriesColumn));
    for (const RowBlock &b : recipe.blocks)
        if (b.series.empty() || b.series == series)
            return &b;
    return nullptr;
}

} // namespace

GeneratedTable generateTable(const TableRecipe &recipe, const CsvTable &csv)
{
    GeneratedTable out;
    const FamilyLayout &layout = familyLayout(recipe.family);
    if (recipe.fields.size() != static_cast<std::size_t>(layout.fieldCount))
        out.errors.push_back(recipe.csvName + ": the recipe has "
                             + std::to_string(recipe.fields.size()) + " fields, the table "
                             + std::to_string(layout.fieldCount));
    for (const FieldSource &f : recipe.fields)
        if (!f.column.empty() && csv.column(f.column) < 0)
            out.errors.push_back(recipe.csvName + ": no column " + f.column);
    if (!recipe.seriesColumn.empty() && csv.column(recipe.seriesColumn) < 0)
        out.errors.push_back(recipe.csvName + ": no column " + recipe.seriesColumn);
    // Past this point every named column exists and the recipe has as many fields as a table row;
    // the loop over the source rows relies on both.
    if (!out.errors.empty())
        return out;

    // All table rows start as empty values, so a row that no source row fills still writes one
    // line feed per field and the rows after it keep their positions.
    std::vector<std::vector<std::string>> rows(
        static_cast<std::size_t>(layout.rowCount),
        std::vector<std::string>(static_cast<std::size_t>(layout.fieldCount)));
    // Next free table row of each block, counted from 1 and in the order of recipe.blocks.
    std::vector<int> nextRow;
    for (const RowBlock &b : recipe.blocks)
        nextRow.push_back(b.firstRow);

    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        const std::string label = rowLabel(recipe, csv, i);
        const RowBlock *block = blockFor(recipe, csv, i);
        if (!block) {
            out.errors.push_back(label + ": its series has no rows in the table");
            continue;
        }
        std::vector<std::string> values;
        std::vector<std::string> notes;
        std::string leftOut;
        for (const FieldSource &f : recipe.fields) {
            if (f.column.empty()) {
                values.emplace_back();
                continue;
            }
            const std::string_view text = csv.cell(i, csv.column(f.column));
            FittedValue fitted;
            if (text.empty() && f.derive) {
                const auto value = f.derive(csv, i);
                // A derivation without a result leaves the value empty and adds no note.
                fitted = value ? fitDerivedValue(*value) : FittedValue {FitStatus::AsPublished, {}};
                if (value)
                    notes.push_back(label + ": " + f.column + " derived as " + fitted.text);
            } else {
                fitted = fitValueText(text);
                if (fitted.status == FitStatus::Rounded)
                    notes.push_back(label + ": " + f.column + " " + std::string(text)
                                    + " written as " + fitted.text);
            }
            if (fitted.status == FitStatus::NotANumber) {
                // The loop goes on after this error so that further bad cells are reported too; no
                // text is built once there is an error.
                out.errors.push_back(label + ": " + f.column + " '" + std::string(text)
                                     + "' is not a plain number");
            } else if (fitted.status == FitStatus::TooWide && leftOut.empty()) {
                leftOut = f.column + " = " + std::string(text);
            }
            values.push_back(fitted.text);
        }
        // A left-out row uses up no table row: the next source row of the block gets its place,
        // and the notes on its rounded values are dropped with it.
        if (!leftOut.empty()) {
            out.notes.push_back(label + ": left out, " + leftOut + " does not fit five characters");
            continue;
        }
        int &row = nextRow[static_cast<std::size_t>(block - recipe.blocks.data())];
        // In a block of rows 15 to 19, a sixth source row that fits finds 20 here and is refused.
        if (row > block->lastRow) {
            out.errors.push_back(label + ": no room, rows " + std::to_string(block->firstRow)
                                 + " to " + std::to_string(block->lastRow) + " are full");
            continue;
        }
        rows[static_cast<std::size_t>(row - 1)] = std::move(values);
        ++row;
        out.notes.insert(out.notes.end(), notes.begin(), notes.end());
    }
    if (!out.errors.empty())
        return out;

    if (layout.hasTitleLine)
        out.text += recipe.title + "\n";
    for (const auto &row : rows)
        for (const auto &value : row)
            out.text += value + "\n";
    for (const auto &line : recipe.trailer)
        out.text += line + "\n";
    // The wide-flange lookup reads exactly this many characters; the file is never shorter.
    if (recipe.family == catalogue::ProfileFamily::WideFlange)
        while (out.text.size() < catalogue::kWideFlangeReadChars)
            out.text += "\n";
    return out;
}

// Read and parse failures come back as the only entry in errors, with an empty text, so callers
// handle them like a source that does not fit its recipe.
GeneratedTable generateFromFolder(const TableRecipe &recipe,
                                  const std::filesystem::path &sourcesDir)
{
    const catalogue::FileSystemTableSource source(sourcesDir);
    const catalogue::ReadResult file = source.read(recipe.csvName);
    if (file.status != catalogue::ReadStatus::Ok)
        return {
            {}, {}, {recipe.csvName + ": cannot read " + (sourcesDir / recipe.csvName).string()}};
    std::string error;
    const auto csv = parseCsv(file.text, error);
    if (!csv)
        return {{}, {}, {recipe.csvName + ": " + error}};
    return generateTable(recipe, *csv);
}

GenerateReport generateTables(const std::filesystem::path &sourcesDir,
                              const std::filesystem::path &outDir)
{
    GenerateReport report;
    std::vector<std::pair<std::string, std::string>> files;
    for (const TableRecipe &recipe : tableRecipes()) {
        GeneratedTable t = generateFromFolder(recipe, sourcesDir);
        report.notes.insert(report.notes.end(), t.notes.begin(), t.notes.end());
        report.errors.insert(report.errors.end(), t.errors.begin(), t.errors.end());
        files.emplace_back(std::string(familyLayout(recipe.family).fileName), std::move(t.text));
    }
    if (!report.errors.empty())
        return report;
    for (const auto &[name, text] : files) {
        const auto path = outDir / name;
        // Binary mode keeps each line feed as it is; text mode on Windows would write CR LF, which
        // checkTableText reports.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            report.errors.push_back("cannot write " + path.string());
    }
    return report;
}

} // namespace sorvelia::tools
