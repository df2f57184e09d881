// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Outline.h"
#include "core/PlasticProperties.h"

#include <vector>

// The kern of a section (núcleo central): the points at which an axial force stresses the whole
// section with one sign.
namespace sorvelia::core {

// Area, centre of gravity and centroidal moments, in the outlines' coordinates (cm);
// jxy = ∫(x - gx)(y - gy) dA.
struct CentroidalInertia
{
    double area = 0;
    Point centroid;
    double jx = 0, jy = 0, jxy = 0;
};

// The kern's vertices, counter-clockwise, in the outlines' coordinates; empty when there is none
// (no material, no positive area, moments that give no stress).
std::vector<Point> sectionKern(const std::vector<SignedOutline> &section,
                               const CentroidalInertia &inertia);

enum class KernPlace { Inside, OnBorder, Outside };
// Where p lies against the kern; within `tolerance` (cm) of its border counts as on it.
KernPlace kernPlace(const std::vector<Point> &kern, Point p, double tolerance);

} // namespace sorvelia::core
