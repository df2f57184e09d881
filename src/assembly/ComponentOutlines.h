// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/Workspace.h"
#include "core/StrengthProperties.h"

#include <optional>
#include <vector>

// The real shape of each placed component, for its extreme fibres and overlaps: plates and
// circles exactly, a rolled profile as the rectangles of its cross-section from the table's
// height, width, web and flange thicknesses (the root radii and flange slopes left out).
namespace sorvelia::assembly {

// The outline of what the figure drew, in cm; no pieces for a figure that drew nothing.
core::ComponentOutline componentOutline(const ComponentFigure &figure);

// The outlines of the placed components, numbered as in the component table.
std::vector<core::ComponentOutline> sectionOutlines(const Workspace &ws);

// The section's properties beyond the moments, as the calculation would find them now.
std::optional<core::StrengthProperties> sectionStrength(const Workspace &ws);

} // namespace sorvelia::assembly
