// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/Drawing.h"
#include "assembly/Workspace.h"

// Drawing the section from its record: one routine per component, one for the whole work table.
namespace sorvelia::assembly {

// The drawing of one placed component, over the drawing state recorded with it.
void drawComponent(DrawingSurface &surface, const ComponentFigure &figure, float scale);

// Records the surface's state in the figure, then draws it: what a placement does once it has
// decided.
void drawDecided(DrawingSurface &surface, ComponentFigure &figure, float scale);

// The work table from the state alone: cleared, the reference axes, then every component in the
// order it was placed. The same pixels as when they were typed.
void drawSection(const Workspace &ws, DrawingSurface &surface);

} // namespace sorvelia::assembly
