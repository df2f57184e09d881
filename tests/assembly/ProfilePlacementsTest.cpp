// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileTestSupport.h"
#include "assembly/ResultsTable.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"

#include <cmath>
#include <filesystem>
#include <ostream>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::assembly;
using sorvelia::assembly::testing::ProfileWorkspace;

namespace {

// Expected numbers go through a formatter before being compared with a table row, because the row
// holds text. A comparison then covers the rounding to the printed pattern as well as the value.
std::string p52(double v)
{
    return core::formatPattern(v, core::Pattern::P5_2);
}

// An outline of the profile rebuilt from rectangles, to check the product of inertia and the
// centroid against a shape computed here rather than taken from the table.
struct Rebuild
{
    // None marks a section for which no outline is compared; the test then skips the rebuilt
    // checks. Those entries all have an axis of symmetry and so an expected product of 0.
    enum Shape { None, Angle, Z } shape = None;
    // Angle: the legs leave the corner towards dx, dy; lh along X, lv along Y, thickness t.
    // Z: the upright Z with its lower flange to the right (height lv, flange lh, thickness t),
    // laid on its side by exchanging x and y when transposed, then mirrored when dx = -1.
    int dx = 1, dy = 1;
    bool transposed = false;
    // Lengths are in cm, like the table: an L 60 x 6 has lh = lv = 6 and t = 0.6.
    double lh = 0, lv = 0, t = 0;
};

// Two opposite corners in no fixed order: after mirroring, x1 may be greater than x2. Code that
// needs a width must take the absolute value, while the midpoint (x1 + x2) / 2 is right either
// way.
struct Rect
{
    double x1, y1, x2, y2;
};

// Builds the outline with its reference point at the origin, not at the placement point. The shape
// must not be None: that would fall through to the Z branch with zero sizes, and shapeOf would
// divide by a zero area.
std::vector<Rect> rectanglesOf(const Rebuild &r)
{
    std::vector<Rect> rects;
    if (r.shape == Rebuild::Angle) {
        rects.push_back({0, 0, r.dx * r.lh, r.dy * r.t});
        // The second leg starts at the thickness, not at 0, so the square at the corner is counted
        // once. For L 60 x 6 the areas are 6 x 0.6 = 3.6 and 0.6 x 5.4 = 3.24.
        rects.push_back({0, r.dy * r.t, r.dx * r.t, r.dy * r.lv});
        return rects;
    }
    const double h = r.lv, b = r.lh, s = r.t;
    // Lower flange, web, upper flange. The web stands at the right end of the lower flange and the
    // upper flange runs on from it to the right, so the whole is 2b - s wide: 2 x 5.5 - 0.65 =
    // 10.35 for Z 100, with its centre at 5.175.
    std::vector<Rect> upright = {{0, 0, b, s}, {b - s, s, b, h - s}, {b - s, h - s, 2 * b - s, h}};
    for (Rect q : upright) {
        // The exchange must come before the mirroring, so that dx acts on the final X axis.
        // Exchanging x and y keeps the sign of the product, while mirroring turns it round.
        if (r.transposed)
            q = {q.y1, q.x1, q.y2, q.x2};
        q.x1 *= r.dx;
        q.x2 *= r.dx;
        rects.push_back(q);
    }
    return rects;
}

struct Shape
{
    double cx = 0, cy = 0, product = 0;
};

// Needs two passes, since the centroid must be known before the product can be taken about it. The
// list must have a total area above zero. For L 60 x 6 with both legs positive, cx = (3.6 x 3 +
// 3.24 x 0.3) / 6.84 = 1.72, against 1.69 in the table.
Shape shapeOf(const std::vector<Rect> &rects)
{
    double a = 0, sx = 0, sy = 0;
    for (const Rect &q : rects) {
        // A mirrored rectangle has a negative width or height; without fabs its area would be
        // subtracted.
        const double ai = std::fabs((q.x2 - q.x1) * (q.y2 - q.y1));
        a += ai;
        sx += ai * (q.x1 + q.x2) / 2;
        sy += ai * (q.y1 + q.y2) / 2;
    }
    Shape s {sx / a, sy / a, 0};
    // Rectangles with sides along the axes have no product about their own centres.
    for (const Rect &q : rects) {
        const double ai = std::fabs((q.x2 - q.x1) * (q.y2 - q.y1));
        // Each rectangle adds its area times the two offsets of its centre. For the same L 60 x 6
        // this gives -6.54 - 7.27 = -13.81, close to the table's -13.415.
        s.product += ai * ((q.x1 + q.x2) / 2 - s.cx) * ((q.y1 + q.y2) / 2 - s.cy);
    }
    return s;
}

// One orientation, placed at (30, 40) with real table values: IPN 200, HEB 200, UPN 200,
// L 60 x 6, L 100 x 50 x 8, T 40, Z 100.
struct Orientation
{
    const char *name;
    int kind;
    const char *designation;
    const char *shortLeg; // unequal angles
    int option; // angles: the thickness option chosen
    double cx, cy; // expected centroid
    double ownHorizontal, ownVertical; // columns 6 and 7 of the table
    double product; // compIxy with its sign
    Rebuild rebuild;
};

// An equal angle has its principal axes at 45 degrees, so the product is half the difference of
// the two principal moments: 0.5 x 26.83 = 13.415.
constexpr double kEqualProduct = 0.5 * (36.21 - 9.38);
const double kUnequalProduct = std::sqrt((116.0 - 12.8) * (19.7 - 12.8));

Rebuild l60(int dx, int dy)
{
    return {Rebuild::Angle, dx, dy, false, 6, 6, 0.6};
}
// The long leg stands along Y here; in the lying version below, lh and lv are exchanged.
Rebuild l100Upright(int dx, int dy)
{
    return {Rebuild::Angle, dx, dy, false, 5, 10, 0.8};
}
Rebuild l100Lying(int dx, int dy)
{
    return {Rebuild::Angle, dx, dy, false, 10, 5, 0.8};
}
// dy is fixed at 1 because the Z branch of rectanglesOf does not read it; dx and the exchange of
// axes give the four positions.
Rebuild z100(int dx, bool transposed)
{
    return {Rebuild::Z, dx, 1, transposed, 5.5, 10, 0.65};
}

// Expected centroids are the placement point plus or minus the table's distances. UPN kind 5
// measures from the far side of a 7.5 wide section: 30 + 7.5 - 2.01 = 35.49. For angles the point
// is the corner, and the sign of the product is that of -dx * dy: both legs positive gives a
// negative product. Lying positions exchange the horizontal and vertical moments.
const Orientation kOrientations[] = {
    {"Ipn2Upright", 2, "200", "", 0, 34.5, 50, 2140, 117, 0, {}},
    {"Ipn3Lying", 3, "200", "", 0, 40, 44.5, 117, 2140, 0, {}},
    {"WideFlange14Upright", 14, "200", "", 0, 40, 50, 5696, 2003, 0, {}},
    {"WideFlange15Lying", 15, "200", "", 0, 40, 50, 2003, 5696, 0, {}},
    {"Upn4OpensRight", 4, "200", "", 0, 32.01, 50, 1910, 148, 0, {}},
    {"Upn5OpensLeft", 5, "200", "", 0, 35.49, 50, 1910, 148, 0, {}},
    {"Upn10OpensDown", 10, "200", "", 0, 40, 45.49, 148, 1910, 0, {}},
    {"Upn11OpensUp", 11, "200", "", 0, 40, 42.01, 148, 1910, 0, {}},
    {"Equal13", 13, "6", "", 3, 31.69, 38.31, 22.79, 22.79, kEqualProduct, l60(1, -1)},
    {"Equal12", 12, "6", "", 3, 28.31, 38.31, 22.79, 22.79, -kEqualProduct, l60(-1, -1)},
    {"Equal16", 16, "6", "", 3, 28.31, 41.69, 22.79, 22.79, kEqualProduct, l60(-1, 1)},
    {"Equal17", 17, "6", "", 3, 31.69, 41.69, 22.79, 22.79, -kEqualProduct, l60(1, 1)},
    {"Unequal22", 22, "10", "5", 2, 31.13, 43.6, 116, 19.7, -kUnequalProduct, l100Upright(1, 1)},
    {"Unequal23", 23, "10", "5", 2, 28.87, 43.6, 116, 19.7, kUnequalProduct, l100Upright(-1, 1)},
    {"Unequal21", 21, "10", "5", 2, 31.13, 36.4, 116, 19.7, kUnequalProduct, l100Upright(1, -1)},
    {"Unequal20", 20, "10", "5", 2, 28.87, 36.4, 116, 19.7, -kUnequalProduct, l100Upright(-1, -1)},
    {"Unequal19", 19, "10", "5", 2, 33.6, 41.13, 19.7, 116, -kUnequalProduct, l100Lying(1, 1)},
    {"Unequal24", 24, "10", "5", 2, 26.4, 41.13, 19.7, 116, kUnequalProduct, l100Lying(-1, 1)},
    {"Unequal18", 18, "10", "5", 2, 33.6, 38.87, 19.7, 116, kUnequalProduct, l100Lying(1, -1)},
    {"Unequal25", 25, "10", "5", 2, 26.4, 38.87, 19.7, 116, -kUnequalProduct, l100Lying(-1, -1)},
    {"T29StemUp", 29, "4", "", 0, 32, 41.12, 5.28, 2.57, 0, {}},
    {"T26StemDown", 26, "4", "", 0, 32, 38.88, 5.28, 2.57, 0, {}},
    {"T28StemRight", 28, "4", "", 0, 31.12, 42, 2.57, 5.28, 0, {}},
    {"T27StemLeft", 27, "4", "", 0, 28.88, 42, 2.57, 5.28, 0, {}},
    {"Z32FlangeLeft", 32, "10", "", 0, 24.825, 45, 218.8, 74.13, -98.16, z100(-1, false)},
    {"Z31FlangeRight", 31, "10", "", 0, 35.175, 45, 218.8, 74.13, 98.16, z100(1, false)},
    {"Z33LyingWebRight", 33, "10", "", 0, 35, 45.175, 74.13, 218.8, 98.16, z100(1, true)},
    {"Z30LyingWebLeft", 30, "10", "", 0, 25, 45.175, 74.13, 218.8, -98.16, z100(-1, true)},
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as Orientation.
// It makes a failed case show its name instead of the bytes of the struct.
void PrintTo(const Orientation &c, std::ostream *os)
{
    *os << c.name;
}

class EveryOrientation : public ProfileWorkspace, public ::testing::WithParamInterface<Orientation>
{ };

TEST_P(EveryOrientation, PlacesItsCentroidMomentsAndProduct)
{
    const Orientation &c = GetParam();
    ws.componentKind = assembly::testing::kindOf(c.kind);
    PlacementOutcome out;
    // Angles are placed in two steps, a listing of thicknesses and then a choice; the other
    // families go in one call. The ASSERT stops here if the listing fails, as a choice would then
    // have nothing open to act on.
    if (isAngle(assembly::testing::kindOf(c.kind))) {
        ASSERT_EQ(list(c.kind, c.designation, c.shortLeg, "30", "40").result,
                  ListingResult::Listed);
        out = choose(c.option);
    } else {
        out = profile(c.kind, c.designation, "30", "40");
    }
    // These two must hold before entry(1) is read, hence ASSERT and not EXPECT.
    ASSERT_EQ(out.result, PlacementResult::Placed) << out.message;
    ASSERT_EQ(count(), 1);
    const core::ComponentEntry &e = ws.section.entry(1);
    EXPECT_NEAR(e.compX, c.cx, 1e-4);
    EXPECT_NEAR(e.compY, c.cy, 1e-4);
    EXPECT_FLOAT_EQ(out.x, e.compX);
    EXPECT_FLOAT_EQ(out.y, e.compY);

    const TableRow row = componentRow(ws.section, 1);
    EXPECT_EQ(row[6], p52(c.ownHorizontal));
    EXPECT_EQ(row[7], p52(c.ownVertical));
    EXPECT_NEAR(e.compIxy, c.product, 1e-3);
    EXPECT_EQ(row[10], p52(c.product));
    // The totals take the moment about the horizontal axis into Ixx.
    EXPECT_NEAR(ws.section.totals().sumIxx, c.ownHorizontal + e.compArea * c.cy * c.cy, 0.5);
    // The totals refer to the axes through the origin, so each own moment gains area times
    // distance squared. For the upright IPN 200 the horizontal one is 2140 + 33.4 x 50 x 50 =
    // 85640.
    EXPECT_NEAR(ws.section.totals().sumIyy, c.ownVertical + e.compArea * c.cx * c.cx, 0.5);

    if (c.rebuild.shape != Rebuild::None) {
        const Shape s = shapeOf(rectanglesOf(c.rebuild));
        EXPECT_GT(s.product * e.compIxy, 0.0) << "rebuilt " << s.product;
        // Plain rectangles come close for angles but less so for the Z: its two flanges give 2 x
        // 3.575 x 2.425 x 4.675 = 81.06 against the table's 98.16, a ratio of 1.21.
        const double tolerance = c.rebuild.shape == Rebuild::Angle ? 0.05 : 0.25;
        EXPECT_NEAR(e.compIxy / s.product, 1.0, tolerance) << "rebuilt " << s.product;
        // The outline was built around the origin, so the placement point (30, 40) is taken off
        // before comparing.
        EXPECT_NEAR(e.compX - 30, s.cx, 0.06);
        EXPECT_NEAR(e.compY - 40, s.cy, 0.06);
    }
}

// GoogleTest builds test names from these strings, so each name in the table must be unique and
// hold letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(ProfilePlacements, EveryOrientation, ::testing::ValuesIn(kOrientations),
                         [](const auto &info) { return std::string(info.param.name); });

using ProfilePlacement = ProfileWorkspace;

TEST_F(ProfilePlacement, IpnOfTwentyByNineAtTheOrigin)
{
    ASSERT_EQ(profile(2, "200", "0", "0").result, PlacementResult::Placed);
    EXPECT_FLOAT_EQ(ws.section.entry(1).compX, 4.5f);
    EXPECT_FLOAT_EQ(ws.section.entry(1).compY, 10.0f);
    EXPECT_EQ(ws.section.current().typeText, "IPN: Nº 200");
    EXPECT_EQ(ws.section.entry(1).compIxy, 0.0f);

    // The second profile is added behind the first: entries count from 1, and current() now refers
    // to entry 2.
    ASSERT_EQ(profile(3, "200", "0", "0").result, PlacementResult::Placed);
    EXPECT_FLOAT_EQ(ws.section.entry(2).compX, 10.0f);
    EXPECT_FLOAT_EQ(ws.section.entry(2).compY, 4.5f);
    // Lying, the table's Jy = 117 lies about the horizontal axis.
    EXPECT_FLOAT_EQ(ws.section.current().compIxx(), 117.0f + 33.4f * 4.5f * 4.5f);
    // 2140 + 33.4 x 10 x 10 = 5480, since the centroid lies 10 from the vertical axis.
    EXPECT_FLOAT_EQ(ws.section.current().compIyy(), 2140.0f + 33.4f * 100.0f);
}

TEST_F(ProfilePlacement, UpnOfKindFiveHasItsCentroidBackFromTheRightWeb)
{
    ASSERT_EQ(profile(5, "200", "0", "0").result, PlacementResult::Placed);
    EXPECT_NEAR(ws.section.entry(1).compX, 7.5 - 2.01, 1e-5);
    EXPECT_EQ(ws.section.current().typeText, "UPN: Nº 200");
}

TEST_F(ProfilePlacement, WideFlangeTIsTwiceAsWideAsHigh)
{
    // The last argument selects the wide flange series. The same designation 3 gives a width of 6
    // with it and 3 without it, so the centroid moves from 3 to 1.5.
    ASSERT_EQ(profile(29, "3", "0", "0", true).result, PlacementResult::Placed);
    const core::ComponentEntry &e = ws.section.entry(1);
    EXPECT_FLOAT_EQ(e.compX, 3.0f); // B = 6
    EXPECT_FLOAT_EQ(e.compY, 0.691f);
    EXPECT_FLOAT_EQ(e.compArea, 4.637f);
    EXPECT_EQ(ws.section.current().typeText, " T: Nº 3ala ancha");
    EXPECT_FLOAT_EQ(ws.section.current().thickness, 0.55f); // cm, as the table's "Espesor:"

    ASSERT_EQ(profile(29, "3", "0", "0", false).result, PlacementResult::Placed);
    EXPECT_FLOAT_EQ(ws.section.entry(2).compX, 1.5f); // B = H = 3
    EXPECT_EQ(ws.section.current().typeText, " T: Nº 3");
}

TEST_F(ProfilePlacement, WideFlangeTSeriesHasNotTheOrdinarySizes)
{
    const PlacementOutcome out = profile(29, "2", "0", "0", true);
    EXPECT_EQ(out.result, PlacementResult::NotFound);
    EXPECT_EQ(out.message, catalogue::kNotInTableMessage);
    EXPECT_EQ(count(), 0);
}

TEST_F(ProfilePlacement, EqualAngleProductSignFollowsTheLegs)
{
    // The order of the kinds decides the entries: 17, with both legs positive, becomes entry 1 and
    // has the negative product; 13 becomes entry 2.
    for (int kind : {17, 13}) {
        ASSERT_EQ(list(kind, "6", "", "10", "10").result, ListingResult::Listed);
        ASSERT_EQ(choose(3).result, PlacementResult::Placed);
    }
    EXPECT_NEAR(ws.section.entry(1).compIxy, -0.5 * (36.21 - 9.38), 1e-4);
    EXPECT_NEAR(ws.section.entry(2).compIxy, 0.5 * (36.21 - 9.38), 1e-4);
}

TEST_F(ProfilePlacement, AngleDescriptionsAndThicknesses)
{
    ASSERT_EQ(list(12, "6", "", "10", "10").result, ListingResult::Listed);
    ASSERT_EQ(choose(3).result, PlacementResult::Placed);
    EXPECT_EQ(ws.section.current().typeText, "Ang.A.Igual.:Nº 60");
    EXPECT_EQ(componentRow(ws.section, 1)[11], "6");

    // For 8 x 6 the listing offers a single thickness of 7 mm, so option 2 is disabled and option
    // 1 is the one to choose.
    const ThicknessListing listing = list(22, "8", "6", "10", "10");
    ASSERT_EQ(listing.result, ListingResult::Listed);
    EXPECT_EQ(listing.options.option(1).caption, " 7 [mm.]");
    EXPECT_FALSE(listing.options.option(2).enabled);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    EXPECT_EQ(ws.section.current().typeText, "Ang.A.Desig.:Nº 8 x 6");
}

TEST_F(ProfilePlacement, DescriptionsOfTheOtherFamilies)
{
    ASSERT_EQ(profile(14, "200", "0", "0").result, PlacementResult::Placed);
    EXPECT_EQ(ws.section.current().typeText, "Ala Ancha Nº 200");
    ASSERT_EQ(profile(31, "10", "0", "0").result, PlacementResult::Placed);
    EXPECT_EQ(ws.section.current().typeText, " Z: Nº 10");
    EXPECT_FLOAT_EQ(ws.section.current().thickness, 0.65f);
}

TEST_F(ProfilePlacement, ZeroCoordinatesAreAcceptedNegativeOnesRefused)
{
    // Refusal must come before an entry is added or something is drawn, which the empty list and
    // empty surface below confirm. 1e39 is a well-formed number but lies beyond the largest float,
    // about 3.4e38.
    EXPECT_EQ(profile(2, "200", "-0.1", "0").result, PlacementResult::InvalidInput);
    EXPECT_EQ(profile(2, "200", "0", "-0.1").result, PlacementResult::InvalidInput);
    EXPECT_EQ(profile(2, "0", "1", "1").result, PlacementResult::InvalidInput);
    EXPECT_EQ(profile(2, "1e39", "1", "1").result, PlacementResult::InvalidInput);
    EXPECT_EQ(list(12, "6", "", "-0.1", "0").result, ListingResult::InvalidInput);
    EXPECT_EQ(list(22, "8", "0", "0", "0").result, ListingResult::InvalidInput);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(profile(2, "200", "0", "0").result, PlacementResult::Placed);
    EXPECT_EQ(count(), 1);
}

TEST_F(ProfilePlacement, ProfileNotInItsTableLeavesTheListAsItWas)
{
    const PlacementOutcome out = profile(4, "210", "1", "1");
    EXPECT_EQ(out.result, PlacementResult::NotFound);
    EXPECT_EQ(out.message, catalogue::kUpnNotFoundMessage);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(surface.calls.empty());

    // A failed listing still fills the options: the seventh reads "No Disponible" and stays
    // enabled. It opens no menu and reserves no entry.
    const ThicknessListing listing = list(12, "6.1", "", "1", "1");
    EXPECT_EQ(listing.result, ListingResult::NotFound);
    EXPECT_EQ(listing.message, catalogue::kProfileNotFoundMessage);
    EXPECT_EQ(listing.options.option(7).caption, "No Disponible");
    EXPECT_TRUE(listing.options.option(7).enabled);
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(angle.isOpen());
}

TEST_F(ProfilePlacement, WideFlangeWithoutItsFileIsNotPlaced)
{
    const std::filesystem::path empty
        = std::filesystem::temp_directory_path() / "sorvelia-no-tables";
    std::filesystem::create_directories(empty);
    const catalogue::FileSystemTableSource nowhere(empty);
    // Loaded again from a folder without the tables: the others keep their rows.
    catalogue::loadProfileTables(ws.tables, nowhere);
    // Input and draw context are filled by hand and passed straight to placeProfile. The expected
    // message tells a missing file apart from a size missing in a loaded table.
    DrawContext draw {surface, preview, false};
    ProfileInput in;
    in.kind = ComponentKind::WideFlangeUpright;
    in.number = "200";
    in.x = "1";
    in.y = "1";
    const PlacementOutcome out = placeProfile(ws, in, draw);
    EXPECT_EQ(out.result, PlacementResult::NotFound);
    EXPECT_EQ(out.message, catalogue::kWideFlangeFileMissingMessage);
    EXPECT_EQ(count(), 0);
}

TEST_F(ProfilePlacement, RefusedTAndZLeaveListAndTotalsUnchanged)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    // A full copy taken after the first placement. The totals are compared with it exactly,
    // because taking a float sum back by subtraction can leave a small remainder.
    const core::SectionList before = ws.section;
    locationOn = true;
    // With the location question switched on, a negative answer from the preview makes the
    // placement end as Refused.
    preview.answer = false;
    for (int kind : {26, 27, 28, 29, 30, 31, 32, 33}) {
        // The accepted IPN and its drawing come before this loop, so the recorded calls are
        // cleared to show that a refused profile leaves nothing drawn.
        surface.calls.clear();
        const PlacementOutcome out = profile(kind, kind < 30 ? "4" : "10", "20", "20");
        EXPECT_EQ(out.result, PlacementResult::Refused) << kind;
        EXPECT_EQ(count(), 1) << kind;
        EXPECT_EQ(ws.section.totals().area, before.totals().area) << kind;
        EXPECT_EQ(ws.section.totals().sumIxx, before.totals().sumIxx) << kind;
        EXPECT_EQ(ws.section.totals().sumAx, before.totals().sumAx) << kind;
        EXPECT_TRUE(surface.calls.empty()) << kind;
    }
    EXPECT_EQ(preview.question, kProfileLocationQuestion);
}

TEST_F(ProfilePlacement, RefusedZLeavesNoProductForTheNextComponent)
{
    locationOn = true;
    preview.answer = false;
    // The refused Z carries a product of 98.16. The IPN that follows takes the same place as entry
    // 1 and must show 0, not that leftover.
    ASSERT_EQ(profile(31, "10", "20", "20").result, PlacementResult::Refused);
    preview.answer = true;
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    EXPECT_EQ(ws.section.entry(1).compIxy, 0.0f);
}

TEST_F(ProfilePlacement, BackAfterTheListingTakesTheEntryBack)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    ASSERT_EQ(list(13, "6", "", "1", "30").result, ListingResult::Listed);
    // The listing already reserves an entry, before a thickness is chosen; close() gives it back
    // and leaves the IPN alone.
    EXPECT_EQ(count(), 2);
    angle.close(ws);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(choose(1).result, PlacementResult::NotFound) << "nothing open any more";
    EXPECT_EQ(count(), 1);
}

TEST_F(ProfilePlacement, ListingAgainDoesNotLeaveAnEmptyEntry)
{
    ASSERT_EQ(list(13, "6", "", "1", "30").result, ListingResult::Listed);
    // A second listing while the first is open must replace its reserved entry, so the count stays
    // at 1 and the later choice places the 80, not the 60.
    ASSERT_EQ(list(13, "8", "", "1", "30").result, ListingResult::Listed);
    EXPECT_EQ(count(), 1);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(ws.section.current().typeText, "Ang.A.Igual.:Nº 80");
}

TEST_F(ProfilePlacement, ChoiceWithoutAThicknessKeepsTheMenuOpen)
{
    ASSERT_EQ(list(13, "6", "", "1", "30").result, ListingResult::Listed); // five thicknesses
    // Options count from 1, so with five thicknesses both 6 and 0 are out of range. A wrong choice
    // keeps the reserved entry and the open menu, and the user can choose again.
    EXPECT_EQ(choose(6).result, PlacementResult::InvalidInput);
    EXPECT_EQ(choose(0).result, PlacementResult::InvalidInput);
    EXPECT_TRUE(angle.isOpen());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(choose(5).result, PlacementResult::Placed);
    // Angles hold their thickness in mm, as in the captions, whereas the T and Z above hold theirs
    // in cm (0.55 and 0.65).
    EXPECT_EQ(ws.section.current().thickness, 10.0f);
}

TEST_F(ProfilePlacement, AngleRefusedInTheSecondStep)
{
    locationOn = true;
    preview.answer = false;
    // The listing succeeds although the preview will refuse, because the question belongs to the
    // choice. A refusal there must drop the reserved entry and close the menu.
    ASSERT_EQ(list(19, "10", "5", "5", "5").result, ListingResult::Listed);
    EXPECT_EQ(choose(1).result, PlacementResult::Refused);
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(angle.isOpen());
    EXPECT_EQ(ws.section.totals().area, 0.0f);
}

TEST_F(ProfilePlacement, NewSectionWhileTheMenuIsOpenIsNotUndoneAgain)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    ASSERT_EQ(list(13, "6", "", "1", "30").result, ListingResult::Listed);
    // The reset removes the reserved entry while the menu still refers to it. Neither the choice
    // nor close() may take it off a second time, or the count would fall below 0.
    ws.section.reset();
    EXPECT_EQ(choose(1).result, PlacementResult::NotFound);
    angle.close(ws);
    EXPECT_EQ(count(), 0);
}

TEST_F(ProfilePlacement, FullTableRefusesWithItsMessage)
{
    for (int i = 0; i < core::SectionList::kMaxComponents; ++i)
        ASSERT_EQ(profile(2, "80", "1", "1").result, PlacementResult::Placed);
    const PlacementOutcome out = profile(2, "80", "1", "1");
    EXPECT_EQ(out.result, PlacementResult::Message);
    EXPECT_EQ(out.message, core::kTableFullMessage);
    // Listing needs a free entry to reserve, so a full table refuses an angle at this first step
    // and not at the choice.
    const ThicknessListing listing = list(13, "6", "", "1", "30");
    EXPECT_EQ(listing.result, ListingResult::Message);
    EXPECT_EQ(count(), core::SectionList::kMaxComponents);
}

TEST_F(ProfilePlacement, KindOutsideTheFamiliesPlacesNothing)
{
    // Kind 6 is in no family, 12 is an angle and needs the two steps, and 2 is no angle and cannot
    // be listed.
    EXPECT_EQ(profile(6, "200", "1", "1").result, PlacementResult::InvalidInput);
    EXPECT_EQ(profile(12, "6", "1", "1").result, PlacementResult::InvalidInput);
    EXPECT_EQ(list(2, "6", "", "1", "1").result, ListingResult::InvalidInput);
    EXPECT_EQ(count(), 0);
}

// Sizes and coordinates beyond the limit are invalid input like a 0; designations are looked up
// and answered by their tables.
struct ProfileLimitCase
{
    const char *name;
    int kind;
    const char *number, *x, *y;
    PlacementResult result;
};

void PrintTo(const ProfileLimitCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileLimits : public ProfileWorkspace,
                      public ::testing::WithParamInterface<ProfileLimitCase>
{ };

TEST_P(ProfileLimits, CoordinatesAboveTheLengthLimitAreInvalidInput)
{
    const ProfileLimitCase &c = GetParam();
    ws.scale = 0.5f;
    EXPECT_EQ(profile(c.kind, c.number, c.x, c.y).result, c.result);
    // The entry and the drawing go together: a placed case has both, a refused one neither.
    const bool placed = c.result == PlacementResult::Placed;
    EXPECT_EQ(count(), placed ? 1 : 0);
    EXPECT_EQ(surface.calls.empty(), !placed);
    // A coordinate of 1e30 would be squared to 1e60 in the moment, far beyond a float, and leave
    // infinity in the totals.
    EXPECT_TRUE(std::isfinite(ws.section.totals().sumIxx));
}

// The limit itself is included: 10000 is placed and 10000.01 is refused. A float still tells these
// two apart, as its step near 10000 is about 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileLimits,
    ::testing::Values(
        ProfileLimitCase {"UpnFarAway", 4, "200", "1e30", "1e30", PlacementResult::InvalidInput},
        ProfileLimitCase {"UpnXAtTheLimit", 4, "200", "10000", "0", PlacementResult::Placed},
        ProfileLimitCase {"UpnXAbove", 4, "200", "10000.01", "0", PlacementResult::InvalidInput},
        ProfileLimitCase {"IpnYAtTheLimit", 3, "200", "0", "10000", PlacementResult::Placed},
        ProfileLimitCase {"IpnYAbove", 3, "200", "0", "10001", PlacementResult::InvalidInput},
        ProfileLimitCase {"WideFlangeYAbove", 14, "200", "0", "10000,01",
                          PlacementResult::InvalidInput},
        ProfileLimitCase {"ZXAbove", 31, "10", "2e4", "0", PlacementResult::InvalidInput},
        ProfileLimitCase {"THugeDesignationNotFound", 26, "1e30", "5", "5",
                          PlacementResult::NotFound},
        ProfileLimitCase {"IpnHugeDesignationNotFound", 2, "20000", "1", "1",
                          PlacementResult::NotFound}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProfilePlacement, AngleVertexAboveTheLengthLimitIsInvalidInput)
{
    EXPECT_EQ(list(12, "6", "", "10000.01", "0").result, ListingResult::InvalidInput);
    EXPECT_EQ(list(22, "8", "6", "0", "1e30").result, ListingResult::InvalidInput);
    EXPECT_EQ(count(), 0);
    // Both coordinates exactly at the limit are accepted, so a menu is open and an entry reserved;
    // the close() below gives it back.
    EXPECT_EQ(list(12, "6", "", "10000", "10000").result, ListingResult::Listed);
    angle.close(ws);
}

// One IPN 80 with a strong-axis moment that only a damaged table has: the second one would take
// the totals beyond a float.
class ProfilesBeyondTheTotals : public ProfileWorkspace
{
protected:
    void SetUp() override
    {
        // The base must set up the workspace first, as the lines below overwrite cells of its
        // tables.
        ProfileWorkspace::SetUp();
        ws.tables.ipn.setCell(1, 9, "3E38");
        // Every row gets the huge value, so it does not matter which one the chosen thickness
        // comes from. One 3E38 fits a float, two make 6E38 and do not.
        for (int row = 1; row <= ws.tables.equalAngle.rowCount(); ++row)
            ws.tables.equalAngle.setCell(row, 12, "3E38");
        // With the question on, an unchanged count of questions shows that the range check comes
        // before it.
        locationOn = true;
    }

    // Call this after the last accepted placement and before the refused one; expectNothingChanged
    // compares with what is stored here.
    void keep()
    {
        before = ws.section;
        surface.calls.clear();
        asked = preview.asked;
    }

    // Needs at least one entry in the list, since it reads entry(1) on both sides. The refused
    // call runs as its argument, before the comparisons.
    void expectNothingChanged(const PlacementOutcome &out)
    {
        EXPECT_EQ(out.result, PlacementResult::Message);
        EXPECT_EQ(out.message, core::kOutOfRangeMessage);
        const core::SectionList &now = ws.section;
        EXPECT_EQ(now.componentCount, before.componentCount);
        EXPECT_EQ(now.totals().area, before.totals().area);
        EXPECT_EQ(now.totals().sumAx, before.totals().sumAx);
        EXPECT_EQ(now.totals().sumAy, before.totals().sumAy);
        EXPECT_EQ(now.totals().sumIxx, before.totals().sumIxx);
        EXPECT_EQ(now.totals().sumIyy, before.totals().sumIyy);
        EXPECT_EQ(now.entry(1).compSx(), before.entry(1).compSx());
        EXPECT_TRUE(surface.calls.empty()) << "nothing drawn";
        EXPECT_EQ(preview.asked, asked) << "no question about a component that cannot be placed";
    }

    core::SectionList before;
    int asked = 0;
};

TEST_F(ProfilesBeyondTheTotals, TheOneStepProfileIsRefusedWithTheRangeMessage)
{
    ASSERT_EQ(profile(2, "80", "1", "1").result, PlacementResult::Placed);
    keep();
    expectNothingChanged(profile(2, "80", "1", "1"));
    // The IPN 100 has an ordinary moment, so the sum stays within a float and one refusal does not
    // block later profiles.
    EXPECT_EQ(profile(2, "100", "1", "1").result, PlacementResult::Placed) << "others still fit";
    // Lying, the huge moment lies about Y: the first fits, the second does not.
    ASSERT_EQ(profile(3, "80", "1", "1").result, PlacementResult::Placed);
    // The sums of the two axes overflow separately: Ixx already holds one 3E38, yet the first
    // lying profile adds its own to Iyy.
    keep();
    expectNothingChanged(profile(3, "80", "1", "1"));
}

TEST_F(ProfilesBeyondTheTotals, TheAngleIsRefusedInItsSecondStep)
{
    ASSERT_EQ(list(13, "6", "", "1", "30").result, ListingResult::Listed);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    // The snapshot is taken before the second listing, so the comparison also shows that its
    // reserved entry is gone after the refused choice.
    keep();
    ASSERT_EQ(list(13, "6", "", "1", "30").result, ListingResult::Listed);
    const PlacementOutcome out = choose(1);
    EXPECT_FALSE(angle.isOpen());
    expectNothingChanged(out);
}

} // namespace
