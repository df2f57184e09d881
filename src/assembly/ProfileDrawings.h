// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/Drawing.h"

#include <optional>
#include <vector>

// The work-table drawings of the rolled profiles: the parts their family's geometry gives
// (ProfileGeometry) and their bounding box as the preview frame, the parts filled and then
// outlined in the family's colours, the patches that hide the outlines across a joint, and the
// centroid marker.
namespace sorvelia::assembly {

// A box between two corners, in twips, with left <= right and top <= bottom.
struct TwipBox
{
    double left = 0, top = 0, right = 0, bottom = 0;
};

enum class PaintOrder {
    FillThenOutline, // all parts filled, all outlined, the patches, the marker
    PartByPart, // each part filled and outlined in turn, then the marker
    MarkerBeforeOutline, // all parts filled, the marker, all outlined, the patches
};

struct ProfileDrawing
{
    TwipRect preview;
    Colour fill;
    Colour outline;
    std::vector<TwipBox> parts;
    std::vector<TwipBox> patches;
    PaintOrder order = PaintOrder::FillThenOutline;
    double markerX = 0, markerY = 0; // twips
    std::optional<Colour> markerColour; // none: the work table's fore colour
};

inline constexpr double kCentroidMarkerRadius = 20.0;

// The drawing of the figure's kind; empty (no parts) for a kind that is not a rolled profile.
ProfileDrawing profileDrawing(const ProfileFigure &figure, const DrawingFrame &frame);

void paintProfile(DrawingSurface &surface, const ProfileDrawing &drawing);

} // namespace sorvelia::assembly
