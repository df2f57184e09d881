// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace sorvelia::core {

namespace {

constexpr double kPi = std::numbers::pi;

Point onCircle(Point c, double r, double angle)
{
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// The contribution of the straight edge a -> b to the boundary integrals (Green's theorem).
AreaIntegrals segmentIntegrals(Point a, Point b)
{
    const double cross = a.x * b.y - b.x * a.y;
    AreaIntegrals s;
    s.area = cross / 2.0;
    s.firstX = (a.x + b.x) * cross / 6.0;
    s.firstY = (a.y + b.y) * cross / 6.0;
    s.secondXX = (a.x * a.x + a.x * b.x + b.x * b.x) * cross / 12.0;
    s.secondYY = (a.y * a.y + a.y * b.y + b.y * b.y) * cross / 12.0;
    s.product = (a.x * b.y + 2.0 * a.x * a.y + 2.0 * b.x * b.y + b.x * a.y) * cross / 24.0;
    return s;
}

// The circular sector of centre c from angle t0 turning by sweep, about the origin.
AreaIntegrals sectorIntegrals(Point c, double r, double t0, double sweep)
{
    const double t1 = t0 + sweep;
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;
    const double s0 = std::sin(t0), s1 = std::sin(t1), c0 = std::cos(t0), c1 = std::cos(t1);
    // About the centre.
    const double area = r2 * sweep / 2.0;
    const double fx = r3 / 3.0 * (s1 - s0);
    const double fy = -r3 / 3.0 * (c1 - c0);
    const double sin2 = (std::sin(2.0 * t1) - std::sin(2.0 * t0)) / 4.0;
    const double xx = r4 / 4.0 * (sweep / 2.0 + sin2);
    const double yy = r4 / 4.0 * (sweep / 2.0 - sin2);
    const double xy = r4 / 8.0 * (s1 * s1 - s0 * s0);
    // Moved to the origin.
    AreaIntegrals s;
    s.area = area;
    s.firstX = fx + c.x * area;
    s.firstY = fy + c.y * area;
    s.secondXX = xx + 2.0 * c.x * fx + c.x * c.x * area;
    s.secondYY = yy + 2.0 * c.y * fy + c.y * c.y * area;
    s.product = xy + c.x * fy + c.y * fx + c.x * c.y * area;
    return s;
}

// Whether the angle lies within the arc that starts at t0 and turns by sweep.
bool withinArc(double angle, double t0, double sweep)
{
    const double lo = sweep >= 0 ? t0 : t0 + sweep;
    const double span = std::abs(sweep);
    double d = std::fmod(angle - lo, 2.0 * kPi);
    if (d < 0)
        d += 2.0 * kPi;
    return d <= span;
}

// +1 / -1 / 0: on which side of the directed line a -> b the point p lies.
double side(Point a, Point b, Point p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The winding number of the straight edge a -> b around p (the crossing rule).
int segmentWinding(Point a, Point b, Point p)
{
    if (a.y <= p.y) {
        if (b.y > p.y && side(a, b, p) > 0)
            return 1;
    } else if (b.y <= p.y && side(a, b, p) < 0) {
        return -1;
    }
    return 0;
}

// The point where the circle crosses the segment a -> b: the one nearest b, or nearest a.
std::optional<Point> circleMeetsSegment(Point c, double r, Point a, Point b, bool nearestB)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double fx = a.x - c.x, fy = a.y - c.y;
    const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy),
                 qc = fx * fx + fy * fy - r * r;
    const double disc = qb * qb - 4 * qa * qc;
    if (qa <= 0 || disc < 0)
        return std::nullopt;
    const double root = std::sqrt(disc);
    const double s1 = (-qb - root) / (2 * qa), s2 = (-qb + root) / (2 * qa);
    std::optional<double> best;
    for (const double s : {s1, s2}) {
        if (s < -1e-12 || s > 1 + 1e-12)
            continue;
        if (!best || (nearestB ? s > *best : s < *best))
            best = s;
    }
    if (!best)
        return std::nullopt;
    return Point {a.x + *best * dx, a.y + *best * dy};
}

} // namespace

AreaIntegrals &AreaIntegrals::operator+=(const AreaIntegrals &o)
{
    area += o.area;
    firstX += o.firstX;
    firstY += o.firstY;
    secondXX += o.secondXX;
    secondYY += o.secondYY;
    product += o.product;
    return *this;
}

AreaIntegrals AreaIntegrals::scaled(double f) const
{
    return {area * f, firstX * f, firstY * f, secondXX * f, secondYY * f, product * f};
}

SecondMoments secondMomentsAbout(const AreaIntegrals &s, Point p)
{
    SecondMoments m;
    m.jx = s.secondYY - 2.0 * p.y * s.firstY + p.y * p.y * s.area;
    m.jy = s.secondXX - 2.0 * p.x * s.firstX + p.x * p.x * s.area;
    m.jxy = s.product - p.x * s.firstY - p.y * s.firstX + p.x * p.y * s.area;
    return m;
}

Outline Outline::polygon(const std::vector<Point> &vertices)
{
    std::vector<OutlineEdge> edges;
    edges.reserve(vertices.size());
    for (const Point &v : vertices)
        edges.push_back(OutlineEdge::segmentFrom(v));
    return Outline(std::move(edges));
}

Outline Outline::roundedPolygon(const std::vector<Point> &v, const std::vector<double> &radii)
{
    const std::size_t n = v.size();
    auto radiusAt = [&](std::size_t i) { return i < radii.size() ? radii[i] : 0.0; };
    std::vector<OutlineEdge> edges;
    edges.reserve(2 * n);
    bool skipNext = false; // the previous corner's arc ran past this sharp corner
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = v[i], prev = v[(i + n - 1) % n], next = v[(i + 1) % n];
        if (skipNext) {
            skipNext = false;
            continue;
        }
        const double r = radiusAt(i);
        const double l1 = std::hypot(prev.x - p.x, prev.y - p.y);
        const double l2 = std::hypot(next.x - p.x, next.y - p.y);
        if (!(r > 0.0) || l1 <= 0.0 || l2 <= 0.0) {
            edges.push_back(OutlineEdge::segmentFrom(p));
            continue;
        }
        const Point u1 {(prev.x - p.x) / l1, (prev.y - p.y) / l1};
        const Point u2 {(next.x - p.x) / l2, (next.y - p.y) / l2};
        const double cosA = std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0);
        const double half = std::acos(cosA) / 2.0; // half the corner's inner angle
        if (half <= 1e-12 || half >= kPi / 2.0 - 1e-12) { // a straight or folded corner
            edges.push_back(OutlineEdge::segmentFrom(p));
            continue;
        }
        double reach = r / std::tan(half);
        // A side shorter than the reach, ending in a sharp corner (the end face of a thin leg
        // under a large toe radius): the arc runs on past that corner to the side beyond it.
        const std::size_t before = (i + n - 2) % n, after = (i + 2) % n;
        const bool pastPrev = reach > l1 && !(radiusAt((i + n - 1) % n) > 0.0) && i > 0 && n > 3;
        const bool pastNext = reach > l2 && !(radiusAt((i + 1) % n) > 0.0) && i + 1 < n && n > 3;
        // Otherwise two arcs share a side: each may take half of it.
        const double limit1 = pastPrev ? reach : (radiusAt((i + n - 1) % n) > 0.0 ? l1 / 2.0 : l1);
        const double limit2 = pastNext ? reach : (radiusAt((i + 1) % n) > 0.0 ? l2 / 2.0 : l2);
        reach = std::min({reach, limit1, limit2});
        const double radius = reach * std::tan(half);
        Point bis {u1.x + u2.x, u1.y + u2.y};
        const double lb = std::hypot(bis.x, bis.y);
        bis = {bis.x / lb, bis.y / lb};
        const double dc = radius / std::sin(half);
        const Point c {p.x + bis.x * dc, p.y + bis.y * dc};
        Point t1 {p.x + u1.x * reach, p.y + u1.y * reach};
        Point t2 {p.x + u2.x * reach, p.y + u2.y * reach};
        if (pastPrev) {
            // Where the circle crosses the side before, nearest its end.
            if (const auto q = circleMeetsSegment(c, radius, v[before], prev, true)) {
                t1 = *q;
                if (!edges.empty() && !edges.back().arc && edges.back().start == prev)
                    edges.pop_back();
            }
        }
        bool skip = false;
        if (pastNext) {
            if (const auto q = circleMeetsSegment(c, radius, next, v[after], false)) {
                t2 = *q;
                skip = true;
            }
        }
        // A left turn (coming from prev) rounds counter-clockwise.
        const double turn = (p.x - prev.x) * (next.y - p.y) - (p.y - prev.y) * (next.x - p.x);
        const double sense = turn > 0 ? 1.0 : -1.0;
        const double a1 = std::atan2(t1.y - c.y, t1.x - c.x);
        double sweep = std::atan2(t2.y - c.y, t2.x - c.x) - a1;
        while (sweep * sense <= 0)
            sweep += sense * 2.0 * kPi;
        while (sweep * sense > 2.0 * kPi)
            sweep -= sense * 2.0 * kPi;
        OutlineEdge e;
        e.start = t1;
        e.arc = true;
        e.centre = c;
        e.radius = radius;
        e.startAngle = a1;
        e.sweep = sweep;
        edges.push_back(e);
        edges.push_back(OutlineEdge::segmentFrom(t2)); // the straight part on to the next corner
        skipNext = skip;
    }
    // A corner rounded right to its neighbour's tangent point leaves a segment of no length.
    std::vector<OutlineEdge> kept;
    kept.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const OutlineEdge &e = edges[i];
        const Point end = edges[(i + 1) % edges.size()].start;
        if (!e.arc && std::hypot(end.x - e.start.x, end.y - e.start.y) < 1e-12)
            continue;
        kept.push_back(e);
    }
    return Outline(std::move(kept));
}

Outline Outline::rectangle(double x0, double y0, double x1, double y1)
{
    return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

Outline Outline::circle(Point c, double r)
{
    OutlineEdge e;
    e.start = {c.x + r, c.y};
    e.arc = true;
    e.centre = c;
    e.radius = r;
    e.startAngle = 0.0;
    e.sweep = 2.0 * kPi;
    return Outline({e});
}

AreaIntegrals Outline::integrals() const
{
    AreaIntegrals s;
    const std::size_t n = edges_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OutlineEdge &e = edges_[i];
        const Point end = edges_[(i + 1) % n].start;
        if (!e.arc) {
            s += segmentIntegrals(e.start, end);
            continue;
        }
        // The arc is its sector less the two radii that close the sector.
        const Point a = onCircle(e.centre, e.radius, e.startAngle);
        const Point b = onCircle(e.centre, e.radius, e.startAngle + e.sweep);
        s += sectorIntegrals(e.centre, e.radius, e.startAngle, e.sweep);
        s += segmentIntegrals(e.centre, a).scaled(-1.0);
        s += segmentIntegrals(b, e.centre).scaled(-1.0);
        // The straight join from the arc's end to the next start, should they differ.
        s += segmentIntegrals(b, end);
        s += segmentIntegrals(e.start, a);
    }
    return s;
}

Point Outline::centroid() const
{
    const AreaIntegrals s = integrals();
    if (s.area == 0.0)
        return {};
    return {s.firstX / s.area, s.firstY / s.area};
}

SecondMoments Outline::secondMoments(Point about) const
{
    return secondMomentsAbout(integrals(), about);
}

double Outline::extreme(double dx, double dy) const
{
    double best = -HUGE_VAL;
    for (const OutlineEdge &e : edges_) {
        best = std::max(best, e.start.x * dx + e.start.y * dy);
        if (!e.arc)
            continue;
        const Point b = onCircle(e.centre, e.radius, e.startAngle + e.sweep);
        best = std::max(best, b.x * dx + b.y * dy);
        const double toward = std::atan2(dy, dx);
        if (withinArc(toward, e.startAngle, e.sweep))
            best
                = std::max(best, e.centre.x * dx + e.centre.y * dy + e.radius * std::hypot(dx, dy));
    }
    return best;
}

bool Outline::contains(Point p) const
{
    // The winding number of the chords' polygon, corrected by the circular segment between
    // each arc and its chord: the arc and the chord back enclose it in the arc's sense.
    int winding = 0;
    const std::size_t n = edges_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OutlineEdge &e = edges_[i];
        const Point end = edges_[(i + 1) % n].start;
        if (!e.arc) {
            winding += segmentWinding(e.start, end, p);
            continue;
        }
        const Point a = onCircle(e.centre, e.radius, e.startAngle);
        const Point b = onCircle(e.centre, e.radius, e.startAngle + e.sweep);
        winding += segmentWinding(e.start, a, p);
        winding += segmentWinding(a, b, p);
        winding += segmentWinding(b, end, p);
        const double dist = std::hypot(p.x - e.centre.x, p.y - e.centre.y);
        if (dist >= e.radius)
            continue;
        const int sense = e.sweep > 0 ? 1 : -1;
        if (std::abs(e.sweep) >= 2.0 * kPi - 1e-12) {
            winding += sense; // a whole circle: its chord has no length
        } else if (side(a, b, p) * sense < 0) {
            winding += sense;
        }
    }
    return winding != 0;
}

std::pair<Point, Point> Outline::boundingBox() const
{
    return {{-extreme(-1, 0), -extreme(0, -1)}, {extreme(1, 0), extreme(0, 1)}};
}

Outline Outline::mapped(double a, double b, double c, double d, Point origin) const
{
    const double det = a * d - b * c;
    std::vector<OutlineEdge> out;
    out.reserve(edges_.size());
    auto map = [&](Point p) {
        return Point {origin.x + a * p.x + b * p.y, origin.y + c * p.x + d * p.y};
    };
    for (const OutlineEdge &e : edges_) {
        OutlineEdge m = e;
        m.start = map(e.start);
        if (e.arc) {
            m.centre = map(e.centre);
            const double ux = std::cos(e.startAngle), uy = std::sin(e.startAngle);
            m.startAngle = std::atan2(c * ux + d * uy, a * ux + b * uy);
            m.sweep = det < 0 ? -e.sweep : e.sweep;
        }
        out.push_back(m);
    }
    Outline moved(std::move(out));
    return det < 0 ? moved.reversed() : moved;
}

Outline Outline::rotated(double angle) const
{
    const double c = std::cos(angle), s = std::sin(angle);
    return mapped(c, -s, s, c, {0, 0});
}

Outline Outline::translated(double dx, double dy) const
{
    return mapped(1, 0, 0, 1, {dx, dy});
}

Outline Outline::reversed() const
{
    const std::size_t n = edges_.size();
    std::vector<OutlineEdge> out;
    out.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = n - 1 - k;
        const OutlineEdge &e = edges_[i];
        OutlineEdge r = e;
        r.start = edges_[(i + 1) % n].start;
        if (e.arc) {
            r.startAngle = e.startAngle + e.sweep;
            r.sweep = -e.sweep;
        }
        out.push_back(r);
    }
    return Outline(std::move(out));
}

} // namespace sorvelia::core
