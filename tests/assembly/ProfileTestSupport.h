// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingSurface.h"
#include "assembly/ProfilePlacements.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"

#include <gtest/gtest.h>
#include <string>

namespace sorvelia::assembly::testing {

// The kind of a section-menu button's index, as the tests name kinds.
inline ComponentKind kindOf(int code)
{
    const std::optional<ComponentKind> kind = kindFromCode(code);
    // A fatal assertion cannot stand here, as it returns without a value; this one records the
    // failure and lets the function go on to its fallback.
    EXPECT_TRUE(kind) << code;
    return kind.value_or(ComponentKind::Unused1);
}

// A workspace over the program's own tables, a recording work table and a scripted question.
class ProfileWorkspace : public ::testing::Test
{
protected:
    // Fills the tables and sets the scale but leaves the section as it is: a test that calls this
    // again between placements must reset ws.section itself.
    void SetUp() override
    {
        const catalogue::LoadReport report = catalogue::loadProfileTables(ws.tables, folder);
        // Any load message ends the set-up here, before the scale is set.
        ASSERT_TRUE(report.messages.empty());
        ws.scale = 100;
    }

    PlacementOutcome profile(int kind, const std::string &number, const std::string &x,
                             const std::string &y, bool wideBase = false)
    {
        // Built afresh on each call, so a change to locationOn counts from the next placement.
        DrawContext draw {surface, preview, locationOn};
        ProfileInput in;
        in.kind = kindOf(kind);
        in.number = number;
        in.x = x;
        in.y = y;
        in.wideBase = wideBase;
        return placeProfile(ws, in, draw);
    }

    // First half of placing an angle: choose() then works on the same AnglePlacement, so list
    // before choosing.
    ThicknessListing list(int kind, const std::string &leg, const std::string &shortLeg,
                          const std::string &x, const std::string &y)
    {
        AngleInput in;
        in.kind = kindOf(kind);
        in.leg = leg;
        in.shortLeg = shortLeg;
        in.x = x;
        in.y = y;
        return angle.listThicknesses(ws, in);
    }

    // Options count from 1, in the order of the listing list() returned.
    PlacementOutcome choose(int option)
    {
        DrawContext draw {surface, preview, locationOn};
        return angle.place(ws, option, draw);
    }

    int count() const { return ws.section.componentCount; }

    catalogue::FileSystemTableSource folder {SORVELIA_DATA_DIR};
    Workspace ws;
    AnglePlacement angle;
    RecordingSurface surface;
    ScriptedPreview preview;
    bool locationOn = false;
};

} // namespace sorvelia::assembly::testing
