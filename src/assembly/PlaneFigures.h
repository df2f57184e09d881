// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentKinds.h"
#include "assembly/Placement.h"

#include <string_view>

// Circles and rectangles, solid or as holes: area, centroid and own moments from the typed
// dimensions, previewed, drawn and added to the section.
namespace sorvelia::assembly {

struct CircleInput
{
    std::string_view radius;
    std::string_view centreX;
    std::string_view centreY;
    bool hole = false;
};

struct RectangleInput
{
    ComponentKind kind = ComponentKind::RectangleUpright; // or RectangleLying
    std::string_view longSide;
    std::string_view shortSide;
    std::string_view x;
    std::string_view y;
    bool concentric = false; // the point is the centre, not the lower left corner
    bool hole = false;
};

inline constexpr const char *kHoleFirstMessage
    = "( Debe Ingresar Un Area Sólida Antes de Usar Esta Opción! )";
inline constexpr const char *kCircleTypeText = "Area Circular";
inline constexpr const char *kRectangleTypeText = "Area Rectángular";

PlacementOutcome placeCircle(Workspace &ws, const CircleInput &input, DrawContext &draw);
PlacementOutcome placeRectangle(Workspace &ws, const RectangleInput &input, DrawContext &draw);

} // namespace sorvelia::assembly
