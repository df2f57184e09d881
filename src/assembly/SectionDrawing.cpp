// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/SectionDrawing.h"

#include "assembly/ProfileDrawings.h"
#include "assembly/WorkTableAxes.h"

namespace sorvelia::assembly {

namespace {

// Paints placed components on a drawing surface, one at a time or as the whole work table.
// drawComponent sets the figure's recorded fill, converts its measures with the scale and hands
// them to the circle, rectangle or profile painter. Painting can change the surface's fill, so
// drawDecided passes the fill left by one figure on to the next through the workspace, while
// drawSection only reads the fills already recorded.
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
    // A hole is painted over the solid disc just drawn: white first to blank it, then black
    // diagonal hatching. The hatch style and black colour stay set on return, and drawDecided
    // picks them up.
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
    // The surface's y grows downwards, so the top edge is bottom minus height.
    s.fillBox(left, bottom, left + width, bottom - height, box);
    s.outlineBox(left, bottom, left + width, bottom - height, kBlack);
    s.circle(left + width / 2, bottom - height / 2, 15, kNearBlack);
}

} // namespace

SurfaceState surfaceStateOf(const DrawingSurface &surface)
{
    return {surface.fillStyle(), surface.fillColour(), surface.foreColour()};
}

void drawComponent(DrawingSurface &surface, const ComponentFigure &figure, float scale)
{
    if (figure.drawing == KindDrawing::None)
        return;
    // Setting the figure's own fill first makes the result independent of whatever was drawn
    // before it.
    surface.setFillStyle(figure.fill.style);
    surface.setFillColour(figure.fill.colour);
    const DrawingFrame frame {scale};
    switch (figure.drawing) {
    case KindDrawing::Circle:
        drawCircle(surface, frame.x(figure.x), frame.y(figure.y), frame.length(figure.radius),
                   figure.hatched);
        break;
    case KindDrawing::Rectangle:
        drawRectangle(surface, frame.x(figure.x), frame.y(figure.y), frame.length(figure.width),
                      frame.length(figure.height), figure.hatched);
        break;
    default:
        paintProfile(surface, profileDrawing(figure.profile, frame));
        break;
    }
}

void drawDecided(Workspace &ws, DrawingSurface &surface, ComponentFigure &figure)
{
    // Must precede the drawing, which reads figure.fill; the caller's figure keeps it for later
    // redraws.
    figure.fill = ws.nextFill;
    drawComponent(surface, figure, ws.scale);
    // Taken from the drawing alone, not from the surface, which other drawings share.
    StateOnlySurface after;
    drawComponent(after, figure, ws.scale);
    ws.nextFill = {after.fillStyle(), after.fillColour()};
}

void chooseKindFill(Workspace &ws)
{
    // Only the style is reset; the colour left by the last drawing carries on.
    ws.nextFill.style = FillStyle::Transparent;
}

void drawSection(const Workspace &ws, DrawingSurface &surface)
{
    surface.clear();
    drawReferenceAxes(surface);
    // Components are numbered from 1, and later ones paint over earlier ones.
    for (int i = 1; i <= ws.section.componentCount; ++i)
        drawComponent(surface, ws.figures[static_cast<std::size_t>(i)], ws.scale);
}

} // namespace sorvelia::assembly
