// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionList.h"

#include <gtest/gtest.h>

// Places plane figures the way a placement does: start the entry, fill it, accumulate.
namespace sorvelia::core::testing {

// Gives the tests two ways to place a figure, a rectangle by its lower left corner and size or a
// circle by its centre and radius. Both open a row, fill area and centroid, and pass the own
// moments to accumulate, leaving the product of inertia alone. A failed assertion leaves just the
// helper, and the calling test runs on.
inline void placeRect(SectionList &list, double left, double bottom, double width, double height,
                      bool hole = false)
{
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    ComponentEntry &e = list.current();
    e.compArea = static_cast<float>(width * height);
    e.compX = static_cast<float>(left + width / 2);
    e.compY = static_cast<float>(bottom + height / 2);
    // Ix comes first and takes the cube of the height: 2 x 6 gives 36 and then 4.
    list.accumulate(width * height * height * height / 12, height * width * width * width / 12,
                    hole);
}

inline void placeCircle(SectionList &list, double cx, double cy, double radius, bool hole = false)
{
    const double pi = 3.14159265358979323846;
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    ComponentEntry &e = list.current();
    e.compArea = static_cast<float>(pi * radius * radius);
    e.compX = static_cast<float>(cx);
    e.compY = static_cast<float>(cy);
    const double own = pi * radius * radius * radius * radius / 4;
    list.accumulate(own, own, hole);
}

} // namespace sorvelia::core::testing
