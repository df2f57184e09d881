// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/Drawing.h"
#include "assembly/Workspace.h"

// Drawing the section from its record: one routine per component, one for the whole work table.
namespace sorvelia::assembly {

// The drawing of one placed component, with its own fill.
void drawComponent(DrawingSurface &surface, const ComponentFigure &figure, float scale);

// What a placement does once it has decided: gives the figure the workspace's next fill, draws
// it, and keeps the fill its drawing ended with for the figure placed after it.
void drawDecided(Workspace &ws, DrawingSurface &surface, ComponentFigure &figure);

// Choosing a kind in the section menu: the next figure's outlines are transparent inside.
void chooseKindFill(Workspace &ws);

// The work table from the state alone: cleared, the reference axes, then every component in the
// order it was placed. The same pixels as when they were typed.
void drawSection(const Workspace &ws, DrawingSurface &surface);

} // namespace sorvelia::assembly
