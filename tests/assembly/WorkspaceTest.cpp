// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Workspace.h"

#include "RecordingSurface.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ResultsTable.h"

#include <gtest/gtest.h>

using namespace sorvelia;
using namespace sorvelia::assembly;

namespace {

// Checks what a workspace keeps and what it gives up when its section is started anew or loses one
// component. The first test fills a section by hand, calculates it and restarts it; the second
// builds two workspaces through the real rectangle placement, removes a component from one and
// compares it with a twin that was not given that component.
TEST(NewSection, EmptiesTheSectionDropsTheScaleAndKeepsTheOldResultsUnshown)
{
    Workspace ws;
    ws.scale = 58.9f;
    ASSERT_EQ(ws.section.beginAppend(), core::AppendOutcome::Started);
    ws.section.current().compArea = 12.0f;
    ws.section.current().compX = 1.0f;
    ws.section.current().compY = 3.0f;
    ws.section.accumulate(36, 4, false);
    ws.results = core::calculateSection(ws.section, ws.scale).results;
    ws.hasResults = true;

    // The old scale is handed back by the call, while the workspace's own scale drops to 0 at the
    // same time.
    EXPECT_FLOAT_EQ(startNewSection(ws), 58.9f) << "the scale the student may keep";
    EXPECT_EQ(ws.scale, 0.0f);
    EXPECT_EQ(ws.section.componentCount, 0);
    EXPECT_EQ(ws.section.totals().area, 0.0f);
    EXPECT_EQ(ws.section.entry(1).compArea, 0.0f);
    EXPECT_FALSE(ws.hasResults);
    EXPECT_EQ(ws.results.principal.principalCase, core::PrincipalCase::NotCalculated);
    // With a single component the centroid is that component's own y, 3.
    EXPECT_FLOAT_EQ(ws.results.centroidY, 3.0f) << "kept, though no longer shown";
}

// Three plane figures placed through their placements, drawn on a recorder.
class RemoveComponent : public ::testing::Test
{
protected:
    void place(Workspace &ws, const char *x, bool hole = false)
    {
        RectangleInput input;
        input.longSide = "4";
        input.shortSide = "2";
        input.x = x;
        input.y = "1";
        input.hole = hole;
        ASSERT_EQ(placeRectangle(ws, input, draw).result, PlacementResult::Placed);
    }

    Workspace fresh()
    {
        Workspace ws;
        ws.scale = 100.0f;
        return ws;
    }

    // Both must be declared before draw, which is initialised from them in declaration order.
    assembly::testing::RecordingSurface surface;
    assembly::testing::ScriptedPreview preview;
    DrawContext draw {surface, preview, false};
};

TEST_F(RemoveComponent, TakesTheEntryAndItsDrawingOutAndDropsTheResults)
{
    Workspace typed = fresh();
    place(typed, "1");
    place(typed, "2", true);
    place(typed, "6");
    typed.results = core::calculateSection(typed.section, typed.scale).results;
    typed.hasResults = true;
    Workspace without = fresh();
    place(without, "1");
    place(without, "6");

    ASSERT_TRUE(removeComponent(typed, 2));
    EXPECT_FALSE(typed.hasResults);
    EXPECT_EQ(typed.results.principal.principalCase, core::PrincipalCase::NotCalculated);
    ASSERT_EQ(typed.section.componentCount, 2);
    // Runs one past the two components left, so the slot freed at the end must match one that was
    // not filled.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(typed.section.entry(i).inputs, without.section.entry(i).inputs) << i;
        EXPECT_EQ(typed.figures[std::size_t(i)].x, without.figures[std::size_t(i)].x) << i;
        EXPECT_EQ(typed.figures[std::size_t(i)].drawing, without.figures[std::size_t(i)].drawing)
            << i;
    }
    // Compared exactly: the sum must equal that of the twin, with no rounding left behind by the
    // hole.
    EXPECT_EQ(typed.section.totals().sumIyy, without.section.totals().sumIyy);
    EXPECT_EQ(tableRows(typed.section), tableRows(without.section));
    // Index 3 was valid before the removal and now lies past the count of 2, so it is refused and
    // nothing changes.
    EXPECT_FALSE(removeComponent(typed, 3));
    EXPECT_EQ(typed.section.componentCount, 2);
}

} // namespace
