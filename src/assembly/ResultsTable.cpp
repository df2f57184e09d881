// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ResultsTable.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

using core::formatPattern;
using core::Pattern;

bool isLyingKind(int kind)
{
    switch (kind) {
    case 3:
    case 10:
    case 11:
    case 15:
    case 27:
    case 28:
    case 30:
    case 33:
        return true;
    default:
        return false;
    }
}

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

TableRow componentRow(const core::SectionList &list, int n, int kind)
{
    const core::ComponentEntry &e = list.entry(n);
    const bool lying = isLyingKind(kind);
    TableRow row;
    row[0] = "Area: " + std::to_string(n);
    row[1] = formatPattern(e.compArea, Pattern::P4_2);
    row[2] = formatPattern(e.compX, Pattern::P4_2);
    row[3] = formatPattern(e.compY, Pattern::P4_2);
    row[4] = formatPattern(e.compSx, Pattern::P5_2);
    row[5] = formatPattern(e.compSy, Pattern::P5_2);
    row[6] = formatPattern(lying ? list.profJy : list.profJx, Pattern::P5_2);
    row[7] = formatPattern(lying ? list.profJx : list.profJy, Pattern::P5_2);
    row[8] = formatPattern(list.compIxx, Pattern::P5_2);
    row[9] = formatPattern(list.compIyy, Pattern::P5_2);
    row[10] = formatPattern(e.compIxy, Pattern::P5_2);
    row[11] = plainNumber(list.chosenThk);
    row[12] = list.compTypeText;
    return row;
}

ComponentRowValues componentRowValues(const core::SectionList &list, int n, int kind)
{
    const core::ComponentEntry &e = list.entry(n);
    const bool lying = isLyingKind(kind);
    ComponentRowValues v;
    v.number = n;
    v.kind = kind;
    v.area = e.compArea;
    v.x = e.compX;
    v.y = e.compY;
    v.sx = e.compSx;
    v.sy = e.compSy;
    v.ownIxg = lying ? list.profJy : list.profJx;
    v.ownIyg = lying ? list.profJx : list.profJy;
    v.ixx = list.compIxx;
    v.iyy = list.compIyy;
    v.ixy = e.compIxy;
    v.thickness = list.chosenThk;
    v.type = list.compTypeText;
    return v;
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
    row[10] = v.editedIxy ? plainNumber(*v.editedIxy) : formatPattern(v.ixy, Pattern::P5_2);
    row[11] = plainNumber(v.thickness);
    row[12] = v.type;
    return row;
}

TableRow totalsRow(const core::SectionList &list)
{
    TableRow row;
    row[1] = formatPattern(list.totalArea, Pattern::P4_2);
    row[4] = formatPattern(list.sumAy, Pattern::P5_2);
    row[5] = formatPattern(list.sumAx, Pattern::P5_2);
    row[8] = formatPattern(list.sumIxx, Pattern::P5_2);
    row[9] = formatPattern(list.sumIyy, Pattern::P5_2);
    return row;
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
