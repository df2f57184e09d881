// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/SectionRecord.h"

#include "assembly/EditedProduct.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ProfilePlacements.h"
#include "assembly/ResultsPanelTexts.h"
#include "assembly/SectionDrawing.h"
#include "assembly/WorkTableSize.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"

#include <charconv>
#include <utility>

namespace sorvelia::assembly {

namespace {

using catalogue::ProfileFamily;

// A replayed component is where its file says: nobody is asked about its location.
class ConfirmingPreview : public LocationPreview
{
public:
    bool confirm(const TwipRect &, std::string_view) override { return true; }
};

// A typed size in the designations of the messages, "IPN 210", "L 100 x 65".
std::string typedValue(std::string_view typed, double factor = 1.0)
{
    // Sizes typed in cm use a factor of 10 to read in mm: a leg of "6.5" gives "65".
    return captionNumber(core::narrowToFloat(core::readTypedNumber(typed) * factor));
}

// Nothing for the plates, which have no designation.
std::string designation(std::optional<ProfileFamily> family, const core::ComponentInputs &c)
{
    if (!family)
        return {};
    switch (*family) {
    case ProfileFamily::Ipn:
        return "el perfil IPN " + typedValue(c.number);
    case ProfileFamily::Upn:
        return "el perfil UPN " + typedValue(c.number);
    case ProfileFamily::WideFlange:
        return "el perfil de Ala Ancha " + typedValue(c.number);
    case ProfileFamily::T:
        return (c.wideBase ? "el perfil TB " : "el perfil T ") + typedValue(c.number, 10.0);
    case ProfileFamily::Z:
        return "el perfil Z " + typedValue(c.number, 10.0);
    case ProfileFamily::EqualAngle:
        return "el angular de alas iguales L " + typedValue(c.leg, 10.0);
    case ProfileFamily::UnequalAngle:
        return "el angular de alas desiguales L " + typedValue(c.leg, 10.0) + " x "
            + typedValue(c.shortLeg, 10.0);
    }
    return {};
}

// Why a placement did not place its component, in the words of a replay's message; empty when
// it did.
std::string whyNotPlaced(const PlacementOutcome &out, std::optional<ProfileFamily> family,
                         const core::ComponentInputs &c)
{
    // An empty text is the sign of success for replaySection, which stops at the first component
    // that returns anything else.
    switch (out.result) {
    case PlacementResult::Placed:
        return {};
    case PlacementResult::InvalidInput:
        return "sus valores no son válidos";
    case PlacementResult::Refused:
        return "no se pudo ubicar en la mesa de trabajo";
    case PlacementResult::NotFound:
        // Trouble with the table file is told apart from a profile that is missing from it; the
        // other lookup outcomes share the "no existe" text below.
        switch (out.lookup) {
        case catalogue::LookupOutcome::FileMissing:
            return "falta la tabla de perfiles de Ala Ancha";
        case catalogue::LookupOutcome::FileUnreadable:
            return "no se puede leer la tabla de perfiles de Ala Ancha";
        case catalogue::LookupOutcome::Found:
        case catalogue::LookupOutcome::NotFound:
        case catalogue::LookupOutcome::ThicknessNotListed:
            break;
        }
        return "no existe " + designation(family, c);
    case PlacementResult::Message:
        break;
    }
    // Reached for a Message result. Refusals with their own wording here are answered directly,
    // and the rest fall back on the message the placement gave.
    switch (out.refusal) {
    case PlacementRefusal::TableFull:
        return "la tabla de componentes admite hasta 28 componentes";
    case PlacementRefusal::HoleFirst:
        return "un área vacía no puede ser el primer componente";
    case PlacementRefusal::OutOfRange:
        return "sus valores exceden el rango de cálculo";
    case PlacementRefusal::InvalidInput:
    case PlacementRefusal::NotFound:
        break;
    }
    return out.message;
}

// The angles' two steps: the listing, then the option that offers the recorded thickness.
std::string placeAngle(Workspace &ws, const core::ComponentInputs &c, ProfileFamily family,
                       DrawContext &draw)
{
    AnglePlacement angle;
    AngleInput input;
    input.kind = c.kind;
    input.leg = c.leg;
    input.shortLeg = c.shortLeg;
    input.x = c.x;
    input.y = c.y;
    // A Listed result leaves an entry open in the section's list, so each way out after it must
    // either place the angle or close it.
    const ThicknessListing listing = angle.listThicknesses(ws, input);
    switch (listing.result) {
    case ListingResult::Listed:
        break;
    case ListingResult::InvalidInput:
        return "sus valores no son válidos";
    case ListingResult::NotFound:
        return "no existe " + designation(family, c);
    case ListingResult::Message:
        return "la tabla de componentes admite hasta 28 componentes";
    }
    float thickness = 0.0f;
    int option = 0;
    // The recorded thickness has to read as a number above zero before it is compared with the
    // menu.
    if (readStoredInput(c.thickness, thickness) && thickness > 0.0f) {
        // Menu options count from 1, so 0 means no match yet, and the loop ends at the first
        // enabled option with the thickness. The comparison is exact: a recorded "8" matches an
        // option of 8 mm but not one of 8.5.
        for (int i = 1; i <= catalogue::ThicknessOptions::kCount && option == 0; ++i)
            if (listing.options.option(i).enabled
                && listing.options.option(i).thicknessMm == thickness)
                option = i;
    } else {
        angle.close(ws);
        return "sus valores no son válidos";
    }
    if (option == 0) {
        // The angle exists but not in this thickness, so the entry opened by the listing is taken
        // back before reporting it.
        angle.close(ws);
        return designation(family, c) + " no tiene espesor de " + typedValue(c.thickness) + " mm";
    }
    return whyNotPlaced(angle.place(ws, option, draw), family, c);
}

// Chooses the placement from the kind's shape, and from its profile family when it is neither
// circle nor rectangle. Returns an empty text when the component was placed, otherwise the reason
// in Spanish.
std::string placeComponent(Workspace &ws, const core::ComponentInputs &c, DrawContext &draw)
{
    const KindShape shape = kindFacts(c.kind).shape;
    // Circles and rectangles come from their typed measures alone, so no family is passed on for a
    // designation.
    if (shape == KindShape::Circle)
        return whyNotPlaced(placeCircle(ws, {c.radius, c.x, c.y, c.hole}, draw), std::nullopt, c);
    if (shape == KindShape::Rectangle) {
        RectangleInput input;
        input.kind = c.kind;
        input.longSide = c.longSide;
        input.shortSide = c.shortSide;
        input.x = c.x;
        input.y = c.y;
        input.concentric = c.concentric;
        input.hole = c.hole;
        return whyNotPlaced(placeRectangle(ws, input, draw), std::nullopt, c);
    }
    const std::optional<ProfileFamily> family = profileFamilyOf(c.kind);
    // Must come before the angle and profile branches, which both use the family's value.
    if (!family)
        return "no hay componentes de tipo " + std::to_string(codeOf(c.kind));
    if (isAngle(c.kind))
        return placeAngle(ws, c, *family, draw);
    ProfileInput input;
    input.kind = c.kind;
    input.number = c.number;
    input.x = c.x;
    input.y = c.y;
    // The wide series exists only for the T, so the flag is dropped for any other family.
    input.wideBase = family == ProfileFamily::T && c.wideBase;
    return whyNotPlaced(placeProfile(ws, input, draw), family, c);
}

// The shortest text that reads back as the same float: what a stored value was typed as, as far
// as the program can tell ("30", "12.5").
std::string storedText(float value)
{
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that restore the float, so 0.1f gives
    // "0.1" and not its longer exact expansion. 32 characters are ample for any float in this
    // form.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Wraps a reason as a full sentence: 3 and "no existe el perfil IPN 210" give "Componente 3: no
// existe el perfil IPN 210.".
std::string componentMessage(int n, const std::string &why)
{
    return "Componente " + std::to_string(n) + ": " + why + ".";
}

} // namespace

// Collects what replaySection needs to build the section again: the table size, each component's
// inputs as typed, the edited products and the loads. Computed values are left out, because the
// replay derives them anew.
SectionRecord recordOf(const Workspace &ws)
{
    SectionRecord record;
    // Without a positive scale no size is written, and the record's size texts keep their
    // defaults.
    if (ws.scale > 0.0f) {
        record.workTableHeight = storedText(ws.workTableHeight);
        record.workTableWidth = storedText(ws.workTableWidth);
    }
    for (int i = 1; i <= ws.section.placedCount(); ++i) {
        const core::ComponentEntry &e = ws.section.entry(i);
        record.components.push_back(e.inputs);
        // The row number goes with the value, since only edited rows are listed. It still fits
        // after a replay, because components are placed in the recorded order.
        if (e.ixyEdited)
            record.editedIxy.push_back({i, storedText(e.editedIxy)});
    }
    record.loads = ws.loads;
    return record;
}

// Rebuilds the section in a separate workspace through the same placement routines, and hands it
// to the caller only when every step has succeeded. On failure ws keeps its former contents,
// replayed is not set and the message says what stopped it.
ReplayOutcome replaySection(Workspace &ws, const SectionRecord &record,
                            const catalogue::TableSource & /*tableFolder*/, DrawingSurface &surface)
{
    ReplayOutcome out;
    // The size is checked first, because the scale it yields is needed by the placements. Height
    // goes before width in the braces.
    const WorkTableSizeOutcome size
        = acceptWorkTableSize({record.workTableHeight, record.workTableWidth});
    if (size.kind == WorkTableSizeOutcome::Kind::TooLarge) {
        out.message = kSizeTooLargeReplayMessage;
        return out;
    }
    if (size.kind != WorkTableSizeOutcome::Kind::Accepted) {
        out.message = kSizeInvalidReplayMessage;
        return out;
    }

    Workspace fresh;
    // The loaded profile tables are carried over for the lookups, and because the final assignment
    // replaces the whole of ws.
    fresh.tables = ws.tables;
    fresh.workTableHeight = size.height;
    fresh.workTableWidth = size.width;
    fresh.scale = size.scale;
    ConfirmingPreview preview;
    DrawContext draw {surface, preview, false};
    int n = 0;
    // Order matters: a hole is refused as the first component, and the count n becomes the row
    // number in messages and for the edited products.
    for (const core::ComponentInputs &c : record.components) {
        ++n;
        // As choosing the kind in the section menu does.
        chooseKindFill(fresh);
        fresh.componentKind = c.kind;
        const std::string why = placeComponent(fresh, c, draw);
        if (!why.empty()) {
            out.message = componentMessage(n, why);
            out.rows.clear();
            return out;
        }
    }
    // Edits refer to rows by number, so they wait until every component is in the list.
    for (const EditedIxy &edited : record.editedIxy) {
        const EditedProductOutcome stored
            = storeEditedProduct(fresh.section, edited.row, edited.typed);
        switch (stored.kind) {
        // An empty edit is no failure: the replay goes on with the next one.
        case EditedProductOutcome::Kind::Empty:
            break;
        case EditedProductOutcome::Kind::OutOfRange:
            out.message = componentMessage(edited.row, "el Ixy editado excede el rango de cálculo");
            out.rows.clear();
            return out;
        case EditedProductOutcome::Kind::NoSuchRow:
            out.message = componentMessage(edited.row, "no existe, no se le puede editar el Ixy");
            out.rows.clear();
            return out;
        case EditedProductOutcome::Kind::Stored:
            break;
        }
    }
    // Read after the edits, so the returned rows include the edited products.
    for (int row = 1; row <= fresh.section.placedCount(); ++row)
        out.rows.push_back(componentRowValues(fresh.section, row));
    setLoads(fresh, record.loads);
    // The first change to ws, made after the last step that can return a failure.
    ws = std::move(fresh);
    out.replayed = true;
    return out;
}

} // namespace sorvelia::assembly
