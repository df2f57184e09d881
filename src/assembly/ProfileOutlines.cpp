// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfileOutlines.h"

#include "assembly/ComponentKinds.h"
#include "assembly/ProfileGeometry.h"
#include "catalogue/ProfileRecords.h"

#include <algorithm>
#include <cmath>

namespace sorvelia::assembly {

namespace {

using catalogue::ProfileFamily;
using core::Outline;
using core::Point;

// The standards' flange slopes: IPN 14 %, UPN 8 % (5 % from a height of 300 mm up), T 2 %.
constexpr double kIpnSlope = 0.14;
constexpr double kUpnSlope = 0.08;
constexpr double kTallUpnSlope = 0.05;
constexpr double kTallUpnFrom = 30.0; // cm, heights above this
constexpr double kTSlope = 0.02;

// Table fields are in millimetres while ProfileShape is in centimetres, so each field passes
// through here once: a stored 125 becomes 12.5.
double mm(const catalogue::ProfileTable &t, int row, int field)
{
    return t.number(row, field) / 10.0;
}

// Compares sizes with a tolerance of one part in ten thousand of b, the size looked for, but never
// less than 1e-4 cm. For b = 30 the sizes may differ by 0.003; for a web of 0.8 by 0.0001. Exact
// equality would miss rows whose sizes were rounded differently on the way into the figure.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
}

// I-profiles: the flange thickness is measured a quarter of the width from the tips.
Outline iOutline(const ProfileShape &s)
{
    const double h = s.height, b = s.width, tw = s.webThk;
    // The inner face is a straight line through flangeThk at b/4 from the tip: it loses slope *
    // b/4 out to the tip and gains slope times the remaining distance in to the web. With b = 10,
    // tw = 0.6, flangeThk = 1 and slope 0.14, the tip is 0.65 and the root 1.308. With slope 0
    // both equal flangeThk, which gives a wide flange its parallel faces.
    const double tip = s.flangeThk - s.flangeSlope * b / 4.0;
    const double root = s.flangeThk + s.flangeSlope * (b / 4.0 - tw / 2.0);
    const double l = b / 2.0 - tw / 2.0, r = b / 2.0 + tw / 2.0;
    const double r1 = s.rootRadius, r2 = s.toeRadius;
    // The corners run counter-clockwise from the lower left, and the second list holds one radius
    // per corner in the same order. Outer corners stay sharp, inner tip corners take the toe
    // radius and web corners the root radius. A corner added or moved in one list needs the same
    // change in the other.
    return Outline::roundedPolygon({{0, 0},
                                    {b, 0},
                                    {b, tip},
                                    {r, root},
                                    {r, h - root},
                                    {b, h - tip},
                                    {b, h},
                                    {0, h},
                                    {0, h - tip},
                                    {l, h - root},
                                    {l, root},
                                    {0, tip}},
                                   {0, 0, r2, r1, r1, r2, 0, 0, r2, r1, r1, r2});
}

// UPN: the flange thickness is measured half the width from the web's back.
Outline upnOutline(const ProfileShape &s)
{
    const double h = s.height, b = s.width, tw = s.webThk;
    // The tip lies b/2 beyond the measuring point and the web's face b/2 - tw before it. With b =
    // 8, tw = 0.8, flangeThk = 1.1 and slope 0.08, the tip is 0.78 and the root 1.356.
    const double tip = s.flangeThk - s.flangeSlope * b / 2.0;
    const double root = s.flangeThk + s.flangeSlope * (b / 2.0 - tw);
    const double r1 = s.rootRadius, r2 = s.toeRadius;
    return Outline::roundedPolygon(
        {{0, 0}, {b, 0}, {b, tip}, {tw, root}, {tw, h - root}, {b, h - tip}, {b, h}, {0, h}},
        {0, 0, r2, r1, r1, r2, 0, 0});
}

// Angles have parallel faces, so one thickness serves both legs. The root radius rounds the inner
// corner (t, t), the toe radius the inner corner of each leg's end; the heel and the outer corners
// of the ends stay sharp.
Outline angleOutline(const ProfileShape &s)
{
    const double a = s.legX, b = s.legY, t = s.legThk;
    const double r1 = s.rootRadius, r2 = s.toeRadius;
    return Outline::roundedPolygon({{0, 0}, {a, 0}, {a, t}, {t, t}, {t, b}, {0, b}},
                                   {0, 0, r2, r1, r2, 0});
}

// T: the flange's inner face and both stem faces sloped; the flange thickness t measured a
// quarter of the width from the tips, the stem's at half the height.
Outline tOutline(const ProfileShape &s)
{
    const double h = s.height, b = s.width, t = s.flangeThk, k = s.flangeSlope;
    const double c = b / 2.0;
    // Flange face: y = t + k (b/4 - u); stem face: u = t/2 + k (h/2 - y); u from the stem's axis.
    const double rootU = (t / 2.0 + k * h / 2.0 - k * t - k * k * b / 4.0) / (1.0 - k * k);
    // The root is where the two sloped faces cross; rootU comes from putting the flange line into
    // the stem line and solving for u. With h = b = 10, t = 1 and k = 0.02, rootU is about 0.5792
    // and rootY about 1.0384, and the stem line gives the same u at that y. Changing one face's
    // formula means solving for rootU again.
    const double rootY = t + k * (b / 4.0 - rootU);
    // Half the stem's width at its free end, the stem line taken at y = h. In the same example it
    // is 0.5 - 0.1 = 0.4, so the stem narrows to 0.8 there.
    const double toeU = t / 2.0 - k * h / 2.0;
    const double tip = t - k * b / 4.0;
    const double r1 = s.rootRadius, r2 = s.toeRadius, r3 = s.stemToeRadius;
    return Outline::roundedPolygon({{0, 0},
                                    {b, 0},
                                    {b, tip},
                                    {c + rootU, rootY},
                                    {c + toeU, h},
                                    {c - toeU, h},
                                    {c - rootU, rootY},
                                    {0, tip}},
                                   {0, 0, r2, r1, r3, r3, r1, r2});
}

// The web takes x from b - w to b and is shared by both flanges, so the whole profile is 2b - w
// wide, not 2b: with b = 4 and w = 0.5 the web runs from 3.5 to 4 and the upper flange ends at
// 7.5. The faces have no slope; the two inner corners at the web take the root radius and the
// inner corner of each flange tip the toe radius.
Outline zOutline(const ProfileShape &s)
{
    const double h = s.height, b = s.width, w = s.webThk, t = s.flangeThk;
    const double r1 = s.rootRadius, r2 = s.toeRadius;
    return Outline::roundedPolygon({{0, 0},
                                    {b, 0},
                                    {b, h - t},
                                    {2 * b - w, h - t},
                                    {2 * b - w, h},
                                    {b - w, h},
                                    {b - w, t},
                                    {0, t}},
                                   {0, 0, r1, r2, 0, 0, r1, r2});
}

// The field of a row that gives its shape's height (the long leg of an angle), which each
// search compares first: only a row that has it is worked out whole.
int leadingField(catalogue::ProfileFamily family)
{
    using F = catalogue::ProfileFamily;
    switch (family) {
    case F::Ipn:
        return catalogue::IpnRecord::kHeight;
    case F::Upn:
        return catalogue::UpnRecord::kHeight;
    case F::WideFlange:
        return catalogue::WideFlangeRecord::kHeight;
    case F::EqualAngle:
        return catalogue::EqualAngleRecord::kLeg;
    case F::UnequalAngle:
        return catalogue::UnequalAngleRecord::kLongLeg;
    case F::T:
        return catalogue::TRecord::kHeight;
    case F::Z:
        return catalogue::ZRecord::kHeight;
    }
    // Zero means no leading field: findRow then skips its quick comparison and works out each
    // filled row whole.
    return 0;
}

// Searches rows first to last, both included and counted from 1, and returns the first one that
// matches, so of two rows with equal sizes the earlier wins. The leading size is in cm, like the
// shape. An empty range finds nothing.
std::optional<ProfileShape> findRow(const catalogue::ProfileTable &table, int first, int last,
                                    double leading, auto matches)
{
    const int field = leadingField(table.family());
    for (int row = first; row <= last; ++row) {
        // The quick test reads a single field. It uses the same tolerance as the full comparison,
        // so it drops no row that matches would accept on that size.
        if (table.rowIsEmpty(row) || (field > 0 && !near(mm(table, row, field), leading)))
            continue;
        // A row can have the right leading size and still yield no shape, when another of its
        // sizes is missing or not positive.
        const std::optional<ProfileShape> s = profileShape(table, row);
        if (s && matches(*s))
            return s;
    }
    return std::nullopt;
}

} // namespace

// Reads one row into a shape in centimetres, filling just the fields its family uses and leaving
// the others at zero. The outline functions rely on those zeros, for instance for a slope or toe
// radius that a family lacks.
std::optional<ProfileShape> profileShape(const catalogue::ProfileTable &t, int row)
{
    // The range is tested before the row is asked whether it is empty, so a row number outside 1
    // to rowCount never reaches the table.
    if (row < 1 || row > t.rowCount() || t.rowIsEmpty(row))
        return std::nullopt;
    ProfileShape s;
    s.family = t.family();
    s.row = row;
    switch (t.family()) {
    case ProfileFamily::Ipn: {
        using R = catalogue::IpnRecord;
        s.height = mm(t, row, R::kHeight);
        s.width = mm(t, row, R::kWidth);
        s.webThk = mm(t, row, R::kWebThk);
        s.flangeThk = mm(t, row, R::kFlangeThk);
        s.flangeSlope = kIpnSlope;
        // The standard's rule where the row has no radii: r1 = web, r2 = 0.6 web.
        s.rootRadius = t.number(row, R::kRootRadius) > 0 ? mm(t, row, R::kRootRadius) : s.webThk;
        // Each radius falls back by itself, so a row with only one of them keeps that one. A web
        // of 0.5 cm without a toe radius gives 0.3.
        s.toeRadius = t.number(row, R::kToeRadius) > 0 ? mm(t, row, R::kToeRadius) : 0.6 * s.webThk;
        break;
    }
    case ProfileFamily::Upn: {
        using R = catalogue::UpnRecord;
        s.height = mm(t, row, R::kHeight);
        s.width = mm(t, row, R::kWidth);
        s.webThk = mm(t, row, R::kWebThk);
        s.flangeThk = mm(t, row, R::kFlangeThk);
        // Depends on the height in cm read above, so it has to stay after that assignment.
        s.flangeSlope = s.height > kTallUpnFrom ? kTallUpnSlope : kUpnSlope;
        // The table has no radii: the standard's r1 = flange thickness, r2 = half of it.
        s.rootRadius = s.flangeThk;
        s.toeRadius = s.flangeThk / 2.0;
        break;
    }
    case ProfileFamily::WideFlange: {
        using R = catalogue::WideFlangeRecord;
        s.height = mm(t, row, R::kHeight);
        s.width = mm(t, row, R::kWidth);
        s.webThk = mm(t, row, R::kWebThk);
        s.flangeThk = mm(t, row, R::kFlangeThk);
        // No slope and no toe radius are set here: their zeros make iOutline draw parallel flanges
        // with sharp tips.
        s.rootRadius = mm(t, row, R::kRootRadius);
        break;
    }
    case ProfileFamily::EqualAngle: {
        using R = catalogue::EqualAngleRecord;
        s.legX = s.legY = mm(t, row, R::kLeg);
        s.legThk = mm(t, row, R::kThk);
        s.rootRadius = mm(t, row, R::kRootRadius);
        s.toeRadius = mm(t, row, R::kToeRadius);
        break;
    }
    case ProfileFamily::UnequalAngle: {
        using R = catalogue::UnequalAngleRecord;
        // The long leg goes to legY and the short one to legX whatever the placed kind is. Turning
        // the angle is left to the placement map.
        s.legY = mm(t, row, R::kLongLeg);
        s.legX = mm(t, row, R::kShortLeg);
        s.legThk = mm(t, row, R::kThk);
        s.rootRadius = mm(t, row, R::kRootRadius);
        s.toeRadius = mm(t, row, R::kToeRadius);
        break;
    }
    case ProfileFamily::T: {
        using R = catalogue::TRecord;
        s.height = mm(t, row, R::kHeight);
        s.width = mm(t, row, R::kWidth);
        // A T row has a single thickness. Both fields get it because the outline and the row
        // search read flangeThk, while the size check below wants both positive.
        s.webThk = s.flangeThk = mm(t, row, R::kThk);
        s.flangeSlope = kTSlope;
        s.rootRadius = mm(t, row, R::kRootRadius);
        s.toeRadius = mm(t, row, R::kToeRadius);
        s.stemToeRadius = mm(t, row, R::kStemToeRadius);
        break;
    }
    case ProfileFamily::Z: {
        using R = catalogue::ZRecord;
        s.height = mm(t, row, R::kHeight);
        s.width = mm(t, row, R::kWidth);
        s.webThk = mm(t, row, R::kThk);
        // The root radius equals the flange thickness; a row without it gets the web's.
        const double r1 = mm(t, row, R::kRootRadius);
        s.flangeThk = r1 > 0 ? r1 : s.webThk;
        // Keeps the row's own value even when it is zero: the web's thickness stands in for the
        // flange only, and the corner at the web then stays sharp.
        s.rootRadius = r1;
        const double r2 = mm(t, row, R::kToeRadius);
        // Without a toe radius half the root radius is taken, so a row that has neither gets sharp
        // corners.
        s.toeRadius = r2 > 0 ? r2 : r1 / 2.0;
        break;
    }
    }
    const bool angle
        = t.family() == ProfileFamily::EqualAngle || t.family() == ProfileFamily::UnequalAngle;
    // Angles never fill height and width, and the other families never fill the legs, so each
    // group is tested on its own fields. Radii and slope may be zero. Past this check the outline
    // functions can count on positive sizes.
    const bool sized = angle ? s.legX > 0 && s.legY > 0 && s.legThk > 0
                             : s.height > 0 && s.width > 0 && s.webThk > 0 && s.flangeThk > 0;
    if (!sized)
        return std::nullopt;
    return s;
}

// Finds the row by sizes alone: the figure is first brought into a row's terms by figureShape,
// then compared with the rows of its family's table. The returned shape is the row's, so it also
// has the radii and slope that a figure's shape lacks.
std::optional<ProfileShape> profileShapeOf(const catalogue::ProfileTables &tables,
                                           const ProfileFigure &f)
{
    const std::optional<ProfileFamily> family = profileFamilyOf(f.kind);
    if (!family)
        return std::nullopt;
    // The figure's sizes in the same terms as a row's shape.
    const ProfileShape want = figureShape(f);
    const catalogue::ProfileTable &t = tables.table(*family);
    switch (*family) {
    case ProfileFamily::Ipn:
    case ProfileFamily::Upn:
    case ProfileFamily::WideFlange:
        // The same height can occur with other widths or thicknesses, so all four sizes have to
        // agree.
        return findRow(t, 1, t.rowCount(), want.height, [&](const ProfileShape &s) {
            return near(s.height, want.height) && near(s.width, want.width)
                && near(s.webThk, want.webThk) && near(s.flangeThk, want.flangeThk);
        });
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle:
        // figureShape has already undone the kind's turn, so legY is the long leg here too. A
        // figure 10 wide and 5 high with its long leg horizontal is searched as legX = 5, legY =
        // 10.
        return findRow(t, 1, t.rowCount(), want.legY, [&](const ProfileShape &s) {
            return near(s.legX, want.legX) && near(s.legY, want.legY)
                && near(s.legThk, want.legThk);
        });
    case ProfileFamily::T: {
        using R = catalogue::TRecord;
        // Both T series live in one table, in separate row ranges. The figure's series picks the
        // range, so a row of the other series is never returned.
        const int first = f.wideSeries ? R::kFirstWideTRow : 1;
        const int last = f.wideSeries ? t.rowCount() : R::kLastTRow;
        return findRow(t, first, last, want.height, [&](const ProfileShape &s) {
            return near(s.height, want.height) && near(s.width, want.width)
                && near(s.flangeThk, want.flangeThk);
        });
    }
    case ProfileFamily::Z:
        // The flange thickness is left out on purpose: figureShape sets it to the web's, while a
        // row takes it from the root radius, so comparing it could reject the right row.
        return findRow(t, 1, t.rowCount(), want.height, [&](const ProfileShape &s) {
            return near(s.height, want.height) && near(s.width, want.width)
                && near(s.webThk, want.webThk);
        });
    }
    return std::nullopt;
}

core::Outline localProfileOutline(const ProfileShape &s)
{
    switch (s.family) {
    case ProfileFamily::Ipn:
    case ProfileFamily::WideFlange:
        return iOutline(s);
    case ProfileFamily::Upn:
        return upnOutline(s);
    case ProfileFamily::EqualAngle:
    case ProfileFamily::UnequalAngle:
        return angleOutline(s);
    case ProfileFamily::T:
        return tOutline(s);
    case ProfileFamily::Z:
        return zOutline(s);
    }
    return {};
}

// Uses the same placementMap as placedRectangles, so outline and rectangles of a kind land in the
// same place. The map reads shape.width for kinds anchored at the width.
core::Outline placedProfileOutline(const ProfileShape &shape, ComponentKind kind, double x0,
                                   double y0)
{
    const PlacementMap m = placementMap(shape, kind, x0, y0);
    return localProfileOutline(shape).mapped(m.a, m.b, m.c, m.d, m.origin);
}

std::optional<core::Outline> figureOutline(const catalogue::ProfileTables &tables,
                                           const ComponentFigure &figure)
{
    switch (figure.drawing) {
    case KindDrawing::None:
    case KindDrawing::Profile:
        break;
    case KindDrawing::Circle:
        // Written as a negation so that a radius that is not a number is turned away along with
        // zero and negative ones.
        if (!(figure.radius > 0))
            return std::nullopt;
        return Outline::circle({figure.x, figure.y}, figure.radius);
    case KindDrawing::Rectangle: {
        // Width and height may be negative, so the corners are put in order below: x = 10 with
        // width -4 spans 6 to 10. A zero side encloses no area and gives no outline.
        const double x1 = figure.x + figure.width, y1 = figure.y + figure.height;
        if (!(figure.width != 0 && figure.height != 0))
            return std::nullopt;
        return Outline::rectangle(std::min(figure.x, x1), std::min(figure.y, y1),
                                  std::max(figure.x, x1), std::max(figure.y, y1));
    }
    }
    // None stops here; only a profile goes on to the table search.
    if (figure.drawing != KindDrawing::Profile)
        return std::nullopt;
    const std::optional<ProfileShape> shape = profileShapeOf(tables, figure.profile);
    if (!shape)
        return std::nullopt;
    return placedProfileOutline(*shape, figure.profile.kind, figure.profile.x0, figure.profile.y0);
}

std::vector<core::SignedOutline> realSectionOutlines(const Workspace &ws)
{
    std::vector<core::SignedOutline> outlines;
    const int placed = ws.section.placedCount();
    // A negative count would turn into a huge size when converted, hence the floor at zero.
    outlines.reserve(std::size_t(std::max(placed, 0)));
    // Components count from 1 in both the figures and the section, while the result starts at 0.
    for (int i = 1; i <= placed; ++i) {
        core::SignedOutline o;
        // A missing outline becomes an empty one instead of being skipped, so later components
        // keep their positions.
        o.outline = figureOutline(ws.tables, ws.figures[std::size_t(i)]).value_or(Outline {});
        o.sign = ws.section.entry(i).sign();
        outlines.push_back(std::move(o));
    }
    return outlines;
}

std::optional<core::PlasticSummary>
sectionPlastic(const Workspace &ws, const std::optional<core::StrengthProperties> &strength)
{
    if (!strength)
        return std::nullopt;
    // The outlines the strength properties were found from, when they kept them.
    if (strength->outlines)
        return core::plasticSummary(core::signedOutlines(*strength->outlines), *strength);
    // Without kept outlines they are built again from the workspace's figures and tables.
    return core::plasticSummary(realSectionOutlines(ws), *strength);
}

} // namespace sorvelia::assembly
