// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionList.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The texts of the component table: the headings, one row per component and the totals row.
namespace sorvelia::assembly {

inline constexpr int kTableColumns = 13; // columns 0 ... 12 carry texts; the grid has 20

using TableRow = std::array<std::string, kTableColumns>;

const TableRow &tableHeadings();

// Row n, from its entry alone.
TableRow componentRow(const core::SectionList &list, int n);
// The numbers behind a component's row, as its texts show them.
struct ComponentRowValues
{
    int number = 0;
    core::ComponentKind kind = core::ComponentKind::Circle;
    float area = 0.0f, x = 0.0f, y = 0.0f;
    double sx = 0.0, sy = 0.0;
    float ownIxg = 0.0f, ownIyg = 0.0f; // the columns "Propio:Ixg" and "Propio:Iyg:"
    double ixx = 0.0, iyy = 0.0;
    float ixy = 0.0f; // the component's own product of inertia
    std::optional<float> editedIxy; // typed into the results table, shown in its place
    float thickness = 0.0f;
    std::string type;
};

// The values behind row n, from its entry alone.
ComponentRowValues componentRowValues(const core::SectionList &list, int n);
// The texts of a row from its values; an edited product shows as the results table writes it.
TableRow componentRow(const ComponentRowValues &values);
// The totals row that follows the last component, from the sums over the entries.
TableRow totalsRow(const core::SectionList &list);
// Every component row and then the totals row, as the table shows them and the data sheet
// prints them.
std::vector<TableRow> tableRows(const core::SectionList &list);

// The grid's sizes in twips.
inline constexpr int kTableRowHeight = 250;
int tableColumnWidth(int col);

} // namespace sorvelia::assembly
