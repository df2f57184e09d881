// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"
#include "catalogue/ProfileTable.h"
#include "catalogue/TableSource.h"

#include <string>
#include <string_view>
#include <vector>

// The rules a table file's content keeps, shared by the loader, which refuses a table that
// breaks one, and the table tool, which reports every break in the files it generates.
namespace sorvelia::catalogue {

// A plain decimal number as the table files write them: an optional minus, digits, and
// optionally a point followed by digits. No exponent, comma or thousands separator.
bool isPlainNumber(std::string_view text);

// The text as the tables are read from it: a UTF-8 byte-order mark dropped, CR LF and lone CR
// line ends turned into LF. Editors write all of these; none of them changes a value.
std::string normalizedTableText(std::string_view text);

struct TableProblem
{
    // The first data row the problem spoils, from 1; 0 when it lies in no row (a missing title
    // line, too many lines), so that no row of the file can be trusted to be where it belongs.
    int row = 0;
    std::string what; // for the table tool, in English
};

// Every rule of a table's content, on text whose line ends are LF: the title line, the number
// of value lines, values of at most five characters written as plain numbers, the scanner
// reading each value from its own line (for the wide flange within the characters its lookup
// reads), empty rows only after the real ones, and in every profile row: sizes, area and
// moments of inertia positive, nothing else negative but the signed values, sizes increasing
// down the table, no repeated profile, at most seven thicknesses per angle leg size, the long
// leg first, the T series in their rows. Problems come in file order; none when it is sound.
std::vector<TableProblem> checkTableContent(ProfileFamily family, std::string_view text);

// The row the damaged-table message names: the first spoilt row, or 0 when a problem lies in
// no row.
int damagedRow(const std::vector<TableProblem> &problems);

// "Atención: la tabla de perfiles IPN está dañada (fila 12) y no se usará."; without the
// parenthesis for row 0.
std::string damagedTableMessage(ProfileFamily family, int row);

enum class TableFileStatus {
    Sound,
    Missing, // no file by that name
    Unreadable, // there, but could not be read
    Damaged, // read, but breaks a rule (or is far too large to be a table)
};

struct TableFile
{
    TableFileStatus status = TableFileStatus::Missing;
    std::string text; // the normalised text, when sound
    ProfileTable table; // filled from the whole text when sound, else empty
    int damagedRow = 0; // when damaged, as damagedRow() gives it
};

// The family's file read from the source, normalised and checked: the only way the program
// takes a table's text from a file.
TableFile readTableFile(const TableSource &source, ProfileFamily family);

} // namespace sorvelia::catalogue
