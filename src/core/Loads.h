// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Kern.h"
#include "core/Outline.h"
#include "core/PlasticProperties.h"

#include <optional>
#include <vector>

// An axial force and two bending moments on the section, and the normal stresses they cause.
// x and y are measured from the centre of gravity along the work table's axes; Mx = ∫σ·y dA and
// My = ∫σ·x dA, so a positive Mx stretches the fibres above G and a positive My those to the
// right of G; N is positive when it pulls. With D = Jx·Jy − Jxy²:
//   σ(x, y) = N/A + (Mx·Jy − My·Jxy)/D · y + (My·Jx − Mx·Jxy)/D · x.
namespace sorvelia::core {

struct Loads
{
    double n = 0; // kN
    double mx = 0, my = 0; // kN·m

    bool operator==(const Loads &) const = default;
};

// An axial force n (kN) at (ex, ey) cm from G: the same as these moments.
Loads eccentricLoads(double n, double ex, double ey);
// Where the axial force acts for these moments, cm from G; nothing without an axial force.
std::optional<Point> pointOfApplication(const Loads &loads);

// σ(p) = sigmaG + gx·(p.x − G.x) + gy·(p.y − G.y), MPa with p in cm.
struct StressPlane
{
    Point centroid;
    double sigmaG = 0; // MPa
    double gx = 0, gy = 0; // MPa per cm

    double at(Point p) const { return sigmaG + gx * (p.x - centroid.x) + gy * (p.y - centroid.y); }
    bool uniform() const { return gx == 0 && gy == 0; }
};

// The stresses of the loads on a section of these moments; nothing when a value is not finite,
// the area is not positive or the moments leave D not positive.
std::optional<StressPlane> stressPlane(const Loads &loads, const CentroidalInertia &inertia);

// The line σ = 0: through `point` (its point nearest G), at `angle` radians from x in [0, π).
// Nothing for a uniform stress.
struct NeutralAxis
{
    Point point;
    double angle = 0;
};
std::optional<NeutralAxis> neutralAxis(const StressPlane &plane);

// Where the line crosses the box [x0, x1] × [y0, y1]: its two ends; nothing when it misses it.
std::optional<std::pair<Point, Point>> clippedAxis(const NeutralAxis &axis, double x0, double y0,
                                                   double x1, double y1);

struct StressExtremes
{
    double sigmaMax = 0, sigmaMin = 0; // MPa
    Point pointMax, pointMin; // cm, points of the material
};

// σ max and min over the material (outlines of sign +1 less those of sign −1): at corners of
// the outlines or at the points of their arcs farthest along the stress's gradient; nothing
// without material.
std::optional<StressExtremes> stressExtremes(const std::vector<SignedOutline> &section,
                                             const StressPlane &plane);

} // namespace sorvelia::core
