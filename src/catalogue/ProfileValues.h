// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvelia::catalogue {

// The values of one table row that a placement uses, dimensions in cm and moments in cm4
// unless noted. Only the fields of the row's family are set.
template<class Number> struct ProfileValues
{
    Number height = 0; // equal-leg angle: the leg
    Number width = 0;
    Number webThk = 0;
    Number flangeThk = 0;
    Number legThk = 0; // angles, mm
    Number ex = 0;
    Number ey = 0;
    Number area = 0; // cm2
    Number jx = 0;
    Number jy = 0;
    Number jxy = 0; // Z: the table's product of inertia
    Number jxi = 0; // angles: greater principal moment
    Number jeta = 0; // angles: smaller principal moment
    Number shortLeg = 0; // unequal-leg angle
    Number tThk = 0;
    Number tEy = 0;
    Number zWidth = 0;
    Number zThk = 0;

    bool operator==(const ProfileValues &) const = default;
};

// As the lookups give them: single precision, as the section's totals keep them.
using ProfileRow = ProfileValues<float>;
// As the row's decimal texts give them, for results that must not carry single-precision noise.
using ExactProfile = ProfileValues<double>;

} // namespace sorvelia::catalogue
