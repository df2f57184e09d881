// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FigureValues.h"
#include "core/SectionList.h"

#include <gtest/gtest.h>

// Places plane figures with the placements' own values: start the entry, then enter the figure.
namespace sorvelia::core::testing {

inline void placeRect(SectionList &list, double left, double bottom, double width, double height,
                      bool hole = false)
{
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    ASSERT_TRUE(enterFigure(list, rectangleValues(left, bottom, width, height), hole));
}

inline void placeCircle(SectionList &list, double cx, double cy, double radius, bool hole = false)
{
    ASSERT_EQ(list.beginAppend(), AppendOutcome::Started);
    ASSERT_TRUE(enterFigure(list, circleValues(cx, cy, radius), hole));
}

} // namespace sorvelia::core::testing
