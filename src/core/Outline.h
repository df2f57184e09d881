// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// A closed outline of straight segments and circular arcs, and its exact area properties: the
// real shape of a rolled profile with its sloped flanges and its root and toe radii, a plate or
// a circle. Standard C++ only; lengths in whatever unit the caller uses (the program uses cm).
namespace sorvelia::core {

struct Point
{
    double x = 0, y = 0;
    bool operator==(const Point &) const = default;
};

// One piece of the path: a straight segment from `start` to the next edge's start, or an arc
// of the circle (centre, radius) from angle `startAngle` turning by `sweep` radians
// (positive: counter-clockwise). An arc's start is the point at its start angle.
struct OutlineEdge
{
    Point start;
    bool arc = false;
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;

    static OutlineEdge segmentFrom(Point start)
    {
        OutlineEdge e;
        e.start = start;
        return e;
    }
};

// The integrals over the enclosed area about the origin of the coordinates: A = ∫dA,
// firstX = ∫x dA, firstY = ∫y dA, secondXX = ∫x² dA, secondYY = ∫y² dA, product = ∫xy dA.
// Counter-clockwise outlines count positive.
struct AreaIntegrals
{
    double area = 0, firstX = 0, firstY = 0, secondXX = 0, secondYY = 0, product = 0;

    AreaIntegrals &operator+=(const AreaIntegrals &o);
    AreaIntegrals scaled(double factor) const;
};

// Second moments about axes through a point, parallel to x and y: jx = ∫(y - py)² dA,
// jy = ∫(x - px)² dA, jxy = ∫(x - px)(y - py) dA.
struct SecondMoments
{
    double jx = 0, jy = 0, jxy = 0;
};

SecondMoments secondMomentsAbout(const AreaIntegrals &integrals, Point about);

class Outline
{
public:
    Outline() = default;
    explicit Outline(std::vector<OutlineEdge> edges) : edges_(std::move(edges)) { }

    // A polygon, its vertices in order.
    static Outline polygon(const std::vector<Point> &vertices);
    // A polygon whose corners are rounded: radii[i] > 0 replaces vertex i by the arc of that
    // radius tangent to both of its sides. An arc may take the whole of a side whose other end is
    // sharp and half of one it shares with another arc; a larger radius is cut to that. Where a
    // side shorter than the arc's reach ends in a sharp corner (the end face of a thin leg under
    // a large toe radius), the arc runs on past that corner to where it meets the side beyond;
    // the first and the last vertex are never run past.
    static Outline roundedPolygon(const std::vector<Point> &vertices,
                                  const std::vector<double> &radii);
    static Outline rectangle(double x0, double y0, double x1, double y1); // counter-clockwise
    static Outline circle(Point centre, double radius); // counter-clockwise

    const std::vector<OutlineEdge> &edges() const { return edges_; }
    bool empty() const { return edges_.empty(); }

    AreaIntegrals integrals() const;
    double area() const { return integrals().area; } // signed by the sense of the path
    Point centroid() const;
    SecondMoments secondMoments(Point about) const;

    // The largest value of p·(dx, dy) over the outline's points (the direction need not be a
    // unit vector): the vertices and the arcs' points farthest along it.
    double extreme(double dx, double dy) const;
    // Whether the point lies inside (nonzero winding); points on the path count either way.
    bool contains(Point p) const;
    // Smallest box holding the outline: {x0, y0} and {x1, y1}.
    std::pair<Point, Point> boundingBox() const;

    // Moved by a map p -> origin + (a·x + b·y, c·x + d·y) whose matrix is orthogonal with
    // entries 0 or ±1 or a rotation; a reflection reverses the path so that the sense of the
    // enclosed area is kept.
    Outline mapped(double a, double b, double c, double d, Point origin) const;
    Outline rotated(double angle) const; // about the origin, counter-clockwise
    Outline translated(double dx, double dy) const;
    Outline reversed() const;

private:
    std::vector<OutlineEdge> edges_;
};

} // namespace sorvelia::core
