// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Kern.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

// An independent look at a kern: the stress formula itself over points sampled densely along
// the material's boundary, with no hull and no antipoles.
namespace sorvelia::core::testing {

// Area, centroid and centroidal moments from the outlines' exact integrals, holes taken off.
inline CentroidalInertia inertiaOf(const std::vector<SignedOutline> &section)
{
    AreaIntegrals total;
    for (const SignedOutline &s : section) {
        const AreaIntegrals in = s.outline.integrals();
        total += in.scaled(s.sign * (in.area < 0 ? -1.0 : 1.0));
    }
    const Point g {total.firstX / total.area, total.firstY / total.area};
    const SecondMoments m = secondMomentsAbout(total, g);
    return {total.area, g, m.jx, m.jy, m.jxy};
}

// σ·A/N at (x, y) from G for an axial force N at (ex, ey) from G: Mx = N·ey, My = N·ex in
// σ = N/A + (Mx·Jy − My·Jxy)/D·y + (My·Jx − Mx·Jxy)/D·x.
inline double relativeStress(const CentroidalInertia &in, Point e, Point r)
{
    const double d = in.jx * in.jy - in.jxy * in.jxy;
    const double mx = e.y, my = e.x;
    return 1.0
        + in.area * ((mx * in.jy - my * in.jxy) / d * r.y + (my * in.jx - mx * in.jxy) / d * r.x);
}

// Points along every outline, every corner among them, kept where they are material: a
// solid's outside every hole, a hole's inside a solid and outside the other holes; where that
// changes between two points, the point where it changes, found by halving. Measured from G.
inline std::vector<Point> materialSamples(const std::vector<SignedOutline> &section, Point g)
{
    std::vector<Point> kept;
    for (std::size_t k = 0; k < section.size(); ++k) {
        const bool hole = section[k].sign < 0;
        const auto material = [&](Point p) {
            bool inSolid = !hole, inHole = false;
            for (std::size_t j = 0; j < section.size(); ++j) {
                if (j == k)
                    continue;
                if (section[j].sign < 0)
                    inHole = inHole || section[j].outline.contains(p);
                else
                    inSolid = inSolid || section[j].outline.contains(p);
            }
            return inSolid && !inHole;
        };
        // One stretch of the path, walked by t from 0 to 1 in `steps` steps.
        const auto walk = [&](auto at, int steps) {
            bool before = false;
            for (int j = 0; j <= steps; ++j) {
                const double t = double(j) / steps;
                const bool now = material(at(t));
                if (j > 0 && now != before) {
                    double lo = double(j - 1) / steps, hi = t;
                    for (int h = 0; h < 60; ++h) {
                        const double mid = 0.5 * (lo + hi);
                        (material(at(mid)) == before ? lo : hi) = mid;
                    }
                    const Point p = at(before ? lo : hi);
                    kept.push_back({p.x - g.x, p.y - g.y});
                }
                if (now) {
                    const Point p = at(t);
                    kept.push_back({p.x - g.x, p.y - g.y});
                }
                before = now;
            }
        };
        const auto line = [&](Point a, Point b) {
            walk(
                [a, b](double t) {
                    return Point {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                },
                64);
        };
        const std::vector<OutlineEdge> &edges = section[k].outline.edges();
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const OutlineEdge &e = edges[i];
            const Point end = edges[(i + 1) % edges.size()].start;
            if (!e.arc) {
                line(e.start, end);
                continue;
            }
            const auto on = [&e](double t) {
                const double angle = e.startAngle + e.sweep * t;
                return Point {e.centre.x + e.radius * std::cos(angle),
                              e.centre.y + e.radius * std::sin(angle)};
            };
            line(e.start, on(0));
            walk(on, int(std::ceil(std::fabs(e.sweep) / (std::numbers::pi / 3600))));
            line(on(1), end);
        }
    }
    return kept;
}

// The kern against the stresses: counter-clockwise and convex; a force at each vertex leaves
// the least stress 0 and none of the other sign, one a hundredth farther out gives some; and
// along every direction from G the kern reaches as far as the farthest force that keeps the
// sign, within `relative` of it (the tangent lines' spacing along arcs), never beyond it.
inline void expectKernOfSamples(const std::vector<SignedOutline> &section,
                                const CentroidalInertia &in, const std::vector<Point> &kern,
                                double relative)
{
    ASSERT_GE(kern.size(), 3u);
    const Point g = in.centroid;
    std::vector<Point> e;
    for (const Point &p : kern)
        e.push_back({p.x - g.x, p.y - g.y});
    const std::size_t n = e.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point &a = e[i], &b = e[(i + 1) % n], &c = e[(i + 2) % n];
        EXPECT_GT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0) << "turn at " << i;
    }
    const std::vector<Point> samples = materialSamples(section, g);
    ASSERT_FALSE(samples.empty());
    const auto least = [&](Point at) {
        double m = HUGE_VAL;
        for (const Point &r : samples)
            m = std::min(m, relativeStress(in, at, r));
        return m;
    };
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(least(e[i]), 0.0, 1e-6) << "vertex " << i;
        EXPECT_LT(least({1.01 * e[i].x, 1.01 * e[i].y}), -0.005) << "vertex " << i;
    }
    for (int k = 0; k < 720; ++k) {
        const double angle = std::numbers::pi * k / 360;
        const Point u {std::cos(angle), std::sin(angle)};
        double farthest = HUGE_VAL;
        for (const Point &r : samples) {
            const double s = relativeStress(in, u, r) - 1.0;
            if (s < 0)
                farthest = std::min(farthest, -1.0 / s);
        }
        double reach = HUGE_VAL;
        for (std::size_t i = 0; i < n; ++i) {
            const Point &a = e[i], &b = e[(i + 1) % n];
            const Point out {b.y - a.y, a.x - b.x};
            const double toward = out.x * u.x + out.y * u.y;
            if (toward > 0)
                reach = std::min(reach, (out.x * a.x + out.y * a.y) / toward);
        }
        EXPECT_LE(reach, farthest * (1 + 1e-6)) << "direction " << k;
        EXPECT_GE(reach, farthest * (1 - relative) - 1e-12) << "direction " << k;
    }
}

} // namespace sorvelia::core::testing
