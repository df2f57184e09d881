// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueView.h"

#include "ProfileLookup.h"
#include "TableCheck.h"
#include "TableTextScanner.h"

namespace sorvelia::catalogue {

namespace {

using Headings = std::array<std::string_view, kCatalogueLastColumn>;

// Indexed by column - 1. The units follow the record layouts of the table files, where a heading
// once named another unit than its column holds.
constexpr Headings kIpnHeadings = {
    "Perfil Nº:",  "Altura", "Ancho",   "Esp.Alma", "Esp.Alas", "Sección[cm²]",
    "Peso [kg/m]", "Jy cm4", "Jx: cm4", "Wy cm3",   "Wx cm3",
};
// These are 13 headings; the array's remaining entries are empty views, so the columns after them
// are shown without a heading.
constexpr Headings kUpnHeadings = {
    "Nro.:",     "Altura", "Ancho",  "Esp.Alma", "Esp.Alas", "Sección[cm²]", "Peso [kg/m]",
    "Dt.c.d.g.", "Jb cm4", "Jy cm4", "Jx cm4",   "Wx cm3",   "Intervalo",
};
constexpr Headings kWideFlangeHeadings = {
    "Nro.:",       "Altura", "Ancho",   "Esp.Alma", "Esp.Alas", "Sección[cm²]",
    "Peso [kg/m]", "Jy cm4", "Jx: cm4", "Wy cm3",   "Wx cm3",
};
constexpr Headings kEqualAngleHeadings = {
    "Ala[mm]",     "Esp.Ala", "Radio Int.", "Radio Ala", "Area[cm²]",  "Peso[kg/m]", "Sup.Ext/m",
    "cdg ex [cm]", "w [cm]",  "v1 [cm]",    "v2 [cm]",   "Jx=Jy[cm4]", "Wx=Wy[cm3]", "ix=iy[cm]",
    "Je [cm4]",    "ie [cm]", "Jn[cm4]",    "Wn[cm3]",   "in[cm]",
};
// The longest list, with 26 headings: kCatalogueLastColumn cannot go below 26 without this failing
// to compile.
constexpr Headings kUnequalAngleHeadings = {
    "Ala Mayor", "Ala Menor",  "Esp.Ala",    "Radio Int.", "Radio Ala", "Area[cm²]", "Peso[kg/m]",
    "U[m²/m]",   "cdg.ey[cm]", "cdg.ex[cm]", "w1 [cm]",    "w2 [cm]",   "v1 [cm]",   "v2 [cm]",
    "v3 [cm]",   "Jx[cm4]",    "Wx[cm3]",    "ix[cm]",     "Jy[cm4]",   "Wy[cm3]",   "iy[cm]",
    "Je[cm4]",   "ie[cm]",     "Jn[cm4]",    "in[cm]",     "Ang.@",
};
// The 16 headings here match the 16 fields that shownFieldCount allows for this family; change
// both together.
constexpr Headings kTHeadings = {
    "Perfil N°:", "Alt.[mm]",   "Ala [mm]",  "Esp.[mm]",    "Radio 2",  "Radio 1",
    "Area[cm²]",  "Peso[kg/m]", "Sup.Ext/m", "cdg ey [cm]", "Jx [cm4]", "Wx [cm3]",
    "ix [cm]",    "Jy[cm4]",    "Wy[cm3]",   "iy[cm]",
};
constexpr Headings kZHeadings = {
    "Perfil N°:", "Alt.[mm]",   "Ala [mm]",  "Esp.[mm]",  "Radio 2",  "Radio 1",
    "Area[cm²]",  "Peso[kg/m]", "Sup.Ext/m", "Tg(@) n-n", "Jx [cm4]", "Wx [cm3]",
    "ix [cm]",    "Jy[cm4]",    "Wy[cm3]",   "iy[cm]",    "Je [cm4]", "We [cm3]",
    "ie [cm]",    "Jn [cm4]",   "Wn [cm3]",  "in[cm]",    "Jxy[cm4]",
};

// Returns a reference to one of the constant tables above, so callers may keep views into it.
const Headings &headings(ProfileFamily family)
{
    switch (family) {
    case ProfileFamily::Ipn:
        return kIpnHeadings;
    case ProfileFamily::Upn:
        return kUpnHeadings;
    case ProfileFamily::EqualAngle:
        return kEqualAngleHeadings;
    case ProfileFamily::UnequalAngle:
        return kUnequalAngleHeadings;
    case ProfileFamily::WideFlange:
        return kWideFlangeHeadings;
    case ProfileFamily::T:
        return kTHeadings;
    case ProfileFamily::Z:
        return kZHeadings;
    }
    // Reached only by a value outside the enumeration; a reference has to be returned, so it gets
    // the IPN headings.
    return kIpnHeadings;
}

// The text a view shows: IPN and UPN as kept by the last load, the others read again now.
ReadResult viewText(ProfileFamily family, const ProfileTables &tables, const TableSource &source)
{
    // These two answer Ok from the loaded tables without touching the source, so a file changed
    // since the last load does not show up here.
    if (family == ProfileFamily::Ipn)
        return {ReadStatus::Ok, tables.ipnText};
    if (family == ProfileFamily::Upn)
        return {ReadStatus::Ok, tables.upnText};
    // A damaged file is shown as a missing one: its values are not to be trusted.
    TableFile file = readTableFile(source, family);
    switch (file.status) {
    case TableFileStatus::Missing:
    case TableFileStatus::Damaged:
        return {ReadStatus::Missing, {}};
    // Kept apart from a missing file because showCatalogueTable gives a message for that one and
    // an empty text for this one.
    case TableFileStatus::Unreadable:
        return {ReadStatus::Unreadable, {}};
    case TableFileStatus::Sound:
        break;
    }
    // As much of the wide-flange file as its lookup reads, so that the view shows what a
    // placement finds.
    if (family == ProfileFamily::WideFlange && file.text.size() > kWideFlangeReadChars)
        file.text.resize(kWideFlangeReadChars);
    return {ReadStatus::Ok, std::move(file.text)};
}

} // namespace

MemoryCatalogueGrid::MemoryCatalogueGrid()
    : cells_(std::size_t(kCatalogueRows) * std::size_t(kCatalogueCols))
{ }

// The one bounds test for the grid. Setters ignore a cell outside it, and getters answer with an
// empty text or 0, so callers need no check of their own.
bool MemoryCatalogueGrid::contains(int row, int col)
{
    return row >= 0 && col >= 0 && row < kCatalogueRows && col < kCatalogueCols;
}

std::string MemoryCatalogueGrid::text(int row, int col) const
{
    if (!contains(row, col))
        return {};
    // Cells lie row after row in one vector: row 2, column 3 is at 2 * kCatalogueCols + 3. setText
    // must use the same formula.
    return cells_[std::size_t(row) * kCatalogueCols + std::size_t(col)];
}

void MemoryCatalogueGrid::setText(int row, int col, std::string_view text)
{
    if (contains(row, col))
        cells_[std::size_t(row) * kCatalogueCols + std::size_t(col)] = text;
}

void MemoryCatalogueGrid::setCurrentCell(int row, int col)
{
    if (!contains(row, col))
        return;
    currentRow_ = row;
    currentCol_ = col;
}

void MemoryCatalogueGrid::setRowHeight(int row, int twips)
{
    // Column 0 is within range, so this tests the row alone; the width methods test a column
    // against row 0 in the same way.
    if (contains(row, 0))
        rowHeights_[std::size_t(row)] = twips;
}

void MemoryCatalogueGrid::setColWidth(int col, int twips)
{
    if (contains(0, col))
        colWidths_[std::size_t(col)] = twips;
}

int MemoryCatalogueGrid::rowHeight(int row) const
{
    return contains(row, 0) ? rowHeights_[std::size_t(row)] : 0;
}

int MemoryCatalogueGrid::colWidth(int col) const
{
    return contains(0, col) ? colWidths_[std::size_t(col)] : 0;
}

std::string_view catalogueHeading(ProfileFamily family, int col)
{
    // Column 0 holds the row labels and has no heading, so column 1 takes the first entry of the
    // table.
    if (col < 1 || col > kCatalogueLastColumn)
        return {};
    return headings(family)[std::size_t(col - 1)];
}

// The number from the file is used for IPN, UPN and wide flange only; the other families are
// labelled by their row. Row 3 of the equal angles gives "Ang.: 3", while the T and Z prefixes end
// in a blank of their own and so get two before the number.
std::string catalogueRowLabel(ProfileFamily family, int row, std::string_view number)
{
    // Row numbers are written as a number is printed, with a blank where a sign would stand.
    const std::string counted = " " + std::to_string(row);
    switch (family) {
    case ProfileFamily::Ipn:
    case ProfileFamily::Upn:
    case ProfileFamily::WideFlange:
        return "Perfil: " + std::string(number);
    case ProfileFamily::EqualAngle:
        return "Ang.:" + counted;
    case ProfileFamily::UnequalAngle:
        return "Angulo:" + counted;
    case ProfileFamily::T:
        return "T N°: " + counted;
    case ProfileFamily::Z:
        return "Z N°: " + counted;
    }
    return {};
}

int shownFieldCount(ProfileFamily family)
{
    // The T view stops at its 16 headed columns; the other families show every field of their
    // layout.
    return family == ProfileFamily::T ? 16 : familyLayout(family).fieldCount;
}

void clearCatalogueGrid(CatalogueGridSurface &grid)
{
    // Column 0 is left out here and below, so row labels stay until a table writes over them.
    for (int col = 1; col <= kCatalogueLastColumn; ++col)
        grid.setText(0, col, {});
    for (int row = 1; row <= kCatalogueClearedRows; ++row)
        for (int col = 1; col <= kCatalogueLastColumn; ++col)
            grid.setText(row, col, {});
    grid.setCurrentCell(0, 0);
}

// Sets up the grid before a table is shown. Sized rows and labelled rows have separate limits, and
// the height of heading row 0 is left alone, while the widths include label column 0.
void prepareCatalogueGrid(CatalogueGridSurface &grid)
{
    for (int row = 1; row <= kCatalogueSizedRows; ++row)
        grid.setRowHeight(row, kCatalogueRowHeight);
    for (int col = 0; col <= kCatalogueLastColumn; ++col)
        grid.setColWidth(col, kCatalogueColWidth);
    for (int row = 1; row <= kCatalogueLabelledRows; ++row)
        grid.setText(row, 0, kCatalogueStartLabel);
}

CatalogueViewOutcome showCatalogueTable(CatalogueState &state, ProfileFamily family,
                                        const ProfileTables &tables, const TableSource &source,
                                        CatalogueGridSurface &grid)
{
    // Clearing comes first because a table writes only its own rows and columns, and texts of a
    // larger table shown before would remain around it.
    clearCatalogueGrid(grid);
    // The family and its headings are set before the file is read, so a failed read leaves the new
    // headings over an empty table, with the state naming the family that was asked for.
    state.shownFamily = static_cast<std::int16_t>(family);
    for (int col = 1; col <= kCatalogueLastColumn; ++col)
        grid.setText(0, col, catalogueHeading(family, col));

    const ReadResult file = viewText(family, tables, source);
    if (file.status == ReadStatus::Missing)
        return {false, kWideFlangeFileMissingMessage};
    // The empty message is how a caller tells an unreadable file from a missing one, as both
    // outcomes carry false.
    if (file.status == ReadStatus::Unreadable)
        return {false, {}};

    const FamilyLayout &layout = familyLayout(family);
    const int shown = shownFieldCount(family);
    // The parser still gets the full field count, even when fewer are shown, so that each row is
    // split by the file's real layout. The values are views, and file stays alive through the
    // whole call.
    parseTableText(file.text, layout.rowCount, layout.fieldCount, layout.hasTitleLine,
                   [&](int row, int field, std::string_view value) {
                       // Field 1 is written twice: here it gives the row its label in column 0,
                       // and below it fills column 1 as an ordinary value.
                       if (field == 1)
                           grid.setText(row, 0, catalogueRowLabel(family, row, value));
                       if (field <= shown)
                           grid.setText(row, field, value);
                   });
    return {true, {}};
}

std::optional<ProfileFamily> familyFromCode(int code)
{
    // The range is checked before the cast, so 0 or 8 gives no family instead of a value that the
    // switches above do not handle. The codes are the ones showCatalogueTable stores in
    // shownFamily.
    if (code < 1 || code > 7)
        return std::nullopt;
    return static_cast<ProfileFamily>(code);
}

} // namespace sorvelia::catalogue
