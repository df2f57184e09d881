// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/CatalogueView.h"
#include "catalogue/ProfileFamily.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The data card of one catalogue row: the family's drawing beside up to twenty lines, each a
// fixed prefix followed directly by the text of one of the row's cells as the grid holds it.
namespace sorvelia::catalogue {

inline constexpr int kDataCardLines = 20;

struct DataCardLine
{
    std::string_view prefix;
    int field; // the grid column whose text follows the prefix
};

// Lines 1, 2, ... of the family's card, in order; the lines after them stay empty.
std::span<const DataCardLine> dataCardLayout(ProfileFamily family);

// The twenty captions of the card for row of the grid; unlisted lines are empty.
std::array<std::string, kDataCardLines> dataCardLines(ProfileFamily family,
                                                      const CatalogueGridSurface &grid, int row);

struct DataCardOutcome
{
    // The family whose drawing and lines are shown; none while no table has been on show.
    std::optional<ProfileFamily> family;
    std::array<std::string, kDataCardLines> lines;
};

// A double-click on the grid: the card shows the current row (a double-click on a heading leaves
// that row as it was) of the family last on show, whatever the grid now holds.
DataCardOutcome showProfileDetail(CatalogueState &state, int currentRow,
                                  const CatalogueGridSurface &grid);

} // namespace sorvelia::catalogue
