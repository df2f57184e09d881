// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentOutlines.h"

#include "assembly/ComponentKinds.h"
#include "assembly/ProfileGeometry.h"

#include <algorithm>
#include <memory>

namespace sorvelia::assembly {

namespace {

// Pieces given by two opposite corners in any order.
class Pieces
{
public:
    // Keeps a reference: the outline must outlive this object, and each piece goes straight into
    // it.
    explicit Pieces(core::ComponentOutline &outline) : outline_(outline) { }
    void rect(double x1, double y1, double x2, double y2)
    {
        // Sorted so that (x0, y0) is the lower left corner: (4, 3) and (1, 5) give 1, 3 to 4, 5. A
        // negative width or height is therefore accepted.
        const core::OutlineRect r {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                   std::max(y1, y2)};
        // A piece without area is dropped, as is one with a NaN coordinate, for which the
        // comparison fails.
        if (r.x1 > r.x0 && r.y1 > r.y0)
            outline_.rects.push_back(r);
    }

private:
    core::ComponentOutline &outline_;
};

} // namespace

core::ComponentOutline componentOutline(const ComponentFigure &figure)
{
    core::ComponentOutline outline;
    Pieces pieces(outline);
    const ProfileFigure &p = figure.profile;
    switch (figure.drawing) {
    case KindDrawing::Circle:
        // A radius of zero or less leaves the outline empty.
        if (figure.radius > 0.0)
            outline.circles.push_back({figure.x, figure.y, figure.radius});
        break;
    case KindDrawing::Rectangle:
        pieces.rect(figure.x, figure.y, figure.x + figure.width, figure.y + figure.height);
        break;
    case KindDrawing::Profile:
        // The drawn parts' material once: the family's geometry gives both.
        for (const CornerBox &c : placedRectangles(p, RectangleUse::Material))
            pieces.rect(c.x1, c.y1, c.x2, c.y2);
        break;
    case KindDrawing::None:
        break;
    }
    return outline;
}

core::ComponentOutline componentOutline(const ComponentFigure &figure,
                                        const std::optional<core::Outline> &real)
{
    const bool profile = figure.drawing == KindDrawing::Profile;
    // A real outline counts for rolled profiles alone; one passed with a circle or a rectangle is
    // ignored.
    if (!profile || !real || real->empty()) {
        core::ComponentOutline outline = componentOutline(figure);
        // Marks rectangles used for want of a profile's real outline; plates and circles are exact
        // and stay unmarked.
        outline.standIn = profile;
        return outline;
    }
    core::ComponentOutline outline;
    // The overlaps and the crossings count on the counter-clockwise sense, which the placed
    // outlines keep; the polygon of the edges' starts has the same sense.
    double twice = 0.0;
    const std::vector<core::OutlineEdge> &edges = real->edges();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The modulo joins the last edge to the first start. The sum is twice the signed area: the
        // unit square run counter-clockwise gives 2, clockwise -2.
        const core::Point a = edges[i].start, b = edges[(i + 1) % edges.size()].start;
        twice += a.x * b.y - b.x * a.y;
    }
    outline.paths.push_back(twice < 0.0 ? real->reversed() : *real);
    return outline;
}

core::ComponentOutline componentOutline(const catalogue::ProfileTables &tables,
                                        const ComponentFigure &figure)
{
    return componentOutline(figure, figureOutline(tables, figure));
}

std::vector<core::ComponentOutline> sectionOutlines(const Workspace &ws)
{
    std::vector<core::ComponentOutline> outlines;
    // Components count from 1, so figures[i] and entry(i) belong together while outline i lands at
    // index i - 1.
    const int placed = ws.section.placedCount();
    for (int i = 1; i <= placed; ++i) {
        core::ComponentOutline outline = componentOutline(ws.tables, ws.figures[std::size_t(i)]);
        outline.component = i;
        outline.hole = ws.section.entry(i).isHole;
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

std::optional<core::StrengthProperties> sectionStrength(const Workspace &ws)
{
    // Shared and constant, so the result can hold on to the very outlines it was computed from
    // without copying them.
    auto outlines
        = std::make_shared<const std::vector<core::ComponentOutline>>(sectionOutlines(ws));
    std::optional<core::StrengthProperties> p = core::strengthProperties(ws.section, *outlines);
    // Moved only after the calculation has read them; without a result they are freed on return.
    if (p)
        p->outlines = std::move(outlines);
    return p;
}

} // namespace sorvelia::assembly
