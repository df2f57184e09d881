// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"

// The work table's frame of reference: the two reference axes with their captions, the
// graduation ("Regla") and the marks of the centre of gravity.
namespace sorvelia::assembly {

void drawReferenceAxes(DrawingSurface &surface);

// The graduation step in cm for the typed work-table size: 1, or 2, 3, 4, 5 from 30, 50, 70, 90.
int graduationStep(float height, float width);

// Draws the ticks and numbers, or erases them in white and redraws the axes.
void drawGraduation(DrawingSurface &surface, float scale, int step, bool on);

// The circles, cross and text position at the centre of gravity (twips). The fill style stays
// horizontal lines afterwards.
void drawCentroidMarks(DrawingSurface &surface, double xs, double ys);

} // namespace sorvelia::assembly
