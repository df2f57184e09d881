// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentKinds.h"

#include <algorithm>
#include <array>

namespace sorvelia::assembly {

namespace {

using catalogue::ProfileFamily;
using K = ComponentKind;
using S = KindShape;
using P = InputPanel;

// Tooltips that several rows of the table share. The views point at string literals, which live as
// long as the program, so copies of a row's names never dangle.
constexpr std::string_view kCircle = "Círculo";
constexpr std::string_view kIpn = "Perfil IPN";
constexpr std::string_view kUpn = "Perfil UPN";
constexpr std::string_view kRectangle = "Rectángulo";
constexpr std::string_view kTriangle = "Triángulo rectángulo";
constexpr std::string_view kWideFlange = "Perfil Ala Ancha";
constexpr std::string_view kEqualAngle = "Angular de Alas Iguales";
constexpr std::string_view kUnequalAngle = "Angular de Alas Desiguales";
constexpr std::string_view kT = "Perfil T";
constexpr std::string_view kZ = "Perfil Z";

// Rows of M as KindOrientation reads them, (a b; c d). The transposed one swaps the coordinates:
// local (2, 5) lands at (5, 2) from the reference point. It mirrors the profile, as the two
// mirrored ones do, and so reverses the sense in which an outline runs.
constexpr KindOrientation kIdentity {1, 0, 0, 1};
constexpr KindOrientation kTransposed {0, 1, 1, 0};
constexpr KindOrientation kMirroredX {-1, 0, 0, 1};
constexpr KindOrientation kMirroredY {1, 0, 0, -1};
// Local (2, 5) lands at (-5, 2); unlike the transposition this is a true turn and keeps an
// outline's sense.
constexpr KindOrientation kQuarterTurn {0, -1, 1, 0}; // counter-clockwise

// Also builds the rows of kind 1 and the triangles. Without a family, isAngle is false for all of
// these; an empty file name keeps a row out of kindFromName and nearestKindNames.
constexpr KindFacts plate(K kind, S shape, P panel, std::string_view name,
                          std::string_view fileName, bool lying = false)
{
    return {kind, shape, std::nullopt, lying, {}, kIdentity, panel, name, fileName, 240};
}

// `lying` and `orientation` are given separately and must agree: an orientation that swaps the
// axes (a and d zero) goes with true, the identity and the mirrors with false. The check of the
// table's order does not cover this.
constexpr KindFacts rolled(K kind, ProfileFamily family, bool lying, KindOrientation orientation,
                           P panel, std::string_view name, std::string_view fileName,
                           int iconTop = 240)
{
    return {kind, S::Profile, family, lying, {}, orientation, panel, name, fileName, iconTop};
}

// The short leg along the local x unless the kind lays the long one along X.
constexpr KindFacts angle(K kind, ProfileFamily family, AngleLegs legs, std::string_view fileName,
                          int iconTop = 240)
{
    // With the long leg along X the local axes change places: legs {1, -1, true} give (0 1; -1 0),
    // so local (x, y) goes to (y, -x), the long leg to the right and the short one downwards.
    // Otherwise dx and dy only mirror each axis.
    const KindOrientation o = legs.longLegHorizontal ? KindOrientation {0, legs.dx, legs.dy, 0}
                                                     : KindOrientation {legs.dx, 0, 0, legs.dy};
    const bool equal = family == ProfileFamily::EqualAngle;
    // `lying` stays false even with the long leg along X; for an angle that is told by
    // `legs.longLegHorizontal`.
    return {kind,
            S::Profile,
            family,
            false,
            legs,
            o,
            equal ? P::EqualAngle : P::UnequalAngle,
            equal ? kEqualAngle : kUnequalAngle,
            fileName,
            iconTop};
}

constexpr ProfileFamily kEqual = ProfileFamily::EqualAngle;
constexpr ProfileFamily kUnequal = ProfileFamily::UnequalAngle;
// The last value anchors the turn at (width, 0), so the mirrored profile still lies on the
// positive side of its reference point. With a width of 5, local x = 0 goes to -(0 - 5) = 5 and
// local x = 5 to 0.
constexpr KindOrientation kUpnWebRight {-1, 0, 0, 1, true};
// The same anchor for the web on top: world y is width - local x, so the web at local x = 0 ends
// highest and the flanges' tips at the reference point's height.
constexpr KindOrientation kUpnWebOnTop {0, 1, -1, 0, true};

// Indexed by the code. The angles are named by the corner where their reference point, the
// right angle, lies, and the unequal ones by the leg that is the longer.
constexpr std::array<KindFacts, kKindCount> kFacts = {{
    plate(K::Circle, S::Circle, P::Circle, kCircle, "circulo"),
    plate(K::Unused1, S::None, P::None, {}, {}),
    rolled(K::IpnUpright, ProfileFamily::Ipn, false, kIdentity, P::Ipn, kIpn, "ipn-vertical"),
    rolled(K::IpnLying, ProfileFamily::Ipn, true, kTransposed, P::Ipn, kIpn, "ipn-acostado"),
    rolled(K::UpnOpeningRight, ProfileFamily::Upn, false, kIdentity, P::Upn, kUpn,
           "upn-abre-derecha", 255),
    rolled(K::UpnOpeningLeft, ProfileFamily::Upn, false, kUpnWebRight, P::Upn, kUpn,
           "upn-abre-izquierda", 255),
    plate(K::RectangleUpright, S::Rectangle, P::Rectangle, kRectangle, "rectangulo-vertical"),
    plate(K::RectangleLying, S::Rectangle, P::Rectangle, kRectangle, "rectangulo-horizontal"),
    plate(K::RightTriangle8, S::RightTriangle, P::None, kTriangle, {}),
    plate(K::RightTriangle9, S::RightTriangle, P::None, kTriangle, {}),
    rolled(K::UpnOpeningDown, ProfileFamily::Upn, true, kUpnWebOnTop, P::Upn, kUpn,
           "upn-abre-abajo"),
    rolled(K::UpnOpeningUp, ProfileFamily::Upn, true, kTransposed, P::Upn, kUpn, "upn-abre-arriba"),
    angle(K::EqualAngleTopRight, kEqual, {-1, -1, false}, "angular-iguales-esquina-arriba-derecha"),
    angle(K::EqualAngleTopLeft, kEqual, {1, -1, false}, "angular-iguales-esquina-arriba-izquierda"),
    rolled(K::WideFlangeUpright, ProfileFamily::WideFlange, false, kIdentity, P::WideFlange,
           kWideFlange, "ala-ancha-vertical"),
    rolled(K::WideFlangeLying, ProfileFamily::WideFlange, true, kTransposed, P::WideFlange,
           kWideFlange, "ala-ancha-acostado"),
    angle(K::EqualAngleBottomRight, kEqual, {-1, 1, false},
          "angular-iguales-esquina-abajo-derecha"),
    angle(K::EqualAngleBottomLeft, kEqual, {1, 1, false},
          "angular-iguales-esquina-abajo-izquierda"),
    angle(K::UnequalAngleTopLeftLongAlongX, kUnequal, {1, -1, true},
          "angular-desiguales-esquina-arriba-izquierda-ala-mayor-horizontal"),
    angle(K::UnequalAngleBottomLeftLongAlongX, kUnequal, {1, 1, true},
          "angular-desiguales-esquina-abajo-izquierda-ala-mayor-horizontal"),
    angle(K::UnequalAngleTopRight, kUnequal, {-1, -1, false},
          "angular-desiguales-esquina-arriba-derecha-ala-mayor-vertical", 255),
    angle(K::UnequalAngleTopLeft, kUnequal, {1, -1, false},
          "angular-desiguales-esquina-arriba-izquierda-ala-mayor-vertical"),
    angle(K::UnequalAngleBottomLeft, kUnequal, {1, 1, false},
          "angular-desiguales-esquina-abajo-izquierda-ala-mayor-vertical"),
    angle(K::UnequalAngleBottomRight, kUnequal, {-1, 1, false},
          "angular-desiguales-esquina-abajo-derecha-ala-mayor-vertical"),
    angle(K::UnequalAngleBottomRightLongAlongX, kUnequal, {-1, 1, true},
          "angular-desiguales-esquina-abajo-derecha-ala-mayor-horizontal"),
    angle(K::UnequalAngleTopRightLongAlongX, kUnequal, {-1, -1, true},
          "angular-desiguales-esquina-arriba-derecha-ala-mayor-horizontal"),
    // A T's reference point is at the flange's outer face, at the box's corner.
    rolled(K::TFlangeUp, ProfileFamily::T, false, kMirroredY, P::T, kT, "t-ala-arriba"),
    rolled(K::TFlangeRight, ProfileFamily::T, true, kQuarterTurn, P::T, kT, "t-ala-derecha"),
    rolled(K::TFlangeLeft, ProfileFamily::T, true, kTransposed, P::T, kT, "t-ala-izquierda"),
    rolled(K::TFlangeDown, ProfileFamily::T, false, kIdentity, P::T, kT, "t-ala-abajo"),
    rolled(K::ZLyingMirrored, ProfileFamily::Z, true, kQuarterTurn, P::Z, kZ,
           "z-acostada-ala-izquierda-arriba"),
    rolled(K::ZUpright, ProfileFamily::Z, false, kIdentity, P::Z, kZ,
           "z-vertical-ala-arriba-derecha"),
    rolled(K::ZUprightMirrored, ProfileFamily::Z, false, kMirroredX, P::Z, kZ,
           "z-vertical-ala-arriba-izquierda"),
    rolled(K::ZLying, ProfileFamily::Z, true, kTransposed, P::Z, kZ,
           "z-acostada-ala-derecha-arriba"),
}};

// A row out of place would give a kind another's facts.
constexpr bool inCodeOrder()
{
    // A row left out is caught too: the array fills its end with value-initialised rows, whose
    // kind has code 0 and matches index 0 alone.
    for (int code = 0; code < kKindCount; ++code)
        if (codeOf(kFacts[std::size_t(code)].kind) != code)
            return false;
    return true;
}
// Checked while compiling, so kindFacts can index by the code without looking at the row's kind.
static_assert(inCodeOrder());

// ASCII capitals only, whatever the locale; every other byte passes unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Letters to insert, delete or change to turn one text into the other, capitals aside.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // One row of the usual distance table is enough: after step i, row[j] is the distance between
    // the first i bytes of a and the first j of b. It starts at i = 0, where j insertions are
    // needed.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // The previous row's value one column to the left, kept because row[j - 1] has been
        // overwritten by the time it is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Read before row[j] is replaced: it is this column's deletion cost and the next
            // column's diagonal.
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
            // In order: delete a's letter, insert b's, or change one into the other, which is free
            // when they are equal. "upn" against "ipn" gives 1.
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    // Counts bytes, not characters: an accented letter in UTF-8 has two, so "círculo" is 2 away
    // from "circulo".
    return row[b.size()];
}

} // namespace

// Empty for the kinds without a button, and for a number outside the table, which kindFacts
// answers with kind 1's row.
std::string_view kindName(ComponentKind kind)
{
    return kindFacts(kind).fileName;
}

std::optional<ComponentKind> kindFromName(std::string_view name)
{
    // Rows without a file name are skipped, or an empty name would find kind 1. Distance 0 needs
    // equal lengths, so the size test spares most of the comparisons.
    for (const KindFacts &f : kFacts)
        if (!f.fileName.empty() && f.fileName.size() == name.size()
            && editDistance(f.fileName, name) == 0)
            return f.kind;
    return std::nullopt;
}

std::vector<std::string_view> nearestKindNames(std::string_view name, std::size_t count)
{
    // Every named kind is ranked and there is no limit on the distance, so even a name like none
    // of them gets suggestions.
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const KindFacts &f : kFacts)
        if (!f.fileName.empty())
            ranked.emplace_back(editDistance(f.fileName, name), f.fileName);
    // Equally near names keep the order of the buttons' codes.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::string_view> names;
    // A count beyond the named kinds returns them all, and 0 returns none.
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i)
        names.push_back(ranked[i].second);
    return names;
}

// The reference is to the constant table and stays valid for the whole run.
const KindFacts &kindFacts(ComponentKind kind)
{
    const int code = codeOf(kind);
    // Only a cast of a stray number makes a kind outside the table: it has no placement.
    if (code < 0 || code >= kKindCount)
        return kFacts[std::size_t(codeOf(ComponentKind::Unused1))];
    return kFacts[std::size_t(code)];
}

KindDrawing drawingOf(ComponentKind kind)
{
    // Without a default, a compiler that warns about unhandled enumerators points here when a
    // shape is added. The triangles have a tooltip but draw nothing.
    switch (kindFacts(kind).shape) {
    case KindShape::Circle:
        return KindDrawing::Circle;
    case KindShape::Rectangle:
        return KindDrawing::Rectangle;
    case KindShape::Profile:
        return KindDrawing::Profile;
    case KindShape::None:
    case KindShape::RightTriangle:
        break;
    }
    return KindDrawing::None;
}

} // namespace sorvelia::assembly
