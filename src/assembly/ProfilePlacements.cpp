// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfilePlacements.h"

#include "assembly/SectionDrawing.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace sorvelia::assembly {

using catalogue::CurrentProfile;
using K = ComponentKind;

namespace {

template<class Profile>
KindPlacement placementOf(int kind, double x0, double y0, const Profile &p, double flangeWidth)
{
    const double h = p.profHeight, b = p.profWidth;
    const KindFacts &facts = kindFacts(kind);
    const bool lying = facts.lying;
    const K as = facts.kind;
    KindPlacement k;
    k.exchanged = lying;
    switch (facts.rolled) {
    case RolledFamily::Ipn:
    case RolledFamily::WideFlange:
        k.centroidX = x0 + (lying ? h : b) / 2;
        k.centroidY = y0 + (lying ? b : h) / 2;
        break;
    case RolledFamily::Upn: {
        const double e = p.profEx;
        k.centroidX = as == K::UpnOpeningRight ? x0 + e
            : as == K::UpnOpeningLeft          ? x0 + (b - e)
                                               : x0 + h / 2;
        k.centroidY = as == K::UpnOpeningDown ? y0 + (b - e)
            : as == K::UpnOpeningUp           ? y0 + e
                                              : y0 + h / 2;
        break;
    }
    case RolledFamily::T: {
        const double e = p.profTey, bw = flangeWidth;
        k.centroidX = as == K::TFlangeLeft ? x0 + e : as == K::TFlangeRight ? x0 - e : x0 + bw / 2;
        k.centroidY = as == K::TFlangeDown ? y0 + e : as == K::TFlangeUp ? y0 - e : y0 + bw / 2;
        break;
    }
    case RolledFamily::Z: {
        const double hz = p.reqZNumber, bz = p.profZWidth, s = p.profZThk;
        // Upright and lying alike centre on the web's middle.
        const bool upright = !lying;
        if (upright)
            k.centroidX = as == K::ZUpright ? (x0 + bz) - s / 2 : x0 - (bz - s / 2);
        else
            k.centroidX = as == K::ZLying ? x0 + hz / 2 : x0 - hz / 2;
        k.centroidY = upright ? y0 + hz / 2 : (y0 + bz) - s / 2;
        k.productSign = as == K::ZUpright || as == K::ZLying ? 1 : -1;
        break;
    }
    case RolledFamily::EqualAngle:
    case RolledFamily::UnequalAngle: {
        const AngleLegs legs = facts.legs;
        // Along X lies the distance from the back of the vertical leg.
        const double ex = legs.longLegHorizontal ? p.profEy : p.profEx;
        const double ey = legs.longLegHorizontal ? p.profEx : p.profEy;
        k.centroidX = x0 + legs.dx * ex;
        k.centroidY = y0 + legs.dy * ey;
        k.exchanged = legs.longLegHorizontal;
        // Both legs leaving towards the same sign put the material where (x - xG)(y - yG) < 0.
        k.productSign = legs.dx == legs.dy ? -1 : 1;
        break;
    }
    case RolledFamily::None:
        break;
    }
    return k;
}

} // namespace

KindPlacement kindPlacement(int kind, double x0, double y0, const CurrentProfile &p,
                            double flangeWidth)
{
    return placementOf(kind, x0, y0, p, flangeWidth);
}

KindPlacement kindPlacement(int kind, double x0, double y0, const catalogue::ExactProfile &p,
                            double flangeWidth)
{
    return placementOf(kind, x0, y0, p, flangeWidth);
}

std::string profileTypeText(RolledFamily family, const CurrentProfile &p, bool wideSeries)
{
    using core::formatStandard;
    switch (family) {
    case RolledFamily::Ipn:
        return "IPN: Nº" + formatStandard(p.reqNumber);
    case RolledFamily::Upn:
        return "UPN: Nº" + formatStandard(p.reqNumber);
    case RolledFamily::WideFlange:
        return "Ala Ancha Nº" + formatStandard(p.reqNumber);
    case RolledFamily::EqualAngle:
        return "Ang.A.Igual.:Nº" + formatStandard(p.reqNumber);
    case RolledFamily::UnequalAngle:
        return "Ang.A.Desig.:Nº" + formatStandard(p.reqLongLeg) + " x"
            + formatStandard(p.profShortLeg);
    case RolledFamily::T:
        return " T: Nº" + formatStandard(p.reqTNumber) + (wideSeries ? "ala ancha" : "");
    case RolledFamily::Z:
        return " Z: Nº" + formatStandard(p.reqZNumber);
    case RolledFamily::None:
        break;
    }
    return {};
}

namespace {

bool readPoint(std::string_view x, std::string_view y, float &x0, float &y0)
{
    return readStoredLength(x, x0) && readStoredLength(y, y0) && x0 >= 0.0f && y0 >= 0.0f;
}

// A designation or leg: the table answers for any size, so only a value no float holds is
// invalid here.
bool readPositive(std::string_view text, float &value)
{
    return readStoredInput(text, value) && value > 0.0f;
}

// The entry of a found profile: its inputs, centroid, own moments in the kind's orientation,
// product of inertia and the values its table row shows; then its drawing, as decided.
PlacementOutcome enterProfile(Workspace &ws, core::ComponentInputs inputs, const KindPlacement &k,
                              double ownJx, double ownJy, float product, float thickness,
                              std::string typeText, const ProfileFigure &profileFigure,
                              DrawingSurface &surface)
{
    core::SectionList &list = ws.section;
    core::ComponentEntry &e = list.current();
    e.inputs = std::move(inputs);
    e.compArea = ws.profile.profArea;
    e.compX = static_cast<float>(k.centroidX);
    e.compY = static_cast<float>(k.centroidY);
    e.compIxy = product;
    const float jx = static_cast<float>(ownJx);
    const float jy = static_cast<float>(ownJy);
    if (k.exchanged)
        list.accumulate(jy, jx, false);
    else
        list.accumulate(jx, jy, false);
    e.thickness = thickness;
    e.typeText = std::move(typeText);

    ComponentFigure &figure = ws.figures[std::size_t(list.componentCount)];
    figure = ComponentFigure {};
    figure.drawing = kindFacts(profileFigure.kind).drawing;
    figure.profile = profileFigure;
    drawDecided(ws, surface, figure);

    PlacementOutcome out;
    out.result = PlacementResult::Placed;
    out.area = e.compArea;
    out.x = e.compX;
    out.y = e.compY;
    return out;
}

// The location question when the control is on, over the frame the drawing will have; true
// when the profile is to be placed.
bool confirmProfile(const ProfileFigure &figure, float scale, DrawContext &draw)
{
    const ProfileDrawing drawing = profileDrawing(figure, DrawingFrame {scale});
    return confirmLocation(draw.locationControlOn, draw.preview, drawing.preview,
                           kProfileLocationQuestion);
}

// Whether the totals can take the found profile, from its values as enterProfile stores them;
// asked before the profile is drawn. A value that no float holds would corrupt the totals.
bool fitsTheTotals(const Workspace &ws, const KindPlacement &k, double ownJx, double ownJy,
                   float product)
{
    using core::narrowToFloat;
    const double jx = narrowToFloat(ownJx);
    const double jy = narrowToFloat(ownJy);
    return ws.section
        .contribution(ws.profile.profArea, narrowToFloat(k.centroidX), narrowToFloat(k.centroidY),
                      k.exchanged ? jy : jx, k.exchanged ? jx : jy, product, false)
        .has_value();
}

PlacementOutcome cancelled(Workspace &ws, PlacementResult result, std::string_view message = {})
{
    ws.section.cancelAppend();
    PlacementOutcome out;
    out.result = result;
    out.message = std::string(message);
    return out;
}

PlacementOutcome cancelledOutOfRange(Workspace &ws)
{
    ws.section.cancelAppend();
    return outOfRange();
}

template<class Profile>
ProfileFigure figureFrom(int kind, double x0, double y0, const KindPlacement &k, const Profile &p)
{
    ProfileFigure f;
    f.kind = kind;
    f.x0 = x0;
    f.y0 = y0;
    f.centroidX = k.centroidX;
    f.centroidY = k.centroidY;
    f.height = p.profHeight;
    f.width = p.profWidth;
    f.webThk = p.profWebThk;
    f.flangeThk = p.profFlangeThk;
    f.tThk = p.profTThk;
    f.zHeight = p.reqZNumber;
    f.zWidth = p.profZWidth;
    f.zThk = p.profZThk;
    return f;
}

} // namespace

PlacementOutcome placeProfile(Workspace &ws, const ProfileInput &input,
                              const catalogue::TableSource &tableFolder, DrawContext &draw)
{
    PlacementOutcome out;
    const RolledFamily family = rolledFamilyOf(input.kind);
    const bool oneStep = family == RolledFamily::Ipn || family == RolledFamily::Upn
        || family == RolledFamily::WideFlange || family == RolledFamily::T
        || family == RolledFamily::Z;
    float number = 0, x0 = 0, y0 = 0;
    if (!oneStep || !readPositive(input.number, number) || !readPoint(input.x, input.y, x0, y0))
        return out;
    if (!beginPlacement(ws, out))
        return out;

    CurrentProfile &p = ws.profile;
    catalogue::LookupResult found;
    const bool wide = family == RolledFamily::T && input.wideBase;
    switch (family) {
    case RolledFamily::Ipn:
        p.reqNumber = number;
        found = catalogue::findIpn(ws.tables, p);
        break;
    case RolledFamily::Upn:
        p.reqNumber = number;
        found = catalogue::findUpn(ws.tables, p);
        break;
    case RolledFamily::WideFlange:
        p.reqNumber = number;
        found = catalogue::findWideFlange(ws.tables, tableFolder, p);
        break;
    case RolledFamily::T:
        p.reqTNumber = number;
        found = catalogue::findT(ws.tables,
                                 wide ? catalogue::TSeries::WideFlangeT : catalogue::TSeries::T, p);
        break;
    default:
        p.reqZNumber = number;
        found = catalogue::findZ(ws.tables, p);
        break;
    }
    if (!found.found())
        return cancelled(ws, PlacementResult::NotFound, found.message);

    // A T is as high as its number; the wide-flange series is twice as wide.
    const double flangeWidth = wide ? 2.0 * number : number;
    const KindPlacement k = kindPlacement(input.kind, x0, y0, p, flangeWidth);
    float product = 0.0f;
    float thickness = 0.0f;
    if (family == RolledFamily::Z) {
        product = core::narrowToFloat(k.productSign * double(p.profJxy));
        thickness = p.profZThk;
    } else if (family == RolledFamily::T) {
        thickness = p.profTThk;
    }
    if (!fitsTheTotals(ws, k, p.profJx, p.profJy, product))
        return cancelledOutOfRange(ws);
    ProfileFigure figure = figureOf(input.kind, x0, y0, k, p);
    figure.flangeWidth = flangeWidth;
    figure.stemHeight = number;
    figure.wideSeries = wide;
    if (!confirmProfile(figure, ws.scale, draw))
        return cancelled(ws, PlacementResult::Refused);
    core::ComponentInputs inputs;
    inputs.kind = input.kind;
    inputs.number = std::string(input.number);
    inputs.x = std::string(input.x);
    inputs.y = std::string(input.y);
    inputs.wideBase = wide;
    return enterProfile(ws, std::move(inputs), k, p.profJx, p.profJy, product, thickness,
                        profileTypeText(family, p, wide), figure, draw.surface);
}

bool AnglePlacement::stillOpen(const Workspace &ws) const
{
    return open_ && ws.section.componentCount == entry_;
}

void AnglePlacement::close(Workspace &ws)
{
    if (stillOpen(ws))
        ws.section.cancelAppend();
    open_ = false;
    ws.profile.thkChoice.fill(0.0f);
}

ThicknessListing AnglePlacement::listThicknesses(Workspace &ws, const AngleInput &input)
{
    ThicknessListing listing;
    const RolledFamily family = rolledFamilyOf(input.kind);
    const bool unequal = family == RolledFamily::UnequalAngle;
    float leg = 0, shortLeg = 0, x0 = 0, y0 = 0;
    if ((family != RolledFamily::EqualAngle && !unequal) || !readPositive(input.leg, leg)
        || !readPoint(input.x, input.y, x0, y0)
        || (unequal && !readPositive(input.shortLeg, shortLeg)))
        return listing;
    float legMm = 0;
    if (!unequal && !core::toStoredFloat(double(leg) * 10.0, legMm))
        return listing;

    if (open_)
        close(ws);
    PlacementOutcome begun;
    if (!beginPlacement(ws, begun)) {
        listing.result = ListingResult::Message;
        listing.message = begun.message;
        return listing;
    }

    CurrentProfile &p = ws.profile;
    catalogue::LookupResult found;
    if (unequal) {
        p.reqLongLeg = leg;
        p.profShortLeg = shortLeg;
        found = catalogue::listUnequalAngleThicknesses(ws.tables, p, listing.options);
    } else {
        p.reqNumber = legMm;
        found = catalogue::listEqualAngleThicknesses(ws.tables, p, listing.options);
    }
    if (!found.found()) {
        ws.section.cancelAppend();
        listing.result = ListingResult::NotFound;
        listing.message = std::string(found.message);
        return listing;
    }
    open_ = true;
    kind_ = input.kind;
    entry_ = ws.section.componentCount;
    x0_ = x0;
    y0_ = y0;
    reqNumber_ = legMm;
    longLeg_ = leg;
    shortLeg_ = shortLeg;
    inputs_ = core::ComponentInputs {};
    inputs_.kind = input.kind;
    inputs_.leg = std::string(input.leg);
    if (unequal)
        inputs_.shortLeg = std::string(input.shortLeg);
    inputs_.x = std::string(input.x);
    inputs_.y = std::string(input.y);
    listing.result = ListingResult::Listed;
    return listing;
}

PlacementOutcome AnglePlacement::place(Workspace &ws, int option, DrawContext &draw)
{
    PlacementOutcome out;
    if (!stillOpen(ws)) {
        open_ = false;
        out.result = PlacementResult::NotFound;
        return out;
    }
    CurrentProfile &p = ws.profile;
    if (option < 1 || option > catalogue::ThicknessOptions::kCount
        || !(p.thkChoice[static_cast<std::size_t>(option)] > 0.0f))
        return out; // InvalidInput: the menu stays for a choice

    const bool unequal = rolledFamilyOf(kind_) == RolledFamily::UnequalAngle;
    // The request as step 1 read it; the boxes may have changed since.
    p.reqNumber = reqNumber_;
    p.reqLongLeg = longLeg_;
    p.profShortLeg = shortLeg_;
    p.chosenThk = p.thkChoice[static_cast<std::size_t>(option)];
    const catalogue::LookupResult found = unequal ? catalogue::findUnequalAngle(ws.tables, p)
                                                  : catalogue::findEqualAngle(ws.tables, p);
    open_ = false;
    if (!found.found())
        return cancelled(ws, PlacementResult::NotFound);

    const KindPlacement k = kindPlacement(kind_, x0_, y0_, p);
    // The long leg horizontal turns the angle: its moments change places.
    const double ownJx = k.exchanged ? p.profJy : p.profJx;
    const double ownJy = k.exchanged ? p.profJx : p.profJy;
    double magnitude = 0.0;
    if (unequal) {
        // sqrt((Ix - Jeta)(Iy - Jeta)); rounding in the table may leave it a hair below zero.
        const double eta = p.profJeta;
        magnitude = std::sqrt(std::max(0.0, (ownJx - eta) * (ownJy - eta)));
    } else {
        magnitude = 0.5 * (double(p.profJxi) - p.profJeta);
    }
    const float product = core::narrowToFloat(k.productSign * magnitude);
    KindPlacement entered = k;
    entered.exchanged = false; // already exchanged in place
    if (!fitsTheTotals(ws, entered, ownJx, ownJy, product))
        return cancelledOutOfRange(ws);

    ProfileFigure figure = figureOf(kind_, x0_, y0_, k, p);
    const AngleLegs legs = kindFacts(kind_).legs;
    const double longLeg = unequal ? p.reqLongLeg : p.profHeight;
    const double shortLeg = unequal ? p.profShortLeg : p.profHeight;
    figure.horizontalLeg = legs.longLegHorizontal ? longLeg : shortLeg;
    figure.verticalLeg = legs.longLegHorizontal ? shortLeg : longLeg;
    figure.legThk = p.chosenThk / 10.0;
    if (!confirmProfile(figure, ws.scale, draw))
        return cancelled(ws, PlacementResult::Refused);
    core::ComponentInputs inputs = inputs_;
    inputs.thickness = core::formatStandard(p.chosenThk);
    if (!inputs.thickness.empty() && inputs.thickness.front() == ' ')
        inputs.thickness.erase(0, 1);
    return enterProfile(
        ws, std::move(inputs), entered, ownJx, ownJy, product, p.chosenThk,
        profileTypeText(unequal ? RolledFamily::UnequalAngle : RolledFamily::EqualAngle, p), figure,
        draw.surface);
}

ProfileFigure figureOf(int kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::CurrentProfile &profile)
{
    return figureFrom(kind, x0, y0, k, profile);
}

ProfileFigure figureOf(int kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::ExactProfile &profile)
{
    return figureFrom(kind, x0, y0, k, profile);
}

} // namespace sorvelia::assembly
