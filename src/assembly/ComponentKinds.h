// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"

#include <optional>
#include <string_view>
#include <vector>

// The 34 component kinds of the section menu and everything the program knows about each: one
// table, so that nothing else decodes a kind number.
namespace sorvelia::assembly {

// The codes are the section-menu button indices (and a section file's "tipo"). 1, 8 and 9 have
// no placement: 1 was never used and the two right triangles cannot be reached.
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
std::optional<ComponentKind> kindFromCode(int code);
constexpr int codeOf(ComponentKind kind)
{
    return static_cast<int>(kind);
}

enum class KindFamily {
    None, // no placement
    Circle,
    Rectangle,
    RightTriangle,
    Ipn,
    Upn,
    WideFlange,
    EqualAngle,
    UnequalAngle,
    T,
    Z,
};

// The rolled-profile families, as the placements speak of them.
enum class RolledFamily { None, Ipn, Upn, WideFlange, EqualAngle, UnequalAngle, T, Z };

// The panel a kind opens; the angle panel serves angles, T and Z in four guises.
enum class InputPanel {
    None,
    Circle,
    Rectangle,
    Ipn,
    Upn,
    WideFlange,
    EqualAngle,
    UnequalAngle,
    T,
    Z
};

// Which work-table drawing a kind has.
enum class KindDrawing { None, Circle, Rectangle, IProfile, Upn, EqualAngle, UnequalAngle, T, Z };

// The directions in which an angle's legs leave the corner, and which leg lies along X.
struct AngleLegs
{
    int dx = 1;
    int dy = 1;
    bool longLegHorizontal = false; // unequal angles only
};

struct KindFacts
{
    ComponentKind kind;
    KindFamily family;
    RolledFamily rolled;
    // Laid on its side: its table's Jy lies about the axis parallel to X.
    bool lying;
    AngleLegs legs; // angles only; +x, +y for the others
    InputPanel panel;
    KindDrawing drawing;
    std::optional<catalogue::ProfileFamily> catalogueFamily; // the table the kind's button opens
    std::string_view name; // the section button's tooltip
    int iconTop; // twips from the top of the menu strip; a few icons sit lower
};

const KindFacts &kindFacts(ComponentKind kind);
// The facts of a code; a code outside 0 ... 33 has those of an unused kind.
const KindFacts &kindFacts(int code);

// The name a section file may give a kind instead of its code: what the student sees on the
// button, in Spanish, without accents or blanks ("ipn-vertical", "upn-abre-derecha"). Empty for
// the kinds without a button (1, 8, 9).
std::string_view kindName(ComponentKind kind);
// The kind of a name, in any mix of capitals; nothing for a name that is none of them.
std::optional<ComponentKind> kindFromName(std::string_view name);
// The names nearest a misspelt one, nearest first: at most `count`.
std::vector<std::string_view> nearestKindNames(std::string_view name, std::size_t count = 3);

inline RolledFamily rolledFamilyOf(int code)
{
    return kindFacts(code).rolled;
}

} // namespace sorvelia::assembly
