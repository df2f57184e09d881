// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfileDrawings.h"

#include "assembly/ComponentKinds.h"
#include "assembly/ProfileGeometry.h"

#include <algorithm>

namespace sorvelia::assembly {

namespace {

// Turns a placed rolled-profile figure into boxes, colours and a marker position in twips, then
// paints them on a surface. profileDrawing builds the data: drawRectangles passes the geometry's
// cm corners through a Builder, which appends to the drawing it refers to, and the family's branch
// then sets colours, patches and paint order. The parts must exist before the I-shape patches,
// which are inset from the boxes already returned. paintProfile needs only the finished drawing
// and a surface, and paints nothing when there are no parts.
constexpr Colour kBlack = Colour::fromPalette(0);
constexpr Colour kLightGrey = Colour::fromPalette(7);
constexpr Colour kGrey = Colour::fromPalette(8);
constexpr Colour kYellow = Colour::fromPalette(14);
constexpr Colour kEqualAngleFill = Colour::rgb(166, 236, 157);
constexpr Colour kUpnFill = Colour::rgb(235, 232, 211);
constexpr Colour kTFill = Colour::rgb(214, 225, 248);
constexpr Colour kWideTFill = Colour::rgb(245, 236, 0);
constexpr Colour kZFill = Colour::rgb(243, 198, 178);

// Builds one drawing from corners given in cm, as the tables of each family give them.
class Builder
{
public:
    // Both are held by reference, so they must outlive the builder; every call writes straight
    // into the caller's drawing.
    Builder(const DrawingFrame &frame, ProfileDrawing &drawing) : f_(frame), d_(drawing) { }

    void preview(double x1, double y1, double x2, double y2)
    {
        d_.preview = f_.rect(x1, y1, x2, y2);
    }
    TwipBox part(double x1, double y1, double x2, double y2)
    {
        const TwipBox box = boxOf(f_.x(x1), f_.y(y1), f_.x(x2), f_.y(y2));
        d_.parts.push_back(box);
        return box;
    }
    // Inset from the box's left, top, right and bottom edges, in twips.
    void patch(const TwipBox &b, double left, double top, double right, double bottom)
    {
        // Insets of 15, 15, 15, 25 turn the box 100, 200, 400, 260 into the patch 115, 215, 385,
        // 235.
        d_.patches.push_back({b.left + left, b.top + top, b.right - right, b.bottom - bottom});
    }
    void patchAt(double x1, double y1, double x2, double y2)
    {
        // Takes twips, unlike part, which converts from cm.
        d_.patches.push_back(boxOf(x1, y1, x2, y2));
    }

    static TwipBox boxOf(double x1, double y1, double x2, double y2)
    {
        // Sorting keeps left <= right and top <= bottom even where the frame reverses an axis or
        // the corners come in the opposite order.
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }

private:
    const DrawingFrame &f_;
    ProfileDrawing &d_;
};

using K = ComponentKind;

// The figure's parts as its family's geometry gives them (ProfileGeometry), the preview their
// bounding box.
std::vector<TwipBox> drawRectangles(const ProfileFigure &p, Builder &b)
{
    const std::vector<CornerBox> parts = placedRectangles(p, RectangleUse::Drawn);
    std::vector<TwipBox> boxes;
    // The bounds below start from parts[0], so an empty list leaves here with the preview at its
    // default.
    if (parts.empty())
        return boxes;
    double left = parts[0].x1, bottom = parts[0].y1, right = left, top = bottom;
    for (const CornerBox &c : parts) {
        // Both corners are compared because x1 need not be the smaller one.
        left = std::min({left, c.x1, c.x2});
        right = std::max({right, c.x1, c.x2});
        bottom = std::min({bottom, c.y1, c.y2});
        top = std::max({top, c.y1, c.y2});
        // Boxes keep the order of the geometry's parts, which iProfile relies on when it indexes
        // them.
        boxes.push_back(b.part(c.x1, c.y1, c.x2, c.y2));
    }
    b.preview(left, bottom, right, top);
    return boxes;
}

// Lower (left) flange, upper (right) flange, web.
void iProfile(const std::vector<TwipBox> &parts, Builder &b, ProfileDrawing &d, bool lying)
{
    // The patches index parts 0 to 2, so the caller must pass at least three boxes.
    d.fill = kLightGrey;
    d.outline = kBlack;
    if (!lying) {
        b.patch(parts[0], 15, 15, 15, 15);
        b.patch(parts[1], 15, 15, 15, 25);
        b.patch(parts[2], 15, 15, 15, 15);
    } else {
        b.patch(parts[0], 15, 15, 15, 15);
        b.patch(parts[1], 15, 15, 15, 15);
        b.patch(parts[2], 15, 20, 15, 20);
        d.markerColour = kBlack;
    }
}

void angle(const ProfileFigure &p, const DrawingFrame &frame, Builder &b, ProfileDrawing &d)
{
    const KindFacts &facts = kindFacts(p.kind);
    d.outline = kGrey;
    // Unequal angles stop here with no patch, so the outlines across their corner stay visible.
    if (facts.profileFamily != catalogue::ProfileFamily::EqualAngle) {
        d.fill = kYellow;
        d.order = PaintOrder::MarkerBeforeOutline;
        return;
    }
    d.fill = kEqualAngleFill;
    // The corner square without the outlines of the two legs across it.
    const double px = frame.x(p.x0), py = frame.y(p.y0), tt = frame.length(p.legThk);
    switch (facts.kind) {
    case K::EqualAngleTopLeft:
        // With px = py = 1000 and tt = 100 the patch runs from 1015, 1015 to 1108, 1115: it starts
        // inside the outer outline and reaches past the square's inner edges to cover the lines
        // there.
        b.patchAt(px + 15, py + 15, px + tt + 8, py + tt + 15);
        d.markerColour = kBlack;
        break;
    case K::EqualAngleTopRight:
        b.patchAt(px - tt - 15, py + 15, px - 8, py + tt + 15);
        d.order = PaintOrder::MarkerBeforeOutline;
        break;
    case K::EqualAngleBottomRight:
        // The corners run from the outer one inwards, and boxOf puts them in order.
        b.patchAt(px - 15, py - 15, px - tt - 8, py - tt - 8);
        d.order = PaintOrder::MarkerBeforeOutline;
        break;
    default: // bottom left
        b.patchAt(px + 15, py - tt - 5, px + tt + 8, py - 15);
        break;
    }
}

} // namespace

ProfileDrawing profileDrawing(const ProfileFigure &figure, const DrawingFrame &frame)
{
    ProfileDrawing d;
    Builder b(frame, d);
    const KindFacts &facts = kindFacts(figure.kind);
    // The drawing returned here has no parts, so paintProfile skips it.
    if (!facts.profileFamily)
        return d;
    const std::vector<TwipBox> parts = drawRectangles(figure, b);
    using catalogue::ProfileFamily;
    switch (*facts.profileFamily) {
    case ProfileFamily::Ipn:
    case ProfileFamily::WideFlange:
        iProfile(parts, b, d, facts.lying);
        break;
    case ProfileFamily::Upn:
        d.fill = kUpnFill;
        d.outline = kBlack;
        break;
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle:
        angle(figure, frame, b, d);
        break;
    case ProfileFamily::T:
        d.fill = figure.wideSeries ? kWideTFill : kTFill;
        d.outline = kBlack;
        break;
    case ProfileFamily::Z:
        d.fill = kZFill;
        d.outline = kBlack;
        // Each later part's fill covers the earlier outlines it overlaps, so no patches are used.
        d.order = PaintOrder::PartByPart;
        break;
    }
    d.markerX = frame.x(figure.centroidX);
    d.markerY = frame.y(figure.centroidY);
    return d;
}

void paintProfile(DrawingSurface &surface, const ProfileDrawing &d)
{
    if (d.parts.empty())
        return;
    auto fill
        = [&](const TwipBox &b, Colour c) { surface.fillBox(b.left, b.top, b.right, b.bottom, c); };
    auto outline = [&](const TwipBox &b) {
        surface.outlineBox(b.left, b.top, b.right, b.bottom, d.outline);
    };
    auto marker = [&] {
        // Without a colour of its own the marker takes the surface's fore colour at the time of
        // painting.
        surface.circle(d.markerX, d.markerY, kCentroidMarkerRadius,
                       d.markerColour.value_or(surface.foreColour()));
    };
    switch (d.order) {
    case PaintOrder::PartByPart:
        for (const TwipBox &b : d.parts) {
            fill(b, d.fill);
            outline(b);
        }
        marker();
        break;
    case PaintOrder::FillThenOutline:
        for (const TwipBox &b : d.parts)
            fill(b, d.fill);
        for (const TwipBox &b : d.parts)
            outline(b);
        // Patches must follow the outlines, since they hide lines by filling over them.
        for (const TwipBox &b : d.patches)
            fill(b, d.fill);
        marker();
        break;
    case PaintOrder::MarkerBeforeOutline:
        for (const TwipBox &b : d.parts)
            fill(b, d.fill);
        // Outlines and patches painted afterwards can cross the marker.
        marker();
        for (const TwipBox &b : d.parts)
            outline(b);
        for (const TwipBox &b : d.patches)
            fill(b, d.fill);
        break;
    }
}

} // namespace sorvelia::assembly
