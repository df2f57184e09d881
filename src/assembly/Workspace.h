// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "catalogue/CurrentProfile.h"
#include "catalogue/ProfileTables.h"
#include "core/SectionCalculation.h"
#include "core/SectionList.h"
#include "core/StrengthProperties.h"

#include <array>
#include <cstdint>
#include <optional>

namespace sorvelia::assembly {

// The state the windows share, held by the section's document (document::SectionDocument), the
// only code that changes the section in it; the rest (the kind chosen, the tables, the results
// of a calculation) belongs to the controllers that use it.
struct Workspace
{
    core::SectionList section;
    // What each entry's placement drew, by the entry's number: the work table can be drawn again
    // from these at any time.
    std::array<ComponentFigure, core::SectionList::kEntries + 1> figures {};
    catalogue::ProfileTables tables;
    catalogue::CurrentProfile profile;
    core::SectionResults results;
    bool hasResults = false;
    // The radii, fibres, moduli and overlaps of the section as the last calculation found it.
    std::optional<core::StrengthProperties> strength;

    std::int16_t componentKind = 0;
    // The fill the next figure placed gets: transparent inside once a kind is chosen, and
    // otherwise what the last figure's drawing ended with (a solid rectangle placed after a hole,
    // without choosing the kind again, is hatched as the hole was). Only choosing a kind and
    // placing a figure change it.
    FigureFill nextFill;

    float scale = 0.0f; // twips per cm; 0 until a work-table size is accepted
    float workTableHeight = 0.0f; // cm, as typed
    float workTableWidth = 0.0f;
};

// The results of an earlier calculation no longer hold: they are no longer there to be shown, and
// the product of inertia and the principal case go back to zero, so that nothing (the axes at
// the pointer among them) takes a principal direction from them.
void dropResults(Workspace &ws);

// The state part of the new-section command: the list, its totals, the product of inertia, the
// principal case and the angle placement's remembered values back to zero, the scale dropped.
// The other results keep their values, no longer shown. Returns the scale it dropped, for the
// student who keeps it.
float startNewSection(Workspace &ws);

// Taking component `index` out would leave a rectangular hole first, which no placement allows
// (and a section file holding one would not open again).
bool removalLeavesAHoleFirst(const Workspace &ws, int index);

// Takes component `index` (1 ... componentCount) out, with its drawing, and renumbers the later
// ones: the list, its totals and rows are as if it had never been placed. The results of an
// earlier calculation no longer hold, so they are dropped as by a new section. False, with
// nothing changed, for an index that is not a component or whose removal would leave a hole
// first.
bool removeComponent(Workspace &ws, int index);

inline constexpr const char *kHoleWouldBeFirstMessage
    = "No se puede quitar el primer componente: un área vacía quedaría en su lugar.";

} // namespace sorvelia::assembly
