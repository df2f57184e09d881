// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"
#include "core/ComponentKind.h"

#include <optional>
#include <string_view>
#include <vector>

// The 34 component kinds of the section menu and everything the program knows about each: one
// table, so that nothing else decodes a kind or its number.
namespace sorvelia::assembly {

using core::codeOf;
using core::ComponentKind;
using core::kindFromCode;
using core::kKindCount;

// What a kind places. The rolled profiles' family is the catalogue's (KindFacts::profileFamily).
enum class KindShape {
    None, // no placement
    Circle,
    Rectangle,
    RightTriangle,
    Profile,
};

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

// What a figure draws: the rolled profiles all draw from their family's geometry.
enum class KindDrawing { None, Circle, Rectangle, Profile };

// The directions in which an angle's legs leave the corner, and which leg lies along X.
struct AngleLegs
{
    int dx = 1;
    int dy = 1;
    bool longLegHorizontal = false; // unequal angles only
};

// How a kind turns a profile's own coordinates (see localProfileOutline) onto the work table:
// world = reference point + M (local - anchor), M = (a b; c d). The anchor is the origin or,
// for the UPN whose web stands on the right or lies on top, the point (width, 0).
struct KindOrientation
{
    int a = 1, b = 0, c = 0, d = 1;
    bool anchoredAtWidth = false;
};

struct KindFacts
{
    ComponentKind kind;
    KindShape shape;
    std::optional<catalogue::ProfileFamily> profileFamily; // the table the kind's button opens
    // Laid on its side: its table's Jy lies about the axis parallel to X.
    bool lying;
    AngleLegs legs; // angles only; +x, +y for the others
    KindOrientation orientation; // the rolled profiles
    InputPanel panel;
    std::string_view name; // the section button's tooltip
    // The name a section file may give the kind instead of its code: what the student sees on
    // the button, in Spanish, without accents or blanks ("ipn-vertical"). Empty for the kinds
    // without a button (1, 8, 9).
    std::string_view fileName;
    int iconTop; // twips from the top of the menu strip; a few icons sit lower
};

const KindFacts &kindFacts(ComponentKind kind);

// The family of a rolled profile's kind; nothing for the plates and the unused kinds.
inline std::optional<catalogue::ProfileFamily> profileFamilyOf(ComponentKind kind)
{
    return kindFacts(kind).profileFamily;
}

inline bool isAngle(ComponentKind kind)
{
    const std::optional<catalogue::ProfileFamily> f = profileFamilyOf(kind);
    return f == catalogue::ProfileFamily::EqualAngle || f == catalogue::ProfileFamily::UnequalAngle;
}

KindDrawing drawingOf(ComponentKind kind);

std::string_view kindName(ComponentKind kind);
// The kind of a name, in any mix of capitals; nothing for a name that is none of them.
std::optional<ComponentKind> kindFromName(std::string_view name);
// The names nearest a misspelt one, nearest first: at most `count`.
std::vector<std::string_view> nearestKindNames(std::string_view name, std::size_t count = 3);

} // namespace sorvelia::assembly
