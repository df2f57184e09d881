// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionList.h"

#include <array>
#include <string>
#include <vector>

// The texts of the component table: the headings, one row per component and the totals row.
namespace sorvelia::assembly {

inline constexpr int kTableColumns = 13; // columns 0 ... 12 carry texts; the grid has 20

using TableRow = std::array<std::string, kTableColumns>;

const TableRow &tableHeadings();

// Row n, from its entry alone.
TableRow componentRow(const core::SectionList &list, int n);
// The totals row that follows the last component, from the sums over the entries.
TableRow totalsRow(const core::SectionList &list);
// Every component row and then the totals row, as the table shows them and the data sheet
// prints them.
std::vector<TableRow> tableRows(const core::SectionList &list);

// The grid's sizes in twips.
inline constexpr int kTableRowHeight = 250;
int tableColumnWidth(int col);

} // namespace sorvelia::assembly
