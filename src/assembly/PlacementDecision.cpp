// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/PlacementDecision.h"

#include "assembly/SectionDrawing.h"
#include "core/SectionList.h"

#include <functional>

namespace sorvelia::assembly {

namespace {

// Says yes, and keeps what it was asked: the decision carries the question to the window.
class RecordingPreview : public LocationPreview
{
public:
    // Answering yes lets the trial run on past the question to its real outcome, so one decision
    // can hold both the question and the finished component. The question is copied into a string
    // because a view need not outlive the call.
    bool confirm(const TwipRect &bounds, std::string_view question) override
    {
        asked = true;
        outline = bounds;
        text = std::string(question);
        return true;
    }
    bool asked = false;
    TwipRect outline {};
    std::string text;
};

// The placement's own arithmetic, run on a copy of the section so that the one on screen is
// not touched whatever the outcome.
PlacementDecision decide(const Workspace &ws,
                         const std::function<PlacementOutcome(Workspace &, DrawContext &)> &place)
{
    Workspace trial = ws;
    RecordingPreview preview;
    StateOnlySurface nowhere;
    // The location control is passed as on, whatever the window's own setting, so that the
    // placement puts its question to the recording preview.
    DrawContext draw {nowhere, preview, true};
    const PlacementOutcome out = place(trial, draw);

    PlacementDecision d;
    d.asksLocation = preview.asked;
    d.outline = preview.outline;
    d.question = preview.text;
    d.refusal = refusalOf(out);
    if (d.refusal == PlacementRefusal::NotFound)
        d.notFoundMessage = out.message;
    // refusalOf gives nothing for Refused as well as for Placed, so the result itself is tested
    // here. A decision that stops at this point keeps its empty section and number 0.
    if (out.result != PlacementResult::Placed)
        return d;
    d.section = trial.section;
    d.number = trial.section.componentCount;
    // Figures are indexed by component number, counted from 1: the third component has its figure
    // at index 3.
    d.figure = trial.figures[std::size_t(d.number)];
    d.nextFill = trial.nextFill;
    d.shown = out;
    return d;
}

} // namespace

std::optional<PlacementRefusal> refusalOf(const PlacementOutcome &out)
{
    switch (out.result) {
    case PlacementResult::Placed:
    case PlacementResult::Refused:
        return std::nullopt;
    case PlacementResult::InvalidInput:
        return PlacementRefusal::InvalidInput;
    case PlacementResult::NotFound:
        return PlacementRefusal::NotFound;
    // Only Message carries its reason in the outcome's own field. That field starts as
    // InvalidInput, so whoever returns Message must also set it.
    case PlacementResult::Message:
        break;
    }
    return out.refusal;
}

std::string PlacementDecision::message() const
{
    if (!refusal)
        return {};
    switch (*refusal) {
    case PlacementRefusal::InvalidInput:
        return {};
    case PlacementRefusal::TableFull:
        return core::kTableFullMessage;
    case PlacementRefusal::OutOfRange:
        return core::kOutOfRangeMessage;
    case PlacementRefusal::HoleFirst:
        return kHoleFirstMessage;
    case PlacementRefusal::NotFound:
        return notFoundMessage;
    }
    return {};
}

PlacementDecision decideCircle(const Workspace &ws, const CircleInput &input)
{
    return decide(
        ws, [&](Workspace &trial, DrawContext &draw) { return placeCircle(trial, input, draw); });
}

PlacementDecision decideRectangle(const Workspace &ws, const RectangleInput &input)
{
    return decide(ws, [&](Workspace &trial, DrawContext &draw) {
        return placeRectangle(trial, input, draw);
    });
}

PlacementDecision decideProfile(const Workspace &ws, const ProfileInput &input)
{
    return decide(ws, [&](Workspace &trial, DrawContext &draw) {
        return placeProfile(trial, input, draw);
    });
}

PlacementDecision decideAngle(const Workspace &ws, const AngleInput &input, int option)
{
    // Both steps of the angle run on the same trial copy and the same AnglePlacement, so the
    // option is placed against the listing just made.
    return decide(ws, [&](Workspace &trial, DrawContext &draw) {
        AnglePlacement angle;
        const ThicknessListing listing = angle.listThicknesses(trial, input);
        PlacementOutcome out;
        switch (listing.result) {
        case ListingResult::Listed:
            return angle.place(trial, option, draw);
        case ListingResult::InvalidInput:
            // A fresh outcome already says InvalidInput.
            return out;
        case ListingResult::NotFound:
            out.result = PlacementResult::NotFound;
            out.message = listing.message;
            return out;
        case ListingResult::Message:
            out.result = PlacementResult::Message;
            // The listing's message travels in the outcome, but the decision's message() answers
            // TableFull with its fixed text.
            out.refusal = PlacementRefusal::TableFull;
            out.message = listing.message;
            return out;
        }
        return out;
    });
}

void commitPlacement(Workspace &ws, const PlacementDecision &d, DrawingSurface &surface)
{
    // The whole section is replaced, not just one entry. The decision must therefore have been
    // placed, and made from this workspace as it now stands, or later changes to the section are
    // lost.
    ws.section = d.section;
    ComponentFigure &figure = ws.figures[std::size_t(d.number)];
    figure = d.figure;
    // As the placement drew it: the fill it decided, and what the next figure gets.
    drawComponent(surface, figure, ws.scale);
    ws.nextFill = d.nextFill;
}

} // namespace sorvelia::assembly
