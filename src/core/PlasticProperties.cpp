// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlasticProperties.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <memory>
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

// The section's boundary as straight pieces and arcs, each with its outline's weight (its sign,
// and -1 more for a clockwise path), built once for all the directions: an arc's joins to its
// neighbours are pieces of their own, its ends' sines and cosines found once.
struct BoundaryPiece
{
    bool arc = false;
    double weight = 1.0;
    Point a, b; // a segment's ends; an arc's centre in a
    double r = 0, t0 = 0, sweep = 0;
    double c0 = 0, s0 = 0, c1 = 0, s1 = 0; // cos, sin at the arc's two ends
};

struct SectionBoundary
{
    std::vector<BoundaryPiece> pieces;
    struct Outline
    {
        double weight;
        AreaIntegrals integrals;
        std::size_t first, last; // its pieces
    };
    std::vector<Outline> outlines;
};

// Into `s`, whose lists keep their room from an earlier section: a section of many profiles has
// enough pieces that fresh lists would be fresh memory each time.
void sectionBoundaryInto(const std::vector<SignedOutline> &section, SectionBoundary &s)
{
    s.pieces.clear();
    s.outlines.clear();
    std::size_t pieces = 0;
    for (const SignedOutline &o : section)
        for (const OutlineEdge &e : o.outline.edges())
            pieces += e.arc ? 3 : 1; // an arc and its two joins at most
    s.pieces.reserve(pieces);
    s.outlines.reserve(section.size());
    for (const SignedOutline &o : section) {
        if (o.outline.empty())
            continue;
        const std::size_t first = s.pieces.size();
        const std::vector<OutlineEdge> &edges = o.outline.edges();
        const std::size_t n = edges.size();
        const auto segment = [&](Point a, Point b) {
            if (!(a == b))
                s.pieces.push_back({false, o.sign, a, b});
        };
        for (std::size_t i = 0; i < n; ++i) {
            const OutlineEdge &e = edges[i];
            const Point end = edges[(i + 1) % n].start;
            if (!e.arc) {
                segment(e.start, end);
                continue;
            }
            BoundaryPiece p;
            p.arc = true;
            p.weight = o.sign;
            p.a = e.centre;
            p.r = e.radius;
            p.t0 = e.startAngle;
            p.sweep = e.sweep;
            p.c0 = std::cos(e.startAngle);
            p.s0 = std::sin(e.startAngle);
            p.c1 = std::cos(e.startAngle + e.sweep);
            p.s1 = std::sin(e.startAngle + e.sweep);
            const Point a {e.centre.x + e.radius * p.c0, e.centre.y + e.radius * p.s0};
            const Point b {e.centre.x + e.radius * p.c1, e.centre.y + e.radius * p.s1};
            // The arc's ends found from its angles miss the path's points by a rounding at
            // most, as a rule: a join no longer than that adds nothing the sums can tell, yet
            // every line would pass over it.
            const double slack = 1e-12 * (e.radius + std::fabs(e.centre.x) + std::fabs(e.centre.y));
            const auto join = [&](Point from, Point to) {
                const double dx = to.x - from.x, dy = to.y - from.y;
                if (dx * dx + dy * dy > slack * slack)
                    segment(from, to);
            };
            join(e.start, a);
            s.pieces.push_back(p);
            join(b, end);
        }
        // Its area and first moments from the pieces (Green's theorem), and from the area's sense
        // the weight of its pieces.
        AreaIntegrals in;
        for (std::size_t i = first; i < s.pieces.size(); ++i) {
            const BoundaryPiece &p = s.pieces[i];
            if (!p.arc) {
                // The same forms as the arcs' below: pieces of different forms would not close.
                const Point a = p.a, b = p.b;
                in.area += (a.x * b.y - b.x * a.y) / 2.0;
                in.firstX += (b.y - a.y) * (a.x * a.x + a.x * b.x + b.x * b.x) / 6.0;
                in.firstY -= (b.x - a.x) * (a.y * a.y + a.y * b.y + b.y * b.y) / 6.0;
                continue;
            }
            // A = ½∮(x dy − y dx), ∫x dA = ½∮x² dy, ∫y dA = −½∮y² dx; on an arc
            // x = cx + r cos t, y = cy + r sin t.
            const double cx = p.a.x, cy = p.a.y, r = p.r;
            const double intCos = p.s1 - p.s0, intSin = -(p.c1 - p.c0);
            const double mixed = (p.s1 * p.c1 - p.s0 * p.c0) / 2.0;
            const double intCos2 = p.sweep / 2.0 + mixed, intSin2 = p.sweep / 2.0 - mixed;
            const double intCos3 = intCos - (p.s1 * p.s1 * p.s1 - p.s0 * p.s0 * p.s0) / 3.0;
            const double intSin3 = intSin + (p.c1 * p.c1 * p.c1 - p.c0 * p.c0 * p.c0) / 3.0;
            in.area += 0.5 * (cx * r * intCos + cy * r * intSin + r * r * p.sweep);
            in.firstX += 0.5 * r * (cx * cx * intCos + 2.0 * cx * r * intCos2 + r * r * intCos3);
            in.firstY += 0.5 * r * (cy * cy * intSin + 2.0 * cy * r * intSin2 + r * r * intSin3);
        }
        const double weight = in.area < 0 ? -1.0 : 1.0;
        for (std::size_t i = first; i < s.pieces.size(); ++i)
            s.pieces[i].weight *= weight;
        s.outlines.push_back({o.sign * weight, in, first, s.pieces.size()});
    }
}

SectionBoundary sectionBoundary(const std::vector<SignedOutline> &section)
{
    SectionBoundary s;
    sectionBoundaryInto(section, s);
    return s;
}

// A piece in the frame of one direction: x along the line, v across it.
struct TurnedPiece
{
    // Set whole as it is made: none of it needs clearing first.
    bool arc;
    double weight;
    double xa, va, xb, vb; // a segment's ends; an arc's centre in (xa, va)
    double r, t0, sweep;
    // An arc wholly beyond the line at level L gives area = (va - L)·r·i1 + r²·i2 and first
    // moment = r/2·((va - L)²·i1 + 2(va - L)·r·i2 + r²·i3): ∫sin, ∫sin², ∫sin³ over its angles.
    double i1, i2, i3;
    double ca, sa, cb, sb; // cos, sin at the arc's two ends
    double lo, hi; // the levels it spans (an arc: its whole circle's)
};

// The pieces of every outline in the frame of one direction, and each outline's levels and
// integrals: an outline wholly beyond the line or wholly before it needs no piece of its own,
// and its pieces are turned only when a line first cuts it.
class TurnedSection
{
public:
    struct Outline
    {
        double lo, hi; // the levels it spans
        double area, first; // its weighted area and first moment ∫v dA
        std::size_t from, to; // its pieces
        bool turned;
    };

    TurnedSection(const SectionBoundary &s, double angle)
        : boundary_(s),
          angle_(angle),
          c_(std::cos(angle)),
          s_(std::sin(angle)),
          pieces_(buffer(s.pieces.size()))
    {
        outlines_.reserve(s.outlines.size());
        for (const SectionBoundary::Outline &o : s.outlines) {
            double lo = HUGE_VAL, hi = -HUGE_VAL;
            for (std::size_t i = o.first; i < o.last; ++i) {
                const BoundaryPiece &p = s.pieces[i];
                const double va = -s_ * p.a.x + c_ * p.a.y;
                if (p.arc) {
                    lo = std::min(lo, va - p.r);
                    hi = std::max(hi, va + p.r);
                } else {
                    const double vb = -s_ * p.b.x + c_ * p.b.y;
                    lo = std::min({lo, va, vb});
                    hi = std::max({hi, va, vb});
                }
            }
            const double first = o.integrals.firstX * -s_ + o.integrals.firstY * c_;
            outlines_.push_back(
                {lo, hi, o.weight * o.integrals.area, o.weight * first, o.first, o.last, false});
        }
    }

    const std::vector<Outline> &outlines() const { return outlines_; }

    // The nearest level above (or below) the given one where a piece begins or ends; the given
    // level when there is none.
    double nearestLevel(double level, bool up)
    {
        double best = up ? HUGE_VAL : -HUGE_VAL;
        const auto take = [&](double v) {
            if (up ? v > level && v < best : v < level && v > best)
                best = v;
        };
        for (std::size_t k = 0; k < outlines_.size(); ++k) {
            const Outline &o = outlines_[k];
            if (o.lo < level && level < o.hi) {
                const TurnedPiece *p = pieces(k);
                for (std::size_t i = o.from; i < o.to; ++i) {
                    take(p[i].lo);
                    take(p[i].hi);
                }
            } else {
                take(o.lo);
                take(o.hi);
            }
        }
        return std::isfinite(best) ? best : level;
    }

    // The pieces of outline k, turned.
    const TurnedPiece *pieces(std::size_t k)
    {
        Outline &o = outlines_[k];
        if (!o.turned) {
            for (std::size_t i = o.from; i < o.to; ++i)
                pieces_[i] = turned(boundary_.pieces[i]);
            o.turned = true;
        }
        return pieces_;
    }

private:
    // Room for the turned pieces, kept from one direction and one section to the next: only one
    // turned section is in use at a time.
    static TurnedPiece *buffer(std::size_t count)
    {
        thread_local std::unique_ptr<TurnedPiece[]> room;
        thread_local std::size_t size = 0;
        if (size < count) {
            room.reset(new TurnedPiece[count]);
            size = count;
        }
        return room.get();
    }

    TurnedPiece turned(const BoundaryPiece &p) const
    {
        const double c = c_, sn = s_;
        TurnedPiece t;
        t.arc = p.arc;
        t.weight = p.weight;
        t.xa = c * p.a.x + sn * p.a.y;
        t.va = -sn * p.a.x + c * p.a.y;
        if (!p.arc) {
            t.xb = c * p.b.x + sn * p.b.y;
            t.vb = -sn * p.b.x + c * p.b.y;
            t.lo = std::min(t.va, t.vb);
            t.hi = std::max(t.va, t.vb);
            t.r = t.t0 = t.sweep = t.i1 = t.i2 = t.i3 = 0;
            t.ca = t.sa = t.cb = t.sb = 0;
            return t;
        }
        t.xb = t.vb = 0;
        t.r = p.r;
        t.t0 = p.t0 - angle_;
        t.sweep = p.sweep;
        // The ends' angles turned back by the direction's.
        t.ca = p.c0 * c + p.s0 * sn;
        t.sa = p.s0 * c - p.c0 * sn;
        t.cb = p.c1 * c + p.s1 * sn;
        t.sb = p.s1 * c - p.c1 * sn;
        t.i1 = -(t.cb - t.ca);
        t.i2 = p.sweep / 2.0 - (t.sb * t.cb - t.sa * t.ca) / 2.0;
        t.i3 = -(t.cb - t.ca) + (t.cb * t.cb * t.cb - t.ca * t.ca * t.ca) / 3.0;
        t.lo = t.va - t.r;
        t.hi = t.va + t.r;
        return t;
    }

    const SectionBoundary &boundary_;
    double angle_, c_, s_;
    TurnedPiece *pieces_;
    std::vector<Outline> outlines_;
};

// The area beyond the level, its first moment about the level, and the area's first two
// derivatives by the level (the first is the length of the boundary beyond the line projected
// on it, which comes to minus the net chord; the second counts the segments only).
struct Beyond
{
    double area = 0, first = 0, slope = 0, curvature = 0;
};

void addBeyond(const TurnedPiece &p, double level, bool withFirst, Beyond &s)
{
    {
        if (level >= p.hi)
            return;
        if (!p.arc) {
            double ya = p.va - level, yb = p.vb - level, xa = p.xa, xb = p.xb;
            double bend = 0;
            if (ya < 0 || yb < 0) {
                const double dxdv = (p.xb - p.xa) / (p.vb - p.va);
                const double cut = p.xa + (level - p.va) * dxdv;
                if (ya < 0) {
                    xa = cut;
                    ya = 0;
                    bend = -dxdv;
                } else {
                    xb = cut;
                    yb = 0;
                    bend = dxdv;
                }
            }
            const double dx = xb - xa;
            s.area -= p.weight * dx * (ya + yb) / 2.0;
            s.slope += p.weight * dx;
            s.curvature += p.weight * bend;
            if (withFirst)
                s.first -= p.weight * dx * (ya * ya + ya * yb + yb * yb) / 6.0;
            return;
        }
        const double cy = p.va - level, r = p.r;
        if (level <= p.lo) {
            s.area += p.weight * (cy * r * p.i1 + r * r * p.i2);
            s.slope -= p.weight * r * p.i1;
            if (withFirst)
                s.first
                    += p.weight * 0.5 * r * (cy * cy * p.i1 + 2.0 * cy * r * p.i2 + r * r * p.i3);
            return;
        }
        // The arc crosses the line where sin t = -cy / r: its pieces beyond it, one by one, from
        // the sines and cosines at their ends.
        struct Cut
        {
            double t, c, s;
        };
        const bool forward = p.sweep >= 0;
        const Cut lo = forward ? Cut {p.t0, p.ca, p.sa} : Cut {p.t0 + p.sweep, p.cb, p.sb};
        const Cut hi = forward ? Cut {p.t0 + p.sweep, p.cb, p.sb} : Cut {p.t0, p.ca, p.sa};
        const double sine = std::clamp(-cy / r, -1.0, 1.0);
        const double cosine = std::sqrt(std::max(0.0, 1.0 - sine * sine));
        const double rho = std::asin(sine);
        Cut cuts[8];
        int count = 0;
        cuts[count++] = lo;
        for (const Cut base : {Cut {rho, cosine, sine}, Cut {kPi - rho, -cosine, sine}}) {
            double t = base.t + 2.0 * kPi * std::ceil((lo.t - base.t) / (2.0 * kPi));
            for (; t < hi.t && count < 7; t += 2.0 * kPi)
                if (t > lo.t)
                    cuts[count++] = {t, base.c, base.s};
        }
        for (int i = 2; i < count; ++i) // a few: in order by insertion
            for (int j = i; j > 1 && cuts[j].t < cuts[j - 1].t; --j)
                std::swap(cuts[j], cuts[j - 1]);
        cuts[count++] = hi;
        const double sense = forward ? p.weight : -p.weight;
        for (int i = 0; i + 1 < count; ++i) {
            const Cut &a = cuts[i], &b = cuts[i + 1];
            if (cy + r * std::sin((a.t + b.t) / 2.0) < 0)
                continue;
            const double intSin = -(b.c - a.c);
            const double intSin2 = (b.t - a.t) / 2.0 - (b.s * b.c - a.s * a.c) / 2.0;
            const double intSin3 = -(b.c - a.c) + (b.c * b.c * b.c - a.c * a.c * a.c) / 3.0;
            s.area += sense * (cy * r * intSin + r * r * intSin2);
            s.first
                += sense * 0.5 * r * (cy * cy * intSin + 2.0 * cy * r * intSin2 + r * r * intSin3);
            s.slope += sense * r * (b.c - a.c);
        }
    }
}

Beyond beyond(TurnedSection &t, double level, bool withFirst)
{
    Beyond s;
    const std::vector<TurnedSection::Outline> &outlines = t.outlines();
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        const TurnedSection::Outline &o = outlines[k];
        if (level >= o.hi)
            continue;
        if (level <= o.lo) { // all of it beyond the line: the boundary's projection closes
            s.area += o.area;
            s.first += o.first - level * o.area;
            continue;
        }
        const TurnedPiece *pieces = t.pieces(k);
        for (std::size_t i = o.from; i < o.to; ++i)
            addBeyond(pieces[i], level, withFirst, s);
    }
    return s;
}

// The axis of one direction, the section's boundary given.
PlasticAxis plasticAxis(const SectionBoundary &boundary, double angle)
{
    PlasticAxis axis;
    axis.angle = angle;
    if (boundary.outlines.empty())
        return axis;
    const double nx = -std::sin(angle), ny = std::cos(angle);
    double total = 0, totalFirst = 0;
    for (const SectionBoundary::Outline &o : boundary.outlines) {
        total += o.weight * o.integrals.area;
        totalFirst += o.weight * (o.integrals.firstX * nx + o.integrals.firstY * ny);
    }
    if (!(total > 0))
        return axis;
    axis.area = total;
    TurnedSection turned(boundary, angle);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const TurnedSection::Outline &o : turned.outlines()) {
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
    }
    const double depth = hi - lo;
    const double half = total / 2.0;

    // The area beyond the line falls from the whole to none as the line rises, and between the
    // levels of the corners it is a quadratic for straight edges: a step that solves the
    // quadratic of the area and its two derivatives lands on the axis when no corner lies
    // between, and otherwise comes near it. Each level tried narrows a bracket; a step out of
    // it, or one that does not halve the last, halves the bracket instead. The first try is the
    // centroid, which the axis is seldom far from.
    double below = lo, above = hi;
    double level = std::clamp(totalFirst / total, lo, hi);
    double lastStep = depth, step = depth;
    const double close = 1e-15 * std::max(depth, std::fabs(lo) + std::fabs(hi));
    for (int tries = 0; tries < 200; ++tries) {
        const Beyond b = beyond(turned, level, false);
        const double f = b.area - half;
        if (f > 0)
            below = level;
        else
            above = level;
        if (f == 0 || above - below <= close)
            break;
        double next = level;
        bool solved = false;
        if (b.slope < 0) {
            const double disc = b.slope * b.slope - 2.0 * f * b.curvature;
            const double d = disc >= 0 ? -2.0 * f / (b.slope - std::sqrt(disc)) : -f / b.slope;
            if (std::fabs(d) <= 1e-14 * depth) { // as near as the sums can tell
                level = std::clamp(level + d, below, above);
                break;
            }
            next = level + d;
            solved = next > below && next < above && std::fabs(d) <= 0.5 * std::fabs(lastStep);
        }
        if (!solved && std::fabs(b.slope) <= 1e-12 * depth) {
            // Nothing on the line: the area stays as it is up to the nearest level where
            // material begins (above, while too much lies beyond) or ends (below).
            const double edge = turned.nearestLevel(level, f > 0);
            solved = edge > below && edge < above;
            next = edge;
        }
        if (!solved)
            next = 0.5 * (below + above);
        lastStep = step;
        step = next - level;
        if (next == level || std::fabs(step) <= close)
            break;
        level = next;
    }
    const double offset = level;
    const double firstBeyond = beyond(turned, offset, true).first;
    // The other half's first moment about the line is the whole one's less this half's.
    const double firstWhole = totalFirst - offset * total;
    axis.offset = offset;
    axis.point = {nx * offset, ny * offset};
    axis.modulus = firstBeyond - (firstWhole - firstBeyond);
    return axis;
}

} // namespace

std::vector<SignedOutline> signedOutlines(const std::vector<ComponentOutline> &outlines)
{
    std::vector<SignedOutline> out;
    out.reserve(outlines.size());
    for (const ComponentOutline &o : outlines) {
        const double sign = o.hole ? -1.0 : 1.0;
        if (o.standIn) {
            out.push_back({Outline {}, sign});
            continue;
        }
        const std::size_t before = out.size();
        for (const Outline &path : o.paths)
            out.push_back({path, sign});
        for (const OutlineRect &r : o.rects)
            out.push_back({Outline::rectangle(r.x0, r.y0, r.x1, r.y1), sign});
        for (const OutlineCircle &c : o.circles)
            out.push_back({Outline::circle({c.cx, c.cy}, c.r), sign});
        if (out.size() == before)
            out.push_back({Outline {}, sign});
    }
    return out;
}

HalfPlaneIntegrals integralsBeyondLine(const Outline &outline, double angle, double offset)
{
    return beyondLevel(turnedToLine(outline, angle, 0.0), offset);
}

PlasticAxis plasticAxis(const std::vector<SignedOutline> &section, double angle)
{
    return plasticAxis(sectionBoundary(section), angle);
}

PlasticProperties plasticProperties(const std::vector<SignedOutline> &section,
                                    double principalAngle)
{
    // The four axes share the boundary, whose lists are kept from call to call.
    thread_local SectionBoundary boundary;
    sectionBoundaryInto(section, boundary);
    PlasticProperties p;
    p.aboutX = plasticAxis(boundary, 0.0);
    p.aboutY = plasticAxis(boundary, kPi / 2.0);
    p.aboutMajor = plasticAxis(boundary, principalAngle);
    p.aboutMinor = plasticAxis(boundary, principalAngle + kPi / 2.0);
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
