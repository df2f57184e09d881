// SPDX-License-Identifier: GPL-3.0-or-later
// A placement decided leaves the section as it was; committed, it gives what placing gives.
#include "assembly/PlacementDecision.h"

#include "ProfileTestSupport.h"
#include "assembly/SectionRecord.h"
#include "core/SectionList.h"

#include <functional>
#include <optional>

using namespace sorvelia;
using namespace sorvelia::assembly;
using namespace sorvelia::assembly::testing;

namespace {

// Runs decisions against a workspace in a chosen state and checks that deciding alone changes
// nothing. Each case prepares the section with before, calls decide on a const workspace, and
// compares the result with the expected refusal and question. A refused decision ends there, while
// an accepted one goes on to commitPlacement, which must add exactly one component. A last test
// sets deciding and committing beside placeProfile, starting from equal workspaces.
struct DecisionCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // Puts the section in its state before the decision (a solid rectangle, a full table...).
    std::function<void(Workspace &)> before;
    // Takes the table source even where a case ignores it, so that every case fits one signature.
    std::function<PlacementDecision(const Workspace &, const catalogue::TableSource &)> decide;
    // Empty when the placement is expected to be accepted.
    std::optional<PlacementRefusal> refusal;
    // Independent of the refusal: a hole placed first is refused and still asks, because that
    // refusal comes after the location question.
    bool asksLocation;
};

// GoogleTest calls this to describe the parameter; without it the struct would be printed as raw
// bytes.
void PrintTo(const DecisionCase &c, std::ostream *os)
{
    *os << c.name;
}

// Also the fixture of a TEST_F below, which has no parameter and so must not call GetParam.
class PlacementDecisionTest : public ProfileWorkspace,
                              public ::testing::WithParamInterface<DecisionCase>
{ };

void oneRectangle(Workspace &ws)
{
    StateOnlySurface none;
    ScriptedPreview yes;
    DrawContext draw {none, yes, false};
    ASSERT_EQ(placeRectangle(ws, {kindOf(6), "4", "2", "1", "1", false, false}, draw).result,
              PlacementResult::Placed);
}

void fullTable(Workspace &ws)
{
    StateOnlySurface none;
    ScriptedPreview yes;
    DrawContext draw {none, yes, false};
    // The same circle can be placed on top of itself, so the loop ends at the first refusal. The
    // count after it shows that this was the full table of 28 and not an earlier stop for some
    // other reason.
    while (placeCircle(ws, {"1", "5", "5", false}, draw).result == PlacementResult::Placed) { }
    ASSERT_EQ(ws.section.componentCount, 28);
}

PlacementDecision circle(const Workspace &ws, const catalogue::TableSource &)
{
    return decideCircle(ws, {"2", "5", "5", false});
}

// The number is left to the caller, so one helper serves both a profile that is found and one that
// is not.
PlacementDecision ipn(const std::string &number, const Workspace &ws,
                      const catalogue::TableSource &)
{
    ProfileInput in;
    in.kind = kindOf(2);
    in.number = number;
    in.x = "10";
    in.y = "10";
    return decideProfile(ws, in);
}

TEST_P(PlacementDecisionTest, DecidesWithoutChangingTheSection)
{
    const DecisionCase &c = GetParam();
    c.before(ws);
    // Copied after before has run, so it holds the prepared state and not the empty one.
    const Workspace kept = ws;
    const PlacementDecision d = c.decide(ws, folder);

    EXPECT_EQ(d.refusal, c.refusal);
    EXPECT_EQ(d.asksLocation, c.asksLocation);
    EXPECT_EQ(ws.section.componentCount, kept.section.componentCount);
    // Compares the recorded contents as well, since an unchanged count would not show a component
    // altered in place.
    EXPECT_EQ(recordOf(ws), recordOf(kept));
    if (!d.placed()) {
        // The message follows the reason; a lookup's own for a profile not found.
        EXPECT_EQ(d.message().empty(), c.refusal == PlacementRefusal::InvalidInput);
        return;
    }
    EXPECT_TRUE(d.message().empty());
    StateOnlySurface none;
    commitPlacement(ws, d, none);
    EXPECT_EQ(ws.section.componentCount, kept.section.componentCount + 1);
    // No entry may be counted without being placed.
    EXPECT_EQ(ws.section.placedCount(), ws.section.componentCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementDecisionTest,
    ::testing::Values(
        DecisionCase {"ACircle", [](Workspace &) {}, circle, std::nullopt, true},
        DecisionCase {"ACircleOnAFullTable", fullTable, circle, PlacementRefusal::TableFull, false},
        DecisionCase {"ACircleOfNoRadius", [](Workspace &) {},
                      [](const Workspace &ws, const catalogue::TableSource &) {
                          return decideCircle(ws, {"0", "5", "5", false});
                      },
                      PlacementRefusal::InvalidInput, false},
        DecisionCase {"AHoleFirst", [](Workspace &) {},
                      [](const Workspace &ws, const catalogue::TableSource &) {
                          // The last flag marks a hole. In an empty section there is nothing to
                          // take it from, and the case below is accepted because a solid rectangle
                          // stands there first.
                          return decideRectangle(ws, {kindOf(6), "4", "2", "1", "1", false, true});
                      },
                      PlacementRefusal::HoleFirst, true},
        DecisionCase {"AHoleAfterASolid", oneRectangle,
                      [](const Workspace &ws, const catalogue::TableSource &) {
                          return decideRectangle(ws, {kindOf(6), "2", "1", "2", "2", false, true});
                      },
                      std::nullopt, true},
        DecisionCase {
            "AnIpnOfTheTable", [](Workspace &) {},
            [](const Workspace &ws, const catalogue::TableSource &f) { return ipn("200", ws, f); },
            std::nullopt, true},
        DecisionCase {
            "AnIpnNotInTheTable", [](Workspace &) {},
            [](const Workspace &ws, const catalogue::TableSource &f) { return ipn("210", ws, f); },
            PlacementRefusal::NotFound, false},
        DecisionCase {"AnAngleWithItsThickness", [](Workspace &) {},
                      [](const Workspace &ws, const catalogue::TableSource &) {
                          AngleInput in;
                          in.kind = kindOf(13);
                          in.leg = "6";
                          in.x = "10";
                          in.y = "10";
                          // The last argument chooses the thickness: with 1 the angle is accepted,
                          // and with 7 the same input counts as invalid.
                          return decideAngle(ws, in, 1);
                      },
                      std::nullopt, true},
        DecisionCase {"AnAngleWithoutAThickness", [](Workspace &) {},
                      [](const Workspace &ws, const catalogue::TableSource &) {
                          AngleInput in;
                          in.kind = kindOf(13);
                          in.leg = "6";
                          in.x = "10";
                          in.y = "10";
                          return decideAngle(ws, in, 7);
                      },
                      PlacementRefusal::InvalidInput, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlacementDecisionTest, ACommittedDecisionIsWhatPlacingGives)
{
    // Copied before anything is placed, so both routes start from the same state.
    Workspace placed = ws;
    StateOnlySurface none;
    ScriptedPreview yes;
    DrawContext draw {none, yes, false};
    ProfileInput in;
    in.kind = kindOf(2);
    in.number = "200";
    in.x = "10";
    in.y = "10";
    ASSERT_EQ(placeProfile(placed, in, draw).result, PlacementResult::Placed);

    commitPlacement(ws, decideProfile(ws, in), none);
    EXPECT_EQ(recordOf(ws), recordOf(placed));
    EXPECT_EQ(ws.section.totals().area, placed.section.totals().area);
    // Figures are numbered from 1, so this is the component just placed. It and the next fill are
    // compared because the drawing state must move on in the same way by both routes.
    EXPECT_TRUE(ws.figures[1] == placed.figures[1]);
    EXPECT_TRUE(ws.nextFill == placed.nextFill);
}

} // namespace
