// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvelia::core {

// How the inside of an outlined box or a circle is painted; the values are the design's style
// numbers. One type for the drawing routines and for the surfaces that paint them.
enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLines = 2,
    UpwardDiagonal = 5,
};

} // namespace sorvelia::core
