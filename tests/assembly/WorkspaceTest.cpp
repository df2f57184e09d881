// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Workspace.h"

#include <gtest/gtest.h>

using namespace sorvelia;
using namespace sorvelia::assembly;

namespace {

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
    ws.profile.thkChoice[3] = 8.0f;
    ws.profile.profJeta = 5.0f;

    EXPECT_FLOAT_EQ(startNewSection(ws), 58.9f) << "the scale the student may keep";
    EXPECT_EQ(ws.scale, 0.0f);
    EXPECT_EQ(ws.section.componentCount, 0);
    EXPECT_EQ(ws.section.totals().area, 0.0f);
    EXPECT_EQ(ws.section.entry(1).compArea, 0.0f);
    EXPECT_FALSE(ws.hasResults);
    EXPECT_EQ(ws.results.principal.principalCase, core::PrincipalCase::NotCalculated);
    EXPECT_EQ(ws.profile.thkChoice[3], 0.0f);
    EXPECT_EQ(ws.profile.profJeta, 0.0f);
    EXPECT_FLOAT_EQ(ws.results.centroidY, 3.0f) << "kept, though no longer shown";
}

} // namespace
