// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionList.h"

#include <array>
#include <optional>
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
// The numbers behind a component's row, as its texts show them.
struct ComponentRowValues
{
    int number = 0;
    int kind = 0;
    float area = 0.0f, x = 0.0f, y = 0.0f, sx = 0.0f, sy = 0.0f;
    float ownIxg = 0.0f, ownIyg = 0.0f; // the columns "Propio:Ixg" and "Propio:Iyg:"
    float ixx = 0.0f, iyy = 0.0f;
    float ixy = 0.0f; // the component's own product of inertia
    std::optional<float> editedIxy; // typed into the results table, shown in its place
    float thickness = 0.0f;
    std::string type;
};

// The values of row n for the component just placed, read as componentRow reads them.
ComponentRowValues componentRowValues(const core::SectionList &list, int n, int kind);
// The texts of a row from its values; an edited product shows as the results table writes it.
TableRow componentRow(const ComponentRowValues &values);
// The totals row that follows the last component.
TableRow totalsRow(const core::SectionList &list);

// The grid's sizes in twips.
inline constexpr int kTableRowHeight = 250;
int tableColumnWidth(int col);

} // namespace sorvelia::assembly
