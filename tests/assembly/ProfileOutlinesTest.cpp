// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ProfileOutlines.h"

#include "ProfileTestSupport.h"
#include "assembly/ComponentKinds.h"
#include "assembly/ComponentOutlines.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ProfileGeometry.h"
#include "catalogue/ProfileRecords.h"
#include "core/PlasticProperties.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace sorvelia::assembly {
namespace {

using catalogue::EqualAngleRecord;
using catalogue::ProfileFamily;
using catalogue::TRecord;
using catalogue::UnequalAngleRecord;
using catalogue::UpnRecord;

// The tables give the centroid to 0.1 mm; the outline's may differ from it by the rounding of
// the radii and thicknesses the table gives.
constexpr double kCentroidCm = 0.05;
// A placed figure holds its sizes as the lookup's floats.
constexpr double kFloatCm = 1e-5;

struct FamilyCheck
{
    ProfileFamily family;
    const char *name;
    int areaField, jxField, jyField;
    // The drawing rule the outline follows, named when a row disagrees with its table.
    const char *rule;
};

class TableRowOutlines : public ::testing::TestWithParam<FamilyCheck>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue::loadProfileTables(tables, folder).messages.empty());
    }
    catalogue::FileSystemTableSource folder {SORVELIA_DATA_DIR};
    catalogue::ProfileTables tables;
};

// Every row's outline encloses the table's area within 1.5 % and has its moments within 3 %:
// the tables' values include the radii, so a row that misses them has its drawing rule wrong.
TEST_P(TableRowOutlines, AgreeWithTheTable)
{
    const FamilyCheck &c = GetParam();
    const catalogue::ProfileTable &table = tables.table(c.family);
    int checked = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (table.rowIsEmpty(row))
            continue;
        const std::optional<ProfileShape> shape = profileShape(table, row);
        ASSERT_TRUE(shape) << c.name << " row " << row;
        ProfileShape compared = *shape;
        if (c.family == ProfileFamily::Z) {
            // The Z table's values are those of the section without its radii: compare it with
            // that, and the real outline with it by the fillets' exact areas.
            compared.rootRadius = compared.toeRadius = 0;
            const double r1 = shape->rootRadius, r2 = shape->toeRadius;
            EXPECT_NEAR(localProfileOutline(*shape).area(),
                        localProfileOutline(compared).area()
                            + 2 * (1 - std::numbers::pi / 4) * (r1 * r1 - r2 * r2),
                        1e-12);
        }
        const core::Outline outline = localProfileOutline(compared);
        const core::AreaIntegrals in = outline.integrals();
        const core::SecondMoments m = core::secondMomentsAbout(in, outline.centroid());
        const double area = table.number(row, c.areaField);
        const double jx = table.number(row, c.jxField), jy = table.number(row, c.jyField);
        const std::string where = std::string(c.name) + " " + table.cell(row, 1) + " (row "
            + std::to_string(row) + "), rule: " + c.rule;
        EXPECT_NEAR(in.area / area, 1.0, 0.015) << where << ": area " << in.area << " / " << area;
        EXPECT_NEAR(m.jx / jx, 1.0, 0.03) << where << ": Jx " << m.jx << " / " << jx;
        EXPECT_NEAR(m.jy / jy, 1.0, 0.03) << where << ": Jy " << m.jy << " / " << jy;
        // Where the table gives the centroid, the outline's lies there.
        const core::Point g = outline.centroid();
        if (c.family == ProfileFamily::Upn) {
            EXPECT_NEAR(g.x, table.number(row, UpnRecord::kCentroidFromBack) / 10, kCentroidCm)
                << where;
        }
        if (c.family == ProfileFamily::EqualAngle) {
            EXPECT_NEAR(g.x, table.number(row, EqualAngleRecord::kE), kCentroidCm) << where;
            EXPECT_NEAR(g.y, table.number(row, EqualAngleRecord::kE), kCentroidCm) << where;
        }
        if (c.family == ProfileFamily::UnequalAngle) {
            EXPECT_NEAR(g.x, table.number(row, UnequalAngleRecord::kEx), kCentroidCm) << where;
            EXPECT_NEAR(g.y, table.number(row, UnequalAngleRecord::kEy), kCentroidCm) << where;
        }
        if (c.family == ProfileFamily::T) {
            EXPECT_NEAR(g.y, table.number(row, TRecord::kEy), kCentroidCm) << where;
        }
        // The angles' and the Z's principal moments, and the unequal angle's principal angle.
        if (c.family == ProfileFamily::EqualAngle || c.family == ProfileFamily::UnequalAngle
            || c.family == ProfileFamily::Z) {
            const bool equal = c.family == ProfileFamily::EqualAngle;
            const int jxiField = equal         ? EqualAngleRecord::kJxi
                : c.family == ProfileFamily::Z ? catalogue::ZRecord::kJxi
                                               : UnequalAngleRecord::kJxi;
            const int jetaField = equal        ? EqualAngleRecord::kJeta
                : c.family == ProfileFamily::Z ? catalogue::ZRecord::kJeta
                                               : UnequalAngleRecord::kJeta;
            const double mean = (m.jx + m.jy) / 2;
            const double radius = std::hypot((m.jx - m.jy) / 2, m.jxy);
            EXPECT_NEAR((mean + radius) / table.number(row, jxiField), 1.0, 0.03) << where;
            EXPECT_NEAR((mean - radius) / table.number(row, jetaField), 1.0, 0.03) << where;
            if (c.family == ProfileFamily::UnequalAngle) {
                // ξ turned from x towards the long leg; here the long leg runs along y.
                const double alpha = 0.5 * std::atan2(-2 * m.jxy, m.jx - m.jy);
                EXPECT_NEAR(std::tan(alpha), table.number(row, UnequalAngleRecord::kTanAlpha), 0.01)
                    << where;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << c.name;
}

using IpnR = catalogue::IpnRecord;
using UpnR = catalogue::UpnRecord;
using HebR = catalogue::WideFlangeRecord;
using EqR = catalogue::EqualAngleRecord;
using UneqR = catalogue::UnequalAngleRecord;
using TR = catalogue::TRecord;
using ZR = catalogue::ZRecord;

INSTANTIATE_TEST_SUITE_P(
    EveryTable, TableRowOutlines,
    ::testing::Values(
        FamilyCheck {
            ProfileFamily::Ipn, "IPN", IpnR::kArea, IpnR::kJx, IpnR::kJy,
            "14 % flange slope, tf a quarter of the width from the tips, r1 and r2 of the row"},
        FamilyCheck {ProfileFamily::Upn, "UPN", UpnR::kArea, UpnR::kJx, UpnR::kJy,
                     "8 % flange slope (5 % above 300 mm), tf half the width from the web's "
                     "back, r1 = tf, r2 = tf / 2"},
        FamilyCheck {ProfileFamily::WideFlange, "HEB", HebR::kArea, HebR::kJx, HebR::kJy,
                     "parallel flanges, root radius r"},
        FamilyCheck {ProfileFamily::EqualAngle, "L", EqR::kArea, EqR::kJx, EqR::kJx,
                     "parallel legs, root radius r1, toe radius r2"},
        FamilyCheck {ProfileFamily::UnequalAngle, "L", UneqR::kArea, UneqR::kJx, UneqR::kJy,
                     "parallel legs, root radius r1, toe radius r2"},
        FamilyCheck {ProfileFamily::T, "T", TR::kArea, TR::kJx, TR::kJy,
                     "2 % slope on the flange's inner face (t at b/4) and the stem faces (t at "
                     "h/2), r1, r2, r3 of the row"},
        FamilyCheck {
            ProfileFamily::Z, "Z", ZR::kArea, ZR::kJx, ZR::kJy,
            "parallel flanges of thickness r1 (the radii left out, as the table computes)"}),
    [](const auto &info) {
        return std::string(
            info.param.name == std::string("L")
                ? (info.param.family == ProfileFamily::EqualAngle ? "EqualL" : "UnequalL")
                : info.param.name);
    });

// The farthest fibre from the minor principal axis η: the distance along ξ (the direction at
// angle xi) of the outline's farthest point on either side of the centroid.
double fibreFromEta(const core::Outline &outline, double xi)
{
    const double c = std::cos(xi), s = std::sin(xi);
    const core::Point g = outline.centroid();
    const double along = g.x * c + g.y * s;
    return std::max(outline.extreme(c, s) - along, outline.extreme(-c, -s) + along);
}

// ξ of an equal angle is its symmetry line through the heel. ξ of a Z whose upper flange points
// to +x runs at -α: the flanges' material lies far from it.
double equalAngleXi()
{
    return std::numbers::pi / 4;
}
double zXi(const catalogue::ProfileTable &z, int row)
{
    return -std::atan(z.number(row, catalogue::ZRecord::kTanAlpha));
}

class ExtremeFibres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue::loadProfileTables(tables, folder).messages.empty());
    }
    catalogue::FileSystemTableSource folder {SORVELIA_DATA_DIR};
    catalogue::ProfileTables tables;
};

// An equal angle's published Wη is Jη over the heel's distance: the toe radius rounds off the
// sharp inner corner of each leg's tip, which would stand farther out. Every row agrees.
TEST_F(ExtremeFibres, EveryEqualAnglesMinorModulusIsTheHeels)
{
    const catalogue::ProfileTable &t = tables.equalAngle;
    for (int row = 1; row <= t.rowCount(); ++row) {
        const std::optional<ProfileShape> shape = profileShape(t, row);
        if (!shape)
            continue;
        const double fibre = fibreFromEta(localProfileOutline(*shape), equalAngleXi());
        EXPECT_NEAR(t.number(row, EqualAngleRecord::kJeta) / fibre
                        / t.number(row, EqualAngleRecord::kWeta),
                    1.0, 0.01)
            << "L " << t.cell(row, 1) << " x " << t.cell(row, 2);
    }
    // L 45 x 45 x 3 (row 11, Jη 2.04, Wη 1.22): with sharp corners the tip's inner corner is the
    // farthest fibre and the modulus comes out about 2 % low.
    const ProfileShape angle = *profileShape(t, 11);
    ASSERT_NEAR(angle.legThk, 0.3, 1e-12);
    ProfileShape sharp = angle;
    sharp.rootRadius = sharp.toeRadius = 0;
    EXPECT_NEAR(2.04 / fibreFromEta(localProfileOutline(angle), equalAngleXi()), 1.22, 0.005);
    EXPECT_LT(2.04 / fibreFromEta(localProfileOutline(sharp), equalAngleXi()), 1.22 * 0.982);
}

// The Z table's Wη is Jη over the distance of the flange tip's inner corner, the flange as thick
// as the table's field 6 says: every row agrees with the outline of that thickness (its radii
// left out, as the table's values were computed). Flanges as thick as the web put the corner
// nearer and give Z 100 9.2 in place of 9.00.
TEST_F(ExtremeFibres, EveryZsMinorModulusNeedsItsFlangeThickness)
{
    using ZR = catalogue::ZRecord;
    const catalogue::ProfileTable &t = tables.z;
    int checked = 0;
    for (int row = 1; row <= t.rowCount(); ++row) {
        const std::optional<ProfileShape> shape = profileShape(t, row);
        if (!shape)
            continue;
        ProfileShape sharp = *shape;
        sharp.rootRadius = sharp.toeRadius = 0;
        const double w
            = t.number(row, ZR::kJeta) / fibreFromEta(localProfileOutline(sharp), zXi(t, row));
        EXPECT_NEAR(w / t.number(row, ZR::kWeta), 1.0, 0.01) << "Z " << t.cell(row, 1);
        // The real outline rounds that corner: its fibre lies no farther out.
        EXPECT_LE(fibreFromEta(localProfileOutline(*shape), zXi(t, row)),
                  fibreFromEta(localProfileOutline(sharp), zXi(t, row)) + 1e-12);
        ++checked;
    }
    EXPECT_EQ(checked, 6);
    ProfileShape thin = *profileShape(t, 3); // Z 100: Jη 24.52, Wη 9.00
    thin.flangeThk = thin.webThk;
    thin.rootRadius = thin.toeRadius = 0;
    EXPECT_NEAR(24.52 / fibreFromEta(localProfileOutline(thin), zXi(t, 3)), 9.22, 0.01);
}

// Plastic moduli of single profiles against the ArcelorMittal catalogue values (as carried by
// the xcfem/xc section files, arcelor_ipn/upn/he_profiles.json, commit fc773b9d / 9ddd6cb9):
// strong axis and weak axis, cm³.
struct PublishedPlastic
{
    const char *name;
    ProfileFamily family;
    int number; // mm
    double strong, weak;
};

class PublishedPlasticModuli : public ::testing::TestWithParam<PublishedPlastic>
{ };

TEST_P(PublishedPlasticModuli, AgreeWithTheOutline)
{
    const PublishedPlastic &c = GetParam();
    catalogue::FileSystemTableSource folder {SORVELIA_DATA_DIR};
    catalogue::ProfileTables tables;
    ASSERT_TRUE(catalogue::loadProfileTables(tables, folder).messages.empty());
    const catalogue::ProfileTable &table = tables.table(c.family);
    int row = 1;
    while (row <= table.rowCount() && table.number(row, 1) != c.number)
        ++row;
    const std::optional<ProfileShape> shape = profileShape(table, row);
    ASSERT_TRUE(shape) << c.name;
    const core::PlasticProperties p
        = core::plasticProperties({{localProfileOutline(*shape), 1.0}}, 0.0);
    // The catalogue rounds to three or four figures and draws its own radii.
    EXPECT_NEAR(p.aboutX.modulus / c.strong, 1.0, 0.02) << c.name;
    EXPECT_NEAR(p.aboutY.modulus / c.weak, 1.0, 0.02) << c.name;
    // The strong axis halves a symmetric profile at its middle.
    EXPECT_NEAR(p.aboutX.point.y, shape->height / 2, 1e-9 * shape->height);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, PublishedPlasticModuli,
    ::testing::Values(PublishedPlastic {"Ipn100", ProfileFamily::Ipn, 100, 39.8, 8.1},
                      PublishedPlastic {"Ipn200", ProfileFamily::Ipn, 200, 250, 43.5},
                      PublishedPlastic {"Ipn400", ProfileFamily::Ipn, 400, 1714, 253},
                      PublishedPlastic {"Upn100", ProfileFamily::Upn, 100, 49.0, 16.2},
                      PublishedPlastic {"Upn200", ProfileFamily::Upn, 200, 228, 51.8},
                      PublishedPlastic {"Upn300", ProfileFamily::Upn, 300, 632, 130},
                      PublishedPlastic {"Heb100", ProfileFamily::WideFlange, 100, 104.2, 51.42},
                      PublishedPlastic {"Heb200", ProfileFamily::WideFlange, 200, 642.5, 305.8},
                      PublishedPlastic {"Heb240", ProfileFamily::WideFlange, 240, 1053, 498.4}),
    [](const auto &info) { return std::string(info.param.name); });

struct Placed
{
    const char *name;
    int kind;
    const char *designation; // the number, the size or the (long) leg
    const char *shortLeg; // unequal angles
    int option; // angles: the thickness menu's place
    bool wideBase = false;
};

class EveryKind : public testing::ProfileWorkspace, public ::testing::WithParamInterface<Placed>
{
protected:
    // The box of the rectangles the program has outlined the component with so far.
    static std::pair<core::Point, core::Point> rectangleBox(const ComponentFigure &figure)
    {
        const core::ComponentOutline pieces = componentOutline(figure);
        core::Point lo {HUGE_VAL, HUGE_VAL}, hi {-HUGE_VAL, -HUGE_VAL};
        for (const core::OutlineRect &r : pieces.rects) {
            lo = {std::min(lo.x, r.x0), std::min(lo.y, r.y0)};
            hi = {std::max(hi.x, r.x1), std::max(hi.y, r.y1)};
        }
        return {lo, hi};
    }
};

// The real outline lies where the program places and draws the profile: in the same box, its
// centroid on the component's, its own moments and product as the entry takes them.
TEST_P(EveryKind, LiesWhereTheProgramPlacesTheProfile)
{
    const Placed &c = GetParam();
    PlacementOutcome out;
    if (isAngle(assembly::testing::kindOf(c.kind))) {
        ASSERT_EQ(list(c.kind, c.designation, c.shortLeg, "30", "40").result,
                  ListingResult::Listed);
        out = choose(c.option);
    } else {
        out = profile(c.kind, c.designation, "30", "40", c.wideBase);
    }
    ASSERT_EQ(out.result, PlacementResult::Placed) << out.message;
    const ComponentFigure &figure = ws.figures[1];
    const std::optional<core::Outline> outline = figureOutline(ws.tables, figure);
    ASSERT_TRUE(outline);

    const auto [lo, hi] = outline->boundingBox();
    const auto [rlo, rhi] = rectangleBox(figure);
    EXPECT_NEAR(lo.x, rlo.x, kFloatCm);
    EXPECT_NEAR(lo.y, rlo.y, kFloatCm);
    EXPECT_NEAR(hi.x, rhi.x, kFloatCm);
    EXPECT_NEAR(hi.y, rhi.y, kFloatCm);

    const core::ComponentEntry &e = ws.section.entry(1);
    const core::AreaIntegrals in = outline->integrals();
    EXPECT_NEAR(in.area / e.compArea, 1.0, 0.015);
    const core::Point g = outline->centroid();
    EXPECT_NEAR(g.x, e.compX, kCentroidCm);
    EXPECT_NEAR(g.y, e.compY, kCentroidCm);

    // The table's own moments as the entry took them, exchanged where the kind lays the profile
    // on its side.
    const double ownX = e.ownIx;
    const double ownY = e.ownIy;
    const core::SecondMoments m = core::secondMomentsAbout(in, g);
    EXPECT_NEAR(m.jx / ownX, 1.0, 0.03);
    EXPECT_NEAR(m.jy / ownY, 1.0, 0.03);
    if (e.compIxy != 0.0f) {
        EXPECT_GT(m.jxy * e.compIxy, 0.0) << m.jxy << " / " << e.compIxy;
        EXPECT_NEAR(m.jxy / e.compIxy, 1.0, 0.05);
    } else {
        EXPECT_NEAR(m.jxy, 0.0, 1e-9 * (m.jx + m.jy));
    }
}

// The work table draws each profile from the same geometry as its outline: every drawn part
// lies within the real outline's box, and together they reach its four sides (the design's
// simplifications, the I-profile's flanges of 1.5 webs, the stems drawn across a T's flange,
// stay inside). The preview frame the location question shows is that box.
TEST_P(EveryKind, IsDrawnWithinTheOutlinesBoxAndReachesItsSides)
{
    const Placed &c = GetParam();
    PlacementOutcome out;
    if (isAngle(assembly::testing::kindOf(c.kind))) {
        ASSERT_EQ(list(c.kind, c.designation, c.shortLeg, "30", "40").result,
                  ListingResult::Listed);
        out = choose(c.option);
    } else {
        out = profile(c.kind, c.designation, "30", "40", c.wideBase);
    }
    ASSERT_EQ(out.result, PlacementResult::Placed) << out.message;
    const ComponentFigure &figure = ws.figures[1];
    const std::optional<core::Outline> outline = figureOutline(ws.tables, figure);
    ASSERT_TRUE(outline);
    const auto [lo, hi] = outline->boundingBox();

    const std::vector<CornerBox> drawn = placedRectangles(figure.profile, RectangleUse::Drawn);
    ASSERT_FALSE(drawn.empty());
    core::Point dlo {HUGE_VAL, HUGE_VAL}, dhi {-HUGE_VAL, -HUGE_VAL};
    for (const CornerBox &b : drawn) {
        for (const double x : {b.x1, b.x2}) {
            EXPECT_GE(x, lo.x - kFloatCm);
            EXPECT_LE(x, hi.x + kFloatCm);
        }
        for (const double y : {b.y1, b.y2}) {
            EXPECT_GE(y, lo.y - kFloatCm);
            EXPECT_LE(y, hi.y + kFloatCm);
        }
        dlo = {std::min({dlo.x, b.x1, b.x2}), std::min({dlo.y, b.y1, b.y2})};
        dhi = {std::max({dhi.x, b.x1, b.x2}), std::max({dhi.y, b.y1, b.y2})};
    }
    EXPECT_NEAR(dlo.x, lo.x, kFloatCm);
    EXPECT_NEAR(dlo.y, lo.y, kFloatCm);
    EXPECT_NEAR(dhi.x, hi.x, kFloatCm);
    EXPECT_NEAR(dhi.y, hi.y, kFloatCm);

    const DrawingFrame frame {ws.scale};
    const TwipRect preview = profileDrawing(figure.profile, frame).preview;
    const double twips = kFloatCm * ws.scale;
    EXPECT_NEAR(preview.left, frame.x(lo.x), twips);
    EXPECT_NEAR(preview.top, frame.y(hi.y), twips);
    EXPECT_NEAR(preview.width, frame.length(hi.x - lo.x), twips);
    EXPECT_NEAR(preview.height, frame.length(hi.y - lo.y), twips);
}

const Placed kPlaced[] = {
    {"Ipn2Upright", 2, "200", "", 0},
    {"Ipn3Lying", 3, "200", "", 0},
    {"WideFlange14Upright", 14, "200", "", 0},
    {"WideFlange15Lying", 15, "200", "", 0},
    {"Upn4OpensRight", 4, "200", "", 0},
    {"Upn5OpensLeft", 5, "200", "", 0},
    {"Upn10OpensDown", 10, "200", "", 0},
    {"Upn11OpensUp", 11, "200", "", 0},
    {"Equal12", 12, "6", "", 3},
    {"Equal13", 13, "6", "", 3},
    {"Equal16", 16, "6", "", 3},
    {"Equal17", 17, "6", "", 3},
    {"Unequal18", 18, "10", "5", 2},
    {"Unequal19", 19, "10", "5", 2},
    {"Unequal20", 20, "10", "5", 2},
    {"Unequal21", 21, "10", "5", 2},
    {"Unequal22", 22, "10", "5", 2},
    {"Unequal23", 23, "10", "5", 2},
    {"Unequal24", 24, "10", "5", 2},
    {"Unequal25", 25, "10", "5", 2},
    {"T26", 26, "4", "", 0},
    {"T27", 27, "4", "", 0},
    {"T28", 28, "4", "", 0},
    {"T29", 29, "4", "", 0},
    {"WideT26", 26, "4", "", 0, true},
    {"WideT27", 27, "4", "", 0, true},
    {"Z30", 30, "10", "", 0},
    {"Z31", 31, "10", "", 0},
    {"Z32", 32, "10", "", 0},
    {"Z33", 33, "10", "", 0},
};

INSTANTIATE_TEST_SUITE_P(RolledProfiles, EveryKind, ::testing::ValuesIn(kPlaced),
                         [](const auto &info) { return std::string(info.param.name); });

class PlacedSection : public testing::ProfileWorkspace
{ };

// A 4 x 6 plate from (1, 1), a hole of radius 1 centred at (3, 5) and an IPN 200 beside them:
// three outlines in component order, the hole negative. The plate and hole alone give the
// plastic modulus by hand: the axis c above the plate's foot halves 24 - π, below the hole.
TEST_F(PlacedSection, GivesEveryComponentsRealOutlineWithItsSign)
{
    DrawContext draw {surface, preview, false};
    RectangleInput plate;
    plate.kind = ComponentKind::RectangleUpright;
    plate.longSide = "6";
    plate.shortSide = "4";
    plate.x = "1";
    plate.y = "1";
    ASSERT_EQ(placeRectangle(ws, plate, draw).result, PlacementResult::Placed);
    const CircleInput hole {"1", "3", "5", true};
    ASSERT_EQ(placeCircle(ws, hole, draw).result, PlacementResult::Placed);
    std::vector<core::SignedOutline> two = realSectionOutlines(ws);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].sign, 1.0);
    EXPECT_EQ(two[1].sign, -1.0);
    const double net = 24 - std::numbers::pi, c = net / 8;
    const double z = 4 * c * c / 2 + 4 * (6 - c) * (6 - c) / 2 - std::numbers::pi * (4 - c);
    const core::PlasticAxis axis = core::plasticAxis(two, 0.0);
    EXPECT_NEAR(axis.offset, 1 + c, 1e-9);
    EXPECT_NEAR(axis.modulus, z, 1e-9 * z);

    ASSERT_EQ(profile(2, "200", "20", "1").result, PlacementResult::Placed);
    const std::vector<core::SignedOutline> three = realSectionOutlines(ws);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].sign, 1.0);
    EXPECT_NEAR(three[2].outline.area() / ws.section.entry(3).compArea, 1.0, 0.015);
    EXPECT_NEAR(three[2].outline.extreme(-1, 0), -20.0, kFloatCm); // its left side at x = 20
}

TEST(ProfileShapeOf, FindsNoRowForWhatNoTableHolds)
{
    catalogue::ProfileTables tables;
    ProfileFigure f;
    f.kind = ComponentKind::IpnUpright;
    f.height = 20;
    f.width = 9;
    f.webThk = 0.75;
    f.flangeThk = 1.13;
    EXPECT_FALSE(profileShapeOf(tables, f)); // empty tables
    ComponentFigure none;
    EXPECT_FALSE(figureOutline(tables, none));
    ComponentFigure plate;
    plate.drawing = KindDrawing::Rectangle;
    plate.x = 1;
    plate.y = 2;
    plate.width = 3;
    plate.height = 4;
    ASSERT_TRUE(figureOutline(tables, plate));
    EXPECT_NEAR(figureOutline(tables, plate)->area(), 12.0, 1e-12);
}

} // namespace
} // namespace sorvelia::assembly
