// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ResultsTable.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

using core::formatPattern;
using core::Pattern;

const TableRow &tableHeadings()
{
    static const TableRow headings
        = {"",     "Area:", "Xg:",    "Yg:",      "Sx",   "Sy:", "Propio:Ixg", "Propio:Iyg:",
           "Ixx:", "Iyy:",  "Ixgyg:", "Espesor:", "Tipo:"};
    return headings;
}

namespace {

std::string plainNumber(float value)
{
    std::string text = core::formatStandard(value);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

} // namespace

TableRow componentRow(const core::SectionList &list, int n)
{
    const core::ComponentEntry &e = list.entry(n);
    TableRow row;
    row[0] = "Area: " + std::to_string(n);
    row[1] = formatPattern(e.compArea, Pattern::P4_2);
    row[2] = formatPattern(e.compX, Pattern::P4_2);
    row[3] = formatPattern(e.compY, Pattern::P4_2);
    row[4] = formatPattern(e.compSx(), Pattern::P5_2);
    row[5] = formatPattern(e.compSy(), Pattern::P5_2);
    row[6] = formatPattern(e.ownIx, Pattern::P5_2);
    row[7] = formatPattern(e.ownIy, Pattern::P5_2);
    row[8] = formatPattern(e.compIxx(), Pattern::P5_2);
    row[9] = formatPattern(e.compIyy(), Pattern::P5_2);
    // A product typed into the table shows as typed.
    row[10] = e.ixyEdited ? plainNumber(e.editedIxy) : formatPattern(e.compIxy, Pattern::P5_2);
    row[11] = plainNumber(e.thickness);
    row[12] = e.typeText;
    return row;
}

TableRow totalsRow(const core::SectionList &list)
{
    const core::SectionTotals t = list.totals();
    TableRow row;
    row[1] = formatPattern(t.area, Pattern::P4_2);
    row[4] = formatPattern(t.sumAy, Pattern::P5_2);
    row[5] = formatPattern(t.sumAx, Pattern::P5_2);
    row[8] = formatPattern(t.sumIxx, Pattern::P5_2);
    row[9] = formatPattern(t.sumIyy, Pattern::P5_2);
    return row;
}

std::vector<TableRow> tableRows(const core::SectionList &list)
{
    std::vector<TableRow> rows;
    for (int n = 1; n <= list.placedCount(); ++n)
        rows.push_back(componentRow(list, n));
    rows.push_back(totalsRow(list));
    return rows;
}

int tableColumnWidth(int col)
{
    if (col == 11)
        return 350;
    if (col == 12)
        return 2000;
    return 800;
}

} // namespace sorvelia::assembly
