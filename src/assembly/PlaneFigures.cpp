// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/PlaneFigures.h"

#include "assembly/SectionDrawing.h"
#include "core/FigureValues.h"
#include "core/Numbers.h"

#include <cmath>

namespace sorvelia::assembly {

namespace {

// Whether the totals can take the figure, from its values as they will be stored; asked before
// anything is drawn or counted.
bool fitsTheTotals(const Workspace &ws, const core::FigureValues &v, bool hole)
{
    using core::narrowToFloat;
    // The values are narrowed first because the entry stores floats: a double that fits might not
    // fit once narrowed.
    return ws.section
        .contribution(narrowToFloat(v.area), narrowToFloat(v.x), narrowToFloat(v.y),
                      narrowToFloat(v.ownIx), narrowToFloat(v.ownIy), 0.0, hole)
        .has_value();
}

// Completes the figure's entry: its inputs, own values and row texts. The values were checked
// by fitsTheTotals.
void enterFigure(Workspace &ws, core::ComponentInputs inputs, const core::FigureValues &v,
                 bool hole, const char *typeText)
{
    // The current entry is the one beginPlacement opened, so this may run only after that call has
    // succeeded.
    core::ComponentEntry &e = ws.section.current();
    e.inputs = std::move(inputs);
    core::enterFigure(ws.section, v, hole);
    e.typeText = typeText;
}

// The result boxes are filled from the stored entry, not from the computed doubles, so they show
// the values the section really holds.
PlacementOutcome placed(const core::ComponentEntry &e)
{
    PlacementOutcome out;
    out.result = PlacementResult::Placed;
    out.area = e.compArea;
    out.x = e.compX;
    out.y = e.compY;
    return out;
}

} // namespace

// The order matters: the input and the totals are checked before an entry is opened, so those
// refusals have nothing to undo. From beginPlacement on, giving up must cancel the append.
PlacementOutcome placeCircle(Workspace &ws, const CircleInput &input, DrawContext &draw)
{
    PlacementOutcome out;
    float r = 0.0f, xc = 0.0f, yc = 0.0f;
    // Writing the test as !(r > 0) turns away zero and negative radii alike. A centre coordinate
    // of exactly 0 is accepted.
    if (!readStoredLength(input.radius, r) || !readStoredLength(input.centreX, xc)
        || !readStoredLength(input.centreY, yc) || !(r > 0.0f) || xc < 0.0f || yc < 0.0f) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    const core::FigureValues values = core::circleValues(xc, yc, r);
    if (!fitsTheTotals(ws, values, input.hole))
        return outOfRange();
    if (!beginPlacement(ws, out))
        return out;

    const DrawingFrame frame {ws.scale};
    const double radius = frame.length(r);
    // The rectangle starts at its top left corner. Picture y grows downwards, so the top is the
    // centre's y minus the radius: a radius of 300 twips gives a box of 600 by 600.
    const TwipRect bounds {frame.x(xc) - radius, frame.y(yc) - radius, 2 * radius, 2 * radius};
    if (!confirmLocation(draw.locationControlOn, draw.preview, bounds, kCircleLocationQuestion)) {
        ws.section.cancelAppend();
        out.result = PlacementResult::Refused;
        return out;
    }

    // The inputs are kept as the typed text, copied out of the views so that the entry does not
    // depend on the caller's buffers.
    core::ComponentInputs inputs;
    inputs.kind = ComponentKind::Circle;
    inputs.radius = std::string(input.radius);
    inputs.x = std::string(input.centreX);
    inputs.y = std::string(input.centreY);
    inputs.hole = input.hole;
    enterFigure(ws, std::move(inputs), values, input.hole, kCircleTypeText);
    ComponentFigure &figure = ws.figures[std::size_t(ws.section.componentCount)];
    figure = ComponentFigure {};
    figure.drawing = KindDrawing::Circle;
    figure.x = xc;
    figure.y = yc;
    figure.radius = r;
    // The first component is never drawn hatched, hole or not.
    figure.hatched = input.hole && ws.section.componentCount != 1;
    drawDecided(ws, draw.surface, figure);
    return placed(ws.section.current());
}

// Follows the same order as placeCircle, with one more refusal after the location question, which
// also has to cancel the opened entry.
PlacementOutcome placeRectangle(Workspace &ws, const RectangleInput &input, DrawContext &draw)
{
    PlacementOutcome out;
    float l = 0.0f, s = 0.0f, x0 = 0.0f, y0 = 0.0f;
    const bool finite = readStoredLength(input.longSide, l) && readStoredLength(input.shortSide, s)
        && readStoredLength(input.x, x0) && readStoredLength(input.y, y0);
    // Equal sides pass, so a square is a valid rectangle. The sign test applies to the typed
    // point, before any shift from centre to corner.
    if (!finite || s > l || !(l > 0.0f) || !(s > 0.0f) || x0 < 0.0f || y0 < 0.0f) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    // Any kind other than RectangleLying counts as upright, and the entry later stores the kind
    // chosen here, not the one passed in.
    const bool upright = input.kind != ComponentKind::RectangleLying;
    const double width = upright ? s : l; // along X
    const double height = upright ? l : s; // along Y
    double left = x0;
    double bottom = y0;
    // Moves the typed centre to the lower left corner. Upright with sides 12 and 4 and centre (5,
    // 10), the width is 4 and the height 12, so the corner is (3, 4).
    if (input.concentric) {
        left -= width / 2;
        bottom -= height / 2;
    }
    const core::FigureValues values = core::rectangleValues(left, bottom, width, height);
    if (!fitsTheTotals(ws, values, input.hole))
        return outOfRange();
    if (!beginPlacement(ws, out))
        return out;

    const DrawingFrame frame {ws.scale};
    const double w = frame.length(width);
    const double v = frame.length(height);
    const TwipRect bounds {frame.x(left), frame.y(bottom) - v, w, v};
    if (!confirmLocation(draw.locationControlOn, draw.preview, bounds, kProfileLocationQuestion)) {
        ws.section.cancelAppend();
        out.result = PlacementResult::Refused;
        return out;
    }
    // The count already includes the entry being filled, so a count of 1 means that no component
    // came before this one.
    if (input.hole && ws.section.componentCount - 1 == 0) {
        ws.section.cancelAppend();
        out.result = PlacementResult::Message;
        out.message = kHoleFirstMessage;
        out.refusal = PlacementRefusal::HoleFirst;
        return out;
    }

    core::ComponentInputs inputs;
    inputs.kind = upright ? ComponentKind::RectangleUpright : ComponentKind::RectangleLying;
    inputs.longSide = std::string(input.longSide);
    inputs.shortSide = std::string(input.shortSide);
    inputs.x = std::string(input.x);
    inputs.y = std::string(input.y);
    inputs.concentric = input.concentric;
    inputs.hole = input.hole;
    enterFigure(ws, std::move(inputs), values, input.hole, kRectangleTypeText);
    ComponentFigure &figure = ws.figures[std::size_t(ws.section.componentCount)];
    figure = ComponentFigure {};
    figure.drawing = KindDrawing::Rectangle;
    // The figure keeps the computed corner, while the entry's texts keep the typed point, which is
    // the centre when concentric is set.
    figure.x = left;
    figure.y = bottom;
    figure.width = width;
    figure.height = height;
    // The first component needs no exception here, because a hole in that place was refused above.
    figure.hatched = input.hole;
    drawDecided(ws, draw.surface, figure);
    return placed(ws.section.current());
}

} // namespace sorvelia::assembly
