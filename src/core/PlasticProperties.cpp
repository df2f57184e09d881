// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlasticProperties.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvelia::core {

namespace {

constexpr double kPi = std::numbers::pi;

// With the line turned to y = 0 and v = y, the forms -∮v dx and -½∮v² dx give the area and the
// first moment of the part above, and both vanish along the line itself: the clipped boundary
// needs no closing pieces on the line.
void addSegment(Point a, Point b, HalfPlaneIntegrals &s)
{
    if (a.y < 0 && b.y < 0)
        return;
    if (a.y < 0 || b.y < 0) {
        const double t = a.y / (a.y - b.y);
        const Point cut {a.x + t * (b.x - a.x), 0.0};
        if (a.y < 0)
            a = cut;
        else
            b = cut;
    }
    const double dx = b.x - a.x;
    s.area -= dx * (a.y + b.y) / 2.0;
    s.first -= dx * (a.y * a.y + a.y * b.y + b.y * b.y) / 6.0;
}

// The forms along the arc of centre (cx, cy), radius r, from t = a to t = b.
void addArcPiece(double cy, double r, double a, double b, HalfPlaneIntegrals &s)
{
    const double ca = std::cos(a), cb = std::cos(b);
    const double intSin = -(cb - ca);
    const double intSin2 = (b - a) / 2.0 - (std::sin(2.0 * b) - std::sin(2.0 * a)) / 4.0;
    const double intSin3 = -(cb - ca) + (cb * cb * cb - ca * ca * ca) / 3.0;
    // x = cx + r cos t, v = cy + r sin t, dx = -r sin t dt.
    s.area += cy * r * intSin + r * r * intSin2;
    s.first += 0.5 * r * (cy * cy * intSin + 2.0 * cy * r * intSin2 + r * r * intSin3);
}

void addArc(const OutlineEdge &e, HalfPlaneIntegrals &s)
{
    const double cy = e.centre.y, r = e.radius;
    const double t0 = e.startAngle, t1 = e.startAngle + e.sweep;
    if (cy >= r) { // wholly on the positive side
        addArcPiece(cy, r, t0, t1, s);
        return;
    }
    if (cy <= -r)
        return;
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    // Where the circle crosses the line: sin t = -cy / r.
    const double rho = std::asin(-cy / r);
    std::vector<double> cuts {lo};
    for (const double base : {rho, kPi - rho}) {
        double t = base + 2.0 * kPi * std::ceil((lo - base) / (2.0 * kPi));
        for (; t < hi; t += 2.0 * kPi)
            if (t > lo)
                cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(hi);
    const double sense = e.sweep >= 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        if (cy + r * std::sin((a + b) / 2.0) < 0)
            continue;
        HalfPlaneIntegrals piece;
        addArcPiece(cy, r, a, b, piece);
        s.area += sense * piece.area;
        s.first += sense * piece.first;
    }
}

// The part of the turned outline above the line y = level.
HalfPlaneIntegrals beyondLevel(const Outline &turned, double level)
{
    HalfPlaneIntegrals s;
    const std::vector<OutlineEdge> &edges = turned.edges();
    const std::size_t n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        OutlineEdge e = edges[i];
        e.start.y -= level;
        e.centre.y -= level;
        const Point end {edges[(i + 1) % n].start.x, edges[(i + 1) % n].start.y - level};
        if (!e.arc) {
            addSegment(e.start, end, s);
            continue;
        }
        const Point a {e.centre.x + e.radius * std::cos(e.startAngle),
                       e.centre.y + e.radius * std::sin(e.startAngle)};
        const double t1 = e.startAngle + e.sweep;
        const Point b {e.centre.x + e.radius * std::cos(t1), e.centre.y + e.radius * std::sin(t1)};
        addSegment(e.start, a, s);
        addArc(e, s);
        addSegment(b, end, s);
    }
    return s;
}

// The outline turned so that the line's normal points along +y, moved down by the offset.
Outline turnedToLine(const Outline &outline, double angle, double offset)
{
    const double c = std::cos(angle), sn = std::sin(angle);
    // p -> (p·u, p·n - offset), u = (cos, sin), n = (-sin, cos)
    return outline.mapped(c, sn, -sn, c, {0.0, -offset});
}

struct Part
{
    Outline turned; // the outline in the line's frame, at offset 0
    double weight; // its sign, and -1 more for a clockwise path
};

double netAreaBeyond(const std::vector<Part> &parts, double offset)
{
    double area = 0;
    for (const Part &p : parts)
        area += p.weight * beyondLevel(p.turned, offset).area;
    return area;
}

} // namespace

HalfPlaneIntegrals integralsBeyondLine(const Outline &outline, double angle, double offset)
{
    return beyondLevel(turnedToLine(outline, angle, 0.0), offset);
}

PlasticAxis plasticAxis(const std::vector<SignedOutline> &section, double angle)
{
    PlasticAxis axis;
    axis.angle = angle;
    std::vector<Part> parts;
    parts.reserve(section.size());
    double total = 0, totalFirst = 0, lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const SignedOutline &s : section) {
        if (s.outline.empty())
            continue;
        Outline turned = turnedToLine(s.outline, angle, 0.0);
        const AreaIntegrals in = turned.integrals();
        const double weight = s.sign * (in.area < 0 ? -1.0 : 1.0);
        total += weight * in.area;
        totalFirst += weight * in.firstY;
        lo = std::min(lo, -turned.extreme(0, -1));
        hi = std::max(hi, turned.extreme(0, 1));
        parts.push_back({std::move(turned), weight});
    }
    if (parts.empty() || !(total > 0))
        return axis;
    axis.area = total;

    // The area beyond the line falls from the whole area to none as the line rises: halve it
    // by bisection, which needs nothing but that order.
    const double depth = hi - lo;
    double below = lo, above = hi;
    while (above - below > 1e-12 * depth) {
        const double mid = 0.5 * (below + above);
        if (mid <= below || mid >= above)
            break;
        if (netAreaBeyond(parts, mid) > total / 2.0)
            below = mid;
        else
            above = mid;
    }
    const double offset = 0.5 * (below + above);
    double firstBeyond = 0;
    for (const Part &p : parts)
        firstBeyond += p.weight * beyondLevel(p.turned, offset).first;
    // The other half's first moment about the line is the whole one's less this half's.
    const double firstWhole = totalFirst - offset * total;
    axis.offset = offset;
    axis.point = {-std::sin(angle) * offset, std::cos(angle) * offset};
    axis.modulus = firstBeyond - (firstWhole - firstBeyond);
    return axis;
}

PlasticProperties plasticProperties(const std::vector<SignedOutline> &section,
                                    double principalAngle)
{
    PlasticProperties p;
    p.aboutX = plasticAxis(section, 0.0);
    p.aboutY = plasticAxis(section, kPi / 2.0);
    p.aboutMajor = plasticAxis(section, principalAngle);
    p.aboutMinor = plasticAxis(section, principalAngle + kPi / 2.0);
    return p;
}

double shapeFactor(double plasticModulus, double elasticModulus)
{
    return elasticModulus > 0 ? plasticModulus / elasticModulus : 0.0;
}

PlasticSummary plasticSummary(const std::vector<SignedOutline> &section,
                              const StrengthProperties &strength)
{
    PlasticSummary s;
    s.axes = plasticProperties(section, strength.direction1);
    s.axisXAt = s.axes.aboutX.point.y;
    s.axisYAt = s.axes.aboutY.point.x;
    s.zx = s.axes.aboutX.modulus;
    s.zy = s.axes.aboutY.modulus;
    s.z1 = s.axes.aboutMajor.modulus;
    s.z2 = s.axes.aboutMinor.modulus;
    s.factorX = shapeFactor(s.zx, std::min(strength.wxSup, strength.wxInf));
    s.factorY = shapeFactor(s.zy, std::min(strength.wyIzq, strength.wyDer));
    s.factor1 = shapeFactor(s.z1, strength.w1);
    s.factor2 = shapeFactor(s.z2, strength.w2);
    return s;
}

namespace {

const std::array<PropertyRow, kPlasticRows> kPlasticRowList = {{
    {"plasticAxisX", "Eje Neutro Plástico x:", "cm"},
    {"plasticAxisY", "Eje Neutro Plástico y:", "cm"},
    {"plasticModulusX", "Mód. Plástico Zx:", "cm³"},
    {"plasticModulusY", "Mód. Plástico Zy:", "cm³"},
    {"plasticModulus1", "Mód. Plástico Z1:", "cm³"},
    {"plasticModulus2", "Mód. Plástico Z2:", "cm³"},
    {"shapeFactorX", "Factor de Forma x:", ""},
    {"shapeFactorY", "Factor de Forma y:", ""},
    {"shapeFactor1", "Factor de Forma 1:", ""},
    {"shapeFactor2", "Factor de Forma 2:", ""},
}};

} // namespace

const std::array<PropertyRow, kPlasticRows> &plasticRows()
{
    return kPlasticRowList;
}

double plasticValue(const PlasticSummary &p, int row)
{
    const double values[kPlasticRows] = {p.axisXAt, p.axisYAt, p.zx,      p.zy,      p.z1,
                                         p.z2,      p.factorX, p.factorY, p.factor1, p.factor2};
    return row >= 0 && row < kPlasticRows ? values[row] : 0.0;
}

std::string plasticText(const PlasticSummary &p, int row)
{
    return formatPattern(plasticValue(p, row), Pattern::P5_2);
}

} // namespace sorvelia::core
