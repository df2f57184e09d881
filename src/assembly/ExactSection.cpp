// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ExactSection.h"

#include "assembly/ComponentKinds.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/ProfilePlacements.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"
#include "core/PrincipalAxes.h"

#include <algorithm>
#include <cmath>

namespace sorvelia::assembly {

namespace {

using catalogue::ExactProfile;
using catalogue::ProfileFamily;

// Keeps the full double that was read, with no rounding to float; the geometry below uses this,
// while the table lookups go through requested.
double typed(const std::string &text)
{
    return core::readTypedNumber(text);
}

// A request as the placement stores it, so that the lookup finds the row it found: read as a
// float, then (an equal leg, cm to mm) scaled and stored again.
float requested(const std::string &text, double factor = 1.0)
{
    float value = 0.0f;
    if (!core::toStoredFloat(typed(text), value))
        return 0.0f;
    // The product is formed in double and narrowed a second time: a leg of "5" with factor 10 asks
    // for 50. A text beyond float range, before or after scaling, asks for 0.
    float scaled = 0.0f;
    return core::toStoredFloat(double(value) * factor, scaled) ? scaled : 0.0f;
}

// Area and moment stay positive for a hole too; only the flag is carried, and sign() applies it in
// the totals. Radius 2 gives an area of 4π and, about either axis, a moment of 16π/4 = 4π.
ExactComponent circle(const core::ComponentInputs &c)
{
    const double r = typed(c.radius);
    ExactComponent e;
    e.area = core::kPi * r * r;
    e.x = typed(c.x);
    e.y = typed(c.y);
    e.ownIx = e.ownIy = core::kPi * r * r * r * r / 4.0;
    e.hole = c.hole;
    e.figure.drawing = KindDrawing::Circle;
    e.figure.x = e.x;
    e.figure.y = e.y;
    e.figure.radius = r;
    return e;
}

ExactComponent rectangle(const core::ComponentInputs &c)
{
    const double longSide = typed(c.longSide), shortSide = typed(c.shortSide);
    // Any kind but RectangleLying counts as upright. Sides 10 and 2 standing at (0, 0) give width
    // 2, height 10, centroid (1, 5), ownIx = 2·10³/12 = 166.67 and ownIy = 10·2³/12 = 6.67.
    const bool upright = c.kind != ComponentKind::RectangleLying;
    const double width = upright ? shortSide : longSide; // along X
    const double height = upright ? longSide : shortSide;
    double left = typed(c.x), bottom = typed(c.y);
    // A concentric plate was typed by its centre, so half of each side comes off to reach the
    // lower left corner that the figure and the centroid below start from.
    if (c.concentric) {
        left -= width / 2;
        bottom -= height / 2;
    }
    ExactComponent e;
    e.area = width * height;
    e.x = left + width / 2;
    e.y = bottom + height / 2;
    e.ownIx = width * height * height * height / 12.0;
    e.ownIy = height * width * width * width / 12.0;
    e.hole = c.hole;
    e.figure.drawing = KindDrawing::Rectangle;
    e.figure.x = left;
    e.figure.y = bottom;
    e.figure.width = width;
    e.figure.height = height;
    return e;
}

// Finds the component's row as its placement did; 0 when the table no longer has it.
int rowOf(const Workspace &ws, ProfileFamily family, const core::ComponentInputs &c)
{
    catalogue::LookupResult found;
    switch (family) {
    case ProfileFamily::Ipn:
        found = catalogue::findIpn(ws.tables, requested(c.number));
        break;
    case ProfileFamily::Upn:
        found = catalogue::findUpn(ws.tables, requested(c.number));
        break;
    case ProfileFamily::WideFlange:
        found = catalogue::findWideFlange(ws.tables, requested(c.number));
        break;
    case ProfileFamily::T:
        found = catalogue::findT(
            ws.tables, c.wideBase ? catalogue::TSeries::WideFlangeT : catalogue::TSeries::T,
            requested(c.number));
        break;
    case ProfileFamily::Z:
        found = catalogue::findZ(ws.tables, requested(c.number));
        break;
    case ProfileFamily::EqualAngle:
        // Only the equal angle's leg is scaled by ten; its thickness and the unequal angle's three
        // sizes are asked for as typed.
        found
            = catalogue::findEqualAngle(ws.tables, requested(c.leg, 10.0), requested(c.thickness));
        break;
    case ProfileFamily::UnequalAngle:
        found = catalogue::findUnequalAngle(ws.tables, requested(c.leg), requested(c.shortLeg),
                                            requested(c.thickness));
        break;
    }
    return found.found() ? found.row : 0;
}

// The profile's values as its placement works them out (ProfilePlacements.cpp), in double.
std::optional<ExactComponent> profile(const Workspace &ws, const core::ComponentInputs &c)
{
    // Kinds without a rolled family end here, before any table is touched.
    const std::optional<ProfileFamily> rolled = profileFamilyOf(c.kind);
    if (!rolled)
        return std::nullopt;
    const ProfileFamily family = *rolled;
    const int row = rowOf(ws, family, c);
    if (row == 0)
        return std::nullopt;
    const ExactProfile p = catalogue::exactProfile(ws.tables, family, row);
    const double number = typed(c.number);
    const bool angle = isAngle(c.kind);
    // A T is as high as its number; the wide-flange series is twice as wide.
    const double flangeWidth = c.wideBase ? 2.0 * number : number;
    const double zHeight = family == ProfileFamily::Z ? number : 0.0;
    const double x0 = typed(c.x), y0 = typed(c.y);
    const KindPlacement k = kindPlacement(c.kind, x0, y0, p, flangeWidth, zHeight);

    ExactComponent e;
    e.area = p.area;
    e.x = k.centroidX;
    e.y = k.centroidY;
    // When the placement exchanges the axes, the row's two moments change places. This must come
    // before the angle's product below, which is worked out from ownIx and ownIy.
    e.ownIx = k.exchanged ? p.jy : p.jx;
    e.ownIy = k.exchanged ? p.jx : p.jy;
    if (family == ProfileFamily::Z) {
        e.product = k.productSign * p.jxy;
        e.thickness = p.zThk;
    } else if (family == ProfileFamily::T) {
        e.thickness = p.tThk;
    } else if (angle) {
        // With Jη the smaller principal moment, (Ix − Jη)(Iy − Jη) = Ixy²: 10, 4 and 2 give √(8·2)
        // = 4. Rounded table values can push the product just under zero, hence the max before the
        // root. Equal legs have their principal axes at 45°, so half the difference of the
        // principal moments is enough. Both give a magnitude only; the placement supplies the
        // sign.
        const double magnitude = family == ProfileFamily::UnequalAngle
            ? std::sqrt(std::max(0.0, (e.ownIx - p.jeta) * (e.ownIy - p.jeta)))
            : 0.5 * (p.jxi - p.jeta);
        e.product = k.productSign * magnitude;
        e.thickness = p.legThk;
    }

    // The figure as the placement makes it (and the angle's legs there).
    e.figure.drawing = drawingOf(c.kind);
    e.figure.profile = figureOf(c.kind, x0, y0, k, p, zHeight);
    ProfileFigure &f = e.figure.profile;
    if (family == ProfileFamily::T) {
        f.flangeWidth = flangeWidth;
        f.stemHeight = number;
        f.wideSeries = c.wideBase;
    } else if (angle) {
        const bool unequal = family == ProfileFamily::UnequalAngle;
        const AngleLegs legs = kindFacts(c.kind).legs;
        // An equal angle takes the row's height for both legs, so the choice of the horizontal one
        // changes nothing there. An unequal angle has its long leg from the panel and its short
        // leg from the row.
        const double longLeg = unequal ? typed(c.leg) : p.height;
        const double shortLeg = unequal ? p.shortLeg : p.height;
        f.horizontalLeg = legs.longLegHorizontal ? longLeg : shortLeg;
        f.verticalLeg = legs.longLegHorizontal ? shortLeg : longLeg;
        // A tenth of the row's thickness goes to the figure, 8 becoming 0.8, while e.thickness
        // keeps the row's own number for its column.
        f.legThk = p.legThk / 10.0;
    }
    return e;
}

} // namespace

// Sums areas and moments about the typed axes first, then divides out the centroid, moves the
// moments there and finds the principal axes. One component without values voids the whole
// section, so exact and stored values are never mixed.
std::optional<ExactSection> exactSection(const Workspace &ws)
{
    ExactSection out;
    ExactResults &r = out.results;
    const int count = ws.section.placedCount();
    // Rows count from 1, and placedCount leaves out an angle still waiting for its thickness.
    for (int i = 1; i <= count; ++i) {
        const core::ComponentInputs &c = ws.section.entry(i).inputs;
        std::optional<ExactComponent> e;
        switch (kindFacts(c.kind).shape) {
        case KindShape::Circle:
            e = circle(c);
            break;
        case KindShape::Rectangle:
            e = rectangle(c);
            break;
        default:
            e = profile(ws, c);
            if (e)
                e->realOutline = figureOutline(ws.tables, e->figure);
            break;
        }
        if (!e)
            return std::nullopt;
        // A hole subtracts from every total: a plate of 100 with a hole of 20 leaves 80. Note the
        // crossing of names: sx() is area times y and feeds sumAy.
        r.area += e->sign() * e->area;
        r.sumAy += e->sign() * e->sx();
        r.sumAx += e->sign() * e->sy();
        r.sumIxx += e->sign() * e->ixx();
        r.sumIyy += e->sign() * e->iyy();
        out.components.push_back(*e);
    }
    // Written as a negation so that a NaN area is refused along with zero and negative ones,
    // before the divisions by it.
    if (!(r.area > 0.0))
        return std::nullopt;

    r.centroidX = r.sumAx / r.area;
    r.centroidY = r.sumAy / r.area;
    // The product needs a second pass, since its offsets are measured from the centroid just
    // found. Area 10 lying 2 to the right and 1 below adds −20 plus its own product.
    double jxy = 0.0;
    for (const ExactComponent &e : out.components)
        jxy += e.sign() * (e.area * (e.y - r.centroidY) * (e.x - r.centroidX) + e.product);
    // The calculation's own rule: a product this small is a symmetric section's zero.
    r.unroundedProduct = jxy;
    r.productXgYg = std::fabs(jxy) < 0.001 ? 0.0 : jxy;
    // Parallel axes theorem, taken backwards: a sum of 500 with area 20 and centroidY 4 leaves 500
    // − 320 = 180.
    r.inertiaXg = r.sumIxx - r.area * r.centroidY * r.centroidY;
    r.inertiaYg = r.sumIyy - r.area * r.centroidX * r.centroidX;
    // Uses the product after its rounding to zero, unlike exactStrength, which takes the unrounded
    // one.
    const core::ExactPrincipalAxes p
        = core::exactPrincipalAxes(r.inertiaXg, r.inertiaYg, r.productXgYg);
    r.inertiaMax = p.inertiaMax;
    r.inertiaMin = p.inertiaMin;
    r.direction1Deg = p.direction1Deg;
    r.direction2Deg = p.direction2Deg;
    return out;
}

std::optional<core::StrengthProperties> exactStrength(const ExactSection &section)
{
    std::vector<core::ComponentOutline> outlines;
    int n = 0;
    for (const ExactComponent &c : section.components) {
        core::ComponentOutline outline = componentOutline(c.figure, c.realOutline);
        // Numbered from 1 in list order, which is the order of the section's rows, so the number
        // names the same component as its row.
        outline.component = ++n;
        outline.hole = c.hole;
        outlines.push_back(std::move(outline));
    }
    const ExactResults &r = section.results;
    core::CentroidalMoments m;
    m.area = r.area;
    m.xg = r.centroidX;
    m.yg = r.centroidY;
    m.jx = r.inertiaXg;
    m.jy = r.inertiaYg;
    m.jxy = r.unroundedProduct;
    return core::strengthProperties(m, outlines);
}

std::optional<core::PlasticSummary>
exactPlastic(const Workspace &ws, const ExactSection &section,
             const std::optional<core::StrengthProperties> &strength)
{
    // Without strength properties there is nothing to compare against, and the dereference at the
    // end relies on this return.
    if (!strength)
        return std::nullopt;
    std::vector<core::SignedOutline> outlines;
    outlines.reserve(section.components.size());
    for (const ExactComponent &c : section.components) {
        core::SignedOutline o;
        // Rolled profiles bring the outline exactSection stored; plates and circles get theirs
        // here from the figure. If neither exists an empty outline goes in, keeping one entry per
        // component. A hole is marked by sign −1 here, not by a flag as in exactStrength.
        o.outline = c.realOutline ? *c.realOutline
                                  : figureOutline(ws.tables, c.figure).value_or(core::Outline {});
        o.sign = c.sign();
        outlines.push_back(std::move(o));
    }
    return core::plasticSummary(outlines, *strength);
}

} // namespace sorvelia::assembly
