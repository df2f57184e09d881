// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Kern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace sorvelia::core {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
// Along an arc of the hull the tangent lines are at most this far apart.
constexpr double kArcStep = kPi / 180.0;

Point sum(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}
Point difference(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}
Point scaled(Point a, double k)
{
    return {a.x * k, a.y * k};
}
double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}
double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}
double length(Point a)
{
    return std::hypot(a.x, a.y);
}
Point direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}
// The angle in [0, 2π).
double wrapped(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    if (a < 0)
        a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

struct Box
{
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    void add(Point p)
    {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void add(const Box &b)
    {
        add(Point {b.x0, b.y0});
        add(Point {b.x1, b.y1});
    }
    bool meets(const Box &b, double margin) const
    {
        return x0 - margin <= b.x1 && b.x0 <= x1 + margin && y0 - margin <= b.y1
            && b.y0 <= y1 + margin;
    }
    bool holds(Point p) const { return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1; }
};

// One straight stretch or circular arc of an outline, walked by u from 0 to 1.
struct Piece
{
    bool arc = false;
    Point a, b; // its ends
    Point centre;
    double radius = 0, from = 0, sweep = 0; // an arc: from the angle `from` turning by `sweep`
    Box box; // an arc's is its whole circle's

    Point at(double u) const
    {
        if (!arc)
            return sum(a, scaled(difference(b, a), u));
        return sum(centre, scaled(direction(from + u * sweep), radius));
    }
    // A unit normal at u, to either side.
    Point normal(double u) const
    {
        if (arc)
            return direction(from + u * sweep);
        const Point d = difference(b, a);
        return scaled(Point {-d.y, d.x}, 1.0 / length(d));
    }
    double size() const { return arc ? radius * std::fabs(sweep) : length(difference(b, a)); }
};

Piece segmentPiece(Point a, Point b)
{
    Piece p;
    p.a = a;
    p.b = b;
    p.box.add(a);
    p.box.add(b);
    return p;
}

struct Shape
{
    const Outline *outline = nullptr;
    bool hole = false;
    std::vector<Piece> pieces;
    Box box;
};

Shape shapeOf(const Outline &outline, bool hole)
{
    Shape s;
    s.outline = &outline;
    s.hole = hole;
    const std::vector<OutlineEdge> &edges = outline.edges();
    const std::size_t n = edges.size();
    // The closing stretch of a whole circle is only the rounding of its end: left out.
    const auto addSegment = [&s](Point a, Point b) {
        const double scale
            = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
        if (length(difference(b, a)) > 1e-12 * scale)
            s.pieces.push_back(segmentPiece(a, b));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const OutlineEdge &e = edges[i];
        const Point end = edges[(i + 1) % n].start;
        if (!e.arc) {
            addSegment(e.start, end);
            continue;
        }
        Piece arc;
        arc.arc = true;
        arc.centre = e.centre;
        arc.radius = e.radius;
        arc.from = e.startAngle;
        arc.sweep = e.sweep;
        arc.a = arc.at(0.0);
        arc.b = arc.at(1.0);
        arc.box.add(Point {e.centre.x - e.radius, e.centre.y - e.radius});
        arc.box.add(Point {e.centre.x + e.radius, e.centre.y + e.radius});
        addSegment(e.start, arc.a);
        if (e.radius > 0 && e.sweep != 0)
            s.pieces.push_back(arc);
        addSegment(arc.b, end);
    }
    for (const Piece &p : s.pieces)
        s.box.add(p.box);
    return s;
}

// Where along the piece a point within `tol` of it lies.
std::optional<double> placeOn(const Piece &p, Point x, double tol)
{
    if (!p.arc) {
        const Point d = difference(p.b, p.a);
        const double len = length(d);
        const double u = dot(difference(x, p.a), d) / (len * len);
        if (u < -tol / len || u > 1.0 + tol / len)
            return std::nullopt;
        const double on = std::clamp(u, 0.0, 1.0);
        if (length(difference(p.at(on), x)) > tol)
            return std::nullopt;
        return on;
    }
    const Point r = difference(x, p.centre);
    if (std::fabs(length(r) - p.radius) > tol)
        return std::nullopt;
    const double theta = std::atan2(r.y, r.x);
    const double along = wrapped(p.sweep >= 0 ? theta - p.from : p.from - theta);
    const double span = std::fabs(p.sweep), slack = tol / p.radius;
    if (along <= span + slack)
        return std::min(along / span, 1.0);
    if (along >= kTwoPi - slack)
        return 0.0;
    return std::nullopt;
}

void lineCircleCrossings(Point a, Point b, Point c, double r, double tol, std::vector<Point> &out)
{
    const Point d = difference(b, a);
    const double len = length(d);
    const Point unit = scaled(d, 1.0 / len);
    const Point foot = sum(a, scaled(unit, dot(difference(c, a), unit)));
    const double off = length(difference(c, foot));
    if (off > r + tol)
        return;
    const double half = std::sqrt(std::max(0.0, r * r - off * off));
    out.push_back(sum(foot, scaled(unit, half)));
    out.push_back(sum(foot, scaled(unit, -half)));
}

// The points where two pieces may meet: the other's ends, and where their lines or circles
// cross (or nearly touch). Each is then checked against both pieces.
void meetingPoints(const Piece &p, const Piece &q, double tol, std::vector<Point> &out)
{
    out.push_back(q.a);
    out.push_back(q.b);
    if (!p.arc && !q.arc) {
        const Point d1 = difference(p.b, p.a), d2 = difference(q.b, q.a);
        const double den = cross(d1, d2);
        if (std::fabs(den) > 1e-12 * length(d1) * length(d2))
            out.push_back(sum(p.a, scaled(d1, cross(difference(q.a, p.a), d2) / den)));
    } else if (p.arc != q.arc) {
        const Piece &line = p.arc ? q : p, &circle = p.arc ? p : q;
        lineCircleCrossings(line.a, line.b, circle.centre, circle.radius, tol, out);
    } else {
        const Point between = difference(q.centre, p.centre);
        const double d = length(between);
        if (d < tol || d > p.radius + q.radius + tol || d < std::fabs(p.radius - q.radius) - tol)
            return; // the same circle's pieces meet at their ends
        const double along = (d * d + p.radius * p.radius - q.radius * q.radius) / (2.0 * d);
        const double half = std::sqrt(std::max(0.0, p.radius * p.radius - along * along));
        const Point unit = scaled(between, 1.0 / d);
        const Point base = sum(p.centre, scaled(unit, along));
        const Point across {-unit.y, unit.x};
        out.push_back(sum(base, scaled(across, half)));
        out.push_back(sum(base, scaled(across, -half)));
    }
}

// What the hull is made of: points of the material's boundary and arcs of it, each arc's
// normals running from `from` through `span` (at most a quarter turn) counter-clockwise.
struct HullArc
{
    Point centre;
    double radius = 0, from = 0, span = 0;

    bool holdsNormal(double angle, double slack) const
    {
        const double along = wrapped(angle - from);
        return along <= span + slack || along >= kTwoPi - slack;
    }
};

struct Boundary
{
    std::vector<Point> points;
    std::vector<HullArc> arcs;

    void add(const Piece &p, double u0, double u1)
    {
        points.push_back(p.at(u0));
        points.push_back(p.at(u1));
        if (!p.arc)
            return;
        const double t0 = p.from + u0 * p.sweep, t1 = p.from + u1 * p.sweep;
        const double lo = std::min(t0, t1), span = std::fabs(t1 - t0);
        const int parts = std::max(1, int(std::ceil(span / (kPi / 2.0) - 1e-12)));
        for (int k = 0; k < parts; ++k)
            arcs.push_back({p.centre, p.radius, wrapped(lo + span * k / parts), span / parts});
    }
};

class Material
{
public:
    explicit Material(const std::vector<Shape> &shapes) : shapes_(shapes) { }
    bool holds(Point x) const
    {
        bool solid = false;
        for (const Shape &s : shapes_)
            if (!s.hole && s.box.holds(x) && s.outline->contains(x)) {
                solid = true;
                break;
            }
        if (!solid)
            return false;
        for (const Shape &s : shapes_)
            if (s.hole && s.box.holds(x) && s.outline->contains(x))
                return false;
        return true;
    }

private:
    const std::vector<Shape> &shapes_;
};

// The stretches of a piece that have material beside them, found by splitting it where it
// meets the other outlines and looking a step to either side of each stretch's middle.
void addMaterialStretches(const std::vector<Shape> &shapes, std::size_t own, const Piece &p,
                          const Material &material, double step, Boundary &out)
{
    std::vector<double> cuts {0.0, 1.0};
    std::vector<Point> meeting;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (k == own || !shapes[k].box.meets(p.box, step))
            continue;
        for (const Piece &q : shapes[k].pieces) {
            if (!q.box.meets(p.box, step))
                continue;
            meeting.clear();
            meetingPoints(p, q, step, meeting);
            for (const Point &x : meeting)
                if (placeOn(q, x, step))
                    if (const std::optional<double> u = placeOn(p, x, step))
                        cuts.push_back(*u);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    const double size = p.size();
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double u0 = cuts[i], u1 = cuts[i + 1];
        // A stretch no longer than two steps only crosses a sliver thinner than a step (its
        // ends are those of its neighbours): looking beside it would find the sliver.
        if ((u1 - u0) * size <= 2.0 * step)
            continue;
        const Point mid = p.at(0.5 * (u0 + u1));
        const Point n = scaled(p.normal(0.5 * (u0 + u1)), step);
        if (material.holds(sum(mid, n)) || material.holds(difference(mid, n)))
            out.add(p, u0, u1);
    }
}

// A hull point: the arc it was taken from, or -1.
struct Tagged
{
    Point p;
    int arc = -1;
    double angle = 0; // on its arc
};

// Counter-clockwise, without points on the edges.
std::vector<Tagged> convexHull(std::vector<Tagged> points)
{
    std::sort(points.begin(), points.end(), [](const Tagged &a, const Tagged &b) {
        return a.p.x < b.p.x || (a.p.x == b.p.x && a.p.y < b.p.y);
    });
    if (points.size() < 3)
        return points;
    std::vector<Tagged> hull(2 * points.size());
    std::size_t k = 0;
    const auto turnsLeft = [&](const Tagged &c) {
        return cross(difference(hull[k - 1].p, hull[k - 2].p), difference(c.p, hull[k - 1].p)) > 0;
    };
    for (const Tagged &t : points) {
        while (k >= 2 && !turnsLeft(t))
            --k;
        hull[k++] = t;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && !turnsLeft(points[i]))
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Whether a point lies beyond a counter-clockwise convex polygon by more than `tol`.
bool outsideHull(const std::vector<Tagged> &hull, Point x, double tol)
{
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point a = hull[i].p, b = hull[(i + 1) % hull.size()].p;
        const Point d = difference(b, a);
        if (cross(d, difference(x, a)) < -tol * length(d))
            return true;
    }
    return false;
}

// The normal (an angle) of the line that touches two features of the hull, the second
// following the first counter-clockwise: a point is a circle of radius 0.
std::optional<double> touchingNormal(Point c1, double r1, Point c2, double r2)
{
    const Point between = difference(c2, c1);
    const double d = length(between), k = r1 - r2;
    if (!(d > 0) || std::fabs(k) > d)
        return std::nullopt;
    return std::atan2(between.y, between.x) - std::acos(k / d);
}

// The kern of the hull of these boundary pieces, or nothing.
std::vector<Point> kernOfBoundary(const Boundary &boundary, const CentroidalInertia &inertia,
                                  double extent)
{
    // A first hull from the points and the arcs' middles: an arc whose corner (where the
    // tangents at its ends meet) stays inside it cannot reach the hull.
    std::vector<Tagged> coarse;
    coarse.reserve(boundary.points.size() + boundary.arcs.size());
    for (const Point &p : boundary.points)
        coarse.push_back({p});
    for (const HullArc &a : boundary.arcs)
        coarse.push_back({sum(a.centre, scaled(direction(a.from + a.span / 2), a.radius))});
    const std::vector<Tagged> first = convexHull(std::move(coarse));
    if (first.size() < 3)
        return {};

    std::vector<Tagged> fine;
    for (const Tagged &t : first)
        fine.push_back({t.p});
    std::vector<HullArc> arcs;
    for (const HullArc &a : boundary.arcs) {
        const Point corner = sum(
            a.centre, scaled(direction(a.from + a.span / 2), a.radius / std::cos(a.span / 2)));
        if (!outsideHull(first, corner, 1e-12 * extent))
            continue;
        const int index = int(arcs.size());
        arcs.push_back(a);
        const int steps = std::max(1, int(std::ceil(a.span / kArcStep - 1e-9)));
        for (int k = 0; k <= steps; ++k) {
            const double angle = a.from + a.span * k / steps;
            fine.push_back({sum(a.centre, scaled(direction(angle), a.radius)), index, angle});
        }
    }
    const std::vector<Tagged> hull = convexHull(std::move(fine));
    if (hull.size() < 3)
        return {};

    // The normals of the bounding lines: every straight edge of this hull, the exact tangent
    // where an edge leaves or reaches an arc, and the arcs' own normals at their points on the
    // hull. Each gives a point of the true kern's border, so extra ones only add points on its
    // edges. The exact ones are those of the hull's true edges.
    struct Normal
    {
        double angle;
        bool exact;
    };
    std::vector<Normal> normals;
    const double slack = 1e-9;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Tagged &u = hull[i], &w = hull[(i + 1) % hull.size()];
        if (u.arc >= 0)
            normals.push_back({u.angle, false});
        if (u.arc >= 0 && u.arc == w.arc)
            continue;
        const Point d = difference(w.p, u.p);
        const double chord = std::atan2(d.y, d.x) - kPi / 2;
        if (u.arc < 0 && w.arc < 0) {
            normals.push_back({chord, true});
            continue;
        }
        const HullArc *au = u.arc >= 0 ? &arcs[std::size_t(u.arc)] : nullptr;
        const HullArc *aw = w.arc >= 0 ? &arcs[std::size_t(w.arc)] : nullptr;
        const std::optional<double> touching
            = touchingNormal(au ? au->centre : u.p, au ? au->radius : 0.0, aw ? aw->centre : w.p,
                             aw ? aw->radius : 0.0);
        if (touching && (!au || au->holdsNormal(*touching, slack))
            && (!aw || aw->holdsNormal(*touching, slack)))
            normals.push_back({*touching, true});
        else
            normals.push_back({chord, false}); // the edge leaves the arc at its end
    }
    for (Normal &n : normals)
        n.angle = wrapped(n.angle);
    std::sort(normals.begin(), normals.end(),
              [](const Normal &a, const Normal &b) { return a.angle < b.angle; });

    // The material's farthest reach from G along each normal, and the antipole of that line.
    const Point g = inertia.centroid;
    const double area = inertia.area;
    struct Vertex
    {
        Point p;
        bool exact;
    };
    std::vector<Vertex> antipoles;
    double size = 0;
    for (const Normal &normal : normals) {
        const Point n = direction(normal.angle);
        double reach = -HUGE_VAL;
        for (const Tagged &t : hull)
            reach = std::max(reach, dot(t.p, n));
        for (const HullArc &a : arcs)
            if (a.holdsNormal(normal.angle, 0.0))
                reach = std::max(reach, dot(a.centre, n) + a.radius);
        reach -= dot(g, n);
        if (!(reach > 0))
            return {}; // G is not inside the material's hull
        const Point line = scaled(n, 1.0 / reach); // a·x + b·y = 1 from G
        const Point e {-(line.x * inertia.jy + line.y * inertia.jxy) / area,
                       -(line.x * inertia.jxy + line.y * inertia.jx) / area};
        size = std::max(size, length(e));
        antipoles.push_back({sum(g, e), normal.exact});
    }

    // Points that all but repeat the one before (hull edges shorter than rounding, or an arc's
    // normal next to an exact one) give way to the exact one.
    std::vector<Point> kern;
    bool lastExact = false;
    for (const Vertex &v : antipoles) {
        if (!kern.empty() && length(difference(v.p, kern.back())) <= 1e-7 * size) {
            if (v.exact && !lastExact) {
                kern.back() = v.p;
                lastExact = true;
            }
            continue;
        }
        kern.push_back(v.p);
        lastExact = v.exact;
    }
    while (kern.size() > 1 && length(difference(kern.back(), kern.front())) <= 1e-7 * size)
        kern.pop_back();
    // Points that lie on the edge between their neighbours (a hull vertex's normals) go.
    bool dropped = true;
    while (dropped && kern.size() >= 3) {
        dropped = false;
        std::vector<Point> kept;
        const std::size_t n = kern.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point prev = kept.empty() ? kern[(i + n - 1) % n] : kept.back();
            const Point d1 = difference(kern[i], prev);
            const Point d2 = difference(kern[(i + 1) % n], kern[i]);
            if (std::fabs(cross(d1, d2)) <= 1e-9 * length(d1) * length(d2)) {
                dropped = true;
                continue;
            }
            kept.push_back(kern[i]);
        }
        kern = std::move(kept);
    }
    double twiceArea = 0;
    for (std::size_t i = 0; i < kern.size(); ++i)
        twiceArea += cross(kern[i], kern[(i + 1) % kern.size()]);
    if (kern.size() < 3 || !(twiceArea > 0))
        return {};
    return kern;
}

} // namespace

std::vector<Point> sectionKern(const std::vector<SignedOutline> &section,
                               const CentroidalInertia &inertia)
{
    const double d = inertia.jx * inertia.jy - inertia.jxy * inertia.jxy;
    if (!(inertia.area > 0) || !(inertia.jx > 0) || !(inertia.jy > 0) || !(d > 0)
        || !std::isfinite(d) || !std::isfinite(inertia.area) || !std::isfinite(inertia.centroid.x)
        || !std::isfinite(inertia.centroid.y))
        return {};

    std::vector<Shape> shapes;
    shapes.reserve(section.size());
    Box all, holes;
    bool anyHole = false, anySolid = false;
    for (const SignedOutline &s : section) {
        if (s.outline.empty() || !(s.sign != 0))
            continue;
        Shape shape = shapeOf(s.outline, s.sign < 0);
        if (shape.pieces.empty())
            continue;
        all.add(shape.box);
        (shape.hole ? anyHole : anySolid) = true;
        if (shape.hole)
            holes.add(shape.box);
        shapes.push_back(std::move(shape));
    }
    if (!anySolid)
        return {};
    const double extent = std::max(
        {std::fabs(all.x0), std::fabs(all.x1), std::fabs(all.y0), std::fabs(all.y1), 1.0});
    if (!std::isfinite(extent))
        return {};
    // Far below any plate's thickness and well above the float rounding of the stored sizes,
    // so that a hole cut flush with an edge leaves no sliver behind.
    const double step = 1e-5 * extent;

    // Without a hole nearby, every point of a solid's outline is material: the hull is theirs.
    // Near a hole, only the stretches with material beside them count, the hole's own included.
    Boundary boundary;
    const Material material(shapes);
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const Shape &s = shapes[k];
        const bool nearHole = anyHole && s.box.meets(holes, step);
        for (const Piece &p : s.pieces) {
            bool near = s.hole;
            if (nearHole && !near)
                for (const Shape &h : shapes)
                    if (h.hole && h.box.meets(p.box, step)) {
                        near = true;
                        break;
                    }
            if (near)
                addMaterialStretches(shapes, k, p, material, step, boundary);
            else
                boundary.add(p, 0.0, 1.0);
        }
    }
    if (boundary.points.empty())
        return {};
    return kernOfBoundary(boundary, inertia, extent);
}

KernPlace kernPlace(const std::vector<Point> &kern, Point p, double tolerance)
{
    if (kern.empty() || !std::isfinite(p.x) || !std::isfinite(p.y))
        return KernPlace::Outside;
    const double tol = std::max(tolerance, 0.0);
    double nearest = HUGE_VAL;
    bool inside = kern.size() >= 3;
    for (std::size_t i = 0; i < kern.size(); ++i) {
        const Point a = kern[i], b = kern[(i + 1) % kern.size()];
        const Point d = difference(b, a), r = difference(p, a);
        const double len2 = dot(d, d);
        const double u = len2 > 0 ? std::clamp(dot(r, d) / len2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, length(difference(r, scaled(d, u))));
        if (cross(d, r) < 0)
            inside = false;
    }
    if (nearest <= tol)
        return KernPlace::OnBorder;
    return inside ? KernPlace::Inside : KernPlace::Outside;
}

} // namespace sorvelia::core
