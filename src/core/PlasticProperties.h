// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Outline.h"

#include <vector>

// The plastic properties of a section made of outlines: the axis that halves the area in a
// given direction and the plastic modulus about it, exact for straight edges and circular arcs.
namespace sorvelia::core {

// One outline of a section: material (+1) or a hole (-1). Its sense does not matter: it is
// counted by its absolute area.
struct SignedOutline
{
    Outline outline;
    double sign = 1.0;
};

// ∫dA and ∫v dA over the part of an outline where v = p·n - offset >= 0, n = (-sin a, cos a),
// a being the direction of the line; counter-clockwise outlines count positive.
struct HalfPlaneIntegrals
{
    double area = 0, first = 0;
};
HalfPlaneIntegrals integralsBeyondLine(const Outline &outline, double angle, double offset);

struct PlasticAxis
{
    double angle = 0; // the axis's direction, radians from x, counter-clockwise
    // The axis is the line of points p with p·n = offset, n = (-sin angle, cos angle): for the
    // axis parallel to x, offset is its y; for the axis parallel to y (angle π/2), -x.
    double offset = 0;
    Point point; // the axis's point nearest the origin, offset·n
    double modulus = 0; // Z: the first moments of the two halves about the axis, added
    double area = 0; // the section's net area
};

// The axis parallel to the direction `angle` that halves the net area, found to 1e-12 of the
// section's depth across it. Nothing to halve (no net area): all zero but the angle.
PlasticAxis plasticAxis(const std::vector<SignedOutline> &section, double angle);

struct PlasticProperties
{
    PlasticAxis aboutX; // axis parallel to x: Zx
    PlasticAxis aboutY; // parallel to y: Zy
    PlasticAxis aboutMajor; // parallel to the major principal axis
    PlasticAxis aboutMinor; // parallel to the minor one
};

// principalAngle: the major principal axis's direction from x, radians.
PlasticProperties plasticProperties(const std::vector<SignedOutline> &section,
                                    double principalAngle);

// Z / W, W being the smaller elastic modulus about the same axis; 0 when W is not positive.
double shapeFactor(double plasticModulus, double elasticModulus);

} // namespace sorvelia::core
