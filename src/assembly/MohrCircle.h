// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"

// Mohr's circle of inertia of the calculated section, as the explorer draws it on the chart's
// picture, in step with the turned axes. The program's convention: a pair of axes turned by θ
// has Ju = J(θ) and Juv = (Jx − Jy)/2 · sin 2θ + Jxy · cos 2θ, so that the point (Ju, Juv) turns
// counter-clockwise by 2θ from X = (Jx, Jxy).
namespace sorvelia::assembly {

inline constexpr const char *kMohrCaption = "Círculo de Mohr de Inercia";
inline constexpr const char *kAllAxesPrincipalNote = "Todos los ejes son principales";
inline constexpr const char *kMohrConvention
    = "Ju = J(θ),  Juv = (Jx − Jy)/2 · sin 2θ + Jxy · cos 2θ";

struct MohrCircle
{
    double jx = 0, jy = 0, jxy = 0;
    double centre = 0; // (Jx + Jy)/2 on the J axis
    double radius = 0;
    // From X to J1, counter-clockwise on the drawing, radians in (−π, π]: twice the first
    // principal direction.
    double twoAlpha = 0;
    // Jx = Jy and Jxy = 0 up to rounding: every axis is principal, the circle is a point.
    bool degenerate = false;
};

MohrCircle mohrCircle(double jx, double jy, double jxy);

// The product of inertia of the pair of axes turned by theta (radians).
double productAt(double jx, double jy, double jxy, double theta);

struct MohrPoint
{
    double j = 0, juv = 0;
};
// The point (Ju, Juv) of the pair turned by theta; its opposite is (Jv, −Juv).
MohrPoint mohrPoint(const MohrCircle &circle, double theta);

// Where a point of the (J, Jxy) plane lies on the picture, in twips: the same scale on both
// axes, so that the circle is round; the J axis is always shown from 0.
struct MohrFrame
{
    double jMin = 0, jMax = 1;
    double left = 0, zeroY = 0, scale = 1; // twips per cm⁴
    double x(double j) const { return left + (j - jMin) * scale; }
    double y(double juv) const { return zeroY - juv * scale; }
};
MohrFrame mohrFrame(const MohrCircle &circle);

// The colours of the drawing: the fixed diameter X–Y, the one that turns, the principal points.
inline constexpr Colour kMohrFixedColour = Colour::fromPalette(1);
inline constexpr Colour kMohrTurningColour = Colour::fromPalette(12);
inline constexpr Colour kMohrPrincipalColour = Colour::fromPalette(2);
// Half the side of the square that marks a point, in twips.
inline constexpr double kMohrMarkHalf = 45.0;

// Clears the picture and draws the circle with the pair of axes turned by `degrees`; leaves the
// surface's fill style and fore colour as it found them.
void drawMohrCircle(DrawingSurface &surface, const MohrCircle &circle, int degrees);

} // namespace sorvelia::assembly
