// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentKinds.h"
#include "assembly/Drawing.h"

// What a placement decided to draw for one component: enough to draw it again, at any time,
// with the same pixels.
namespace sorvelia::assembly {

// What one profile drawing needs, in cm. Only the fields of the kind's family are read.
struct ProfileFigure
{
    ComponentKind kind = ComponentKind::IpnUpright;
    double x0 = 0, y0 = 0; // reference point
    double centroidX = 0, centroidY = 0; // where the marker goes

    // I-profiles and UPN
    double height = 0, width = 0, webThk = 0, flangeThk = 0;
    // Angles: the leg along X, the leg along Y and the thickness
    double horizontalLeg = 0, verticalLeg = 0, legThk = 0;
    // T: flange width B, height H, thickness; the wide-flange series has its own colour
    double flangeWidth = 0, stemHeight = 0, tThk = 0;
    bool wideSeries = false;
    // Z: height H, flange width, thickness
    double zHeight = 0, zWidth = 0, zThk = 0;

    bool operator==(const ProfileFigure &) const = default;
};

// The picture's drawing state, as a surface keeps it.
struct SurfaceState
{
    FillStyle fillStyle = FillStyle::Transparent;
    Colour fillColour = Colour::fromPalette(0);
    Colour foreColour = Colour::fromPalette(0);

    bool operator==(const SurfaceState &) const = default;
};

// A surface that draws nothing and keeps only the drawing state: for a replay whose pixels are
// not wanted (the command-line report) or not yet (a file opened, drawn once it has been read
// whole).
class StateOnlySurface : public DrawingSurface
{
public:
    StateOnlySurface() = default;
    explicit StateOnlySurface(const SurfaceState &start) : state_(start) { }

    void line(double, double, double, double, Colour) override { }
    void fillBox(double, double, double, double, Colour) override { }
    void outlineBox(double, double, double, double, Colour) override { }
    void circle(double, double, double, Colour) override { }
    void point(double, double, Colour) override { }
    void moveTextTo(double, double) override { }
    void printText(std::string_view) override { }
    void setFillStyle(FillStyle style) override { state_.fillStyle = style; }
    FillStyle fillStyle() const override { return state_.fillStyle; }
    void setFillColour(Colour colour) override { state_.fillColour = colour; }
    Colour fillColour() const override { return state_.fillColour; }
    void setForeColour(Colour colour) override { state_.foreColour = colour; }
    Colour foreColour() const override { return state_.foreColour; }
    void clear() override { }

private:
    SurfaceState state_;
};

SurfaceState surfaceStateOf(const DrawingSurface &surface);

// The fill a figure's outlines and circles are painted inside with. Each figure carries its own,
// decided when it was placed (see Workspace::nextFill), and sets it on the surface before it
// draws: nothing a figure paints depends on what was drawn before it or on what else (a hover,
// the reference axes) touched the surface.
struct FigureFill
{
    FillStyle style = FillStyle::Transparent;
    Colour colour = Colour::fromPalette(0);

    bool operator==(const FigureFill &) const = default;
};

struct ComponentFigure
{
    KindDrawing drawing = KindDrawing::None; // None: nothing to draw
    FigureFill fill;
    // Circle: centre and radius, cm; rectangle: lower left corner and sizes, cm.
    double x = 0, y = 0, radius = 0, width = 0, height = 0;
    bool hatched = false; // a hole drawn hatched
    ProfileFigure profile; // the rolled profiles

    bool operator==(const ComponentFigure &) const = default;
};

} // namespace sorvelia::assembly
