// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ResultsTable.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

using core::formatPattern;
using core::Pattern;

// Lays out the section list as rows of text, one for each placed component and a last one with the
// totals. Values are first copied from the entry into a ComponentRowValues and then formatted, so
// a row can also be made from values alone. Column positions are shared by the headings, both
// kinds of row and the widths, and must be changed together.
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

ComponentRowValues componentRowValues(const core::SectionList &list, int n)
{
    const core::ComponentEntry &e = list.entry(n);
    ComponentRowValues v;
    v.number = n;
    v.kind = e.inputs.kind;
    v.area = e.compArea;
    v.x = e.compX;
    v.y = e.compY;
    v.sx = e.compSx();
    v.sy = e.compSy();
    v.ownIxg = e.ownIx;
    v.ownIyg = e.ownIy;
    v.ixx = e.compIxx();
    v.iyy = e.compIyy();
    v.ixy = e.compIxy;
    // Set only for an edited product; left empty, the formatter falls back to the calculated one.
    if (e.ixyEdited)
        v.editedIxy = e.editedIxy;
    v.thickness = e.thickness;
    v.type = e.typeText;
    return v;
}

TableRow componentRow(const core::SectionList &list, int n)
{
    return componentRow(componentRowValues(list, n));
}

TableRow componentRow(const ComponentRowValues &v)
{
    TableRow row;
    row[0] = "Area: " + std::to_string(v.number);
    row[1] = formatPattern(v.area, Pattern::P4_2);
    row[2] = formatPattern(v.x, Pattern::P4_2);
    row[3] = formatPattern(v.y, Pattern::P4_2);
    row[4] = formatPattern(v.sx, Pattern::P5_2);
    row[5] = formatPattern(v.sy, Pattern::P5_2);
    row[6] = formatPattern(v.ownIxg, Pattern::P5_2);
    row[7] = formatPattern(v.ownIyg, Pattern::P5_2);
    row[8] = formatPattern(v.ixx, Pattern::P5_2);
    row[9] = formatPattern(v.iyy, Pattern::P5_2);
    // An edited product is shown as a plain number, outside the column's pattern.
    row[10] = v.editedIxy ? plainNumber(*v.editedIxy) : formatPattern(v.ixy, Pattern::P5_2);
    row[11] = plainNumber(v.thickness);
    row[12] = v.type;
    return row;
}

TableRow totalsRow(const core::SectionList &list)
{
    const core::SectionTotals t = list.totals();
    TableRow row;
    row[1] = formatPattern(t.area, Pattern::P4_2);
    // Sx is the static moment about the X axis, the sum of area times y, so sumAy belongs under Sx
    // and sumAx under Sy. Columns not assigned here stay blank.
    row[4] = formatPattern(t.sumAy, Pattern::P5_2);
    row[5] = formatPattern(t.sumAx, Pattern::P5_2);
    row[8] = formatPattern(t.sumIxx, Pattern::P5_2);
    row[9] = formatPattern(t.sumIyy, Pattern::P5_2);
    return row;
}

std::vector<TableRow> tableRows(const core::SectionList &list)
{
    std::vector<TableRow> rows;
    // An empty section has no totals row either, as before its first component.
    if (list.placedCount() == 0)
        return rows;
    // Entries are numbered from 1, the number that also appears in "Area: n".
    for (int n = 1; n <= list.placedCount(); ++n)
        rows.push_back(componentRow(list, n));
    rows.push_back(totalsRow(list));
    return rows;
}

int tableColumnWidth(int col)
{
    // Columns 11 and 12 are thickness and type; the type text needs the most room.
    if (col == 11)
        return 350;
    if (col == 12)
        return 2000;
    return 800;
}

} // namespace sorvelia::assembly
