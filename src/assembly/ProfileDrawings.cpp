// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfileDrawings.h"

#include "assembly/ComponentKinds.h"

#include <algorithm>

namespace sorvelia::assembly {

namespace {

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
        d_.patches.push_back({b.left + left, b.top + top, b.right - right, b.bottom - bottom});
    }
    void patchAt(double x1, double y1, double x2, double y2)
    {
        d_.patches.push_back(boxOf(x1, y1, x2, y2));
    }

    static TwipBox boxOf(double x1, double y1, double x2, double y2)
    {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }

private:
    const DrawingFrame &f_;
    ProfileDrawing &d_;
};

using K = ComponentKind;

void iProfile(const ProfileFigure &p, Builder &b, ProfileDrawing &d, bool lying)
{
    const double x0 = p.x0, y0 = p.y0, h = p.height, w = p.width, tw = p.webThk;
    // The tables give no flange thickness for every I-profile; the drawing takes one and a half
    // webs.
    const double tf = 1.5 * tw;
    d.fill = kLightGrey;
    d.outline = kBlack;
    if (!lying) {
        b.preview(x0, y0, x0 + w, y0 + h);
        const TwipBox lower = b.part(x0, y0, x0 + w, y0 + tf);
        const TwipBox upper = b.part(x0, y0 + h - tf, x0 + w, y0 + h);
        const TwipBox web = b.part(x0 + w / 2 - tw / 2, y0, x0 + w / 2 + tw / 2, y0 + h);
        b.patch(lower, 15, 15, 15, 15);
        b.patch(upper, 15, 15, 15, 25);
        b.patch(web, 15, 15, 15, 15);
    } else {
        b.preview(x0, y0, x0 + h, y0 + w);
        const TwipBox left = b.part(x0, y0, x0 + tf, y0 + w);
        const TwipBox right = b.part(x0 + h - tf, y0, x0 + h, y0 + w);
        const TwipBox web = b.part(x0, y0 + w / 2 - tw / 2, x0 + h, y0 + w / 2 + tw / 2);
        b.patch(left, 15, 15, 15, 15);
        b.patch(right, 15, 15, 15, 15);
        b.patch(web, 15, 20, 15, 20);
        d.markerColour = kBlack;
    }
}

void upn(const ProfileFigure &p, Builder &b, ProfileDrawing &d)
{
    const double x0 = p.x0, y0 = p.y0, h = p.height, w = p.width, tw = p.webThk, tf = p.flangeThk;
    d.fill = kUpnFill;
    d.outline = kBlack;
    switch (kindFacts(p.kind).kind) {
    case K::UpnOpeningRight:
        b.preview(x0, y0, x0 + w, y0 + h);
        b.part(x0, y0, x0 + tw, y0 + h);
        b.part(x0, y0, x0 + w, y0 + tf);
        b.part(x0, y0 + h, x0 + w, y0 + h - tf);
        break;
    case K::UpnOpeningLeft:
        b.preview(x0, y0, x0 + w, y0 + h);
        b.part(x0 + w, y0, x0 + w - tw, y0 + h);
        b.part(x0, y0, x0 + w, y0 + tf);
        b.part(x0 + w, y0 + h, x0, y0 + h - tf);
        break;
    case K::UpnOpeningDown:
        b.preview(x0, y0, x0 + h, y0 + w);
        b.part(x0, y0 + w, x0 + h, y0 + w - tw);
        b.part(x0, y0, x0 + tf, y0 + w);
        b.part(x0 + h - tf, y0 + w - tw, x0 + h, y0);
        break;
    default: // opening up
        b.preview(x0, y0, x0 + h, y0 + w);
        b.part(x0, y0, x0 + h, y0 + tw);
        b.part(x0, y0, x0 + tf, y0 + w);
        b.part(x0 + h - tf, y0, x0 + h, y0 + w);
        break;
    }
}

void angle(const ProfileFigure &p, const DrawingFrame &frame, Builder &b, ProfileDrawing &d)
{
    const KindFacts &facts = kindFacts(p.kind);
    const AngleLegs legs = facts.legs;
    const double x0 = p.x0, y0 = p.y0, t = p.legThk;
    const double lh = p.horizontalLeg, lv = p.verticalLeg;
    const double dx = legs.dx, dy = legs.dy;
    b.preview(x0, y0, x0 + dx * lh, y0 + dy * lv);
    b.part(x0, y0, x0 + dx * lh, y0 + dy * t);
    b.part(x0, y0, x0 + dx * t, y0 + dy * lv);
    d.outline = kGrey;
    if (facts.profileFamily != catalogue::ProfileFamily::EqualAngle) {
        d.fill = kYellow;
        d.order = PaintOrder::MarkerBeforeOutline;
        return;
    }
    d.fill = kEqualAngleFill;
    // The corner square without the outlines of the two legs across it.
    const double px = frame.x(x0), py = frame.y(y0), tt = frame.length(t);
    switch (facts.kind) {
    case K::EqualAngleTopLeft:
        b.patchAt(px + 15, py + 15, px + tt + 8, py + tt + 15);
        d.markerColour = kBlack;
        break;
    case K::EqualAngleTopRight:
        b.patchAt(px - tt - 15, py + 15, px - 8, py + tt + 15);
        d.order = PaintOrder::MarkerBeforeOutline;
        break;
    case K::EqualAngleBottomRight:
        b.patchAt(px - 15, py - 15, px - tt - 8, py - tt - 8);
        d.order = PaintOrder::MarkerBeforeOutline;
        break;
    default: // bottom left
        b.patchAt(px + 15, py - tt - 5, px + tt + 8, py - 15);
        break;
    }
}

void tProfile(const ProfileFigure &p, Builder &b, ProfileDrawing &d)
{
    const double x0 = p.x0, y0 = p.y0, bw = p.flangeWidth, h = p.stemHeight, t = p.tThk;
    d.fill = p.wideSeries ? kWideTFill : kTFill;
    d.outline = kBlack;
    // The frame is the bounding rectangle, B x H; for the wide-flange series that is not the
    // B x B square of the ordinary series.
    switch (kindFacts(p.kind).kind) {
    case K::TFlangeDown:
        b.preview(x0, y0, x0 + bw, y0 + h);
        b.part(x0, y0, x0 + bw, y0 + t);
        b.part(x0 + bw / 2 - t / 2, y0 + t, x0 + bw / 2 + t / 2, y0 + h);
        break;
    case K::TFlangeUp:
        b.preview(x0, y0, x0 + bw, y0 - h);
        b.part(x0, y0, x0 + bw, y0 - t);
        b.part(x0 + bw / 2 - t / 2, y0 - t, x0 + bw / 2 + t / 2, y0 - h);
        break;
    case K::TFlangeLeft:
        b.preview(x0, y0, x0 + h, y0 + bw);
        b.part(x0, y0, x0 + t, y0 + bw);
        b.part(x0, y0 + bw / 2 + t / 2, x0 + h, y0 + bw / 2 - t / 2);
        break;
    default: // flange right
        b.preview(x0, y0, x0 - h, y0 + bw);
        b.part(x0, y0, x0 - t, y0 + bw);
        b.part(x0, y0 + bw / 2 + t / 2, x0 - h, y0 + bw / 2 - t / 2);
        break;
    }
}

void zProfile(const ProfileFigure &p, Builder &b, ProfileDrawing &d)
{
    const double x0 = p.x0, y0 = p.y0, h = p.zHeight, bz = p.zWidth, s = p.zThk;
    d.fill = kZFill;
    d.outline = kBlack;
    d.order = PaintOrder::PartByPart;
    switch (kindFacts(p.kind).kind) {
    case K::ZUprightMirrored:
        b.preview(x0 - 2 * bz + s, y0, x0, y0 + h);
        b.part(x0, y0, x0 - bz, y0 + s);
        b.part(x0 - bz, y0 + s, x0 - bz + s, y0 + h - s);
        b.part(x0 - bz + s, y0 + h - s, x0 - 2 * bz + s, y0 + h);
        break;
    case K::ZUpright:
        b.preview(x0, y0, x0 + 2 * bz - s, y0 + h);
        b.part(x0, y0, x0 + bz, y0 + s);
        b.part(x0 + bz, y0 + s, x0 + bz - s, y0 + h - s);
        b.part(x0 + bz - s, y0 + h - s, x0 + 2 * bz - s, y0 + h);
        break;
    case K::ZLying:
        b.preview(x0, y0, x0 + h, y0 + 2 * bz - s);
        b.part(x0, y0, x0 + s, y0 + bz);
        b.part(x0 + s, y0 + bz, x0 + h - s, y0 + bz - s);
        b.part(x0 + h - s, y0 + bz - s, x0 + h, y0 + 2 * bz - s);
        break;
    default: // lying, mirrored
        b.preview(x0 - h, y0, x0, y0 + 2 * bz - s);
        b.part(x0, y0, x0 - s, y0 + bz);
        b.part(x0 - s, y0 + bz, x0 - h + s, y0 + bz - s);
        b.part(x0 - h + s, y0 + bz - s, x0 - h, y0 + 2 * bz - s);
        break;
    }
}

} // namespace

ProfileDrawing profileDrawing(const ProfileFigure &figure, const DrawingFrame &frame)
{
    ProfileDrawing d;
    Builder b(frame, d);
    const KindFacts &facts = kindFacts(figure.kind);
    if (!facts.profileFamily)
        return d;
    using catalogue::ProfileFamily;
    switch (*facts.profileFamily) {
    case ProfileFamily::Ipn:
    case ProfileFamily::WideFlange:
        iProfile(figure, b, d, facts.lying);
        break;
    case ProfileFamily::Upn:
        upn(figure, b, d);
        break;
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle:
        angle(figure, frame, b, d);
        break;
    case ProfileFamily::T:
        tProfile(figure, b, d);
        break;
    case ProfileFamily::Z:
        zProfile(figure, b, d);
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
        for (const TwipBox &b : d.patches)
            fill(b, d.fill);
        marker();
        break;
    case PaintOrder::MarkerBeforeOutline:
        for (const TwipBox &b : d.parts)
            fill(b, d.fill);
        marker();
        for (const TwipBox &b : d.parts)
            outline(b);
        for (const TwipBox &b : d.patches)
            fill(b, d.fill);
        break;
    }
}

} // namespace sorvelia::assembly
