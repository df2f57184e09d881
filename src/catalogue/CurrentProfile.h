// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace sorvelia::catalogue {

// The record of the last profile lookup: what the student asked for (set by the placement) and
// what the table gave (set by the lookup), dimensions in cm and moments in cm4 unless noted.
// A lookup writes only here: the placement makes the Section list's entry from it.
struct CurrentProfile
{
    // Requests, set by the caller.
    float reqNumber = 0.0f; // IPN, UPN, wide flange: nominal height, mm; equal-leg angle: leg, mm
    float reqLongLeg = 0.0f; // unequal-leg angle, cm
    float profShortLeg = 0.0f; // unequal-leg angle, cm; the lookup writes the table's value
    float reqTNumber = 0.0f; // cm
    float reqZNumber = 0.0f; // cm
    float chosenThk = 0.0f; // angle: the thickness picked from thkChoice, mm

    // Thicknesses offered by the last angle listing, mm; entries 1 to 7 are used.
    std::array<float, 11> thkChoice {};

    // Results of the lookup.
    float profHeight = 0.0f; // equal-leg angle: leg length
    float profWidth = 0.0f;
    float profWebThk = 0.0f;
    float profFlangeThk = 0.0f;
    float profLegThk = 0.0f; // mm after an angle lookup
    float profEx = 0.0f;
    float profEy = 0.0f;
    float profArea = 0.0f; // cm2
    float profJx = 0.0f;
    float profJy = 0.0f;
    float profJxy = 0.0f; // Z: the table's product of inertia
    float profJxi = 0.0f; // angles: greater principal moment
    float profJeta = 0.0f; // angles: smaller principal moment
    float profTThk = 0.0f;
    float profTey = 0.0f;
    float profZWidth = 0.0f;
    float profZThk = 0.0f;
};

// The values of one table row as its decimal texts give them, in double: the fields a lookup
// stores as floats in CurrentProfile, for results that must not carry single-precision noise.
struct ExactProfile
{
    double profHeight = 0.0;
    double profWidth = 0.0;
    double profWebThk = 0.0;
    double profFlangeThk = 0.0;
    double profLegThk = 0.0; // mm
    double profEx = 0.0;
    double profEy = 0.0;
    double profArea = 0.0;
    double profJx = 0.0;
    double profJy = 0.0;
    double profJxy = 0.0;
    double profJxi = 0.0;
    double profJeta = 0.0;
    double profShortLeg = 0.0;
    double profTThk = 0.0;
    double profTey = 0.0;
    double profZWidth = 0.0;
    double profZThk = 0.0;
    double reqZNumber = 0.0; // Z: the size asked for, cm; set by the caller
};

} // namespace sorvelia::catalogue
