// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"
#include "catalogue/ProfileTables.h"
#include "catalogue/TableSource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The catalogue grid: one family's table at a time, one profile a row, one file value a column,
// the headings in row 0 and the row labels in column 0. Everything here speaks in the grid's own
// coordinates and writes through CatalogueGridSurface, so the same steps fill the window's grid
// and a grid in memory.
namespace sorvelia::catalogue {

inline constexpr int kCatalogueRows = 125; // heading row included
inline constexpr int kCatalogueCols = 27; // label column included
inline constexpr int kCatalogueLastColumn = 26;
// Rows below this keep what they hold when the grid is cleared.
inline constexpr int kCatalogueClearedRows = 120;
inline constexpr int kCatalogueRowHeight = 250; // twips
inline constexpr int kCatalogueSizedRows = 110;
inline constexpr int kCatalogueColWidth = 810; // twips
inline constexpr int kCatalogueLabelledRows = 89;
inline constexpr std::string_view kCatalogueStartLabel = "Perfil";

class CatalogueGridSurface
{
public:
    virtual ~CatalogueGridSurface() = default;

    // Empty outside the grid; writes outside it are dropped.
    virtual std::string text(int row, int col) const = 0;
    virtual void setText(int row, int col, std::string_view text) = 0;
    virtual void setCurrentCell(int row, int col) = 0;
    virtual void setRowHeight(int row, int twips) = 0;
    virtual void setColWidth(int col, int twips) = 0;
};

// The grid in memory, with the catalogue's 125 x 27 cells.
class MemoryCatalogueGrid : public CatalogueGridSurface
{
public:
    MemoryCatalogueGrid();

    std::string text(int row, int col) const override;
    void setText(int row, int col, std::string_view text) override;
    void setCurrentCell(int row, int col) override;
    void setRowHeight(int row, int twips) override;
    void setColWidth(int col, int twips) override;

    int currentRow() const { return currentRow_; }
    int currentCol() const { return currentCol_; }
    int rowHeight(int row) const;
    int colWidth(int col) const;

private:
    static bool contains(int row, int col);

    std::vector<std::string> cells_;
    std::array<int, kCatalogueRows> rowHeights_ {};
    std::array<int, kCatalogueCols> colWidths_ {};
    int currentRow_ = 0;
    int currentCol_ = 0;
};

// What the catalogue's buttons and the data card share: which family is on show (0 until the
// first family button is pressed) and which row the card shows.
struct CatalogueState
{
    std::int16_t shownFamily = 0;
    std::int16_t detailRow = 0;
};

// The heading of column col (1 to 26) of the family's view; empty where the family has none.
std::string_view catalogueHeading(ProfileFamily family, int col);
// The label of row (from 1) of the family's view; number is the row's field 1 text.
std::string catalogueRowLabel(ProfileFamily family, int row, std::string_view number);
// The T view reads its last three values and shows none of them.
int shownFieldCount(ProfileFamily family);

// Empties the headings and rows 1 to 120 of columns 1 to 26 and makes cell (0, 0) current; the
// labels and the rows below stay.
void clearCatalogueGrid(CatalogueGridSurface &grid);
// Row heights, column widths and the first labels, as every run of the Main window's set-up
// leaves them.
void prepareCatalogueGrid(CatalogueGridSurface &grid);

struct CatalogueViewOutcome
{
    bool filled = false;
    std::string_view message; // empty when there is nothing to tell
};

// One family's view: clears the grid, writes the headings, then the labels and values of every
// row. IPN and UPN come from the texts kept at the last table load, the other families from their
// files, read again now and checked. A missing or damaged file ends the view after the headings
// with the message; an unreadable one ends it there silently.
CatalogueViewOutcome showCatalogueTable(CatalogueState &state, ProfileFamily family,
                                        const ProfileTables &tables, const TableSource &source,
                                        CatalogueGridSurface &grid);
// The family of a code 1 to 7, none for anything else.
std::optional<ProfileFamily> familyFromCode(int code);

} // namespace sorvelia::catalogue
