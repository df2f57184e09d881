// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentKinds.h"
#include "assembly/ProfileOutlines.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "core/PlasticProperties.h"

#include <array>
#include <cstdlib>
#include <vector>

// The real outlines of a section of 28 rolled profiles with their radii and sloped flanges.
namespace sorvelia::bench {

// Four of each of the seven families in four orientations, side by side.
inline std::vector<core::SignedOutline> rolledSection()
{
    using namespace sorvelia::assembly;
    catalogue::ProfileTables tables;
    catalogue::FileSystemTableSource folder {SORVELIA_DATA_DIR};
    if (!catalogue::loadProfileTables(tables, folder).messages.empty())
        std::abort();
    struct Pick
    {
        catalogue::ProfileFamily family;
        int row;
        std::array<int, 4> kinds;
    };
    using F = catalogue::ProfileFamily;
    const Pick picks[] = {
        {F::Ipn, 7, {2, 3, 2, 3}},
        {F::Upn, 7, {4, 5, 10, 11}},
        {F::WideFlange, 5, {14, 15, 14, 15}},
        {F::EqualAngle, 30, {12, 13, 16, 17}},
        {F::UnequalAngle, 20, {18, 20, 22, 24}},
        {F::T, 8, {26, 27, 28, 29}},
        {F::Z, 3, {30, 31, 32, 33}},
    };
    std::vector<core::SignedOutline> section;
    double x = 0;
    for (const Pick &p : picks) {
        const std::optional<ProfileShape> shape = profileShape(tables.table(p.family), p.row);
        if (!shape)
            std::abort();
        for (const int kind : p.kinds) {
            section.push_back(
                {placedProfileOutline(*shape, *core::kindFromCode(kind), x + 40, 30), 1.0});
            x += 45;
        }
    }
    return section;
}

} // namespace sorvelia::bench
