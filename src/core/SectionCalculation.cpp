// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectionCalculation.h"

#include "Numbers.h"
#include "WorkTableOrigin.h"

#include <cmath>

namespace sorvelia::core {

const char *guardMessage(CalculationGuard guard)
{
    switch (guard) {
    case CalculationGuard::EmptySection:
        return kNoSectionsMessage;
    case CalculationGuard::AreaNotPositive:
        return kAreaNotPositiveMessage;
    case CalculationGuard::OutOfRange:
        return kOutOfRangeMessage;
    case CalculationGuard::None:
        break;
    }
    return nullptr;
}

double screenX(double x, float scale)
{
    return kOriginX + static_cast<double>(scale) * x;
}
double screenY(double y, float scale)
{
    return kOriginY - static_cast<double>(scale) * y;
}

CalculationOutcome calculateSection(const SectionList &list, float scale)
{
    CalculationOutcome out;
    if (list.componentCount <= 0) {
        out.guard = CalculationGuard::EmptySection;
        return out;
    }
    // Everything from the entries, summed in double: float running sums would leave a moment
    // of 117 as 117.0002 after the parallel-axis terms cancel.
    const SectionTotals totals = list.totals();
    // "Not positive" includes a NaN area, which no comparison would call positive. The area is
    // judged as the totals row shows it, a float.
    if (!(narrowToFloat(totals.area) > 0.0f)) {
        out.guard = CalculationGuard::AreaNotPositive;
        return out;
    }
    SectionResults &r = out.results;
    const double area = totals.area;
    const double xg = totals.sumAx / area;
    const double yg = totals.sumAy / area;
    r.centroidX = narrowToFloat(xg);
    r.centroidY = narrowToFloat(yg);
    if (!std::isfinite(r.centroidX) || !std::isfinite(r.centroidY)) {
        out.guard = CalculationGuard::OutOfRange;
        return out;
    }
    r.displayCentroidX = narrowToFloat(readNumber(formatPattern(r.centroidX, Pattern::P4_2)));
    r.displayCentroidY = narrowToFloat(readNumber(formatPattern(r.centroidY, Pattern::P4_2)));
    r.centroidScreenX = narrowToFloat(screenX(r.centroidX, scale));
    r.centroidScreenY = narrowToFloat(screenY(r.centroidY, scale));

    double s = 0.0;
    double t = 0.0;
    for (int i = 1; i <= list.componentCount; ++i) {
        const ComponentEntry &e = list.entry(i);
        const double sigma = e.sign();
        s += sigma * e.compArea * (e.compY - static_cast<double>(r.centroidY))
            * (e.compX - static_cast<double>(r.centroidX));
        t += sigma * e.compIxy;
    }
    double jxy = s + t;
    if (std::fabs(jxy) < 0.001)
        jxy = 0.0;
    r.productXgYg = narrowToFloat(jxy);
    r.inertiaXg = narrowToFloat(
        totals.sumIxx - area * static_cast<double>(r.centroidY) * static_cast<double>(r.centroidY));
    r.inertiaYg = narrowToFloat(
        totals.sumIyy - area * static_cast<double>(r.centroidX) * static_cast<double>(r.centroidX));
    r.principal = principalAxes(r.inertiaXg, r.inertiaYg, r.productXgYg);

    // Results a float cannot hold would show as nothing, or as a made-up number: refuse them.
    const PrincipalAxes &p = r.principal;
    for (float v : {r.displayCentroidX, r.displayCentroidY, r.centroidScreenX, r.centroidScreenY,
                    r.productXgYg, r.inertiaXg, r.inertiaYg, p.inertiaMax, p.inertiaMin,
                    p.principalAngle, p.principalAngleDeg, p.direction1Deg, p.direction2Deg}) {
        if (!std::isfinite(v)) {
            out.guard = CalculationGuard::OutOfRange;
            out.results = SectionResults {};
            return out;
        }
    }
    return out;
}

} // namespace sorvelia::core
