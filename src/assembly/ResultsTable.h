// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionList.h"

#include <array>
#include <string>

// The texts of the component table: the headings, one row per component and the totals row.
namespace sorvelia::assembly {

inline constexpr int kTableColumns = 13; // columns 0 ... 12 carry texts; the grid has 20

using TableRow = std::array<std::string, kTableColumns>;

// The kinds laid on their side, whose own Jy lies about the axis parallel to X.
bool isLyingKind(int kind);

const TableRow &tableHeadings();

// Row n for the component just placed, from its entry and the current-component values.
TableRow componentRow(const core::SectionList &list, int n, int kind);
// The totals row that follows the last component.
TableRow totalsRow(const core::SectionList &list);

// The grid's sizes in twips.
inline constexpr int kTableRowHeight = 250;
int tableColumnWidth(int col);

} // namespace sorvelia::assembly
