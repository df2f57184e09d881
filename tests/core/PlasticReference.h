// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PlasticProperties.h"

#include <vector>

// A plain computation of a plastic axis, for the differential test of the fast one: every
// outline clipped by the line at each step of a bisection of the depth.
namespace sorvelia::core::reference {

PlasticAxis referencePlasticAxis(const std::vector<SignedOutline> &section, double angle);

} // namespace sorvelia::core::reference
