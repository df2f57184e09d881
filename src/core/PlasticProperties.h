// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Outline.h"
#include "core/StrengthProperties.h"

#include <array>
#include <string>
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

// The outlines of the strength properties' components as the plastic properties count them:
// material +1, holes -1, each piece an outline of its own; a component without pieces, or of
// stand-ins, an empty one.
std::vector<SignedOutline> signedOutlines(const std::vector<ComponentOutline> &outlines);

// The axis parallel to the direction `angle` that halves the net area, found to 1e-12 of the
// section's depth across it or closer. Nothing to halve (no net area): all zero but the angle.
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

// What the window, the data sheet and the report show of the plastic properties: the plastic
// neutral axes parallel to x and y (where they cut the other axis, work-table cm), the plastic
// moduli and the shape factors, each against the smaller elastic modulus about its axis.
struct PlasticSummary
{
    double axisXAt = 0; // the y of the axis parallel to x
    double axisYAt = 0; // the x of the axis parallel to y
    double zx = 0, zy = 0, z1 = 0, z2 = 0;
    double factorX = 0, factorY = 0, factor1 = 0, factor2 = 0;
    PlasticProperties axes; // the four axes themselves, for drawing them
};

// Axes 1 and 2 are the strength properties' principal axes; their elastic moduli the governing
// ones (from the farther fibre: the smaller of the two sides).
PlasticSummary plasticSummary(const std::vector<SignedOutline> &section,
                              const StrengthProperties &strength);

// The summary's rows as listed, one value each (PropertyRow: name, caption, unit).
inline constexpr int kPlasticRows = 10;
const std::array<PropertyRow, kPlasticRows> &plasticRows();
double plasticValue(const PlasticSummary &p, int row);
// A row's value in the pattern of the other properties.
std::string plasticText(const PlasticSummary &p, int row);

} // namespace sorvelia::core
