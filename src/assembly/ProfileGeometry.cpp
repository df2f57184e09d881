// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfileGeometry.h"

namespace sorvelia::assembly {

namespace {

using catalogue::ProfileFamily;

// I-profile upright: flanges whole, the web between them (drawn across them).
std::vector<CornerBox> iRectangles(const ProfileShape &s, RectangleUse use)
{
    const double h = s.height, b = s.width, tw = s.webThk;
    // The tables give no flange thickness for every I-profile; the drawing takes one and a half
    // webs, and so does the material where the row has none.
    const double tf = use == RectangleUse::Drawn || !(s.flangeThk > 0.0) ? 1.5 * tw : s.flangeThk;
    const double webFrom = use == RectangleUse::Drawn ? 0.0 : tf;
    const double webTo = use == RectangleUse::Drawn ? h : h - tf;
    return {{0, 0, b, tf}, {0, h - tf, b, h}, {b / 2 - tw / 2, webFrom, b / 2 + tw / 2, webTo}};
}

// UPN opening towards +x: the web whole, the flanges from its back (drawn) or beside it.
std::vector<CornerBox> upnRectangles(const ProfileShape &s, ComponentKind kind, RectangleUse use)
{
    const double h = s.height, b = s.width, tw = s.webThk, tf = s.flangeThk;
    if (use == RectangleUse::Material)
        return {{0, 0, tw, h}, {tw, 0, b, tf}, {tw, h - tf, b, h}};
    const double upperFrom = kind == ComponentKind::UpnOpeningDown ? tw : 0.0;
    return {{0, 0, tw, h}, {0, 0, b, tf}, {upperFrom, h, b, h - tf}};
}

// The leg that lies along the table's X first, then the other (drawn from the heel, or
// beside the first).
std::vector<CornerBox> angleRectangles(const ProfileShape &s, ComponentKind kind, RectangleUse use)
{
    const double a = s.legX, b = s.legY, t = s.legThk;
    const double from = use == RectangleUse::Drawn ? 0.0 : t;
    if (kindFacts(kind).legs.longLegHorizontal)
        return {{0, 0, t, b}, {from, 0, a, t}};
    return {{0, 0, a, t}, {0, from, t, b}};
}

// T: the flange, then the stem from its inner face (a lying T's stem drawn from its outer one).
std::vector<CornerBox> tRectangles(const ProfileShape &s, ComponentKind kind, RectangleUse use)
{
    const double h = s.height, b = s.width, t = s.flangeThk;
    const double from = use == RectangleUse::Drawn && kindFacts(kind).lying ? 0.0 : t;
    return {{0, 0, b, t}, {b / 2 - t / 2, from, b / 2 + t / 2, h}};
}

// Z: flange, web, flange, each meeting the next at an edge.
std::vector<CornerBox> zRectangles(const ProfileShape &s)
{
    const double h = s.height, b = s.width, w = s.webThk, t = s.flangeThk;
    return {{0, 0, b, t}, {b, t, b - w, h - t}, {b - w, h - t, 2 * b - w, h}};
}

} // namespace

ProfileShape figureShape(const ProfileFigure &f)
{
    ProfileShape s;
    const std::optional<ProfileFamily> family = profileFamilyOf(f.kind);
    if (!family)
        return s;
    s.family = *family;
    switch (*family) {
    case ProfileFamily::Ipn:
    case ProfileFamily::Upn:
    case ProfileFamily::WideFlange:
        s.height = f.height;
        s.width = f.width;
        s.webThk = f.webThk;
        s.flangeThk = f.flangeThk;
        break;
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle: {
        // The short leg lies along the profile's own x unless the kind lays the long one on X.
        const bool turned = kindFacts(f.kind).legs.longLegHorizontal;
        s.legX = turned ? f.verticalLeg : f.horizontalLeg;
        s.legY = turned ? f.horizontalLeg : f.verticalLeg;
        s.legThk = f.legThk;
        break;
    }
    case ProfileFamily::T:
        s.height = f.stemHeight;
        s.width = f.flangeWidth;
        s.webThk = s.flangeThk = f.tThk;
        break;
    case ProfileFamily::Z:
        s.height = f.zHeight;
        s.width = f.zWidth;
        s.webThk = s.flangeThk = f.zThk;
        break;
    }
    return s;
}

PlacementMap placementMap(const ProfileShape &shape, ComponentKind kind, double x0, double y0)
{
    const KindOrientation o = kindFacts(kind).orientation;
    const double anchor = o.anchoredAtWidth ? shape.width : 0.0;
    PlacementMap m {double(o.a), double(o.b), double(o.c), double(o.d), {}};
    m.origin = {x0 - (m.a * anchor + m.b * 0.0), y0 - (m.c * anchor + m.d * 0.0)};
    return m;
}

std::vector<CornerBox> localRectangles(const ProfileShape &shape, ComponentKind kind,
                                       RectangleUse use)
{
    const std::optional<ProfileFamily> family = profileFamilyOf(kind);
    if (!family)
        return {};
    switch (*family) {
    case ProfileFamily::Ipn:
    case ProfileFamily::WideFlange:
        return iRectangles(shape, use);
    case ProfileFamily::Upn:
        return upnRectangles(shape, kind, use);
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle:
        return angleRectangles(shape, kind, use);
    case ProfileFamily::T:
        return tRectangles(shape, kind, use);
    case ProfileFamily::Z:
        return zRectangles(shape);
    }
    return {};
}

std::vector<CornerBox> placedRectangles(const ProfileFigure &figure, RectangleUse use)
{
    const ProfileShape shape = figureShape(figure);
    const PlacementMap map = placementMap(shape, figure.kind, figure.x0, figure.y0);
    std::vector<CornerBox> parts = localRectangles(shape, figure.kind, use);
    for (CornerBox &box : parts) {
        const core::Point p1 = map({box.x1, box.y1}), p2 = map({box.x2, box.y2});
        box = {p1.x, p1.y, p2.x, p2.y};
    }
    return parts;
}

} // namespace sorvelia::assembly
