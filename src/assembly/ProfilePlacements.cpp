// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfilePlacements.h"

#include "assembly/SectionDrawing.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace sorvelia::assembly {

using catalogue::ProfileFamily;
using catalogue::ProfileRow;
using K = ComponentKind;

namespace {

// One set of formulas for table rows and exact profiles, so the two cannot drift apart; Profile
// needs just the field names used here. flangeWidth matters only for a T and zHeight only for a Z.
// All lengths are in cm.
template<class Profile>
KindPlacement placementOf(ComponentKind kind, double x0, double y0, const Profile &p,
                          double flangeWidth, double zHeight)
{
    const double h = p.height, b = p.width;
    const KindFacts &facts = kindFacts(kind);
    const bool lying = facts.lying;
    const K as = facts.kind;
    KindPlacement k;
    // A row's moments belong to the upright profile, so a lying one has its two moments changed
    // over. Angles decide this for themselves further down.
    k.exchanged = lying;
    if (!facts.profileFamily)
        return k;
    switch (*facts.profileFamily) {
    case ProfileFamily::Ipn:
    case ProfileFamily::WideFlange:
        // Symmetric both ways, so the centroid is the middle of the box. With h = 20 and b = 10, a
        // lying profile at (5, 5) has it at (15, 10).
        k.centroidX = x0 + (lying ? h : b) / 2;
        k.centroidY = y0 + (lying ? b : h) / 2;
        break;
    case ProfileFamily::Upn: {
        // e runs from the web's back. Where the back lies on the far side of the box it is counted
        // from there: with b = 8 and e = 2.4 the centroid is 2.4 from x0 opening right and 5.6
        // opening left. Along the web it is at half the height.
        const double e = p.ex;
        k.centroidX = as == K::UpnOpeningRight ? x0 + e
            : as == K::UpnOpeningLeft          ? x0 + (b - e)
                                               : x0 + h / 2;
        k.centroidY = as == K::UpnOpeningDown ? y0 + (b - e)
            : as == K::UpnOpeningUp           ? y0 + e
                                              : y0 + h / 2;
        break;
    }
    case ProfileFamily::T: {
        // The reference point lies on the flange's outer face and e is measured from that face
        // into the profile. With the flange right or up the stem runs back towards smaller
        // coordinates, so e is subtracted. Across the stem the centroid is at half the flange
        // width.
        const double e = p.tEy, bw = flangeWidth;
        k.centroidX = as == K::TFlangeLeft ? x0 + e : as == K::TFlangeRight ? x0 - e : x0 + bw / 2;
        k.centroidY = as == K::TFlangeDown ? y0 + e : as == K::TFlangeUp ? y0 - e : y0 + bw / 2;
        break;
    }
    case ProfileFamily::Z: {
        const double hz = zHeight, bz = p.zWidth, s = p.zThk;
        // Upright and lying alike centre on the web's middle.
        const bool upright = !lying;
        // The web's middle is bz - s/2 from the reference edge, 3.75 for bz = 4 and s = 0.5. It is
        // added for ZUpright and subtracted for the mirrored upright kind.
        if (upright)
            k.centroidX = as == K::ZUpright ? (x0 + bz) - s / 2 : x0 - (bz - s / 2);
        else
            k.centroidX = as == K::ZLying ? x0 + hz / 2 : x0 - hz / 2;
        k.centroidY = upright ? y0 + hz / 2 : (y0 + bz) - s / 2;
        // Mirroring a Z keeps its own moments but reverses the sign of its product of inertia, so
        // the sign is kept here and the row supplies the size.
        k.productSign = as == K::ZUpright || as == K::ZLying ? 1 : -1;
        break;
    }
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle: {
        const AngleLegs legs = facts.legs;
        // Along X lies the distance from the back of the vertical leg.
        const double ex = legs.longLegHorizontal ? p.ey : p.ex;
        const double ey = legs.longLegHorizontal ? p.ex : p.ey;
        // dx and dy give the directions in which the legs leave the heel, so the centroid moves
        // from the reference point to that side.
        k.centroidX = x0 + legs.dx * ex;
        k.centroidY = y0 + legs.dy * ey;
        // Replaces the value taken from lying: for an angle it is the long leg's direction that
        // decides whether the moments change places.
        k.exchanged = legs.longLegHorizontal;
        // Both legs leaving towards the same sign put the material where (x - xG)(y - yG) < 0.
        k.productSign = legs.dx == legs.dy ? -1 : 1;
        break;
    }
    }
    return k;
}

} // namespace

KindPlacement kindPlacement(ComponentKind kind, double x0, double y0, const ProfileRow &p,
                            double flangeWidth, double zHeight)
{
    return placementOf(kind, x0, y0, p, flangeWidth, zHeight);
}

KindPlacement kindPlacement(ComponentKind kind, double x0, double y0,
                            const catalogue::ExactProfile &p, double flangeWidth, double zHeight)
{
    return placementOf(kind, x0, y0, p, flangeWidth, zHeight);
}

// The short leg is used only for an unequal angle and the series only for a T; for other families
// both arguments are ignored.
std::string profileTypeText(ProfileFamily family, float number, float shortLeg, bool wideSeries)
{
    using core::formatStandard;
    switch (family) {
    case ProfileFamily::Ipn:
        return "IPN: Nº" + formatStandard(number);
    case ProfileFamily::Upn:
        return "UPN: Nº" + formatStandard(number);
    case ProfileFamily::WideFlange:
        return "Ala Ancha Nº" + formatStandard(number);
    case ProfileFamily::EqualAngle:
        return "Ang.A.Igual.:Nº" + formatStandard(number);
    case ProfileFamily::UnequalAngle:
        return "Ang.A.Desig.:Nº" + formatStandard(number) + " x" + formatStandard(shortLeg);
    case ProfileFamily::T:
        return " T: Nº" + formatStandard(number) + (wideSeries ? "ala ancha" : "");
    case ProfileFamily::Z:
        return " Z: Nº" + formatStandard(number);
    }
    return {};
}

namespace {

// Takes a point only when both texts can be read and neither coordinate is negative; zero is
// allowed. Reading stops at the first failure, so x0 and y0 mean something only when this returns
// true.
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
PlacementOutcome enterProfile(Workspace &ws, core::ComponentInputs inputs, float area,
                              const KindPlacement &k, double ownJx, double ownJy, float product,
                              float thickness, std::string typeText,
                              const ProfileFigure &profileFigure, DrawingSurface &surface)
{
    // Expects an entry already opened by beginPlacement, since it fills the current one, and a
    // profile that has passed fitsTheTotals, since nothing here can turn it down any more.
    core::SectionList &list = ws.section;
    core::ComponentEntry &e = list.current();
    e.inputs = std::move(inputs);
    e.compArea = area;
    e.compX = static_cast<float>(k.centroidX);
    e.compY = static_cast<float>(k.centroidY);
    e.compIxy = product;
    // The moments are narrowed before they are exchanged, as in fitsTheTotals, so the check and
    // the entry work with the same values.
    const float jx = static_cast<float>(ownJx);
    const float jy = static_cast<float>(ownJy);
    // The moments go in already turned to the table's axes. Area, centroid and product were stored
    // in the entry just above, before the totals take it in.
    if (k.exchanged)
        list.accumulate(jy, jx, false);
    else
        list.accumulate(jx, jy, false);
    e.thickness = thickness;
    e.typeText = std::move(typeText);

    // The figure shares the component's number, counted from 1, which is how realSectionOutlines
    // finds it again. It is reset first so that nothing of an earlier component in this slot
    // remains.
    ComponentFigure &figure = ws.figures[std::size_t(list.componentCount)];
    figure = ComponentFigure {};
    figure.drawing = drawingOf(profileFigure.kind);
    figure.profile = profileFigure;
    // Drawn only once the figure is complete, and without asking again: the location was confirmed
    // before this function was called.
    drawDecided(ws, surface, figure);

    // Reported from the entry, so the caller sees the narrowed values that were stored.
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
    // The drawing made here serves the preview only. The workspace is not touched, so a refusal
    // leaves nothing to undo but the open entry.
    const ProfileDrawing drawing = profileDrawing(figure, DrawingFrame {scale});
    return confirmLocation(draw.locationControlOn, draw.preview, drawing.preview,
                           kProfileLocationQuestion);
}

// Whether the totals can take the found profile, from its values as enterProfile stores them;
// asked before the profile is drawn. A value that no float holds would corrupt the totals.
bool fitsTheTotals(const Workspace &ws, float area, const KindPlacement &k, double ownJx,
                   double ownJy, float product)
{
    using core::narrowToFloat;
    // Repeats the narrowing and the exchange of enterProfile without changing the section. If one
    // of the two changes, the other must follow, or a profile could pass here and be stored with
    // other values.
    const double jx = narrowToFloat(ownJx);
    const double jy = narrowToFloat(ownJy);
    return ws.section
        .contribution(area, narrowToFloat(k.centroidX), narrowToFloat(k.centroidY),
                      k.exchanged ? jy : jx, k.exchanged ? jx : jy, product, false)
        .has_value();
}

// Gives back the entry that beginPlacement opened. Every way out between that call and
// enterProfile has to do this, or a half-filled component would stay in the section.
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

// Copies what a row and an exact profile both carry. Flange width, stem height, series and the
// angle's legs depend on the request, so the callers set them afterwards.
template<class Profile>
ProfileFigure figureFrom(ComponentKind kind, double x0, double y0, const KindPlacement &k,
                         const Profile &p, double zHeight)
{
    ProfileFigure f;
    f.kind = kind;
    f.x0 = x0;
    f.y0 = y0;
    f.centroidX = k.centroidX;
    f.centroidY = k.centroidY;
    f.height = p.height;
    f.width = p.width;
    f.webThk = p.webThk;
    f.flangeThk = p.flangeThk;
    f.tThk = p.tThk;
    f.zHeight = zHeight;
    f.zWidth = p.zWidth;
    f.zThk = p.zThk;
    return f;
}

} // namespace

// Places a profile that its number alone identifies: read the input, open an entry, find the row,
// check the totals, ask about the location, then enter it. The section's totals change only in the
// last step, so an earlier stop needs no more than the entry given back.
PlacementOutcome placeProfile(Workspace &ws, const ProfileInput &input, DrawContext &draw)
{
    PlacementOutcome out;
    const std::optional<ProfileFamily> family = profileFamilyOf(input.kind);
    // Angles are left out because they need a thickness chosen from a list; AnglePlacement handles
    // them in two steps.
    const bool oneStep = family && !isAngle(input.kind);
    float number = 0, x0 = 0, y0 = 0;
    // Returns before an entry is opened, so there is nothing to cancel.
    if (!oneStep || !readPositive(input.number, number) || !readPoint(input.x, input.y, x0, y0))
        return out;
    if (!beginPlacement(ws, out))
        return out;

    catalogue::LookupResult found;
    // The wide base counts for a T only. Later code uses this value, not the input's, so a
    // leftover setting does not reach another family.
    const bool wide = family == ProfileFamily::T && input.wideBase;
    switch (*family) {
    case ProfileFamily::Ipn:
        found = catalogue::findIpn(ws.tables, number);
        break;
    case ProfileFamily::Upn:
        found = catalogue::findUpn(ws.tables, number);
        break;
    case ProfileFamily::WideFlange:
        found = catalogue::findWideFlange(ws.tables, number);
        break;
    case ProfileFamily::T:
        found = catalogue::findT(
            ws.tables, wide ? catalogue::TSeries::WideFlangeT : catalogue::TSeries::T, number);
        break;
    // Only a Z can get here: angles and kinds without a family have already been turned away.
    default:
        found = catalogue::findZ(ws.tables, number);
        break;
    }
    if (!found.found()) {
        PlacementOutcome out = cancelled(ws, PlacementResult::NotFound, found.message);
        out.lookup = found.outcome;
        return out;
    }
    const ProfileRow &p = found.values;

    // A T is as high as its number; the wide-flange series is twice as wide.
    const double flangeWidth = wide ? 2.0 * number : number;
    // A Z is as high as its number in cm, and the other families do not use this value.
    const double zHeight = family == ProfileFamily::Z ? number : 0.0;
    const KindPlacement k = kindPlacement(input.kind, x0, y0, p, flangeWidth, zHeight);
    float product = 0.0f;
    float thickness = 0.0f;
    if (family == ProfileFamily::Z) {
        // The row gives the size of the product and the kind its sign, since the mirrored
        // positions share one row.
        product = core::narrowToFloat(k.productSign * double(p.jxy));
        thickness = p.zThk;
    } else if (family == ProfileFamily::T) {
        thickness = p.tThk;
    }
    // Asked before the preview, so the user is never shown a profile that could not be entered.
    if (!fitsTheTotals(ws, p.area, k, p.jx, p.jy, product))
        return cancelledOutOfRange(ws);
    ProfileFigure figure = figureOf(input.kind, x0, y0, k, p, zHeight);
    figure.flangeWidth = flangeWidth;
    figure.stemHeight = number;
    figure.wideSeries = wide;
    // A refusal gives the entry back and leaves the totals as they were.
    if (!confirmProfile(figure, ws.scale, draw))
        return cancelled(ws, PlacementResult::Refused);
    core::ComponentInputs inputs;
    inputs.kind = input.kind;
    // The texts are kept as they were typed, not as the numbers read from them.
    inputs.number = std::string(input.number);
    inputs.x = std::string(input.x);
    inputs.y = std::string(input.y);
    inputs.wideBase = wide;
    // The row's moments are passed unturned; enterProfile exchanges them when k says so.
    return enterProfile(ws, std::move(inputs), p.area, k, p.jx, p.jy, product, thickness,
                        profileTypeText(*family, number, 0.0f, wide), figure, draw.surface);
}

// The entry is still this object's only while the section has the same component count as when it
// was listed. If components were added or removed since, the current entry belongs to something
// else.
bool AnglePlacement::stillOpen(const Workspace &ws) const
{
    return open_ && ws.section.componentCount == entry_;
}

// Cancels the entry only if it is still ours, so a component placed in the meantime is not taken
// away. The listing is forgotten either way.
void AnglePlacement::close(Workspace &ws)
{
    if (stillOpen(ws))
        ws.section.cancelAppend();
    open_ = false;
    offered_.reset();
}

// First step for an angle: opens an entry, lists the thicknesses for the legs and keeps the
// request for place. The entry stays open while the user chooses, until place or close ends it.
ThicknessListing AnglePlacement::listThicknesses(Workspace &ws, const AngleInput &input)
{
    ThicknessListing listing;
    const std::optional<ProfileFamily> family = profileFamilyOf(input.kind);
    const bool unequal = family == ProfileFamily::UnequalAngle;
    float leg = 0, shortLeg = 0, x0 = 0, y0 = 0;
    // Everything is read before an earlier listing is closed, so invalid input leaves that listing
    // usable.
    if (!isAngle(input.kind) || !readPositive(input.leg, leg)
        || !readPoint(input.x, input.y, x0, y0)
        || (unequal && !readPositive(input.shortLeg, shortLeg)))
        return listing;
    // Equal angles are looked up by their leg in millimetres, unequal ones by both legs as
    // entered: a leg of 5 becomes 50. A leg whose tenfold no longer fits a float is invalid input.
    // For an unequal angle this stays zero.
    float legMm = 0;
    if (!unequal && !core::toStoredFloat(double(leg) * 10.0, legMm))
        return listing;

    // Has to come before beginPlacement, or the earlier entry would stay in the section beneath
    // the new one.
    if (open_)
        close(ws);
    PlacementOutcome begun;
    if (!beginPlacement(ws, begun)) {
        listing.result = ListingResult::Message;
        listing.message = begun.message;
        return listing;
    }

    const catalogue::LookupResult found = unequal
        ? catalogue::listUnequalAngleThicknesses(ws.tables, leg, shortLeg, listing.options)
        : catalogue::listEqualAngleThicknesses(ws.tables, legMm, listing.options);
    if (!found.found()) {
        // Cancelled directly, because close acts only on an entry marked as open and that happens
        // further down.
        ws.section.cancelAppend();
        listing.result = ListingResult::NotFound;
        listing.message = std::string(found.message);
        return listing;
    }
    // The state is stored only after a successful search, so an open listing has at least its legs
    // found in the table.
    open_ = true;
    kind_ = input.kind;
    entry_ = ws.section.componentCount;
    x0_ = x0;
    y0_ = y0;
    reqNumber_ = legMm;
    longLeg_ = leg;
    shortLeg_ = shortLeg;
    offered_ = listing.options;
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

// Second step: looks up the row for the chosen thickness and enters the angle with the legs and
// point kept from the listing, whatever the input boxes hold by now.
PlacementOutcome AnglePlacement::place(Workspace &ws, int option, DrawContext &draw)
{
    PlacementOutcome out;
    // The entry is no longer ours, so it is not cancelled here; the stale listing is just marked
    // as finished.
    if (!stillOpen(ws)) {
        open_ = false;
        out.result = PlacementResult::NotFound;
        out.lookup = catalogue::LookupOutcome::NotFound;
        return out;
    }
    // Options count from 1, and a thickness of zero marks an unused place in the list. The range
    // is tested first so that option is not asked for a place outside it.
    if (option < 1 || option > catalogue::ThicknessOptions::kCount
        || !(offered_.option(option).thicknessMm > 0.0f))
        return out; // InvalidInput: the menu stays for a choice

    const bool unequal = profileFamilyOf(kind_) == ProfileFamily::UnequalAngle;
    // The request as step 1 read it; the boxes may have changed since.
    const float chosenThk = offered_.option(option).thicknessMm;
    const catalogue::LookupResult found = unequal
        ? catalogue::findUnequalAngle(ws.tables, longLeg_, shortLeg_, chosenThk)
        : catalogue::findEqualAngle(ws.tables, reqNumber_, chosenThk);
    // From here on the listing is used up: each way out either enters the angle or cancels its
    // entry, and another try needs a new listing.
    open_ = false;
    if (!found.found()) {
        PlacementOutcome notFound = cancelled(ws, PlacementResult::NotFound);
        notFound.lookup = found.outcome;
        return notFound;
    }
    const ProfileRow &p = found.values;

    const KindPlacement k = kindPlacement(kind_, x0_, y0_, p);
    // The long leg horizontal turns the angle: its moments change places.
    const double ownJx = k.exchanged ? p.jy : p.jx;
    const double ownJy = k.exchanged ? p.jx : p.jy;
    double magnitude = 0.0;
    if (unequal) {
        // sqrt((Ix - Jeta)(Iy - Jeta)); rounding in the table may leave it a hair below zero.
        const double eta = p.jeta;
        // Follows from the two axes' moments adding up to the principal ones. With Ix = 10, Iy = 4
        // and Jeta = 2 it is sqrt(8 * 2) = 4. The formula is symmetric, so the exchange above does
        // not affect it.
        magnitude = std::sqrt(std::max(0.0, (ownJx - eta) * (ownJy - eta)));
    } else {
        // Equal legs put the principal axes at 45 degrees, where the product is half the
        // difference of the principal moments: 16 and 4 give 6.
        magnitude = 0.5 * (double(p.jxi) - p.jeta);
    }
    const float product = core::narrowToFloat(k.productSign * magnitude);
    // The product above needed the moments already turned. The copy with the flag cleared keeps
    // fitsTheTotals and enterProfile from turning them back.
    KindPlacement entered = k;
    entered.exchanged = false; // already exchanged in place
    if (!fitsTheTotals(ws, p.area, entered, ownJx, ownJy, product))
        return cancelledOutOfRange(ws);

    ProfileFigure figure = figureOf(kind_, x0_, y0_, k, p);
    const AngleLegs legs = kindFacts(kind_).legs;
    // An equal angle has both legs in the row's height; an unequal one takes the long leg from the
    // request and the short one from the row.
    const double longLeg = unequal ? longLeg_ : p.height;
    const double shortLeg = unequal ? p.shortLeg : p.height;
    // Legs by their direction on the table: 10 by 5 with the long leg horizontal gives horizontal
    // 10 and vertical 5. figureShape reverses this when the row is searched for again.
    figure.horizontalLeg = legs.longLegHorizontal ? longLeg : shortLeg;
    figure.verticalLeg = legs.longLegHorizontal ? shortLeg : longLeg;
    // The list holds millimetres and the figure centimetres: 8 becomes 0.8.
    figure.legThk = chosenThk / 10.0;
    if (!confirmProfile(figure, ws.scale, draw))
        return cancelled(ws, PlacementResult::Refused);
    core::ComponentInputs inputs = inputs_;
    inputs.thickness = core::formatStandard(chosenThk);
    // formatStandard may put a space before the number; it is dropped so that the stored text
    // looks like a typed one.
    if (!inputs.thickness.empty() && inputs.thickness.front() == ' ')
        inputs.thickness.erase(0, 1);
    // The moments are passed as turned above, together with the cleared flag. The label takes an
    // equal angle's leg in millimetres and an unequal one's long leg as entered.
    return enterProfile(
        ws, std::move(inputs), p.area, entered, ownJx, ownJy, product, chosenThk,
        profileTypeText(*profileFamilyOf(kind_), unequal ? longLeg_ : reqNumber_, p.shortLeg),
        figure, draw.surface);
}

ProfileFigure figureOf(ComponentKind kind, double x0, double y0, const KindPlacement &k,
                       const ProfileRow &profile, double zHeight)
{
    return figureFrom(kind, x0, y0, k, profile, zHeight);
}

ProfileFigure figureOf(ComponentKind kind, double x0, double y0, const KindPlacement &k,
                       const catalogue::ExactProfile &profile, double zHeight)
{
    return figureFrom(kind, x0, y0, k, profile, zHeight);
}

} // namespace sorvelia::assembly
