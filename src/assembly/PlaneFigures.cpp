#include "assembly/PlaneFigures.h"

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

// Adds the figure's entry to the totals and hands the own moments to the table row.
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
    if (!readStoredInput(input.radius, r) || !readStoredInput(input.centreX, xc)
        || !readStoredInput(input.centreY, yc) || !(r > 0.0f) || xc < 0.0f || yc < 0.0f) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    const double area = core::kPi * r * r;
    const double own = core::kPi * double(r) * r * r * r / 4.0;
    if (!std::isfinite(static_cast<float>(own))) {
        out.result = PlacementResult::InvalidInput; // a radius whose moment no float holds
        return out;
    }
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
    const bool finite = readStoredInput(input.longSide, l) && readStoredInput(input.shortSide, s)
        && readStoredInput(input.x, x0) && readStoredInput(input.y, y0);
    if (!finite || s > l || !(l > 0.0f) || !(s > 0.0f) || x0 < 0.0f || y0 < 0.0f) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    const bool upright = input.kind != 7;
    const double width = upright ? s : l; // along X
    const double height = upright ? l : s; // along Y
    const double ownIx = width * height * height * height / 12.0;
    const double ownIy = height * width * width * width / 12.0;
    if (!std::isfinite(static_cast<float>(ownIx)) || !std::isfinite(static_cast<float>(ownIy))) {
        out.result = PlacementResult::InvalidInput;
        return out;
    }
    if (!beginPlacement(ws, out))
        return out;
    double left = x0;
    double bottom = y0;
    if (input.concentric) {
        left -= width / 2;
        bottom -= height / 2;
    }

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
