// SPDX-License-Identifier: GPL-3.0-or-later
// The extreme fibres and the overlaps of random composite sections, held to the plain pairwise
// computation in FibreReference: plates, discs, rolled-profile outlines and holes, among them
// holes flush with an edge (exactly, or a float's rounding off it), holes that cut a corner,
// holes over a whole component, holes across several, and round holes touching their disc from
// inside.
#include "FibreReference.h"
#include "SectionTestSupport.h"
#include "core/PrincipalAxes.h"
#include "core/StrengthProperties.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace sorvelia::core {
namespace {

// Draws from a fixed seed with the engine alone, so that every library draws the same sections.
class Draw
{
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) { }
    int below(int n) { return int(engine_() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // A multiple of half a centimetre, as a student types it.
    double typed(double from, double to) { return from + 0.5 * below(int((to - from) * 2) + 1); }
    // A size from a profile table: a few millimetres' decimals stored as a float.
    double stored(double from, double to)
    {
        return double(static_cast<float>(from + (to - from) * below(1000) / 1000.0));
    }

private:
    std::mt19937 engine_;
};

struct Section
{
    std::vector<ComponentOutline> outlines;
    int solids = 0;
};

void addRect(ComponentOutline &o, double x0, double y0, double x1, double y1)
{
    if (x1 > x0 && y1 > y0)
        o.rects.push_back({x0, y0, x1, y1});
}

// A rolled profile as the rectangles of its cross-section, each meeting the next at an edge.
void addProfile(Draw &draw, ComponentOutline &o, double x, double y)
{
    const double h = draw.stored(4, 20), b = draw.stored(2, 10);
    const double tw = draw.stored(0.3, 1.2), tf = draw.stored(0.4, 1.6);
    switch (draw.below(5)) {
    case 0: // I, upright
        addRect(o, x, y, x + b, y + tf);
        addRect(o, x, y + h - tf, x + b, y + h);
        addRect(o, x + b / 2 - tw / 2, y + tf, x + b / 2 + tw / 2, y + h - tf);
        break;
    case 1: // channel, opening right
        addRect(o, x, y, x + tw, y + h);
        addRect(o, x + tw, y, x + b, y + tf);
        addRect(o, x + tw, y + h - tf, x + b, y + h);
        break;
    case 2: // angle
        addRect(o, x, y, x + b, y + tw);
        addRect(o, x, y + tw, x + tw, y + h);
        break;
    case 3: // T, flange up
        addRect(o, x, y + h - tf, x + b, y + h);
        addRect(o, x + b / 2 - tw / 2, y, x + b / 2 + tw / 2, y + h - tf);
        break;
    default: // Z, lying
        addRect(o, x, y, x + tw, y + b);
        addRect(o, x + tw, y + b - tw, x + h - tw, y + b);
        addRect(o, x + h - tw, y + b - tw, x + h, y + 2 * b - tw);
        break;
    }
}

// The coordinate of a flush edge: the same, or a float's rounding away from it.
double flush(Draw &draw, double edge)
{
    return draw.chance(70) ? edge : double(static_cast<float>(edge));
}

void addHole(Draw &draw, Section &s, ComponentOutline &o, int kind)
{
    // The pieces of the solids to cut at.
    std::vector<OutlineRect> plates;
    std::vector<OutlineCircle> discs;
    for (int i = 0; i < s.solids; ++i) {
        plates.insert(plates.end(), s.outlines[std::size_t(i)].rects.begin(),
                      s.outlines[std::size_t(i)].rects.end());
        discs.insert(discs.end(), s.outlines[std::size_t(i)].circles.begin(),
                     s.outlines[std::size_t(i)].circles.end());
    }
    if (kind <= 2 && !plates.empty()) {
        const OutlineRect r = plates[std::size_t(draw.below(int(plates.size())))];
        const double w = r.x1 - r.x0, h = r.y1 - r.y0;
        if (kind == 0) {
            // Flush with one edge, along part of it, all of it or beyond, some way in or through.
            const double a = draw.chance(40) ? 0.0 : draw.below(4) * 0.25;
            const double b = draw.chance(40) ? 0.0 : draw.below(4) * 0.25;
            const double depth = draw.chance(25) ? 2.0 : draw.below(4) * 0.25 + 0.25;
            switch (draw.below(4)) {
            case 0:
                addRect(o, r.x0 + a * w, flush(draw, r.y1) - depth * h, r.x1 - b * w,
                        flush(draw, r.y1));
                break;
            case 1:
                addRect(o, r.x0 + a * w, flush(draw, r.y0), r.x1 - b * w,
                        flush(draw, r.y0) + depth * h);
                break;
            case 2:
                addRect(o, flush(draw, r.x0), r.y0 + a * h, flush(draw, r.x0) + depth * w,
                        r.y1 - b * h);
                break;
            default:
                addRect(o, flush(draw, r.x1) - depth * w, r.y0 + a * h, flush(draw, r.x1),
                        r.y1 - b * h);
                break;
            }
        } else if (kind == 1) {
            // Over a corner, its far sides inside the plate or flush with it.
            const double cx = draw.chance(50) ? r.x0 : r.x1, cy = draw.chance(50) ? r.y0 : r.y1;
            const double in = draw.below(4) * 0.25 + 0.25, out = draw.below(3) * 0.25;
            const double dx = (cx == r.x0 ? 1 : -1), dy = (cy == r.y0 ? 1 : -1);
            addRect(o, std::min(cx - dx * out * w, cx + dx * in * w),
                    std::min(cy - dy * out * h, cy + dy * in * h),
                    std::max(cx - dx * out * w, cx + dx * in * w),
                    std::max(cy - dy * out * h, cy + dy * in * h));
        } else {
            // Inside, or over the whole plate.
            if (draw.chance(50))
                addRect(o, r.x0 + 0.25 * w, r.y0 + 0.25 * h, r.x1 - 0.25 * w, r.y1 - 0.25 * h);
            else
                addRect(o, flush(draw, r.x0), flush(draw, r.y0), flush(draw, r.x1),
                        flush(draw, r.y1));
        }
        return;
    }
    if (kind == 3 && !discs.empty()) {
        // A round hole in a disc, touching it from inside or not, or a disc's own size.
        const OutlineCircle d = discs[std::size_t(draw.below(int(discs.size())))];
        const double r = d.r * (draw.below(3) + 1) / 4.0;
        const double angle = draw.below(draw.chance(50) ? 4 : 8) * kPi / (draw.chance(50) ? 2 : 4);
        const double off = draw.chance(60) ? d.r - r : (d.r - r) / 2;
        if (draw.chance(15))
            o.circles.push_back(d);
        else
            o.circles.push_back({d.cx + off * std::cos(angle), d.cy + off * std::sin(angle), r});
        return;
    }
    if (kind == 4 && !plates.empty()) {
        // A round hole centred on a plate's edge or corner.
        const OutlineRect p = plates[std::size_t(draw.below(int(plates.size())))];
        const double r = 0.25 * std::min(p.x1 - p.x0, p.y1 - p.y0) * (draw.below(4) + 1);
        const double x = draw.chance(50) ? p.x0 : (p.x0 + p.x1) / 2;
        o.circles.push_back({x, draw.chance(50) ? p.y1 : p.y0, r});
        return;
    }
    if (kind == 5 && s.solids > 0) {
        // Over a whole component.
        const ComponentOutline &c = s.outlines[std::size_t(draw.below(s.solids))];
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const OutlineRect &r : c.rects) {
            x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0);
            x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
        }
        for (const OutlineCircle &r : c.circles) {
            x0 = std::min(x0, r.cx - r.r), y0 = std::min(y0, r.cy - r.r);
            x1 = std::max(x1, r.cx + r.r), y1 = std::max(y1, r.cy + r.r);
        }
        const double m = draw.chance(50) ? 0.0 : 0.5;
        addRect(o, x0 - m, y0 - m, x1 + m, y1 + m);
        return;
    }
    if (kind == 6) {
        // A strip across the section, over several components.
        const double y = draw.typed(0, 20);
        addRect(o, draw.typed(-2, 5), y, draw.typed(10, 30), y + draw.typed(0.5, 3));
        return;
    }
    const double x = draw.typed(0, 20), y = draw.typed(0, 20);
    if (draw.chance(50))
        addRect(o, x, y, x + draw.typed(0.5, 5), y + draw.typed(0.5, 5));
    else
        o.circles.push_back({x, y, draw.typed(0.5, 3)});
}

Section randomSection(Draw &draw)
{
    Section s;
    s.solids = 1 + draw.below(6);
    const int holes = draw.below(5);
    // Now and then a large disc first, likely to hold the extreme fibres, with a round hole in it.
    const bool largeDisc = draw.chance(15);
    const int holeCount = largeDisc ? holes + 1 : holes;
    for (int i = 0; i < s.solids + holeCount; ++i) {
        ComponentOutline o;
        o.component = i + 1;
        o.hole = i >= s.solids;
        if (o.hole) {
            addHole(draw, s, o, largeDisc && i == s.solids ? 3 : draw.below(8));
        } else if (largeDisc && i == 0) {
            o.circles.push_back({draw.typed(4, 8), draw.typed(4, 8), draw.typed(4, 8)});
        } else {
            // Near one another, so that they touch, overlap or meet at edges.
            const double x = draw.typed(0, 12), y = draw.typed(0, 12);
            switch (draw.below(3)) {
            case 0:
                addRect(o, x, y, x + draw.typed(0.5, 10), y + draw.typed(0.5, 10));
                break;
            case 1:
                o.circles.push_back({x, y, draw.typed(0.5, 5)});
                break;
            default:
                addProfile(draw, o, x, y);
                break;
            }
        }
        s.outlines.push_back(o);
    }
    return s;
}

// The entries of the pieces, so that the centre of gravity and the principal axes are the
// section's own.
SectionList listOf(const Section &s)
{
    SectionList list;
    for (const ComponentOutline &o : s.outlines) {
        for (const OutlineRect &r : o.rects)
            testing::placeRect(list, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0, o.hole);
        for (const OutlineCircle &c : o.circles)
            testing::placeCircle(list, c.cx, c.cy, c.r, o.hole);
    }
    return list;
}

void expectSame(const FibrePair &found, const FibrePair &expected, const char *what)
{
    EXPECT_EQ(found.positive, expected.positive) << what << ", positive side";
    EXPECT_EQ(found.negative, expected.negative) << what << ", negative side";
}

TEST(FibreDifferential, RandomSectionsHaveTheFibresAndOverlapsOfThePairwiseSearch)
{
    Draw draw(20260131);
    int measured = 0, withHoles = 0;
    for (int n = 0; n < 300; ++n) {
        const Section s = randomSection(draw);
        SCOPED_TRACE("section " + std::to_string(n));
        const SectionList list = listOf(s);
        const std::optional<StrengthProperties> p = strengthProperties(list, s.outlines);
        if (!p)
            continue;
        ++measured;
        withHoles += int(s.outlines.size()) > s.solids;
        expectSame({p->eSup, p->eInf}, reference::referenceFibres(s.outlines, p->xg, p->yg, 0, 1),
                   "about Xg");
        expectSame({p->eDer, p->eIzq}, reference::referenceFibres(s.outlines, p->xg, p->yg, 1, 0),
                   "about Yg");
        const double c = std::cos(p->direction1), sn = std::sin(p->direction1);
        expectSame(p->e1, reference::referenceFibres(s.outlines, p->xg, p->yg, -sn, c),
                   "about axis 1");
        expectSame(p->e2, reference::referenceFibres(s.outlines, p->xg, p->yg, c, sn),
                   "about axis 2");

        // Any line through any point, the material's description reused.
        MaterialExtent material(s.outlines);
        for (int k = 0; k < 3; ++k) {
            const double a = draw.below(3600) * kPi / 1800;
            const double x = draw.typed(-5, 25), y = draw.typed(-5, 25);
            expectSame(material.fibresAbout(x, y, std::cos(a), std::sin(a)),
                       reference::referenceFibres(s.outlines, x, y, std::cos(a), std::sin(a)),
                       "about a line at random");
        }

        const std::vector<Overlap> expected = reference::referenceOverlaps(s.outlines, p->area);
        ASSERT_EQ(p->overlaps.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(p->overlaps[i].kind, expected[i].kind);
            EXPECT_EQ(p->overlaps[i].first, expected[i].first);
            EXPECT_EQ(p->overlaps[i].second, expected[i].second);
            EXPECT_EQ(p->overlaps[i].area, expected[i].area);
        }
    }
    // The draws give sections enough of each sort to mean something.
    EXPECT_GT(measured, 200);
    EXPECT_GT(withHoles, 100);
}

TEST(FibreDifferential, APieceThatIsNotANumberChangesNothingTheSearchFinds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<ComponentOutline> outlines(3);
    outlines[0].rects = {{0, 0, 4, 2}, {nan, 0, 4, 6}};
    outlines[1].circles = {{2, nan, 1}, {6, 1, 1}};
    outlines[2].hole = true;
    outlines[2].rects = {{3, 1, 8, 3}};
    MaterialExtent material(outlines);
    for (const auto &[nx, ny] : {std::pair {0.0, 1.0}, {1.0, 0.0}, {0.6, 0.8}}) {
        const FibrePair expected = reference::referenceFibres(outlines, 2, 1, nx, ny);
        ASSERT_TRUE(std::isfinite(expected.positive));
        expectSame(material.fibresAbout(2, 1, nx, ny), expected, "with a piece not a number");
    }
}

} // namespace
} // namespace sorvelia::core
