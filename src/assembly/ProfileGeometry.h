// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/ProfileOutlines.h"
#include "core/Outline.h"

#include <vector>

// The one geometry of each rolled-profile family. A profile is described in its own coordinates
// (those of localProfileOutline) by a ProfileShape, and every kind places it on the work table
// by its KindOrientation. From these come the real outline (ProfileOutlines), the rectangles the
// work table draws (ProfileDrawings) and the rectangles that stand for a profile whose table row
// is gone (ComponentOutlines): a family's geometry changes here or nowhere.
namespace sorvelia::assembly {

// A rectangle by two opposite corners, cm; in the profile's own coordinates or on the table.
struct CornerBox
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

enum class RectangleUse {
    // As the work table draws them, in the order they are painted: the parts may overlap where
    // they meet, and the design simplifies (an I-profile's flanges 1.5 webs thick, a lying T's
    // stem from the flange's face, one flange of a UPN opening down only as far as the web).
    Drawn,
    // The same material once, without overlaps, with the flange thickness of the table where
    // it has one.
    Material,
};

// The placed figure's sizes as a shape in the profile's own coordinates (no radii).
ProfileShape figureShape(const ProfileFigure &figure);

// How the kind maps the profile's own coordinates onto the table with the reference point at
// (x0, y0): table = origin + (a b; c d) local.
struct PlacementMap
{
    double a = 1, b = 0, c = 0, d = 1;
    core::Point origin;

    core::Point operator()(core::Point local) const
    {
        return {origin.x + a * local.x + b * local.y, origin.y + c * local.x + d * local.y};
    }
};

PlacementMap placementMap(const ProfileShape &shape, ComponentKind kind, double x0, double y0);

// The rectangles of the figure's family in its own coordinates; none for a kind that is no
// rolled profile.
std::vector<CornerBox> localRectangles(const ProfileShape &shape, ComponentKind kind,
                                       RectangleUse use);

// The same placed on the table as the figure's kind places the profile, cm.
std::vector<CornerBox> placedRectangles(const ProfileFigure &figure, RectangleUse use);

} // namespace sorvelia::assembly
