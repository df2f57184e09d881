// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/Workspace.h"
#include "core/StrengthProperties.h"

#include <optional>
#include <vector>

// The real shape of each placed component, for its extreme fibres, section moduli and overlaps:
// plates and circles exactly, a rolled profile as its real outline from its table row (sloped
// flanges, root and toe radii). A profile whose row is not found keeps the rectangles of its
// parts from the figure's height, width, web and flange thicknesses.
namespace sorvelia::assembly {

// The rectangles and circles of what the figure drew, in cm; no pieces for a figure that drew
// nothing. A rolled profile's rectangles are its family's material parts (ProfileGeometry), the
// same parts the work table draws, without their overlaps.
core::ComponentOutline componentOutline(const ComponentFigure &figure);

// The same with a rolled profile's real outline in place of its rectangles, when there is one.
core::ComponentOutline componentOutline(const ComponentFigure &figure,
                                        const std::optional<core::Outline> &real);

// The real outline of what the figure drew, its profile's row looked up in the tables.
core::ComponentOutline componentOutline(const catalogue::ProfileTables &tables,
                                        const ComponentFigure &figure);

// The outlines of the placed components, numbered as in the component table.
std::vector<core::ComponentOutline> sectionOutlines(const Workspace &ws);

// The section's properties beyond the moments, as the calculation would find them now.
std::optional<core::StrengthProperties> sectionStrength(const Workspace &ws);

} // namespace sorvelia::assembly
