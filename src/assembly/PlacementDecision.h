// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/PlaneFigures.h"
#include "assembly/ProfilePlacements.h"

#include <optional>
#include <string>

// A placement decided before anything changes: the typed inputs and the tables in, either the
// component as it would be placed (its entry, its figure, the outline the location question
// shows) or the reason it cannot be. The window shows the outline and asks; only a yes commits
// the decision, as one change of the section.
namespace sorvelia::assembly {

struct PlacementDecision
{
    std::optional<PlacementRefusal> refusal;
    // For NotFound: what the table's lookup said ("no existe ..."), or nothing to say.
    std::string notFoundMessage;
    // Whether the location question comes before the outcome: the outline and the question.
    // A hole refused as the first component is refused only after it.
    bool asksLocation = false;
    TwipRect outline {};
    std::string question;

    // When placed: the section with the component added, its number and its figure.
    core::SectionList section;
    int number = 0;
    ComponentFigure figure;
    FigureFill nextFill;
    // The panel's result boxes.
    PlacementOutcome shown;

    bool placed() const { return !refusal.has_value(); }
    // The refusal's message; empty for none or InvalidInput.
    std::string message() const;
};

PlacementDecision decideCircle(const Workspace &ws, const CircleInput &input);
PlacementDecision decideRectangle(const Workspace &ws, const RectangleInput &input);
PlacementDecision decideProfile(const Workspace &ws, const ProfileInput &input);
// The angle as listed by its first step, with option 1 ... 7 of the thickness menu.
PlacementDecision decideAngle(const Workspace &ws, const AngleInput &input, int option);

// The decided component into the section, drawn on `surface`.
void commitPlacement(Workspace &ws, const PlacementDecision &decision, DrawingSurface &surface);

// Why a placement did not place, from its outcome; nothing when it did or the student refused.
std::optional<PlacementRefusal> refusalOf(const PlacementOutcome &out);

} // namespace sorvelia::assembly
