// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Outline.h"
#include "core/PlasticProperties.h" // SignedOutline

#include <vector>

// The kern (núcleo central) of a section made of outlines: where an axial force may stand so
// that the whole material works with one sign. With σ = N/A + (Mx·Jy − My·Jxy)/D·y
// + (My·Jx − Mx·Jxy)/D·x, D = Jx·Jy − Jxy², Mx = N·ey and My = N·ex, the neutral axis of a force
// at (ex, ey) from G is the line a·x + b·y = 1 with ex = −(a·Jy + b·Jxy)/A,
// ey = −(a·Jxy + b·Jx)/A; the kern is the polygon of these antipoles of the lines that bound
// the convex hull of the material.
namespace sorvelia::core {

// The section's area, centre of gravity and centroidal second moments, in the outlines'
// coordinates (cm, cm², cm⁴); jxy = ∫ (x - gx)(y - gy) dA.
struct CentroidalInertia
{
    double area = 0;
    Point centroid;
    double jx = 0, jy = 0, jxy = 0;
};

// The kern: the points where an axial force stresses all the material with one sign. Its
// vertices counter-clockwise, in the outlines' coordinates; empty when there is no material
// or the inertia is not positive definite (or its centroid lies outside the material's hull).
// The material is the solids less the holes: a hole flush with an edge or cutting a corner
// changes the hull, one inside does not. Exact for straight edges of the hull; along a circular
// arc of the hull the kern follows its tangent lines at most 1° apart, so that its polygon lies
// within the true kern.
std::vector<Point> sectionKern(const std::vector<SignedOutline> &section,
                               const CentroidalInertia &inertia);

enum class KernPlace { Inside, OnBorder, Outside };

// Where a point of application stands; `tolerance` in cm, the border's half-width. Outside for
// an empty kern.
KernPlace kernPlace(const std::vector<Point> &kern, Point p, double tolerance);

} // namespace sorvelia::core
