// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentOutlines.h"

#include "assembly/ComponentKinds.h"

#include <algorithm>
#include <memory>

namespace sorvelia::assembly {

namespace {

using K = ComponentKind;

// Pieces given by two opposite corners in any order.
class Pieces
{
public:
    explicit Pieces(core::ComponentOutline &outline) : outline_(outline) { }
    void rect(double x1, double y1, double x2, double y2)
    {
        const core::OutlineRect r {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                   std::max(y1, y2)};
        if (r.x1 > r.x0 && r.y1 > r.y0)
            outline_.rects.push_back(r);
    }

private:
    core::ComponentOutline &outline_;
};

// Flanges whole, the web between them.
void iProfile(const ProfileFigure &p, bool lying, Pieces &out)
{
    const double x0 = p.x0, y0 = p.y0, h = p.height, b = p.width, tw = p.webThk;
    // A table without the flange thickness draws one and a half webs; the outline follows it.
    const double tf = p.flangeThk > 0.0 ? p.flangeThk : 1.5 * tw;
    if (!lying) {
        out.rect(x0, y0, x0 + b, y0 + tf);
        out.rect(x0, y0 + h - tf, x0 + b, y0 + h);
        out.rect(x0 + b / 2 - tw / 2, y0 + tf, x0 + b / 2 + tw / 2, y0 + h - tf);
    } else {
        out.rect(x0, y0, x0 + tf, y0 + b);
        out.rect(x0 + h - tf, y0, x0 + h, y0 + b);
        out.rect(x0 + tf, y0 + b / 2 - tw / 2, x0 + h - tf, y0 + b / 2 + tw / 2);
    }
}

// The web whole, the flanges beside it.
void upn(const ProfileFigure &p, Pieces &out)
{
    const double x0 = p.x0, y0 = p.y0, h = p.height, b = p.width, tw = p.webThk, tf = p.flangeThk;
    switch (kindFacts(p.kind).kind) {
    case K::UpnOpeningRight:
        out.rect(x0, y0, x0 + tw, y0 + h);
        out.rect(x0 + tw, y0, x0 + b, y0 + tf);
        out.rect(x0 + tw, y0 + h - tf, x0 + b, y0 + h);
        break;
    case K::UpnOpeningLeft:
        out.rect(x0 + b - tw, y0, x0 + b, y0 + h);
        out.rect(x0, y0, x0 + b - tw, y0 + tf);
        out.rect(x0, y0 + h - tf, x0 + b - tw, y0 + h);
        break;
    case K::UpnOpeningDown:
        out.rect(x0, y0 + b - tw, x0 + h, y0 + b);
        out.rect(x0, y0, x0 + tf, y0 + b - tw);
        out.rect(x0 + h - tf, y0, x0 + h, y0 + b - tw);
        break;
    default: // opening up
        out.rect(x0, y0, x0 + h, y0 + tw);
        out.rect(x0, y0 + tw, x0 + tf, y0 + b);
        out.rect(x0 + h - tf, y0 + tw, x0 + h, y0 + b);
        break;
    }
}

// The leg along X whole, the other from its end.
void angle(const ProfileFigure &p, Pieces &out)
{
    const AngleLegs legs = kindFacts(p.kind).legs;
    const double x0 = p.x0, y0 = p.y0, t = p.legThk;
    const double dx = legs.dx, dy = legs.dy;
    out.rect(x0, y0, x0 + dx * p.horizontalLeg, y0 + dy * t);
    out.rect(x0, y0 + dy * t, x0 + dx * t, y0 + dy * p.verticalLeg);
}

void tProfile(const ProfileFigure &p, Pieces &out)
{
    const double x0 = p.x0, y0 = p.y0, bw = p.flangeWidth, h = p.stemHeight, t = p.tThk;
    switch (kindFacts(p.kind).kind) {
    case K::TFlangeDown:
        out.rect(x0, y0, x0 + bw, y0 + t);
        out.rect(x0 + bw / 2 - t / 2, y0 + t, x0 + bw / 2 + t / 2, y0 + h);
        break;
    case K::TFlangeUp:
        out.rect(x0, y0, x0 + bw, y0 - t);
        out.rect(x0 + bw / 2 - t / 2, y0 - t, x0 + bw / 2 + t / 2, y0 - h);
        break;
    case K::TFlangeLeft:
        out.rect(x0, y0, x0 + t, y0 + bw);
        out.rect(x0 + t, y0 + bw / 2 - t / 2, x0 + h, y0 + bw / 2 + t / 2);
        break;
    default: // flange right
        out.rect(x0, y0, x0 - t, y0 + bw);
        out.rect(x0 - t, y0 + bw / 2 - t / 2, x0 - h, y0 + bw / 2 + t / 2);
        break;
    }
}

// Flange, web, flange, each meeting the next at an edge.
void zProfile(const ProfileFigure &p, Pieces &out)
{
    const double x0 = p.x0, y0 = p.y0, h = p.zHeight, bz = p.zWidth, s = p.zThk;
    switch (kindFacts(p.kind).kind) {
    case K::ZUprightMirrored:
        out.rect(x0, y0, x0 - bz, y0 + s);
        out.rect(x0 - bz, y0 + s, x0 - bz + s, y0 + h - s);
        out.rect(x0 - bz + s, y0 + h - s, x0 - 2 * bz + s, y0 + h);
        break;
    case K::ZUpright:
        out.rect(x0, y0, x0 + bz, y0 + s);
        out.rect(x0 + bz, y0 + s, x0 + bz - s, y0 + h - s);
        out.rect(x0 + bz - s, y0 + h - s, x0 + 2 * bz - s, y0 + h);
        break;
    case K::ZLying:
        out.rect(x0, y0, x0 + s, y0 + bz);
        out.rect(x0 + s, y0 + bz, x0 + h - s, y0 + bz - s);
        out.rect(x0 + h - s, y0 + bz - s, x0 + h, y0 + 2 * bz - s);
        break;
    default: // lying, mirrored
        out.rect(x0, y0, x0 - s, y0 + bz);
        out.rect(x0 - s, y0 + bz, x0 - h + s, y0 + bz - s);
        out.rect(x0 - h + s, y0 + bz - s, x0 - h, y0 + 2 * bz - s);
        break;
    }
}

} // namespace

core::ComponentOutline componentOutline(const ComponentFigure &figure)
{
    core::ComponentOutline outline;
    Pieces pieces(outline);
    const ProfileFigure &p = figure.profile;
    switch (figure.drawing) {
    case KindDrawing::Circle:
        if (figure.radius > 0.0)
            outline.circles.push_back({figure.x, figure.y, figure.radius});
        break;
    case KindDrawing::Rectangle:
        pieces.rect(figure.x, figure.y, figure.x + figure.width, figure.y + figure.height);
        break;
    case KindDrawing::IProfile:
        iProfile(p, kindFacts(p.kind).lying, pieces);
        break;
    case KindDrawing::Upn:
        upn(p, pieces);
        break;
    case KindDrawing::EqualAngle:
    case KindDrawing::UnequalAngle:
        angle(p, pieces);
        break;
    case KindDrawing::T:
        tProfile(p, pieces);
        break;
    case KindDrawing::Z:
        zProfile(p, pieces);
        break;
    case KindDrawing::None:
        break;
    }
    return outline;
}

core::ComponentOutline componentOutline(const ComponentFigure &figure,
                                        const std::optional<core::Outline> &real)
{
    const bool profile = figure.drawing != KindDrawing::None
        && figure.drawing != KindDrawing::Circle && figure.drawing != KindDrawing::Rectangle;
    if (!profile || !real || real->empty()) {
        core::ComponentOutline outline = componentOutline(figure);
        outline.standIn = profile;
        return outline;
    }
    core::ComponentOutline outline;
    // The overlaps and the crossings count on the counter-clockwise sense, which the placed
    // outlines keep; the polygon of the edges' starts has the same sense.
    double twice = 0.0;
    const std::vector<core::OutlineEdge> &edges = real->edges();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const core::Point a = edges[i].start, b = edges[(i + 1) % edges.size()].start;
        twice += a.x * b.y - b.x * a.y;
    }
    outline.paths.push_back(twice < 0.0 ? real->reversed() : *real);
    return outline;
}

core::ComponentOutline componentOutline(const catalogue::ProfileTables &tables,
                                        const ComponentFigure &figure)
{
    return componentOutline(figure, figureOutline(tables, figure));
}

std::vector<core::ComponentOutline> sectionOutlines(const Workspace &ws)
{
    std::vector<core::ComponentOutline> outlines;
    const int placed = ws.section.placedCount();
    for (int i = 1; i <= placed; ++i) {
        core::ComponentOutline outline = componentOutline(ws.tables, ws.figures[std::size_t(i)]);
        outline.component = i;
        outline.hole = ws.section.entry(i).isHole;
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

std::optional<core::StrengthProperties> sectionStrength(const Workspace &ws)
{
    auto outlines
        = std::make_shared<const std::vector<core::ComponentOutline>>(sectionOutlines(ws));
    std::optional<core::StrengthProperties> p = core::strengthProperties(ws.section, *outlines);
    if (p)
        p->outlines = std::move(outlines);
    return p;
}

} // namespace sorvelia::assembly
