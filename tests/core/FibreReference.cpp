// SPDX-License-Identifier: GPL-3.0-or-later
// The extreme fibres and the overlaps as the calculation first found them: every crossing of
// every pair of edges tried as a candidate, every pair of components compared. Slow, but plainly
// right; the differential test holds the calculation to it.
#include "FibreReference.h"

#include "core/PrincipalAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorvelia::core::reference {

namespace {

// The largest distance of the material on each side of the line through (xg, yg) whose normal
// is (nx, ny).
struct FibreSearch
{
    double xg, yg, nx, ny;
    FibrePair fibres {-std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity()};

    void point(double x, double y, double reach = 0.0)
    {
        const double d = (x - xg) * nx + (y - yg) * ny;
        fibres.positive = std::max(fibres.positive, d + reach);
        fibres.negative = std::max(fibres.negative, -d + reach);
    }
    void outline(const ComponentOutline &o)
    {
        for (const OutlineRect &r : o.rects)
            for (double x : {r.x0, r.x1})
                for (double y : {r.y0, r.y1})
                    point(x, y);
        // A circle's farthest points touch the lines parallel to the axis at the radius.
        for (const OutlineCircle &c : o.circles)
            point(c.cx, c.cy, c.r);
    }
};

// With holes the material is the solids less the holes, and its farthest point may be a corner
// of a hole, a point where a hole's edge crosses a solid's, or a hole's own farthest point: a
// hole can take away a whole edge or corner. These are the candidates; each counts if material
// lies right beside it.
struct Point
{
    double x, y;
};

struct Edge
{
    Point a, b; // a side of a rectangle: one coordinate the same at both ends
};

void edgesOf(const OutlineRect &r, std::vector<Edge> &out)
{
    out.push_back({{r.x0, r.y0}, {r.x1, r.y0}});
    out.push_back({{r.x0, r.y1}, {r.x1, r.y1}});
    out.push_back({{r.x0, r.y0}, {r.x0, r.y1}});
    out.push_back({{r.x1, r.y0}, {r.x1, r.y1}});
}

bool horizontal(const Edge &e)
{
    return e.a.y == e.b.y;
}

void crossings(const Edge &e, const Edge &f, std::vector<Point> &out)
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

void crossings(const Edge &e, const OutlineCircle &c, std::vector<Point> &out)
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
            out.push_back(flat ? Point {along, e.a.y} : Point {e.a.x, along});
}

void crossings(const OutlineCircle &a, const OutlineCircle &b, std::vector<Point> &out)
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

enum class Border { Outside, Inside };

// Whether the point lies within one of the outlines; on an outline's border it counts as the
// border says.
bool within(const std::vector<const ComponentOutline *> &outlines, double x, double y,
            Border border)
{
    const bool on = border == Border::Inside;
    const auto below = [on](double a, double b) { return on ? a <= b : a < b; };
    for (const ComponentOutline *o : outlines) {
        for (const OutlineRect &r : o->rects)
            if (below(r.x0, x) && below(x, r.x1) && below(r.y0, y) && below(y, r.y1))
                return true;
        for (const OutlineCircle &c : o->circles)
            if (below(std::hypot(x - c.cx, y - c.cy), c.r))
                return true;
    }
    return false;
}

FibrePair fibresWithHoles(const std::vector<const ComponentOutline *> &solids,
                          const std::vector<const ComponentOutline *> &holes, double xg, double yg,
                          double nx, double ny)
{
    std::vector<Point> candidates;
    std::vector<Edge> edges;
    std::vector<OutlineCircle> circles;
    double extent = 0.0;
    for (const auto *group : {&solids, &holes})
        for (const ComponentOutline *o : *group) {
            for (const OutlineRect &r : o->rects) {
                edgesOf(r, edges);
                for (double x : {r.x0, r.x1})
                    for (double y : {r.y0, r.y1})
                        candidates.push_back({x, y});
                extent = std::max(
                    {extent, std::fabs(r.x0), std::fabs(r.x1), std::fabs(r.y0), std::fabs(r.y1)});
            }
            for (const OutlineCircle &c : o->circles) {
                circles.push_back(c);
                candidates.push_back({c.cx + c.r * nx, c.cy + c.r * ny});
                candidates.push_back({c.cx - c.r * nx, c.cy - c.r * ny});
                extent = std::max(extent, std::max(std::fabs(c.cx), std::fabs(c.cy)) + c.r);
            }
        }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            crossings(edges[i], edges[j], candidates);
        for (const OutlineCircle &c : circles)
            crossings(edges[i], c, candidates);
    }
    for (std::size_t i = 0; i < circles.size(); ++i)
        for (std::size_t j = i + 1; j < circles.size(); ++j)
            crossings(circles[i], circles[j], candidates);

    FibreSearch search {xg, yg, nx, ny};
    // A round hole touching a disc from inside leaves material that thins to nothing at the
    // touching point: no step from it finds the material, yet the material reaches it.
    for (const ComponentOutline *s : solids)
        for (const OutlineCircle &disc : s->circles)
            for (const ComponentOutline *h : holes)
                for (const OutlineCircle &hole : h->circles) {
                    const double d = std::hypot(hole.cx - disc.cx, hole.cy - disc.cy);
                    if (!(d > 0.0) || !(hole.r < disc.r)
                        || std::fabs(d - (disc.r - hole.r)) > 1e-9 * std::max(extent, 1.0))
                        continue;
                    const double x = disc.cx + disc.r * (hole.cx - disc.cx) / d;
                    const double y = disc.cy + disc.r * (hole.cy - disc.cy) / d;
                    if (!within(holes, x, y, Border::Outside))
                        search.point(x, y);
                }

    // Material beside a point: a step away in some direction lies inside a solid and clear of
    // every hole. The step is far below any plate's thickness and well above the float rounding
    // of the stored sizes, so that a hole cut flush with an edge leaves no sliver behind; the
    // directions miss the sides' own, so that a step never runs along an edge.
    const double step = 1e-5 * std::max(extent, 1.0);
    for (const Point &p : candidates)
        for (int k = 0; k < 16; ++k) {
            const double a = kPi / 16.0 + k * kPi / 8.0;
            const double x = p.x + step * std::cos(a), y = p.y + step * std::sin(a);
            if (within(solids, x, y, Border::Outside) && !within(holes, x, y, Border::Inside)) {
                search.point(p.x, p.y);
                break;
            }
        }
    return search.fibres;
}

} // namespace

FibrePair referenceFibres(const std::vector<ComponentOutline> &outlines, double xg, double yg,
                          double nx, double ny)
{
    std::vector<const ComponentOutline *> solids, holes;
    for (const ComponentOutline &o : outlines)
        (o.hole ? holes : solids).push_back(&o);
    if (!holes.empty())
        return fibresWithHoles(solids, holes, xg, yg, nx, ny);
    FibreSearch search {xg, yg, nx, ny};
    for (const ComponentOutline *o : solids)
        search.outline(*o);
    return search.fibres;
}

std::vector<Overlap> referenceOverlaps(const std::vector<ComponentOutline> &outlines,
                                       double sectionArea)
{
    const double tolerance = kOverlapTolerance * std::fabs(sectionArea);
    std::vector<Overlap> found;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const ComponentOutline &a = outlines[i];
        if (a.hole) {
            // The material under a hole, the solid components taken one by one: where two of
            // them overlap under it, that overlap is reported on its own.
            double covered = 0.0;
            for (const ComponentOutline &b : outlines)
                if (!b.hole)
                    covered += commonArea(a, b);
            const double outside = outlineArea(a) - covered;
            if (outside > tolerance)
                found.push_back({OverlapKind::HoleOutside, a.component, 0, outside});
            continue;
        }
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            const ComponentOutline &b = outlines[j];
            if (b.hole)
                continue;
            const double common = commonArea(a, b);
            if (common > tolerance)
                found.push_back({OverlapKind::Components, a.component, b.component, common});
        }
    }
    return found;
}

} // namespace sorvelia::core::reference
