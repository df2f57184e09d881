// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvelia::core {

// Where the point (0, 0) cm of the work table lies on its picture, in twips from the picture's
// top left corner; the Y axis points up from there.
inline constexpr double kOriginX = 500.0;
inline constexpr double kOriginY = 6700.0;

} // namespace sorvelia::core
