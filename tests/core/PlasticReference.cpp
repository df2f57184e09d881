// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlasticReference.h"

#include <cmath>

namespace sorvelia::core::reference {

// Sums weighted areas and first moments along the line's normal, brackets the line between the
// section's extremes, bisects until half the net area lies beyond it, then takes the modulus from
// the moments there.
PlasticAxis referencePlasticAxis(const std::vector<SignedOutline> &section, double angle)
{
    PlasticAxis axis;
    axis.angle = angle;
    const double nx = -std::sin(angle), ny = std::cos(angle);
    struct Part
    {
        const Outline *outline;
        double weight;
    };
    std::vector<Part> parts;
    double total = 0, totalFirst = 0, lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const SignedOutline &s : section) {
        if (s.outline.empty())
            continue;
        const AreaIntegrals in = s.outline.integrals();
        // Cancels the outline's winding, so that only its sign decides whether it adds or removes
        // material.
        const double weight = s.sign * (in.area < 0 ? -1.0 : 1.0);
        total += weight * in.area;
        totalFirst += weight * (in.firstX * nx + in.firstY * ny);
        lo = std::min(lo, -s.outline.extreme(-nx, -ny));
        hi = std::max(hi, s.outline.extreme(nx, ny));
        parts.push_back({&s.outline, weight});
    }
    // Negated so that a NaN total also returns here, with only the angle filled in.
    if (parts.empty() || !(total > 0))
        return axis;
    axis.area = total;
    const auto beyond = [&](double offset) {
        HalfPlaneIntegrals sum;
        for (const Part &p : parts) {
            const HalfPlaneIntegrals h = integralsBeyondLine(*p.outline, angle, offset);
            sum.area += p.weight * h.area;
            sum.first += p.weight * h.first;
        }
        return sum;
    };
    // The area beyond the line falls from the whole area to none as the line rises.
    const double depth = hi - lo;
    double below = lo, above = hi;
    while (above - below > 1e-12 * depth) {
        const double mid = 0.5 * (below + above);
        // Far from the origin the midpoint can round onto an end before the tolerance is met, and
        // the loop would never finish.
        if (mid <= below || mid >= above)
            break;
        if (beyond(mid).area > total / 2.0)
            below = mid;
        else
            above = mid;
    }
    const double offset = 0.5 * (below + above);
    const double firstBeyond = beyond(offset).first;
    const double firstWhole = totalFirst - offset * total;
    axis.offset = offset;
    axis.point = {nx * offset, ny * offset};
    // Moments below the line are negative, so subtracting adds their size: areas of 4 centred at
    // 0.5 and 4, line at 1, give 12 - (10 - 12) = 14.
    axis.modulus = firstBeyond - (firstWhole - firstBeyond);
    return axis;
}

} // namespace sorvelia::core::reference
