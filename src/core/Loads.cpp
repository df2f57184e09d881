// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Loads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvelia::core {

namespace {

// kN over cm² is 10 MPa; kN·m times cm over cm⁴ is 1000 MPa.
constexpr double kForceToMpa = 10.0;
constexpr double kMomentToMpa = 1000.0;

bool finite(double v)
{
    return std::isfinite(v);
}

Point onCircle(Point c, double r, double angle)
{
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// The angle is measured from the arc's lower end and wrapped into one turn, so whole turns drop
// out and a negative sweep works the same way. Start 3π/2 with sweep π: the angle π/4 gives −5π/4,
// wrapped to 3π/4, which is within.
bool withinArc(double angle, double t0, double sweep)
{
    const double lo = sweep >= 0 ? t0 : t0 + sweep;
    double d = std::fmod(angle - lo, 2.0 * std::numbers::pi);
    if (d < 0)
        d += 2.0 * std::numbers::pi;
    return d <= std::abs(sweep);
}

// Whether some point at `radius` around p is inside a solid and in no hole.
bool materialBeside(const std::vector<SignedOutline> &section, Point p, double radius)
{
    constexpr int directions = 72;
    for (int i = 0; i < directions; ++i) {
        // The half step puts the directions at 2.5°, 7.5° and so on, so none runs along a
        // horizontal, vertical or 45° edge through p.
        const double t = 2.0 * std::numbers::pi * (i + 0.5) / directions;
        const Point q = onCircle(p, radius, t);
        bool solid = false, hole = false;
        for (const SignedOutline &o : section) {
            if (o.outline.empty() || (o.sign > 0 ? solid : hole))
                continue;
            if (o.outline.contains(q))
                (o.sign > 0 ? solid : hole) = true;
        }
        if (solid && !hole)
            return true;
    }
    return false;
}

// The points of an outline where a linear field along (gx, gy) can be largest or smallest.
void candidates(const Outline &o, double gx, double gy, std::vector<Point> &out)
{
    // On an arc a linear field peaks at an end, or where the radius points along the gradient or
    // straight against it; on a straight edge, at a corner.
    const double toward = std::atan2(gy, gx);
    for (const OutlineEdge &e : o.edges()) {
        out.push_back(e.start);
        if (!e.arc)
            continue;
        out.push_back(onCircle(e.centre, e.radius, e.startAngle));
        out.push_back(onCircle(e.centre, e.radius, e.startAngle + e.sweep));
        for (const double t : {toward, toward + std::numbers::pi})
            if (withinArc(t, e.startAngle, e.sweep))
                out.push_back(onCircle(e.centre, e.radius, t));
    }
}

} // namespace

// 10 kN at (2, 5) cm gives mx = 0.5 and my = 0.2 kN·m: the y offset makes mx, the x offset my.
Loads eccentricLoads(double n, double ex, double ey)
{
    // cm to m
    return {n, n * ey / 100.0, n * ex / 100.0};
}

std::optional<Point> pointOfApplication(const Loads &loads)
{
    if (loads.n == 0)
        return std::nullopt;
    // Undoes eccentricLoads: mx 0.5 with n 10 gives back 5 cm. A tiny n can overflow the quotient,
    // hence the check that follows.
    const Point e {100.0 * loads.my / loads.n, 100.0 * loads.mx / loads.n};
    if (!finite(e.x) || !finite(e.y))
        return std::nullopt;
    return e;
}

std::optional<StressPlane> stressPlane(const Loads &loads, const CentroidalInertia &m)
{
    const double d = m.jx * m.jy - m.jxy * m.jxy;
    // The comparisons of area and d are negated so that NaN is refused too.
    if (!finite(loads.n) || !finite(loads.mx) || !finite(loads.my) || !(m.area > 0) || !(d > 0)
        || !finite(d))
        return std::nullopt;
    StressPlane p;
    p.centroid = m.centroid;
    p.sigmaG = kForceToMpa * loads.n / m.area;
    p.gy = kMomentToMpa * (loads.mx * m.jy - loads.my * m.jxy) / d;
    p.gx = kMomentToMpa * (loads.my * m.jx - loads.mx * m.jxy) / d;
    // The gradient's length is checked as well because neutralAxis divides by it, and two finite
    // components can still overflow together.
    if (!finite(p.sigmaG) || !finite(p.gx) || !finite(p.gy) || !finite(std::hypot(p.gx, p.gy)))
        return std::nullopt;
    return p;
}

std::optional<NeutralAxis> neutralAxis(const StressPlane &plane)
{
    if (plane.uniform())
        return std::nullopt;
    // Scaled first, so that the squares of tiny gradients do not vanish.
    const double g = std::hypot(plane.gx, plane.gy);
    const double ux = plane.gx / g, uy = plane.gy / g;
    // Signed distance from G along the gradient to zero stress: sigmaG 10 MPa with g 2 MPa/cm
    // gives −5 cm, towards the falling stress.
    const double offset = -plane.sigmaG / g;
    NeutralAxis axis;
    axis.point = {plane.centroid.x + offset * ux, plane.centroid.y + offset * uy};
    if (!finite(axis.point.x) || !finite(axis.point.y))
        return std::nullopt;
    double angle = std::atan2(ux, -uy); // the direction (−uy, ux) along the axis
    if (angle < 0)
        angle += std::numbers::pi;
    // Adding π to a tiny negative angle can round to π itself, which the half-open range excludes.
    if (angle >= std::numbers::pi)
        angle -= std::numbers::pi;
    axis.angle = angle;
    return axis;
}

std::optional<std::pair<Point, Point>> clippedAxis(const NeutralAxis &axis, double x0, double y0,
                                                   double x1, double y1)
{
    // Liang–Barsky on the line point + t·(cos, sin).
    const double dx = std::cos(axis.angle), dy = std::sin(axis.angle);
    // Starts as the whole line, which each side of the box then cuts. From (2, 1) at angle 0 in
    // the box [0, 10] × [0, 4], t runs from −2 to 8, giving (0, 1) and (10, 1).
    double lo = -HUGE_VAL, hi = HUGE_VAL;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4]
        = {axis.point.x - x0, x1 - axis.point.x, axis.point.y - y0, y1 - axis.point.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to compute, and a negative q puts the whole
        // line outside.
        if (std::abs(p[i]) < 1e-15) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
    }
    // A line that just touches a corner has lo equal to hi and counts as a miss.
    if (!(lo < hi))
        return std::nullopt;
    return std::pair {Point {axis.point.x + lo * dx, axis.point.y + lo * dy},
                      Point {axis.point.x + hi * dx, axis.point.y + hi * dy}};
}

std::optional<StressExtremes> stressExtremes(const std::vector<SignedOutline> &section,
                                             const StressPlane &plane)
{
    // Without a gradient every point stresses alike: any corner will do.
    const double gx = plane.uniform() ? 1.0 : plane.gx, gy = plane.uniform() ? 0.0 : plane.gy;
    double size = 0;
    for (const SignedOutline &s : section)
        if (!s.outline.empty()) {
            const auto [lo, hi] = s.outline.boundingBox();
            size = std::max({size, hi.x - lo.x, hi.y - lo.y});
        }
    // Follows the largest box side, so 20 cm gives 2e-6 cm; it does not fall below 1e-7.
    const double tolerance = 1e-7 * std::max(size, 1.0);

    std::vector<Point> points;
    std::vector<Point> own;
    for (const SignedOutline &s : section) {
        if (s.outline.empty())
            continue;
        own.clear();
        candidates(s.outline, gx, gy, own);
        for (const Point p : own) {
            // A corner of a solid is material unless a hole takes it; a corner of a hole only
            // where the hole cuts into a solid. Both are told by the material beside the point.
            bool nearHole = s.sign < 0;
            // The box test is a cheap first sieve: a solid's points away from the holes skip the
            // probing in materialBeside.
            for (const SignedOutline &o : section) {
                if (nearHole || o.sign > 0 || o.outline.empty())
                    continue;
                const auto [lo, hi] = o.outline.boundingBox();
                nearHole = p.x >= lo.x - tolerance && p.x <= hi.x + tolerance
                    && p.y >= lo.y - tolerance && p.y <= hi.y + tolerance;
            }
            if (!nearHole || materialBeside(section, p, tolerance))
                points.push_back(p);
        }
    }
    if (points.empty())
        return std::nullopt;
    StressExtremes e;
    e.sigmaMax = -HUGE_VAL;
    e.sigmaMin = HUGE_VAL;
    for (const Point p : points) {
        const double s = plane.at(p);
        // Strict, so the first of equally stressed points is kept.
        if (s > e.sigmaMax) {
            e.sigmaMax = s;
            e.pointMax = p;
        }
        if (s < e.sigmaMin) {
            e.sigmaMin = s;
            e.pointMin = p;
        }
    }
    return e;
}

} // namespace sorvelia::core
