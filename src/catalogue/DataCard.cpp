// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCard.h"

namespace sorvelia::catalogue {

namespace {

// Each value stands beside the name and unit of its own field, as the record layouts of the
// table files and the catalogue headings give them.
constexpr DataCardLine kIpnCard[] = {
    {"Perfil Nro: ", 1},      {"Altura: [mm.] ", 2},   {"Ancho Ala: [mm.] ", 3},
    {"Esp. Alma: [mm.] ", 4}, {"Esp. Alas [mm.] ", 5}, {"Area: [cm²] ", 6},
    {"Peso: [kg/m] ", 7},     {"Iyg: [cm4] ", 8},      {"Ixg: [cm4] ", 9},
    {"Wx: [cm3] ", 11},       {"Wy: [cm3] ", 10},
};

// The field numbers are those of kIpnCard; only the fifth prefix differs, ending at its bracket
// with no blank, so the cell text follows it directly. Wx comes before Wy on the card although its
// column, 11, lies after column 10, so the lines can't be generated by counting columns.
constexpr DataCardLine kWideFlangeCard[] = {
    {"Perfil Nro: ", 1},      {"Altura: [mm.] ", 2},  {"Ancho Ala: [mm.] ", 3},
    {"Esp. Alma: [mm.] ", 4}, {"Esp. Alas [mm.]", 5}, {"Area: [cm²] ", 6},
    {"Peso: [kg/m] ", 7},     {"Iyg: [cm4] ", 8},     {"Ixg: [cm4] ", 9},
    {"Wx: [cm3] ", 11},       {"Wy: [cm3] ", 10},
};

// The centroid distance in field 8 and Ib in field 9 push the moments of inertia to 10 and 11,
// where the IPN rows have them in 8 and 9. Field numbers therefore can't be carried over from one
// family's card to another.
constexpr DataCardLine kUpnCard[] = {
    {" Perfil Nro: ", 1},     {" Altura: [mm.] ", 2},    {" Ancho Ala: [mm.] ", 3},
    {" Esp. Alma: [mm] ", 4}, {" Esp. Alas [mm]", 5},    {" Area: [cm²] ", 6},
    {" Peso: [kg/m] ", 7},    {" Dist.K al c.d.g. ", 8}, {" Ib: [cm4] ", 9},
    {" Iyg: [cm4] ", 10},     {" Ixg: [cm4] ", 11},      {" Wx: [cm3] ", 12},
};

// Field 1 appears twice because the leg length serves as the profile number as well. Fifteen
// entries leave the last five lines of the card empty.
constexpr DataCardLine kEqualAngleCard[] = {
    {"Perfil Nro.: ", 1},         {"Med. Alas:[mm.]", 1},    {" Espesor Alas: [mm.] ", 2},
    {" Rad. Interior: [mm] ", 3}, {" Rad. Alas [mm]", 4},    {" Area: [cm²] ", 5},
    {" Peso: [kg/m] ", 6},        {" Ixg [cm4] ", 12},       {" Rad. Giro ix[cm] ", 14},
    {" Mod.Resit[cm3] ", 13},     {" Je: [cm4] ", 15},       {" R.Giro ie:[cm] ", 16},
    {" Jn: [cm4] ", 17},          {" R.Giro iy0:[cm] ", 19}, {"Dist.c.d.g[cm] ", 8},
};

// Twenty entries fill the card exactly; a further one would be dropped by the bound in
// dataCardLines. The ex line reads column 10 and the ey line column 9, the reverse of their order
// on the card.
constexpr DataCardLine kUnequalAngleCard[] = {
    {" Ala Mayor:[mm] ", 1},   {" Ala Menor:[mm] ", 2},
    {" Esp. Alas: [mm.] ", 3}, {" Rad. Interior: [mm] ", 4},
    {" Rad. Alas [mm]", 5},    {" Area: [cm²] ", 6},
    {" Peso: [kg/m] ", 7},     {" U[m²/m] ", 8},
    {" Dist. ex[cm] ", 10},    {" Dist. ey[cm] ", 9},
    {" Jx[cm4] ", 16},         {" Mod.Wx[cm3] ", 17},
    {" Radio ix[cm] ", 18},    {" Jy[cm4] ", 19},
    {" Mod.Wy[cm3] ", 20},     {" iy [cm] ", 21},
    {" Je [cm4] ", 22},        {" ie [cm] ", 23},
    {" Jn [cm4] ", 24},        {" Angulo tg.(@) ", 26},
};

// No entry goes beyond field 16: the T view leaves the last three of its 19 values out of the
// grid, and the card can show only what the grid holds.
constexpr DataCardLine kTCard[] = {
    {"Perfil T Nro.: ", 1},     {"Altura:[mm.]", 2},        {"Base: [mm.] ", 3},
    {" Esp.Alas: [mm] ", 4},    {" Rad. Alas [mm]", 5},     {" Rad. Alma [mm]", 6},
    {" Area: [cm²] ", 7},       {" Peso: [kg/m] ", 8},      {" Ixg [cm4] ", 11},
    {" Mod.Resit[cm3] ", 12},   {" Rad. Giro ix[cm] ", 13}, {" Iyg: [cm4] ", 14},
    {" Mod. Resit.[cm3] ", 15}, {" Rad.Giro iy [cm] ", 16}, {"Dist.c.d.g[cm] ", 10},
};

// Jxy is field 23, the last value of a Z row. The tangent of the angle is field 10 but stands near
// the end, beside the principal moments.
constexpr DataCardLine kZCard[] = {
    {"Perfil Z Nro.: ", 1},
    {"Altura:[mm.]", 2},
    {"Ala: [mm.] ", 3},
    {" Esp.Ala: [mm] ", 4},
    {" Rad. Ala [mm]", 5},
    {" Rad. Alma [mm]", 6},
    {" Area: [cm²] ", 7},
    {" Peso: [kg/m] ", 8},
    {" Ixg [cm4] ", 11},
    {" Mod.Resit[cm3] ", 12},
    {" Rad. Giro ix[cm] ", 13},
    {" Iyg: [cm4] ", 14},
    {" Mod. Resit.[cm3] ", 15},
    {" Rad.Giro iy [cm] ", 16},
    {" Je [cm4] ", 17},
    {" Jn [cm4] ", 20},
    {" Tg(@) ", 10},
    {" Jxy[cm4] ", 23},
};

} // namespace

std::span<const DataCardLine> dataCardLayout(ProfileFamily family)
{
    // There is no default case, so a compiler that checks enum switches can point out a family
    // added without a card.
    switch (family) {
    case ProfileFamily::Ipn:
        return kIpnCard;
    case ProfileFamily::Upn:
        return kUpnCard;
    case ProfileFamily::EqualAngle:
        return kEqualAngleCard;
    case ProfileFamily::UnequalAngle:
        return kUnequalAngleCard;
    case ProfileFamily::WideFlange:
        return kWideFlangeCard;
    case ProfileFamily::T:
        return kTCard;
    case ProfileFamily::Z:
        return kZCard;
    }
    // Reached only by a value outside the enumerators; the empty layout makes every line of the
    // card blank.
    return {};
}

std::array<std::string, kDataCardLines> dataCardLines(ProfileFamily family,
                                                      const CatalogueGridSurface &grid, int row)
{
    std::array<std::string, kDataCardLines> lines;
    const std::span<const DataCardLine> layout = dataCardLayout(family);
    // A field number is used directly as a grid column, since column 0 holds the row labels. For
    // IPN row 3, the entry at index 1 gives "Altura: [mm.] " followed by the text of cell (3, 2).
    // An empty cell leaves the bare prefix.
    for (std::size_t i = 0; i < layout.size() && i < lines.size(); ++i)
        lines[i] = std::string(layout[i].prefix) + grid.text(row, layout[i].field);
    return lines;
}

DataCardOutcome showProfileDetail(CatalogueState &state, int currentRow,
                                  const CatalogueGridSurface &grid)
{
    // The row is recorded even when no family has been shown yet and the card stays empty.
    state.detailRow = static_cast<std::int16_t>(currentRow);
    DataCardOutcome outcome;
    // Code 0, the state before any family button is pressed, yields no family, and the lines keep
    // their empty defaults.
    outcome.family = familyFromCode(state.shownFamily);
    if (outcome.family)
        outcome.lines = dataCardLines(*outcome.family, grid, currentRow);
    return outcome;
}

} // namespace sorvelia::catalogue
