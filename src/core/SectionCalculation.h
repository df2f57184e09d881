// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrincipalAxes.h"
#include "SectionList.h"
#include "WorkTableOrigin.h"

namespace sorvelia::core {

// Everything a calculation derives from the Section list. Kept in storage of its own: a later
// placement never touches it, so it stays valid until the next calculation or a new section.
struct SectionResults
{
    float centroidX = 0.0f;
    float centroidY = 0.0f;
    // The centroid rounded to two decimals as the results panel shows it.
    float displayCentroidX = 0.0f;
    float displayCentroidY = 0.0f;
    float inertiaXg = 0.0f;
    float inertiaYg = 0.0f;
    float productXgYg = 0.0f;
    float centroidScreenX = float(kOriginX);
    float centroidScreenY = float(kOriginY);
    PrincipalAxes principal;
};

enum class CalculationGuard {
    None,
    EmptySection,
    AreaNotPositive,
    OutOfRange, // a result would not be a finite float: nothing is shown
};

struct CalculationOutcome
{
    CalculationGuard guard = CalculationGuard::None;
    SectionResults results; // meaningful only when guard is None
};

inline constexpr const char *kNoSectionsMessage
    = " N o   H a y   S e c c i o n e s   I n g r e s a d a s ! ";
inline constexpr const char *kAreaNotPositiveMessage
    = "Atención: La  Superfice  de la Sección No es Positiva!";

// The message a guard shows, or nullptr for None.
const char *guardMessage(CalculationGuard guard);

// The work-table twip position of a point given in centimetres.
double screenX(double x, float scale);
double screenY(double y, float scale);

// Centroid, centroidal moments and product of inertia of the whole section, then the principal
// step. Holes enter the product of inertia with a minus sign, as they do in the totals.
CalculationOutcome calculateSection(const SectionList &list, float scale);

} // namespace sorvelia::core
