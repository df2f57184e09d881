// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SectionList.h"

// A circle's or a rectangle's own values from its dimensions, and how they enter the section:
// the arithmetic of the plane-figure placements, apart from their inputs and drawing.
namespace sorvelia::core {

struct FigureValues
{
    double area = 0.0;
    double x = 0.0; // centroid, cm
    double y = 0.0;
    double ownIx = 0.0; // own centroidal moments, about axes parallel to X and Y
    double ownIy = 0.0;
};

FigureValues circleValues(double centreX, double centreY, double radius);
FigureValues rectangleValues(double left, double bottom, double width, double height);

// Completes the entry begun with beginAppend with the figure's values, its product zero; false,
// with the entry as it was, when the totals cannot take them.
bool enterFigure(SectionList &list, const FigureValues &figure, bool hole);

} // namespace sorvelia::core
