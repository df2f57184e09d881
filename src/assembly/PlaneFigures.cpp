// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/PlaneFigures.h"

#include "core/Numbers.h"
#include "core/PrincipalAxes.h"

#include <cmath>

namespace sorvelia::assembly {

namespace {

constexpr Colour kCircleFill = Colour::rgb(222, 255, 111);
constexpr Colour kRectangleFill = Colour::rgb(255, 222, 111);
constexpr Colour kBlack = Colour::fromPalette(0);
constexpr Colour kWhite = Colour::fromPalette(15);
constexpr Colour kNearBlack = Colour::rgb(1, 0, 0);

void drawCircle(DrawingSurface &s, double cx, double cy, double radius, bool hatchedHole)
{
    s.setFillStyle(FillStyle::Solid);
    s.setFillColour(kCircleFill);
    s.circle(cx, cy, radius, kCircleFill);
    s.circle(cx, cy, radius, kBlack);
    s.circle(cx, cy, 15, kBlack);
    if (!hatchedHole)
        return;
    s.setFillStyle(FillStyle::Solid);
    s.setFillColour(kWhite);
    s.circle(cx, cy, radius, kWhite);
    s.circle(cx, cy, radius, kBlack);
    s.setFillColour(kBlack);
    s.setFillStyle(FillStyle::UpwardDiagonal);
    s.circle(cx, cy, radius, kBlack);
    s.circle(cx, cy, 15, kBlack);
}

void drawRectangle(DrawingSurface &s, double left, double bottom, double width, double height,
                   bool hatchedHole)
{
    Colour box = kRectangleFill;
    if (hatchedHole) {
        s.setFillStyle(FillStyle::UpwardDiagonal);
        box = kWhite;
    }
    s.fillBox(left, bottom, left + width, bottom - height, box);
    s.outlineBox(left, bottom, left + width, bottom - height, kBlack);
    s.circle(left + width / 2, bottom - height / 2, 15, kNearBlack);
}

// Whether the totals can take the figure, from its values as they will be stored; asked before
// anything is drawn or counted.
bool fitsTheTotals(const Workspace &ws, double area, double x, double y, double ownIx, double ownIy,
                   bool hole)
{
    using core::narrowToFloat;
    return ws.section
        .contribution(narrowToFloat(area), narrowToFloat(x), narrowToFloat(y), narrowToFloat(ownIx),
                      narrowToFloat(ownIy), 0.0, hole)
        .has_value();
}

// Adds the figure's entry to the totals and hands the own moments to the table row. The values
// were checked by fitsTheTotals.
void accumulateFigure(Workspace &ws, double ownIx, double ownIy, bool hole)
{
    ws.section.profJx = static_cast<float>(ownIx);
    ws.section.profJy = static_cast<float>(ownIy);
    ws.section.accumulate(ws.section.profJx, ws.section.profJy, hole);
}

} // namespace

PlacementOutcome placeCircle(Workspace &ws, const CircleInput &input, DrawContext &draw)
{
    PlacementOutcome out;
    float r = 0.0f, xc = 0.0f, yc = 0.0f;
    if (!readStoredLength(input.radius, r) || !readStoredLength(input.centreX, xc)
        || !readStoredLength(input.centreY, yc) || !(r > 0.0f) || xc < 0.0f || yc < 0.0f) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    const double area = core::kPi * r * r;
    const double own = core::kPi * double(r) * r * r * r / 4.0;
    if (!fitsTheTotals(ws, area, xc, yc, own, own, input.hole))
        return outOfRange();
    if (!beginPlacement(ws, out))
        return out;

    const DrawingFrame frame {ws.scale};
    const double radius = frame.length(r);
    const TwipRect bounds {frame.x(xc) - radius, frame.y(yc) - radius, 2 * radius, 2 * radius};
    if (!confirmLocation(draw.locationControlOn, draw.preview, bounds, kCircleLocationQuestion)) {
        ws.section.cancelAppend();
        out.result = PlacementResult::Refused;
        return out;
    }
    drawCircle(draw.surface, frame.x(xc), frame.y(yc), radius,
               input.hole && ws.section.componentCount != 1);

    core::ComponentEntry &e = ws.section.current();
    e.compArea = static_cast<float>(area);
    e.compX = xc;
    e.compY = yc;
    e.compIxy = 0.0f;
    accumulateFigure(ws, own, own, input.hole);
    ws.section.compTypeText = kCircleTypeText;
    out.result = PlacementResult::Placed;
    out.area = e.compArea;
    out.x = e.compX;
    out.y = e.compY;
    return out;
}

PlacementOutcome placeRectangle(Workspace &ws, const RectangleInput &input, DrawContext &draw)
{
    PlacementOutcome out;
    float l = 0.0f, s = 0.0f, x0 = 0.0f, y0 = 0.0f;
    const bool finite = readStoredLength(input.longSide, l) && readStoredLength(input.shortSide, s)
        && readStoredLength(input.x, x0) && readStoredLength(input.y, y0);
    if (!finite || s > l || !(l > 0.0f) || !(s > 0.0f) || x0 < 0.0f || y0 < 0.0f) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    const bool upright = input.kind != 7;
    const double width = upright ? s : l; // along X
    const double height = upright ? l : s; // along Y
    const double ownIx = width * height * height * height / 12.0;
    const double ownIy = height * width * width * width / 12.0;
    double left = x0;
    double bottom = y0;
    if (input.concentric) {
        left -= width / 2;
        bottom -= height / 2;
    }
    if (!fitsTheTotals(ws, width * height, left + width / 2, bottom + height / 2, ownIx, ownIy,
                       input.hole))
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
    if (input.hole && ws.section.componentCount - 1 == 0) {
        ws.section.cancelAppend();
        out.result = PlacementResult::Message;
        out.message = kHoleFirstMessage;
        return out;
    }
    drawRectangle(draw.surface, frame.x(left), frame.y(bottom), w, v, input.hole);

    core::ComponentEntry &e = ws.section.current();
    e.compArea = static_cast<float>(width * height);
    e.compX = static_cast<float>(left + width / 2);
    e.compY = static_cast<float>(bottom + height / 2);
    e.compIxy = 0.0f;
    accumulateFigure(ws, ownIx, ownIy, input.hole);
    ws.section.compTypeText = kRectangleTypeText;
    out.result = PlacementResult::Placed;
    out.area = e.compArea;
    out.x = e.compX;
    out.y = e.compY;
    return out;
}

} // namespace sorvelia::assembly
