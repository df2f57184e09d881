// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ComponentKind.h"

#include <string>

namespace sorvelia::core {

// What the student gave for one component, exactly as typed into its panel: enough to place the
// component again (a section file holds these, and opening one replays them through the same
// placement as typing them). Boxes a kind has no use for stay empty.
struct ComponentInputs
{
    ComponentKind kind = ComponentKind::Circle;
    std::string number; // IPN, UPN, wide flange: height in mm; T and Z: the panel's number
    std::string leg; // angles: the (long) leg, cm
    std::string shortLeg; // unequal angles: the short leg, cm
    std::string thickness; // angles: the thickness chosen from the menu, mm
    std::string radius; // circle, cm
    std::string longSide; // rectangle, cm
    std::string shortSide; // rectangle, cm
    std::string x; // the reference point, cm
    std::string y;
    bool hole = false; // "Area Vacia"
    bool concentric = false; // "Concéntrico": the rectangle's point is its centre
    bool wideBase = false; // "Base Ancha": the T of the wide series

    bool operator==(const ComponentInputs &) const = default;
};

} // namespace sorvelia::core
