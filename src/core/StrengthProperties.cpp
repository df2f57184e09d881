// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrengthProperties.h"

#include "Numbers.h"
#include "PrincipalAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorvelia::core {

namespace {

// The disc of radius r about the origin above the line y = h >= 0, between x0 and x1: the
// integral of sqrt(r² - x²) - h over the part of [x0, x1] where it is positive.
double discAbove(double x0, double x1, double h, double r)
{
    if (h >= r)
        return 0.0;
    const double s = std::sqrt(r * r - h * h);
    const auto primitive = [&](double x) {
        const double c = std::clamp(x / r, -1.0, 1.0);
        return 0.5 * (x * std::sqrt(std::max(0.0, r * r - x * x)) + r * r * std::asin(c)) - h * x;
    };
    const double a = std::clamp(x0, -s, s);
    const double b = std::clamp(x1, -s, s);
    return b > a ? primitive(b) - primitive(a) : 0.0;
}

// The disc between the lines y = y0 and y = y1 (y0 <= y1), between x0 and x1.
double discBand(double x0, double x1, double y0, double y1, double r)
{
    if (y0 >= 0.0)
        return discAbove(x0, x1, y0, r) - discAbove(x0, x1, y1, r);
    if (y1 <= 0.0)
        return discBand(x0, x1, -y1, -y0, r);
    return discBand(x0, x1, 0.0, -y0, r) + discBand(x0, x1, 0.0, y1, r);
}

double rectArea(const OutlineRect &r)
{
    return (r.x1 - r.x0) * (r.y1 - r.y0);
}

double circleArea(const OutlineCircle &c)
{
    return kPi * c.r * c.r;
}

double notANumber()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// The largest distance of the material on each side of the line through (xg, yg) whose normal
// is (nx, ny).
struct FibreSearch
{
    double xg, yg, nx, ny;
    FibrePair fibres {-std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity()};

    double distance(double x, double y) const { return (x - xg) * nx + (y - yg) * ny; }
    void point(double x, double y, double reach = 0.0)
    {
        const double d = distance(x, y);
        fibres.positive = std::max(fibres.positive, d + reach);
        fibres.negative = std::max(fibres.negative, -d + reach);
    }
};

// With holes the material is the solids less the holes, and its farthest point may be a corner
// of a hole, a point where a hole's edge crosses a solid's, or a hole's own farthest point: a
// hole can take away a whole edge or corner. These are the candidates; each counts if material
// lies right beside it.
struct EdgeEnd
{
    double x, y;
};

struct Edge
{
    EdgeEnd a, b; // a side of a rectangle: one coordinate the same at both ends
};

std::array<Edge, 4> edgesOf(const OutlineRect &r)
{
    return {{{{r.x0, r.y0}, {r.x1, r.y0}},
             {{r.x0, r.y1}, {r.x1, r.y1}},
             {{r.x0, r.y0}, {r.x0, r.y1}},
             {{r.x1, r.y0}, {r.x1, r.y1}}}};
}

bool horizontal(const Edge &e)
{
    return e.a.y == e.b.y;
}

template<typename Out> void crossings(const Edge &e, const Edge &f, Out &out)
{
    if (horizontal(e) == horizontal(f))
        return; // parallel sides meet only at corners, which are candidates already
    const Edge &h = horizontal(e) ? e : f;
    const Edge &v = horizontal(e) ? f : e;
    const double x = v.a.x, y = h.a.y;
    if (x >= std::min(h.a.x, h.b.x) && x <= std::max(h.a.x, h.b.x) && y >= std::min(v.a.y, v.b.y)
        && y <= std::max(v.a.y, v.b.y))
        out.push_back({x, y});
}

template<typename Out> void crossings(const Edge &e, const OutlineCircle &c, Out &out)
{
    const bool flat = horizontal(e);
    const double across = flat ? e.a.y - c.cy : e.a.x - c.cx;
    if (std::fabs(across) > c.r)
        return;
    const double half = std::sqrt(std::max(0.0, c.r * c.r - across * across));
    const double centre = flat ? c.cx : c.cy;
    const double lo = flat ? std::min(e.a.x, e.b.x) : std::min(e.a.y, e.b.y);
    const double hi = flat ? std::max(e.a.x, e.b.x) : std::max(e.a.y, e.b.y);
    for (double along : {centre - half, centre + half})
        if (along >= lo && along <= hi)
            out.push_back(flat ? typename Out::value_type {along, e.a.y}
                               : typename Out::value_type {e.a.x, along});
}

template<typename Out> void crossings(const OutlineCircle &a, const OutlineCircle &b, Out &out)
{
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double d = std::hypot(dx, dy);
    if (d <= 0.0 || d > a.r + b.r || d < std::fabs(a.r - b.r))
        return;
    const double along = (d * d + a.r * a.r - b.r * b.r) / (2.0 * d);
    const double off = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    const double mx = a.cx + along * dx / d, my = a.cy + along * dy / d;
    out.push_back({mx - off * dy / d, my + off * dx / d});
    out.push_back({mx + off * dy / d, my - off * dx / d});
}

// The bounds of a piece or an outline.
struct Bounds
{
    double x0, y0, x1, y1;
};

// The pairs i < j of bounds that meet, or come within the margin of each other: the bounds
// swept from left to right, each against those that begin before it ends. A bound that is not a
// number meets every other, as nothing can be known of it.
std::vector<std::pair<std::size_t, std::size_t>> meetingPairs(const std::vector<Bounds> &bounds,
                                                              double margin)
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> order;
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const Bounds &b = bounds[i];
        (std::isnan(b.x0) || std::isnan(b.y0) || std::isnan(b.x1) || std::isnan(b.y1) ? unknown
                                                                                      : order)
            .push_back(i);
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return bounds[a].x0 < bounds[b].x0; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Bounds &a = bounds[order[k]];
        for (std::size_t m = k + 1; m < order.size(); ++m) {
            const Bounds &b = bounds[order[m]];
            if (!(b.x0 <= a.x1 + margin))
                break;
            if (b.y0 <= a.y1 + margin && a.y0 <= b.y1 + margin)
                pairs.push_back(std::minmax(order[k], order[m]));
        }
    }
    for (std::size_t u : unknown)
        for (std::size_t i = 0; i < bounds.size(); ++i)
            if (i != u && (i > u || !std::binary_search(unknown.begin(), unknown.end(), i)))
                pairs.push_back(std::minmax(u, i));
    return pairs;
}

// The steps that look for material beside a point: sixteen directions that miss the sides' own,
// so that a step never runs along an edge.
struct StepDirections
{
    std::array<double, 16> cos {}, sin {};
    StepDirections()
    {
        for (int k = 0; k < 16; ++k) {
            const double a = kPi / 16.0 + k * kPi / 8.0;
            cos[std::size_t(k)] = std::cos(a);
            sin[std::size_t(k)] = std::sin(a);
        }
    }
};

const StepDirections &stepDirections()
{
    static const StepDirections directions;
    return directions;
}

// The paths' edges with both ends, for their crossings and common areas. A segment runs from p0
// to p1; an arc turns from a0 by sweep about its centre.
struct PathEdge
{
    bool arc = false;
    core::Point p0, p1;
    core::Point centre;
    double r = 0.0, a0 = 0.0, sweep = 0.0;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0; // its bounds
    core::Point a, b; // an arc's ends

    core::Point at(double t) const
    {
        if (!arc)
            return {p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y)};
        const double a = a0 + t * sweep;
        return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    }
    core::Point tangent(double t) const
    {
        if (!arc)
            return {p1.x - p0.x, p1.y - p0.y};
        const double a = a0 + t * sweep;
        return {-std::sin(a) * sweep, std::cos(a) * sweep};
    }
    // Where the angle falls on the arc, 0 ... 1; not a number off it.
    double parameterOf(double angle) const
    {
        double d = std::fmod(sweep >= 0.0 ? angle - a0 : a0 - angle, 2.0 * kPi);
        if (d < 0.0)
            d += 2.0 * kPi;
        const double span = std::fabs(sweep);
        const double slack = 1e-12;
        if (d > span + slack && d < 2.0 * kPi - slack)
            return notANumber();
        if (d >= 2.0 * kPi - slack)
            d = 0.0;
        return span > 0.0 ? std::clamp(d / span, 0.0, 1.0) : 0.0;
    }
    // ∫(x dy − y dx) / 2 from t0 to t1: the sum over a closed boundary is the enclosed area.
    double green(double t0, double t1) const
    {
        if (!arc) {
            const core::Point a = at(t0), b = at(t1);
            return 0.5 * (a.x * b.y - b.x * a.y);
        }
        const double s = a0 + t0 * sweep, e = a0 + t1 * sweep;
        return 0.5
            * (r * r * (e - s) + r * centre.x * (std::sin(e) - std::sin(s))
               - r * centre.y * (std::cos(e) - std::cos(s)));
    }
};

// Into `out`, whose room is kept.
void pathEdgesInto(const Outline &outline, std::vector<PathEdge> &out)
{
    out.clear();
    const std::vector<OutlineEdge> &edges = outline.edges();
    const std::size_t n = edges.size();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const OutlineEdge &e = edges[i];
        PathEdge &p = out.emplace_back();
        p.arc = e.arc;
        p.p0 = e.start;
        p.p1 = edges[(i + 1) % n].start;
        if (e.arc) {
            p.centre = e.centre;
            p.r = e.radius;
            p.a0 = e.startAngle;
            p.sweep = e.sweep;
            // The path runs on from each arc's end: its ends are those of the arc.
            p.a = p.p0;
            p.b = p.p1;
            // The whole circle's box: a little wide for a short arc, which only culls less.
            p.x0 = std::min({p.p0.x, p.p1.x, p.centre.x - p.r});
            p.y0 = std::min({p.p0.y, p.p1.y, p.centre.y - p.r});
            p.x1 = std::max({p.p0.x, p.p1.x, p.centre.x + p.r});
            p.y1 = std::max({p.p0.y, p.p1.y, p.centre.y + p.r});
        } else {
            p.x0 = std::min(p.p0.x, p.p1.x);
            p.y0 = std::min(p.p0.y, p.p1.y);
            p.x1 = std::max(p.p0.x, p.p1.x);
            p.y1 = std::max(p.p0.y, p.p1.y);
        }
    }
}

std::vector<PathEdge> pathEdges(const Outline &outline)
{
    std::vector<PathEdge> out;
    pathEdgesInto(outline, out);
    return out;
}

// The parameters (on e, on f) where two edges cross; parallel segments give none, as their
// common stretch ends at corners.
template<typename Out> void edgeCrossings(const PathEdge &e, const PathEdge &f, Out &&out)
{
    if (e.x0 > f.x1 || f.x0 > e.x1 || e.y0 > f.y1 || f.y0 > e.y1)
        return;
    if (!e.arc && !f.arc) {
        const double dx = e.p1.x - e.p0.x, dy = e.p1.y - e.p0.y;
        const double fx = f.p1.x - f.p0.x, fy = f.p1.y - f.p0.y;
        const double den = dx * fy - dy * fx;
        if (std::fabs(den) <= 1e-14 * std::hypot(dx, dy) * std::hypot(fx, fy))
            return;
        const double gx = f.p0.x - e.p0.x, gy = f.p0.y - e.p0.y;
        const double t = (gx * fy - gy * fx) / den, u = (gx * dy - gy * dx) / den;
        const double slack = 1e-12;
        if (t >= -slack && t <= 1.0 + slack && u >= -slack && u <= 1.0 + slack)
            out(std::clamp(t, 0.0, 1.0), std::clamp(u, 0.0, 1.0));
        return;
    }
    if (e.arc != f.arc) {
        const PathEdge &s = e.arc ? f : e;
        const PathEdge &a = e.arc ? e : f;
        const double dx = s.p1.x - s.p0.x, dy = s.p1.y - s.p0.y;
        const double ox = s.p0.x - a.centre.x, oy = s.p0.y - a.centre.y;
        const double qa = dx * dx + dy * dy, qb = 2.0 * (ox * dx + oy * dy);
        const double qc = ox * ox + oy * oy - a.r * a.r;
        if (!(qa > 0.0))
            return;
        const double disc = qb * qb - 4.0 * qa * qc;
        if (disc < -1e-12 * qb * qb)
            return;
        const double root = std::sqrt(std::max(0.0, disc));
        for (double t : {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)}) {
            if (t < -1e-12 || t > 1.0 + 1e-12)
                continue;
            t = std::clamp(t, 0.0, 1.0);
            const core::Point p = s.at(t);
            const double u = a.parameterOf(std::atan2(p.y - a.centre.y, p.x - a.centre.x));
            if (std::isnan(u))
                continue;
            if (e.arc)
                out(u, t);
            else
                out(t, u);
            if (root == 0.0)
                break;
        }
        return;
    }
    const double dx = f.centre.x - e.centre.x, dy = f.centre.y - e.centre.y;
    const double d = std::hypot(dx, dy);
    if (!(d > 0.0) || d > e.r + f.r || d < std::fabs(e.r - f.r))
        return;
    const double along = (d * d + e.r * e.r - f.r * f.r) / (2.0 * d);
    const double off = std::sqrt(std::max(0.0, e.r * e.r - along * along));
    const double mx = e.centre.x + along * dx / d, my = e.centre.y + along * dy / d;
    for (const core::Point p : {core::Point {mx - off * dy / d, my + off * dx / d},
                                core::Point {mx + off * dy / d, my - off * dx / d}}) {
        const double t = e.parameterOf(std::atan2(p.y - e.centre.y, p.x - e.centre.x));
        const double u = f.parameterOf(std::atan2(p.y - f.centre.y, p.x - f.centre.x));
        if (!std::isnan(t) && !std::isnan(u))
            out(t, u);
        if (off == 0.0)
            break;
    }
}

int segmentWinding(core::Point a, core::Point b, core::Point p)
{
    const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (a.y <= p.y) {
        if (b.y > p.y && side > 0)
            return 1;
    } else if (b.y <= p.y && side < 0) {
        return -1;
    }
    return 0;
}

// A path made ready for many questions: its edges with both ends and its bounds.
struct PreparedPath
{
    std::vector<PathEdge> edges;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

void prepareInto(const Outline &outline, PreparedPath &p)
{
    pathEdgesInto(outline, p.edges);
    const double inf = std::numeric_limits<double>::infinity();
    p.x0 = p.y0 = inf;
    p.x1 = p.y1 = -inf;
    for (const PathEdge &e : p.edges) {
        p.x0 = std::min(p.x0, e.x0);
        p.y0 = std::min(p.y0, e.y0);
        p.x1 = std::max(p.x1, e.x1);
        p.y1 = std::max(p.y1, e.y1);
    }
}

PreparedPath prepared(const Outline &outline)
{
    PreparedPath p;
    prepareInto(outline, p);
    return p;
}

const PathEdge &edgeOf(const PathEdge &e)
{
    return e;
}

const PathEdge &edgeOf(const PathEdge *e)
{
    return *e;
}

// Whether the point lies inside (nonzero winding), as Outline::contains finds it: the chords'
// polygon, corrected by the circular segment between each arc and its chord. `edges` are the
// path's, or those of them that can count for the point (see rayEdges).
template<typename Edges> bool contains(const PreparedPath &path, const Edges &edges, core::Point p)
{
    if (p.x < path.x0 || p.x > path.x1 || p.y < path.y0 || p.y > path.y1)
        return false;
    int winding = 0;
    for (const auto &edge : edges) {
        const PathEdge &e = edgeOf(edge);
        if (!e.arc) {
            winding += segmentWinding(e.p0, e.p1, p);
            continue;
        }
        winding += segmentWinding(e.p0, e.a, p);
        winding += segmentWinding(e.a, e.b, p);
        winding += segmentWinding(e.b, e.p1, p);
        const double cx = p.x - e.centre.x, cy = p.y - e.centre.y;
        if (cx * cx + cy * cy >= e.r * e.r)
            continue;
        const int sense = e.sweep > 0 ? 1 : -1;
        const double side = (e.b.x - e.a.x) * (p.y - e.a.y) - (e.b.y - e.a.y) * (p.x - e.a.x);
        if (std::fabs(e.sweep) >= 2.0 * kPi - 1e-12)
            winding += sense; // a whole circle: its chord has no length
        else if (side * sense < 0)
            winding += sense;
    }
    return winding != 0;
}

bool contains(const PreparedPath &path, core::Point p)
{
    return contains(path, path.edges, p);
}

// The largest p·(nx, ny) over the path, n a unit vector: its corners and its arcs' farthest
// points. An arc can only raise the corners' largest where its circle reaches beyond it, and
// only then is it asked whether its farthest point lies on it.
double extremeOf(const PreparedPath &path, double nx, double ny)
{
    double best = -std::numeric_limits<double>::infinity();
    for (const PathEdge &e : path.edges)
        best = std::max(best, e.p0.x * nx + e.p0.y * ny);
    double toward = notANumber();
    for (const PathEdge &e : path.edges) {
        if (!e.arc)
            continue;
        const double reach = e.centre.x * nx + e.centre.y * ny + e.r;
        if (!(reach > best))
            continue;
        if (std::isnan(toward))
            toward = std::atan2(ny, nx);
        if (!std::isnan(e.parameterOf(toward)))
            best = reach;
    }
    return best;
}

// The same of a path as it is: its edges' starts and its arcs' farthest points (an arc's end
// is the next edge's start).
double extremeOf(const Outline &path, double nx, double ny)
{
    double best = -std::numeric_limits<double>::infinity();
    for (const OutlineEdge &e : path.edges())
        best = std::max(best, e.start.x * nx + e.start.y * ny);
    double toward = notANumber();
    for (const OutlineEdge &e : path.edges()) {
        if (!e.arc)
            continue;
        const double reach = e.centre.x * nx + e.centre.y * ny + e.radius;
        if (!(reach > best))
            continue;
        if (std::isnan(toward))
            toward = std::atan2(ny, nx);
        if (!std::isnan(
                PathEdge {true, {}, {}, e.centre, e.radius, e.startAngle, e.sweep}.parameterOf(
                    toward)))
            best = reach;
    }
    return best;
}

Outline pathOfRect(const OutlineRect &r)
{
    return Outline::rectangle(r.x0, r.y0, r.x1, r.y1);
}

Outline pathOfCircle(const OutlineCircle &c)
{
    return Outline::circle({c.cx, c.cy}, c.r);
}

// The nearest point of an edge to p: its distance and the edge's tangent there.
std::pair<double, core::Point> nearestOn(const PathEdge &e, core::Point p)
{
    if (!e.arc) {
        const double dx = e.p1.x - e.p0.x, dy = e.p1.y - e.p0.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0.0
            ? std::clamp(((p.x - e.p0.x) * dx + (p.y - e.p0.y) * dy) / len2, 0.0, 1.0)
            : 0.0;
        const core::Point q = e.at(t);
        const double qx = p.x - q.x, qy = p.y - q.y;
        return {std::sqrt(qx * qx + qy * qy), e.tangent(t)};
    }
    const double u = e.parameterOf(std::atan2(p.y - e.centre.y, p.x - e.centre.x));
    if (!std::isnan(u))
        return {std::fabs(std::hypot(p.x - e.centre.x, p.y - e.centre.y) - e.r), e.tangent(u)};
    const core::Point a = e.at(0.0), b = e.at(1.0);
    const double da = std::hypot(p.x - a.x, p.y - a.y), db = std::hypot(p.x - b.x, p.y - b.y);
    return da < db ? std::pair {da, e.tangent(0.0)} : std::pair {db, e.tangent(1.0)};
}

// The edges of a path whose bounds come within the margin of a box: the only ones that can
// cross, or run along, an edge within the box.
void edgesNear(const std::vector<PathEdge> &edges, double x0, double y0, double x1, double y1,
               double margin, std::vector<const PathEdge *> &out)
{
    out.clear();
    for (const PathEdge &e : edges)
        if (!(e.x0 > x1 + margin || e.x1 < x0 - margin || e.y0 > y1 + margin || e.y1 < y0 - margin))
            out.push_back(&e);
}

// The edges that can count in the winding number of a point within the box (the margin in):
// the rule looks along the ray from the point towards +x, so an edge wholly left of the box, or
// wholly above or below it, adds nothing.
void rayEdges(const std::vector<PathEdge> &edges, double x0, double y0, double y1, double margin,
              std::vector<const PathEdge *> &out)
{
    out.clear();
    for (const PathEdge &e : edges)
        if (!(e.x1 < x0 - margin || e.y0 > y1 + margin || e.y1 < y0 - margin))
            out.push_back(&e);
}

// The part of a's boundary that bounds the common area: split at its crossings with b's, each
// stretch counts when it lies inside b, or on b's boundary running the same way if `shared`.
// bNear are b's edges near a's bounds, bRay those that can count for a point within them.
double boundaryInside(const std::vector<PathEdge> &a, const PreparedPath &bPath,
                      const std::vector<const PathEdge *> &bNear,
                      const std::vector<const PathEdge *> &bRay, double tolerance, bool shared)
{
    double sum = 0.0;
    // Kept from call to call: the common areas of a section ask for many.
    thread_local std::vector<double> cuts;
    for (const PathEdge &e : a) {
        // An edge clear of b's bounds lies outside b: it bounds nothing in common.
        if (e.x0 > bPath.x1 + tolerance || e.x1 < bPath.x0 - tolerance
            || e.y0 > bPath.y1 + tolerance || e.y1 < bPath.y0 - tolerance)
            continue;
        cuts.assign({0.0, 1.0});
        for (const PathEdge *f : bNear)
            edgeCrossings(e, *f, [&](double t, double) { cuts.push_back(t); });
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double t0 = cuts[k], t1 = cuts[k + 1];
            if (!(t1 > t0))
                continue;
            const core::Point m = e.at(0.5 * (t0 + t1));
            const core::Point tangent = e.tangent(0.5 * (t0 + t1));
            bool onBoundary = false, sameWay = false;
            for (const PathEdge *near : bNear) {
                const PathEdge &f = *near;
                if (m.x < f.x0 - tolerance || m.x > f.x1 + tolerance || m.y < f.y0 - tolerance
                    || m.y > f.y1 + tolerance)
                    continue;
                // An arc whose circle passes well clear of the point is farther from it still:
                // its nearest point (and the angle that finds it) is not needed.
                if (f.arc) {
                    const double cx = m.x - f.centre.x, cy = m.y - f.centre.y;
                    const double d2 = cx * cx + cy * cy, out = f.r + 2.0 * tolerance,
                                 in = f.r - 2.0 * tolerance;
                    if (d2 > out * out || (in > 0.0 && d2 < in * in))
                        continue;
                }
                const auto [d, ft] = nearestOn(f, m);
                if (d <= tolerance) {
                    onBoundary = true;
                    sameWay = tangent.x * ft.x + tangent.y * ft.y > 0.0;
                    break;
                }
            }
            if (onBoundary ? shared && sameWay : contains(bPath, bRay, m))
                sum += e.green(t0, t1);
        }
    }
    return sum;
}

double commonArea(const PreparedPath &a, const PreparedPath &b)
{
    if (a.edges.empty() || b.edges.empty() || a.x0 > b.x1 || b.x0 > a.x1 || a.y0 > b.y1
        || b.y0 > a.y1)
        return 0.0;
    const double extent
        = std::max({1.0, std::fabs(a.x0), std::fabs(a.x1), std::fabs(a.y0), std::fabs(a.y1),
                    std::fabs(b.x0), std::fabs(b.x1), std::fabs(b.y0), std::fabs(b.y1)});
    const double tolerance = 1e-9 * extent;
    // Only the edges of each near the other's bounds meet the other's, and a point of one's
    // boundary lies within its own bounds: the rest of the other's edges can be left out. The
    // margin is well above the tolerance, so that no edge the tests reach is left out.
    const double margin = 4.0 * tolerance;
    thread_local std::vector<const PathEdge *> aNear, aRay, bNear, bRay;
    edgesNear(b.edges, a.x0, a.y0, a.x1, a.y1, margin, bNear);
    rayEdges(b.edges, a.x0, a.y0, a.y1, margin, bRay);
    edgesNear(a.edges, b.x0, b.y0, b.x1, b.y1, margin, aNear);
    rayEdges(a.edges, b.x0, b.y0, b.y1, margin, aRay);
    const double sum = boundaryInside(a.edges, b, bNear, bRay, tolerance, true)
        + boundaryInside(b.edges, a, aNear, aRay, tolerance, false);
    return std::max(0.0, sum);
}

} // namespace

// A path made ready here, or by the caller for the overlaps as well.
struct MaterialExtent::Prepared
{
    PreparedPath own;
    const PreparedPath *shared = nullptr;
    const PreparedPath &path() const { return shared ? *shared : own; }
};

// Every outline's pieces made ready once for the fibres and the overlaps: its paths first.
struct PreparedOutlines
{
    std::vector<std::vector<PreparedPath>> pieces;
};

MaterialExtent::~MaterialExtent() = default;

MaterialExtent::MaterialExtent(const std::vector<ComponentOutline> &outlines)
    : MaterialExtent(outlines, nullptr)
{ }

MaterialExtent::MaterialExtent(const std::vector<ComponentOutline> &outlines,
                               const PreparedOutlines *ready)
{
    // Solids first, then holes, each in the order of the outlines: the crossings of two circles
    // are found from the first of them. Without holes the pieces alone are kept.
    holes_ = std::any_of(outlines.begin(), outlines.end(),
                         [](const ComponentOutline &o) { return o.hole; });
    for (bool hole : {false, true})
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const ComponentOutline &o = outlines[i];
            if (o.hole != hole)
                continue;
            for (const OutlineRect &r : o.rects) {
                if (holes_)
                    pieces_.push_back(
                        {hole, false, rects_.size(), Shape::Rect, r.x0, r.y0, r.x1, r.y1});
                rects_.push_back(r);
            }
            for (const OutlineCircle &c : o.circles) {
                if (holes_)
                    pieces_.push_back({hole, true, circles_.size(), Shape::Circle, c.cx - c.r,
                                       c.cy - c.r, c.cx + c.r, c.cy + c.r});
                circles_.push_back(c);
            }
            for (std::size_t k = 0; k < o.paths.size(); ++k) {
                const Outline &path = o.paths[k];
                if (path.empty())
                    continue;
                if (holes_) {
                    Prepared &made = prepared_.emplace_back();
                    if (ready)
                        made.shared = &ready->pieces[i][k];
                    else
                        made.own = prepared(path);
                    const PreparedPath &p = made.path();
                    pieces_.push_back(
                        {hole, false, paths_.size(), Shape::Path, p.x0, p.y0, p.x1, p.y1});
                }
                paths_.push_back(path);
            }
        }
    if (holes_)
        findCandidates();
}

void MaterialExtent::findCandidates()
{
    double extent = 0.0;
    for (const OutlineRect &r : rects_)
        extent = std::max(
            {extent, std::fabs(r.x0), std::fabs(r.x1), std::fabs(r.y0), std::fabs(r.y1)});
    for (const OutlineCircle &c : circles_)
        extent = std::max(extent, std::max(std::fabs(c.cx), std::fabs(c.cy)) + c.r);
    for (const Piece &p : pieces_)
        if (p.shape == Shape::Path)
            extent = std::max(
                {extent, std::fabs(p.x0), std::fabs(p.x1), std::fabs(p.y0), std::fabs(p.y1)});
    // The step is far below any plate's thickness and well above the float rounding of the
    // stored sizes, so that a hole cut flush with an edge leaves no sliver behind.
    step_ = 1e-5 * std::max(extent, 1.0);

    for (const OutlineRect &r : rects_)
        for (double x : {r.x0, r.x1})
            for (double y : {r.y0, r.y1})
                candidates_.push_back({x, y});

    // Only outlines whose bounds meet can cross. The margin keeps a crossing on a bound that
    // rounding moved.
    std::vector<Bounds> bounds;
    for (const Piece &p : pieces_)
        bounds.push_back({p.x0, p.y0, p.x1, p.y1});
    const std::vector<std::pair<std::size_t, std::size_t>> pairs = meetingPairs(bounds, step_);

    // A solid path that no hole comes near is material throughout: its own farthest points
    // stand for it in every direction. The others give their corners, the ends of their arcs
    // and, in each direction, their arcs' farthest points.
    std::vector<char> free(paths_.size(), 0);
    for (const Piece &p : pieces_)
        if (p.shape == Shape::Path && !p.hole)
            free[p.at] = 1;
    for (const auto &[i, j] : pairs) {
        const Piece &p = pieces_[i], &q = pieces_[j];
        if (p.hole != q.hole)
            for (const Piece *piece : {&p, &q})
                if (piece->shape == Shape::Path && !piece->hole)
                    free[piece->at] = 0;
    }
    for (std::size_t k = 0; k < paths_.size(); ++k) {
        if (free[k]) {
            freePaths_.push_back(k);
            continue;
        }
        for (const OutlineEdge &e : paths_[k].edges()) {
            candidates_.push_back({e.start.x, e.start.y});
            if (!e.arc)
                continue;
            candidates_.push_back({e.centre.x + e.radius * std::cos(e.startAngle + e.sweep),
                                   e.centre.y + e.radius * std::sin(e.startAngle + e.sweep)});
            arcs_.push_back(e);
        }
    }
    const auto freePath
        = [&](const Piece &piece) { return piece.shape == Shape::Path && free[piece.at]; };

    for (const auto &[i, j] : pairs) {
        const Piece &p = pieces_[i], &q = pieces_[j];
        if (freePath(p) || freePath(q))
            continue; // its crossings lie on material that reaches no farther than the path
        if (p.shape == Shape::Path || q.shape == Shape::Path) {
            std::vector<PathEdge> own[2];
            const auto edgesOfPiece
                = [&](const Piece &piece,
                      std::vector<PathEdge> &store) -> const std::vector<PathEdge> & {
                switch (piece.shape) {
                case Shape::Rect:
                    return store = pathEdges(pathOfRect(rects_[piece.at]));
                case Shape::Circle:
                    return store = pathEdges(pathOfCircle(circles_[piece.at]));
                default:
                    return prepared_[piece.at].path().edges;
                }
            };
            const std::vector<PathEdge> &pe = edgesOfPiece(p, own[0]);
            const std::vector<PathEdge> &qe = edgesOfPiece(q, own[1]);
            for (const PathEdge &e : pe)
                for (const PathEdge &f : qe)
                    edgeCrossings(e, f, [&](double t, double) {
                        const core::Point c = e.at(t);
                        candidates_.push_back({c.x, c.y});
                    });
        } else if (!p.circle && !q.circle) {
            for (const Edge &e : edgesOf(rects_[p.at]))
                for (const Edge &f : edgesOf(rects_[q.at]))
                    crossings(e, f, candidates_);
        } else if (p.circle && q.circle) {
            crossings(circles_[p.at], circles_[q.at], candidates_);
        } else {
            const Piece &rect = p.circle ? q : p;
            const Piece &circle = p.circle ? p : q;
            for (const Edge &e : edgesOf(rects_[rect.at]))
                crossings(e, circles_[circle.at], candidates_);
        }
    }
    beside_.assign(candidates_.size(), 0);

    // A round hole touching a disc from inside leaves material that thins to nothing at the
    // touching point: no step from it finds the material, yet the material reaches it.
    const double touch = 1e-9 * std::max(extent, 1.0);
    for (const Piece &s : pieces_) {
        if (s.hole || s.shape != Shape::Circle)
            continue;
        const OutlineCircle &disc = circles_[s.at];
        for (const Piece &h : pieces_) {
            if (!h.hole || h.shape != Shape::Circle || h.x0 > s.x1 || s.x0 > h.x1 || h.y0 > s.y1
                || s.y0 > h.y1)
                continue;
            const OutlineCircle &hole = circles_[h.at];
            const double d = std::hypot(hole.cx - disc.cx, hole.cy - disc.cy);
            if (!(d > 0.0) || !(hole.r < disc.r) || std::fabs(d - (disc.r - hole.r)) > touch)
                continue;
            const double x = disc.cx + disc.r * (hole.cx - disc.cx) / d;
            const double y = disc.cy + disc.r * (hole.cy - disc.cy) / d;
            bool covered = false;
            for (const Piece &other : pieces_) {
                if (!other.hole)
                    continue;
                if (other.shape == Shape::Path) {
                    covered = contains(prepared_[other.at].path(), {x, y});
                } else if (other.circle) {
                    const OutlineCircle &c = circles_[other.at];
                    covered = std::hypot(x - c.cx, y - c.cy) < c.r;
                } else {
                    const OutlineRect &r = rects_[other.at];
                    covered = r.x0 < x && x < r.x1 && r.y0 < y && y < r.y1;
                }
                if (covered)
                    break;
            }
            if (!covered)
                touching_.push_back({x, y});
        }
    }
}

// Material beside a point: a step away in some direction lies inside a solid and clear of every
// hole. Only the pieces within a step of the point can hold the step's end.
bool MaterialExtent::materialBeside(Point p)
{
    const double reach = 2.0 * step_;
    near_.clear();
    bool solid = false;
    for (const Piece &piece : pieces_)
        if (piece.x0 - reach <= p.x && p.x <= piece.x1 + reach && piece.y0 - reach <= p.y
            && p.y <= piece.y1 + reach) {
            near_.push_back(&piece);
            solid = solid || !piece.hole;
        }
    if (!solid)
        return false;
    const StepDirections &directions = stepDirections();
    for (std::size_t k = 0; k < 16; ++k) {
        const double x = p.x + step_ * directions.cos[k], y = p.y + step_ * directions.sin[k];
        bool inSolid = false, inHole = false;
        for (const Piece *piece : near_) {
            if (piece->hole ? inHole : inSolid)
                continue;
            bool in;
            if (piece->shape == Shape::Path) {
                in = contains(prepared_[piece->at].path(), {x, y});
            } else if (piece->circle) {
                const OutlineCircle &c = circles_[piece->at];
                const double d = std::hypot(x - c.cx, y - c.cy);
                in = piece->hole ? d <= c.r : d < c.r;
            } else {
                const OutlineRect &r = rects_[piece->at];
                in = piece->hole ? r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1
                                 : r.x0 < x && x < r.x1 && r.y0 < y && y < r.y1;
            }
            (piece->hole ? inHole : inSolid) = in;
            if (inHole)
                break;
        }
        if (inSolid && !inHole)
            return true;
    }
    return false;
}

FibrePair MaterialExtent::fibresAbout(double xg, double yg, double nx, double ny)
{
    FibreSearch search {xg, yg, nx, ny};
    if (!holes_) {
        for (const OutlineRect &r : rects_)
            for (double x : {r.x0, r.x1})
                for (double y : {r.y0, r.y1})
                    search.point(x, y);
        // A circle's farthest points touch the lines parallel to the axis at the radius.
        for (const OutlineCircle &c : circles_)
            search.point(c.cx, c.cy, c.r);
        // A path's farthest points are corners or arcs' points, which it finds itself.
        const double along = xg * nx + yg * ny;
        for (const Outline &path : paths_) {
            search.fibres.positive
                = std::max(search.fibres.positive, extremeOf(path, nx, ny) - along);
            search.fibres.negative
                = std::max(search.fibres.negative, extremeOf(path, -nx, -ny) + along);
        }
        return search.fibres;
    }
    for (const Point &p : touching_)
        search.point(p.x, p.y);
    if (!freePaths_.empty()) {
        const double along = xg * nx + yg * ny;
        for (std::size_t k : freePaths_) {
            search.fibres.positive
                = std::max(search.fibres.positive, extremeOf(prepared_[k].path(), nx, ny) - along);
            search.fibres.negative = std::max(search.fibres.negative,
                                              extremeOf(prepared_[k].path(), -nx, -ny) + along);
        }
    }

    // The candidates of this direction: the fixed ones, then each circle's farthest points on
    // the two sides.
    const std::size_t fixed = candidates_.size();
    const std::size_t arcsFrom = fixed + 2 * circles_.size();
    const double toward = std::atan2(ny, nx), away = std::atan2(-ny, -nx);
    const auto pointOf = [&](std::size_t i) {
        if (i < fixed)
            return candidates_[i];
        if (i >= arcsFrom) {
            // An arc's farthest point on a side, where the arc reaches it; none elsewhere.
            const OutlineEdge &e = arcs_[(i - arcsFrom) / 2];
            const double a = (i - arcsFrom) % 2 == 0 ? toward : away;
            const double t
                = PathEdge {true, {}, {}, e.centre, e.radius, e.startAngle, e.sweep}.parameterOf(a);
            if (std::isnan(t))
                return Point {notANumber(), notANumber()};
            const double sense = (i - arcsFrom) % 2 == 0 ? 1.0 : -1.0;
            return Point {e.centre.x + sense * e.radius * nx, e.centre.y + sense * e.radius * ny};
        }
        const OutlineCircle &c = circles_[(i - fixed) / 2];
        return (i - fixed) % 2 == 0 ? Point {c.cx + c.r * nx, c.cy + c.r * ny}
                                    : Point {c.cx - c.r * nx, c.cy - c.r * ny};
    };
    scored_.clear();
    for (std::size_t i = 0; i < arcsFrom + 2 * arcs_.size(); ++i) {
        const Point p = pointOf(i);
        // A point with a coordinate that is not a number is no candidate: it sets no fibre.
        const double d = search.distance(p.x, p.y);
        if (!std::isnan(d))
            scored_.push_back({d, i});
    }
    const auto counts = [&](std::size_t i) {
        if (i >= fixed)
            return materialBeside(pointOf(i));
        if (beside_[i] == 0)
            beside_[i] = materialBeside(candidates_[i]) ? 1 : -1;
        return beside_[i] > 0;
    };
    // The farthest on each side first, until one has material beside it.
    const auto farthest = [&](auto before) {
        std::make_heap(scored_.begin(), scored_.end(), before);
        for (auto end = scored_.end(); end != scored_.begin(); --end) {
            std::pop_heap(scored_.begin(), end, before);
            const std::size_t i = (end - 1)->candidate;
            if (counts(i)) {
                const Point p = pointOf(i);
                search.point(p.x, p.y);
                return;
            }
        }
    };
    farthest([](const Scored &a, const Scored &b) { return a.d < b.d; });
    farthest([](const Scored &a, const Scored &b) { return a.d > b.d; });
    return search.fibres;
}

namespace {

std::string areaText(double area)
{
    return formatPattern(area, Pattern::P4_2);
}

std::string findingText(const Overlap &o)
{
    if (o.kind == OverlapKind::HoleOutside)
        return kHoleOutsideMessageStart + std::to_string(o.first)
            + " no está totalmente dentro del material";
    return kOverlapMessageStart + std::to_string(o.first) + " y " + std::to_string(o.second)
        + " se superponen (" + areaText(o.area)
        + " cm² en común); el área común se cuenta dos veces";
}

} // namespace

double commonArea(const OutlineRect &a, const OutlineRect &b)
{
    const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

double commonArea(const OutlineRect &a, const OutlineCircle &c)
{
    if (c.r <= 0.0)
        return 0.0;
    return std::max(0.0, discBand(a.x0 - c.cx, a.x1 - c.cx, a.y0 - c.cy, a.y1 - c.cy, c.r));
}

double commonArea(const OutlineCircle &a, const OutlineCircle &b)
{
    const double d = std::hypot(a.cx - b.cx, a.cy - b.cy);
    const double r1 = a.r, r2 = b.r;
    if (r1 <= 0.0 || r2 <= 0.0 || d >= r1 + r2)
        return 0.0;
    if (d <= std::fabs(r1 - r2)) {
        const double r = std::min(r1, r2);
        return kPi * r * r;
    }
    // The lens: two circular segments.
    const double c1 = std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1), -1.0, 1.0);
    const double c2 = std::clamp((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2), -1.0, 1.0);
    const double k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
    return std::max(
        0.0, r1 * r1 * std::acos(c1) + r2 * r2 * std::acos(c2) - 0.5 * std::sqrt(std::max(0.0, k)));
}

double commonArea(const Outline &a, const Outline &b)
{
    if (a.empty() || b.empty())
        return 0.0;
    return commonArea(prepared(a), prepared(b));
}

namespace {

// Every piece of an outline as a path made ready, its paths first; nothing for an outline
// without paths, whose common areas are those of its rectangles and circles.
std::vector<PreparedPath> preparedPieces(const ComponentOutline &o, bool always = false)
{
    std::vector<PreparedPath> all;
    if (o.paths.empty() && !always)
        return all;
    for (const Outline &path : o.paths)
        all.push_back(prepared(path));
    for (const OutlineRect &r : o.rects)
        all.push_back(prepared(pathOfRect(r)));
    for (const OutlineCircle &c : o.circles)
        all.push_back(prepared(pathOfCircle(c)));
    return all;
}

double commonArea(const ComponentOutline &a, const std::vector<PreparedPath> &pa,
                  const ComponentOutline &b, const std::vector<PreparedPath> &pb)
{
    double sum = 0.0;
    // A path against anything: every piece as a path.
    if (!a.paths.empty() || !b.paths.empty()) {
        const std::vector<PreparedPath> ownA
            = pa.empty() ? preparedPieces(a, true) : std::vector<PreparedPath> {};
        const std::vector<PreparedPath> ownB
            = pb.empty() ? preparedPieces(b, true) : std::vector<PreparedPath> {};
        const std::vector<PreparedPath> &xa = pa.empty() ? ownA : pa;
        const std::vector<PreparedPath> &xb = pb.empty() ? ownB : pb;
        for (std::size_t i = 0; i < xa.size(); ++i)
            for (std::size_t j = 0; j < xb.size(); ++j)
                if (i < a.paths.size() || j < b.paths.size())
                    sum += commonArea(xa[i], xb[j]);
    }
    for (const OutlineRect &ra : a.rects) {
        for (const OutlineRect &rb : b.rects)
            sum += commonArea(ra, rb);
        for (const OutlineCircle &cb : b.circles)
            sum += commonArea(ra, cb);
    }
    for (const OutlineCircle &ca : a.circles) {
        for (const OutlineRect &rb : b.rects)
            sum += commonArea(rb, ca);
        for (const OutlineCircle &cb : b.circles)
            sum += commonArea(ca, cb);
    }
    return sum;
}

} // namespace

double commonArea(const ComponentOutline &a, const ComponentOutline &b)
{
    return commonArea(a, preparedPieces(a), b, preparedPieces(b));
}

double outlineArea(const ComponentOutline &outline)
{
    double sum = 0.0;
    for (const OutlineRect &r : outline.rects)
        sum += rectArea(r);
    for (const OutlineCircle &c : outline.circles)
        sum += circleArea(c);
    for (const Outline &path : outline.paths)
        sum += path.area();
    return sum;
}

namespace {

PreparedOutlines preparedOutlines(const std::vector<ComponentOutline> &outlines)
{
    PreparedOutlines p;
    p.pieces.reserve(outlines.size());
    for (const ComponentOutline &o : outlines)
        p.pieces.push_back(preparedPieces(o));
    return p;
}

// The same into lists kept from an earlier calculation, their room reused: each outline's pieces
// as preparedPieces makes them.
void prepareOutlinesInto(const std::vector<ComponentOutline> &outlines, PreparedOutlines &p)
{
    p.pieces.resize(outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const ComponentOutline &o = outlines[i];
        std::vector<PreparedPath> &all = p.pieces[i];
        if (o.paths.empty()) {
            all.clear();
            continue;
        }
        all.resize(o.paths.size() + o.rects.size() + o.circles.size());
        std::size_t k = 0;
        for (const Outline &path : o.paths)
            prepareInto(path, all[k++]);
        for (const OutlineRect &r : o.rects)
            prepareInto(pathOfRect(r), all[k++]);
        for (const OutlineCircle &c : o.circles)
            prepareInto(pathOfCircle(c), all[k++]);
    }
}

std::vector<Overlap> findOverlaps(const std::vector<ComponentOutline> &outlines, double sectionArea,
                                  const PreparedOutlines &prepared)
{
    // Outlines whose bounds are apart have nothing in common: only the pairs whose bounds meet
    // are measured. An outline without pieces meets nothing.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    const std::vector<std::vector<PreparedPath>> &ready = prepared.pieces;
    if (outlines.size() > 1) {
        const double inf = std::numeric_limits<double>::infinity();
        std::vector<Bounds> bounds;
        for (const ComponentOutline &o : outlines) {
            Bounds b {inf, inf, -inf, -inf};
            // A coordinate that is not a number stays in the bounds, where it meets every other.
            const auto low = [](double a, double v) { return v < a || std::isnan(v) ? v : a; };
            const auto high = [](double a, double v) { return v > a || std::isnan(v) ? v : a; };
            const auto take = [&](double x0, double y0, double x1, double y1) {
                b = {low(b.x0, x0), low(b.y0, y0), high(b.x1, x1), high(b.y1, y1)};
            };
            for (const OutlineRect &r : o.rects)
                take(r.x0, r.y0, r.x1, r.y1);
            for (const OutlineCircle &c : o.circles)
                take(c.cx - c.r, c.cy - c.r, c.cx + c.r, c.cy + c.r);
            for (const PreparedPath &path : ready[bounds.size()])
                if (!path.edges.empty())
                    take(path.x0, path.y0, path.x1, path.y1);
            bounds.push_back(b);
        }
        pairs = meetingPairs(bounds, 0.0);
    }
    // Each outline's neighbours in the order of the outlines, so that a hole's covered area is
    // summed in the same order whichever pairs were left out.
    std::vector<std::size_t> first(outlines.size() + 1, 0);
    for (const auto &[a, b] : pairs) {
        ++first[a + 1];
        ++first[b + 1];
    }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        first[i + 1] += first[i];
    std::vector<std::size_t> neighbours(first.back());
    std::vector<std::size_t> filled(first.begin(), first.end() - 1);
    for (const auto &[a, b] : pairs) {
        neighbours[filled[a]++] = b;
        neighbours[filled[b]++] = a;
    }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        std::sort(neighbours.begin() + std::ptrdiff_t(first[i]),
                  neighbours.begin() + std::ptrdiff_t(first[i + 1]));

    const double tolerance = kOverlapTolerance * std::fabs(sectionArea);
    std::vector<Overlap> found;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const ComponentOutline &a = outlines[i];
        const auto begin = neighbours.begin() + std::ptrdiff_t(first[i]);
        const auto end = neighbours.begin() + std::ptrdiff_t(first[i + 1]);
        if (a.hole) {
            // The material under a hole, the solid components taken one by one: where two of
            // them overlap under it, that overlap is reported on its own.
            double covered = 0.0;
            for (auto j = begin; j != end; ++j)
                if (!outlines[*j].hole)
                    covered += commonArea(a, ready[i], outlines[*j], ready[*j]);
            const double outside = outlineArea(a) - covered;
            if (outside > tolerance)
                found.push_back({OverlapKind::HoleOutside, a.component, 0, outside});
            continue;
        }
        for (auto j = begin; j != end; ++j) {
            const ComponentOutline &b = outlines[*j];
            if (*j < i || b.hole)
                continue;
            const double common = commonArea(a, ready[i], b, ready[*j]);
            if (common > tolerance)
                found.push_back({OverlapKind::Components, a.component, b.component, common});
        }
    }
    return found;
}

} // namespace

std::vector<Overlap> findOverlaps(const std::vector<ComponentOutline> &outlines, double sectionArea)
{
    return findOverlaps(outlines, sectionArea, preparedOutlines(outlines));
}

std::string overlapMessage(const std::vector<Overlap> &overlaps)
{
    if (overlaps.empty())
        return {};
    std::string text = findingText(overlaps.front());
    if (overlaps.size() > 1)
        text += ", y " + std::to_string(overlaps.size() - 1) + " más";
    return text + ".";
}

std::optional<StrengthProperties> strengthProperties(const SectionList &list,
                                                     const std::vector<ComponentOutline> &outlines)
{
    if (list.componentCount <= 0)
        return std::nullopt;
    const SectionTotals totals = list.totals();
    if (!(totals.area > 0.0))
        return std::nullopt;
    CentroidalMoments m;
    m.area = totals.area;
    m.xg = totals.sumAx / totals.area;
    m.yg = totals.sumAy / totals.area;
    m.jx = totals.sumIxx - totals.area * m.yg * m.yg;
    m.jy = totals.sumIyy - totals.area * m.xg * m.xg;
    for (int i = 1; i <= list.componentCount; ++i) {
        const ComponentEntry &e = list.entry(i);
        m.jxy += e.sign() * (e.compArea * (e.compX - m.xg) * (e.compY - m.yg) + e.compIxy);
    }
    return strengthProperties(m, outlines);
}

std::optional<StrengthProperties> strengthProperties(const CentroidalMoments &m,
                                                     const std::vector<ComponentOutline> &outlines)
{
    if (!(m.area > 0.0))
        return std::nullopt;
    StrengthProperties p;
    p.area = m.area;
    p.xg = m.xg;
    p.yg = m.yg;
    p.jx = m.jx;
    p.jy = m.jy;
    p.jxy = m.jxy;

    const double mean = (p.jx + p.jy) / 2.0;
    const double half = (p.jx - p.jy) / 2.0;
    const double radius = std::hypot(half, p.jxy);
    p.j1 = mean + radius;
    p.j2 = mean - radius;
    // J(θ) = mean + half·cos 2θ − Jxy·sin 2θ is largest at 2θ = −atan2(Jxy, half). When every
    // axis is principal (up to rounding) axis 1 is Xg, as the results panel says.
    const bool allPrincipal = radius <= 1e-6 * (std::fabs(p.jx) + std::fabs(p.jy));
    p.direction1 = allPrincipal ? 0.0 : -0.5 * std::atan2(p.jxy, half);

    p.jp = p.jx + p.jy;
    const auto gyration = [&](double j) { return j >= 0.0 ? std::sqrt(j / p.area) : notANumber(); };
    p.ix = gyration(p.jx);
    p.iy = gyration(p.jy);
    p.i1 = gyration(p.j1);
    p.i2 = gyration(allPrincipal ? p.j1 : p.j2);

    // The paths made ready once, for the fibres and the overlaps.
    // Kept from call to call, like the common areas' working lists.
    thread_local PreparedOutlines ready;
    prepareOutlinesInto(outlines, ready);
    MaterialExtent material(outlines, &ready);
    const FibrePair vertical = material.fibresAbout(p.xg, p.yg, 0.0, 1.0);
    const FibrePair horizontal = material.fibresAbout(p.xg, p.yg, 1.0, 0.0);
    if (!std::isfinite(vertical.positive) || !std::isfinite(horizontal.positive))
        return std::nullopt;
    p.eSup = vertical.positive;
    p.eInf = vertical.negative;
    p.eDer = horizontal.positive;
    p.eIzq = horizontal.negative;
    const auto modulus = [](double j, double e) { return e > 0.0 ? j / e : notANumber(); };
    p.wxSup = modulus(p.jx, p.eSup);
    p.wxInf = modulus(p.jx, p.eInf);
    p.wyIzq = modulus(p.jy, p.eIzq);
    p.wyDer = modulus(p.jy, p.eDer);

    // Axis 1 runs along (cos θ, sin θ): the distance from it is measured along axis 2's
    // direction (−sin θ, cos θ), the distance from axis 2 along axis 1's.
    const double c = std::cos(p.direction1);
    const double s = std::sin(p.direction1);
    p.e1 = material.fibresAbout(p.xg, p.yg, -s, c);
    p.e2 = material.fibresAbout(p.xg, p.yg, c, s);
    const double j2 = allPrincipal ? p.j1 : p.j2;
    p.w1Positive = modulus(p.j1, p.e1.positive);
    p.w1Negative = modulus(p.j1, p.e1.negative);
    p.w2Positive = modulus(j2, p.e2.positive);
    p.w2Negative = modulus(j2, p.e2.negative);
    p.w1 = modulus(p.j1, p.e1.largest());
    p.w2 = modulus(j2, p.e2.largest());

    p.overlaps = findOverlaps(outlines, p.area, ready);
    return p;
}

namespace {

constexpr const char *kCm = "cm";
constexpr const char *kCm3 = "cm³";
constexpr const char *kCm4 = "cm⁴";

const std::array<PropertyRow, kPropertyRows> kRows = {{
    {"polarMoment", "Mto. Polar Jp:", kCm4},
    {"gyrationX", "Radio de Giro ix:", kCm},
    {"gyrationY", "Radio de Giro iy:", kCm},
    {"gyration1", "Radio de Giro i1:", kCm},
    {"gyration2", "Radio de Giro i2:", kCm},
    {"fibre1", "Fibra Extrema e1:", kCm},
    {"fibre2", "Fibra Extrema e2:", kCm},
    {"modulus1", "Mód. Resistente W1:", kCm3},
    {"modulus2", "Mód. Resistente W2:", kCm3},
    {"fibreTop", "Fibra Sup. e sup:", kCm},
    {"fibreBottom", "Fibra Inf. e inf:", kCm},
    {"fibreLeft", "Fibra Izq. e izq:", kCm},
    {"fibreRight", "Fibra Der. e der:", kCm},
    {"modulusXTop", "Mód. Resist. Wx sup:", kCm3},
    {"modulusXBottom", "Mód. Resist. Wx inf:", kCm3},
    {"modulusYLeft", "Mód. Resist. Wy izq:", kCm3},
    {"modulusYRight", "Mód. Resist. Wy der:", kCm3},
}};

std::vector<double> sides(double a, double b)
{
    // The stored own moments are floats: sides equal up to their rounding are one value.
    if (std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)))
        return {std::max(a, b)};
    return {a, b};
}

} // namespace

const std::array<PropertyRow, kPropertyRows> &propertyRows()
{
    return kRows;
}

std::vector<double> propertyValues(const StrengthProperties &p, int row)
{
    switch (row) {
    case 0:
        return {p.jp};
    case 1:
        return {p.ix};
    case 2:
        return {p.iy};
    case 3:
        return {p.i1};
    case 4:
        return {p.i2};
    case 5:
        return sides(p.e1.positive, p.e1.negative);
    case 6:
        return sides(p.e2.positive, p.e2.negative);
    case 7:
        return sides(p.w1Positive, p.w1Negative);
    case 8:
        return sides(p.w2Positive, p.w2Negative);
    case 9:
        return {p.eSup};
    case 10:
        return {p.eInf};
    case 11:
        return {p.eIzq};
    case 12:
        return {p.eDer};
    case 13:
        return {p.wxSup};
    case 14:
        return {p.wxInf};
    case 15:
        return {p.wyIzq};
    case 16:
        return {p.wyDer};
    default:
        return {};
    }
}

std::string propertyText(const StrengthProperties &p, int row)
{
    std::string text;
    for (double v : propertyValues(p, row)) {
        if (!text.empty())
            text += " / ";
        text += formatPattern(v, Pattern::P5_2);
    }
    return text;
}

} // namespace sorvelia::core
