// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/Workspace.h"
#include "catalogue/ProfileFamily.h"
#include "catalogue/ProfileTables.h"
#include "core/Outline.h"
#include "core/PlasticProperties.h"

#include <optional>
#include <vector>

// The cross-section of a rolled profile as its standard draws it, from its table row: sloped
// flanges, root radii between web and flange, toe radii at the flange and leg tips. Built in
// the profile's own coordinates and then placed as each component kind places the profile.
namespace sorvelia::assembly {

// One table row's shape, in cm. What each family uses:
//   I (IPN, wide flange), UPN: height, width (flange), webThk, flangeThk (measured where the
//     standard measures it on a sloped flange), flangeSlope, rootRadius, toeRadius.
//   Angles: legX (the leg along x in the profile's own coordinates: the short leg), legY (the
//     long leg), legThk, rootRadius, toeRadius.
//   T: height (stem and flange), width (flange), webThk = flangeThk = t, flangeSlope (also of
//     the stem faces), rootRadius, toeRadius (flange tips), stemToeRadius.
//   Z: height, width (one flange, web included), webThk, flangeThk, rootRadius, toeRadius.
struct ProfileShape
{
    catalogue::ProfileFamily family = catalogue::ProfileFamily::Ipn;
    int row = 0; // the table row it came from
    double height = 0, width = 0, webThk = 0, flangeThk = 0;
    double flangeSlope = 0; // rise over run of the flange's inner face (and a T's stem faces)
    double legX = 0, legY = 0, legThk = 0;
    double rootRadius = 0, toeRadius = 0, stemToeRadius = 0;
};

// The shape of one row; nothing for an empty row or one whose sizes are not positive. The
// radii a table lacks are those the standard fixes by rule (see data/README.md).
std::optional<ProfileShape> profileShape(const catalogue::ProfileTable &table, int row);

// The shape of the row a placed figure was made from (found by its sizes); nothing for a
// figure that is no rolled profile or whose row the tables no longer hold.
std::optional<ProfileShape> profileShapeOf(const catalogue::ProfileTables &tables,
                                           const ProfileFigure &figure);

// The outline in the profile's own coordinates, counter-clockwise, cm:
//   I, wide flange: upright, the box's lower left corner at the origin;
//   UPN: the web's back on x = 0, opening towards +x, the lower flange's underside on y = 0;
//   angles: the heel at the origin, the short leg along +x, the long leg along +y;
//   T: the flange's outer face on y = 0, the stem up, the box's lower left corner at the origin;
//   Z: upright, the lower flange from the origin to x = width, the web on its right end, the
//     upper flange pointing towards +x.
core::Outline localProfileOutline(const ProfileShape &shape);

// The outline as the kind places the profile with its reference point at (x0, y0), cm: the
// same place, box and centroid as the work table's drawing and the section's entry.
core::Outline placedProfileOutline(const ProfileShape &shape, ComponentKind kind, double x0,
                                   double y0);

// The outline of a placed figure: the rolled profiles from their table rows, plates and
// circles as drawn; nothing when the figure drew nothing or its row is not found.
std::optional<core::Outline> figureOutline(const catalogue::ProfileTables &tables,
                                           const ComponentFigure &figure);

// The real outlines of the placed components, entry i - 1 for component i: material +1, holes
// -1. A component whose outline is not found (its row gone from the tables) has an empty one,
// which the plastic computation passes over.
std::vector<core::SignedOutline> realSectionOutlines(const Workspace &ws);

// The plastic properties of the placed components' real outlines against these strength
// properties; nothing without them.
std::optional<core::PlasticSummary>
sectionPlastic(const Workspace &ws, const std::optional<core::StrengthProperties> &strength);

} // namespace sorvelia::assembly
