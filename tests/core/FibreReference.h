// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/StrengthProperties.h"

#include <vector>

// A plain, pairwise computation of the extreme fibres and the overlaps, for the differential
// test of the fast one.
namespace sorvelia::core::reference {

// The largest distances of the material (solids less holes) on each side of the line through
// (xg, yg) whose normal is (nx, ny).
FibrePair referenceFibres(const std::vector<ComponentOutline> &outlines, double xg, double yg,
                          double nx, double ny);

// Every overlap, every pair compared.
std::vector<Overlap> referenceOverlaps(const std::vector<ComponentOutline> &outlines,
                                       double sectionArea);

} // namespace sorvelia::core::reference
