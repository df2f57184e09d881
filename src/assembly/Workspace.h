// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "catalogue/ProfileTables.h"
#include "core/Loads.h"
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
    core::SectionResults results;
    bool hasResults = false;
    // The radii, fibres, moduli and overlaps of the section as the last calculation found it.
    std::optional<core::StrengthProperties> strength;

    // The axial force and moments on the section, kN and kN·m; nothing until the student gives
    // them. Changed only through setLoads.
    std::optional<core::Loads> loads;

    ComponentKind componentKind = ComponentKind::Circle; // the kind last chosen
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
// principal case back to zero, the loads taken off, the scale dropped.
// The other results keep their values, no longer shown. Returns the scale it dropped, for the
// student who keeps it.
float startNewSection(Workspace &ws);

// The loads on the section: a new value, or none.
void setLoads(Workspace &ws, std::optional<core::Loads> loads);

// Takes component `index` (1 ... componentCount) out, with its drawing, and renumbers the later
// ones: the list, its totals and rows are as if it had never been placed. The results of an
// earlier calculation no longer hold, so they are dropped as by a new section. False, with
// nothing changed, for an index that is not a component or whose removal would leave a hole
// first.
bool removeComponent(Workspace &ws, int index);

// Whether taking component `index` out would leave a rectangular hole as the first component:
// its placement refuses that, so a section file holding it would not open again.
bool removalLeavesHoleFirst(const Workspace &ws, int index);

} // namespace sorvelia::assembly
