// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Kern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvelia::core {

namespace {

// Finds the kern by turning each edge of the material's convex hull into one vertex, and tells
// where a point lies against such a polygon. The hull must come out counter-clockwise, because
// sectionKern takes its outward normals from that order. The kern is returned in the same order,
// which kernPlace needs: there the cross product is positive to the left of an edge, that is,
// inside.
double cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The points the hull of the material is taken from: the corners, and the arcs at every degree
// with their ends.
std::vector<Point> materialPoints(const std::vector<SignedOutline> &section)
{
    constexpr double step = std::numbers::pi / 180.0;
    std::vector<Point> points;
    for (const SignedOutline &s : section) {
        if (s.sign <= 0)
            continue;
        for (const OutlineEdge &e : s.outline.edges()) {
            points.push_back(e.start);
            if (!e.arc)
                continue;
            // Rounded up so that no step exceeds one degree: 0.1 rad is 5.73 degrees and takes 6
            // steps.
            const int steps = std::max(1, int(std::ceil(std::abs(e.sweep) / step)));
            for (int i = 1; i <= steps; ++i) {
                const double t = e.startAngle + e.sweep * double(i) / double(steps);
                points.push_back(
                    {e.centre.x + e.radius * std::cos(t), e.centre.y + e.radius * std::sin(t)});
            }
        }
    }
    return points;
}

// Counter-clockwise, without collinear points.
std::vector<Point> convexHull(std::vector<Point> p)
{
    std::sort(p.begin(), p.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return {};
    std::vector<Point> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Zero is dropped with the right turns, so (0,0), (1,0), (2,0) loses its middle point.
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The limit t keeps the way back from removing points of the lower chain.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The last point repeats the first.
    h.resize(k - 1);
    return h;
}

} // namespace

std::vector<Point> sectionKern(const std::vector<SignedOutline> &section,
                               const CentroidalInertia &m)
{
    // Negated comparisons, so that NaN is refused too.
    if (!(m.area > 0) || !(m.jx * m.jy - m.jxy * m.jxy > 0))
        return {};
    const std::vector<Point> hull = convexHull(materialPoints(section));
    const Point g = m.centroid;
    std::vector<Point> kern;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point p = hull[i], q = hull[(i + 1) % hull.size()];
        // The bounding line a·u + b·v = 1 in centroidal coordinates; its outward normal is the
        // right-hand one of a counter-clockwise edge.
        const double nx = q.y - p.y, ny = p.x - q.x;
        const double c = nx * (p.x - g.x) + ny * (p.y - g.y);
        if (!(c > 0))
            return {}; // the centre of gravity on the hull: no kern
        const double a = nx / c, b = ny / c;
        // The force point whose line of zero stress is this edge. A 4 x 6 rectangle has area 24
        // and jy 32; its right edge has a = 1/2, b = 0 and gives a vertex 2/3 cm left of the
        // centroid.
        kern.push_back(
            {g.x - (a * m.jy + b * m.jxy) / m.area, g.y - (a * m.jxy + b * m.jx) / m.area});
    }
    double twiceArea = 0;
    for (std::size_t i = 0; i < kern.size(); ++i) {
        const Point p = kern[i], q = kern[(i + 1) % kern.size()];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    if (twiceArea < 0)
        std::reverse(kern.begin(), kern.end());
    return kern;
}

KernPlace kernPlace(const std::vector<Point> &kern, Point p, double tolerance)
{
    if (kern.size() < 3)
        return KernPlace::Outside;
    bool border = false;
    for (std::size_t i = 0; i < kern.size(); ++i) {
        const Point a = kern[i], b = kern[(i + 1) % kern.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Coinciding vertices give no direction and would divide by zero.
        if (length == 0)
            continue;
        // Dividing by the length makes d a distance in cm, comparable with the tolerance.
        const double d = cross(a, b, p) / length; // positive inside
        if (d < -tolerance)
            return KernPlace::Outside;
        if (d <= tolerance)
            border = true;
    }
    return border ? KernPlace::OnBorder : KernPlace::Inside;
}

} // namespace sorvelia::core
