// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileTestSupport.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::assembly;
using sorvelia::assembly::testing::ProfileWorkspace;
using Call = sorvelia::assembly::testing::RecordingSurface::Call;

namespace {

// One row of the table behind EveryDrawing: what place() needs to put the profile on the table,
// followed by the colours and the number of parts its recorded calls must then show.
struct KindDrawing
{
    int kind;
    const char *designation;
    // Only the unequal angles, kinds 18 to 25, give one; place() hands it to list() and leaves it
    // out for the other families' profile() call.
    const char *shortLeg;
    bool wideBase;
    Colour fill;
    Colour outline;
    // The exact number of outlined boxes. For fills it is only the lower limit, since patches are
    // recorded as fills too.
    int parts;
};

constexpr Colour kBlack = Colour::fromPalette(0);
constexpr Colour kGrey = Colour::fromPalette(8);
constexpr Colour kIFill = Colour::fromPalette(7);
constexpr Colour kUpnFill = Colour::rgb(235, 232, 211);
constexpr Colour kEqualFill = Colour::rgb(166, 236, 157);
constexpr Colour kUnequalFill = Colour::fromPalette(14);
constexpr Colour kTFill = Colour::rgb(214, 225, 248);
constexpr Colour kWideTFill = Colour::rgb(245, 236, 0);
constexpr Colour kZFill = Colour::rgb(243, 198, 178);

// Each kind may stand here once only: its number becomes the test's name, and GoogleTest refuses
// duplicate names within a suite. Kinds 6 to 9 are left out because they draw nothing, as the last
// test checks.
const KindDrawing kKinds[] = {
    {2, "200", "", false, kIFill, kBlack, 3},       {3, "200", "", false, kIFill, kBlack, 3},
    {14, "200", "", false, kIFill, kBlack, 3},      {15, "200", "", false, kIFill, kBlack, 3},
    {4, "200", "", false, kUpnFill, kBlack, 3},     {5, "200", "", false, kUpnFill, kBlack, 3},
    {10, "200", "", false, kUpnFill, kBlack, 3},    {11, "200", "", false, kUpnFill, kBlack, 3},
    {12, "6", "", false, kEqualFill, kGrey, 2},     {13, "6", "", false, kEqualFill, kGrey, 2},
    {16, "6", "", false, kEqualFill, kGrey, 2},     {17, "6", "", false, kEqualFill, kGrey, 2},
    {18, "10", "5", false, kUnequalFill, kGrey, 2}, {19, "10", "5", false, kUnequalFill, kGrey, 2},
    {20, "10", "5", false, kUnequalFill, kGrey, 2}, {21, "10", "5", false, kUnequalFill, kGrey, 2},
    {22, "10", "5", false, kUnequalFill, kGrey, 2}, {23, "10", "5", false, kUnequalFill, kGrey, 2},
    {24, "10", "5", false, kUnequalFill, kGrey, 2}, {25, "10", "5", false, kUnequalFill, kGrey, 2},
    {26, "4", "", false, kTFill, kBlack, 2},        {27, "4", "", true, kWideTFill, kBlack, 2},
    {28, "4", "", false, kTFill, kBlack, 2},        {29, "3", "", true, kWideTFill, kBlack, 2},
    {30, "10", "", false, kZFill, kBlack, 3},       {31, "10", "", false, kZFill, kBlack, 3},
    {32, "10", "", false, kZFill, kBlack, 3},       {33, "10", "", false, kZFill, kBlack, 3},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindDrawing. Without it a failing row is printed as raw bytes.
void PrintTo(const KindDrawing &c, std::ostream *os)
{
    *os << "kind " << c.kind;
}

class EveryDrawing : public ProfileWorkspace, public ::testing::WithParamInterface<KindDrawing>
{
protected:
    // Angles take two steps, listing the thicknesses and then choosing the first; the other
    // families are placed by one call. The listing is checked with EXPECT because ASSERT returns
    // without a value and can't be used in a function that returns an outcome.
    PlacementOutcome place(const KindDrawing &k)
    {
        if (isAngle(assembly::testing::kindOf(k.kind))) {
            EXPECT_EQ(list(k.kind, k.designation, k.shortLeg, "30", "30").result,
                      ListingResult::Listed);
            return choose(1);
        }
        return profile(k.kind, k.designation, "30", "30", k.wideBase);
    }
};

TEST_P(EveryDrawing, PartsFilledOutlinedAndTheCentroidMarkedOnce)
{
    const KindDrawing &k = GetParam();
    // The location question has to be asked, as its frame is compared below, and answered yes, as
    // a refused profile draws nothing.
    locationOn = true;
    preview.answer = true;
    // A colour that no row of the table uses, so that a marker in the surface's own colour can't
    // be taken for one in black.
    surface.setForeColour(Colour::rgb(1, 2, 3));
    ASSERT_EQ(place(k).result, PlacementResult::Placed);
    ASSERT_EQ(preview.asked, 1);

    const std::vector<Call> outlines = surface.of("outlineBox");
    ASSERT_EQ(int(outlines.size()), k.parts);
    for (const Call &c : outlines)
        EXPECT_EQ(c.colour, k.outline);
    const std::vector<Call> fills = surface.of("fillBox");
    // At least, not exactly: an I-profile has 3 parts but 6 fills, an equal angle 2 parts and 3
    // fills. The check also keeps fills.begin() + k.parts below within the vector.
    ASSERT_GE(int(fills.size()), k.parts);
    for (const Call &c : fills)
        EXPECT_EQ(c.colour, k.fill) << "parts and patches in the fill colour";

    // Each outline goes round a box that was filled before it.
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Call &o = outlines[i];
        // Only the first k.parts fills are searched, since the patches come after the parts.
        // Corners are compared exactly, so a box must be filled and outlined with the same numbers
        // in the same corner order.
        EXPECT_TRUE(std::any_of(
            fills.begin(), fills.begin() + k.parts,
            [&](const Call &f) { return f.a == o.a && f.b == o.b && f.c == o.c && f.d == o.d; }))
            << "outline " << i;
    }

    // The frame of the question is the rectangle the parts cover.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Call &o : outlines) {
        // Both corners go into each limit, because a box may start from any of its corners.
        left = std::min({left, o.a, o.c});
        right = std::max({right, o.a, o.c});
        top = std::min({top, o.b, o.d});
        bottom = std::max({bottom, o.b, o.d});
    }
    EXPECT_NEAR(preview.bounds.left, left, 1e-6);
    EXPECT_NEAR(preview.bounds.top, top, 1e-6);
    EXPECT_NEAR(preview.bounds.width, right - left, 1e-6);
    EXPECT_NEAR(preview.bounds.height, bottom - top, 1e-6);

    const std::vector<Call> markers = surface.of("circle");
    ASSERT_EQ(markers.size(), 1u) << "the centroid is marked exactly once";
    const DrawingFrame frame {ws.scale};
    EXPECT_NEAR(markers[0].a, frame.x(ws.section.entry(1).compX), 1e-3);
    EXPECT_NEAR(markers[0].b, frame.y(ws.section.entry(1).compY), 1e-3);
    EXPECT_EQ(markers[0].c, kCentroidMarkerRadius);
    // These three kinds mark the centroid in black whatever the surface's colour is; the others
    // take the colour set at the start, so kind 12 expects rgb(1, 2, 3).
    const bool black = k.kind == 3 || k.kind == 15 || k.kind == 13;
    EXPECT_EQ(markers[0].colour, black ? kBlack : Colour::rgb(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(ProfileDrawings, EveryDrawing, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return "Kind" + std::to_string(info.param.kind); });

// The order of the calls, one letter each: f fill, o outline, c circle.
std::string orderOf(const std::vector<Call> &calls)
{
    std::string s;
    // A call of any other sort becomes '?', so an unexpected one breaks the comparison instead of
    // being passed over.
    for (const Call &c : calls)
        s += c.what == "fillBox"     ? 'f'
            : c.what == "outlineBox" ? 'o'
            : c.what == "circle"     ? 'c'
                                     : '?';
    return s;
}

using ProfileDrawingOrder = ProfileWorkspace;

TEST_F(ProfileDrawingOrder, EachFamilyPaintsInItsOwnOrder)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    EXPECT_EQ(orderOf(surface.calls), "fffooofffc") << "I-profile: three patches";
    // The surface goes on recording across placements; without clearing, the next string would
    // begin with the I-profile's calls.
    surface.calls.clear();
    ASSERT_EQ(profile(4, "200", "10", "10").result, PlacementResult::Placed);
    EXPECT_EQ(orderOf(surface.calls), "fffoooc");
    surface.calls.clear();
    ASSERT_EQ(profile(31, "10", "10", "10").result, PlacementResult::Placed);
    EXPECT_EQ(orderOf(surface.calls), "fofofoc") << "Z: part by part";
    surface.calls.clear();
    ASSERT_EQ(list(22, "10", "5", "10", "10").result, ListingResult::Listed);
    ASSERT_EQ(choose(1).result, PlacementResult::Placed);
    EXPECT_EQ(orderOf(surface.calls), "ffcoo") << "unequal angle: marker before outlines";
    for (int kind : {13, 17, 12, 16}) {
        surface.calls.clear();
        ASSERT_EQ(list(kind, "6", "", "10", "10").result, ListingResult::Listed);
        ASSERT_EQ(choose(1).result, PlacementResult::Placed);
        // Kinds 13 and 17 mark the centroid last, over the patch; 12 and 16 mark it before the
        // outlines and the patch.
        EXPECT_EQ(orderOf(surface.calls), kind == 13 || kind == 17 ? "ffoofc" : "ffcoof") << kind;
    }
}

TEST_F(ProfileDrawingOrder, IProfilePatchesSitInsideTheirParts)
{
    ASSERT_EQ(profile(2, "200", "10", "10").result, PlacementResult::Placed);
    const std::vector<Call> fills = surface.of("fillBox");
    // Fills 0 to 2 are the parts and 3 to 5 their patches in the same order, which the i + 3 below
    // relies on.
    ASSERT_EQ(fills.size(), 6u);
    // Lower flange, upper flange (25 twips off its lower edge), web.
    const double insets[3][4] = {{15, 15, 15, 15}, {15, 15, 15, 25}, {15, 15, 15, 15}};
    for (int i = 0; i < 3; ++i) {
        const Call &part = fills[std::size_t(i)];
        const Call &patch = fills[std::size_t(i + 3)];
        // The insets run left, top, right, bottom. The part's corners are sorted first, while the
        // patch must come with its upper left corner first; y grows downwards.
        EXPECT_NEAR(patch.a, std::min(part.a, part.c) + insets[i][0], 1e-6) << i;
        EXPECT_NEAR(patch.b, std::min(part.b, part.d) + insets[i][1], 1e-6) << i;
        EXPECT_NEAR(patch.c, std::max(part.a, part.c) - insets[i][2], 1e-6) << i;
        EXPECT_NEAR(patch.d, std::max(part.b, part.d) - insets[i][3], 1e-6) << i;
    }
    surface.calls.clear();
    ASSERT_EQ(profile(3, "200", "10", "10").result, PlacementResult::Placed);
    const std::vector<Call> lying = surface.of("fillBox");
    ASSERT_EQ(lying.size(), 6u);
    // Lying down, the web's patch keeps 20 twips from the top edge, not the 15 of the upright
    // profile.
    EXPECT_NEAR(lying[5].b, std::min(lying[2].b, lying[2].d) + 20, 1e-6) << "web";
}

TEST_F(ProfileDrawingOrder, EqualAnglePatchCoversTheCornerSquare)
{
    struct Patch
    {
        int kind;
        double x1, y1, x2, y2; // from the corner, in twips; T = 60 at L 60 x 6 and 100 twips/cm
    };
    // The four are not mirror images, so none can be derived from another: down from the corner
    // kind 13 reaches 75 = T + 15, while kind 17 reaches only 65 = T + 5 upwards.
    const Patch patches[] = {{13, 15, 15, 68, 75},
                             {12, -75, 15, -8, 75},
                             {16, -68, -68, -15, -15},
                             {17, 15, -65, 68, -15}};
    const DrawingFrame frame {ws.scale};
    for (const Patch &p : patches) {
        surface.calls.clear();
        ASSERT_EQ(list(p.kind, "6", "", "10", "10").result, ListingResult::Listed);
        ASSERT_EQ(choose(3).result, PlacementResult::Placed); // 6 mm
        // The patch is the last fill. It is copied because of() returns a temporary vector, and a
        // reference to its element would dangle.
        const Call patch = surface.of("fillBox").back();
        EXPECT_NEAR(patch.a - frame.x(10), p.x1, 1e-6) << p.kind;
        EXPECT_NEAR(patch.b - frame.y(10), p.y1, 1e-6) << p.kind;
        EXPECT_NEAR(patch.c - frame.x(10), p.x2, 1e-6) << p.kind;
        EXPECT_NEAR(patch.d - frame.y(10), p.y2, 1e-6) << p.kind;
    }
}

TEST_F(ProfileDrawingOrder, NoQuestionWithTheControlOffAndNoDrawingWhenRefused)
{
    ASSERT_EQ(profile(10, "200", "10", "10").result, PlacementResult::Placed);
    EXPECT_EQ(preview.asked, 0);
    EXPECT_FALSE(surface.calls.empty());
    // Drops the first placement's calls, so that the empty list at the end speaks for the refused
    // one alone.
    surface.calls.clear();
    locationOn = true;
    preview.answer = false;
    EXPECT_EQ(profile(10, "200", "10", "10").result, PlacementResult::Refused);
    EXPECT_EQ(preview.asked, 1);
    EXPECT_TRUE(surface.calls.empty());
}

TEST(ProfileDrawing, KindsThatAreNoProfileDrawNothing)
{
    assembly::testing::RecordingSurface surface;
    // The numbers on both sides of the profile kinds and in the gap between 5 and 10. All share
    // one surface that is never cleared, so the single check after the loop covers them together.
    for (int kind : {0, 1, 6, 7, 8, 9, 34}) {
        ProfileFigure figure;
        figure.kind = static_cast<ComponentKind>(kind); // 34 as a stray number would be
        paintProfile(surface, profileDrawing(figure, DrawingFrame {100}));
    }
    EXPECT_TRUE(surface.calls.empty());
}

} // namespace
