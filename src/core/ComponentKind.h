// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace sorvelia::core {

// The 34 component kinds of the section menu. The codes are the section-menu button indices
// (and a section file's "tipo"); nothing but those two speaks of a kind by its number. 1, 8
// and 9 have no placement: 1 was never used and the two right triangles cannot be reached.
enum class ComponentKind : int {
    Circle = 0,
    Unused1 = 1,
    IpnUpright = 2,
    IpnLying = 3,
    UpnOpeningRight = 4,
    UpnOpeningLeft = 5,
    RectangleUpright = 6, // long side vertical
    RectangleLying = 7, // long side horizontal
    RightTriangle8 = 8,
    RightTriangle9 = 9,
    UpnOpeningDown = 10,
    UpnOpeningUp = 11,
    // Angles are named by the corner at which the reference point (the right angle) lies.
    EqualAngleTopRight = 12,
    EqualAngleTopLeft = 13,
    WideFlangeUpright = 14,
    WideFlangeLying = 15,
    EqualAngleBottomRight = 16,
    EqualAngleBottomLeft = 17,
    UnequalAngleTopLeftLongAlongX = 18,
    UnequalAngleBottomLeftLongAlongX = 19,
    UnequalAngleTopRight = 20,
    UnequalAngleTopLeft = 21,
    UnequalAngleBottomLeft = 22,
    UnequalAngleBottomRight = 23,
    UnequalAngleBottomRightLongAlongX = 24,
    UnequalAngleTopRightLongAlongX = 25,
    TFlangeUp = 26,
    TFlangeRight = 27,
    TFlangeLeft = 28,
    TFlangeDown = 29,
    ZLyingMirrored = 30,
    ZUpright = 31,
    ZUprightMirrored = 32,
    ZLying = 33,
};

inline constexpr int kKindCount = 34;

// The kind of a code 0 ... 33; nothing for any other number.
constexpr std::optional<ComponentKind> kindFromCode(int code)
{
    if (code < 0 || code >= kKindCount)
        return std::nullopt;
    return static_cast<ComponentKind>(code);
}

constexpr int codeOf(ComponentKind kind)
{
    return static_cast<int>(kind);
}

// Written as its code, for messages and test output.
template<class Stream> Stream &operator<<(Stream &out, ComponentKind kind)
{
    return out << codeOf(kind);
}

} // namespace sorvelia::core
