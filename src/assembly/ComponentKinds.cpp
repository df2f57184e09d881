// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentKinds.h"

#include <array>

namespace sorvelia::assembly {

namespace {

using catalogue::ProfileFamily;
using K = ComponentKind;
using F = KindFamily;
using R = RolledFamily;
using P = InputPanel;
using D = KindDrawing;

// A name belongs to the family, so rows that differ only in position share one string and a name
// cannot be turned back into a kind. The views point at string literals, which live for the whole
// run.
constexpr std::string_view kCircle = "Círculo";
constexpr std::string_view kIpn = "Perfil IPN";
// Codes 4, 5, 10 and 11 share this name. Rows 4 and 5 agree in every fact but the kind, so code
// that needs the side on which the channel opens must read the kind, not the lying flag.
constexpr std::string_view kUpn = "Perfil UPN";
// Both rectangle rows have lying set to false, even the one named as lying: only the kind tells
// codes 6 and 7 apart.
constexpr std::string_view kRectangle = "Rectángulo";
// Rows 8 and 9 carry this name but no panel, drawing or table, so a non-empty name does not show
// that a kind can be placed.
constexpr std::string_view kTriangle = "Triángulo rectángulo";
// Drawn through the same IProfile drawing as the IPN; the family, panel and table keep the two
// apart.
constexpr std::string_view kWideFlange = "Perfil Ala Ancha";
// The four rows differ in the signs of their legs. Code 12 has its corner at the top right, so its
// legs run left and down: {-1, -1}.
constexpr std::string_view kEqualAngle = "Angular de Alas Iguales";
// Eight rows: four corners, each with the long leg along X or along Y. Code 18, {1, -1, true}, has
// its corner at the top left, the long leg to the right and the short one down.
constexpr std::string_view kUnequalAngle = "Angular de Alas Desiguales";
constexpr std::string_view kT = "Perfil T";
constexpr std::string_view kZ = "Perfil Z";

// The same value as the legs of codes 17 and 22, so test the family before reading legs: they
// alone do not show that a kind is an angle.
constexpr AngleLegs kPlain {};
// An empty optional for circles, rectangles, triangles and the unused code; test catalogueFamily
// before taking its value.
constexpr std::optional<ProfileFamily> kNoTable {};

// Indexed by the code.
const std::array<KindFacts, kKindCount> kFacts = {{
    {K::Circle, F::Circle, R::None, false, kPlain, P::Circle, D::Circle, kNoTable, kCircle, 240},
    {K::Unused1, F::None, R::None, false, kPlain, P::None, D::None, kNoTable, {}, 240},
    {K::IpnUpright, F::Ipn, R::Ipn, false, kPlain, P::Ipn, D::IProfile, ProfileFamily::Ipn, kIpn,
     240},
    {K::IpnLying, F::Ipn, R::Ipn, true, kPlain, P::Ipn, D::IProfile, ProfileFamily::Ipn, kIpn, 240},
    {K::UpnOpeningRight, F::Upn, R::Upn, false, kPlain, P::Upn, D::Upn, ProfileFamily::Upn, kUpn,
     255},
    {K::UpnOpeningLeft, F::Upn, R::Upn, false, kPlain, P::Upn, D::Upn, ProfileFamily::Upn, kUpn,
     255},
    {K::RectangleUpright, F::Rectangle, R::None, false, kPlain, P::Rectangle, D::Rectangle,
     kNoTable, kRectangle, 240},
    {K::RectangleLying, F::Rectangle, R::None, false, kPlain, P::Rectangle, D::Rectangle, kNoTable,
     kRectangle, 240},
    {K::RightTriangle8, F::RightTriangle, R::None, false, kPlain, P::None, D::None, kNoTable,
     kTriangle, 240},
    {K::RightTriangle9, F::RightTriangle, R::None, false, kPlain, P::None, D::None, kNoTable,
     kTriangle, 240},
    {K::UpnOpeningDown, F::Upn, R::Upn, true, kPlain, P::Upn, D::Upn, ProfileFamily::Upn, kUpn,
     240},
    {K::UpnOpeningUp, F::Upn, R::Upn, true, kPlain, P::Upn, D::Upn, ProfileFamily::Upn, kUpn, 240},
    {K::EqualAngleTopRight,
     F::EqualAngle,
     R::EqualAngle,
     false,
     {-1, -1, false},
     P::EqualAngle,
     D::EqualAngle,
     ProfileFamily::EqualAngle,
     kEqualAngle,
     240},
    {K::EqualAngleTopLeft,
     F::EqualAngle,
     R::EqualAngle,
     false,
     {1, -1, false},
     P::EqualAngle,
     D::EqualAngle,
     ProfileFamily::EqualAngle,
     kEqualAngle,
     240},
    {K::WideFlangeUpright, F::WideFlange, R::WideFlange, false, kPlain, P::WideFlange, D::IProfile,
     ProfileFamily::WideFlange, kWideFlange, 240},
    {K::WideFlangeLying, F::WideFlange, R::WideFlange, true, kPlain, P::WideFlange, D::IProfile,
     ProfileFamily::WideFlange, kWideFlange, 240},
    {K::EqualAngleBottomRight,
     F::EqualAngle,
     R::EqualAngle,
     false,
     {-1, 1, false},
     P::EqualAngle,
     D::EqualAngle,
     ProfileFamily::EqualAngle,
     kEqualAngle,
     240},
    {K::EqualAngleBottomLeft,
     F::EqualAngle,
     R::EqualAngle,
     false,
     {1, 1, false},
     P::EqualAngle,
     D::EqualAngle,
     ProfileFamily::EqualAngle,
     kEqualAngle,
     240},
    {K::UnequalAngleTopLeftLongAlongX,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {1, -1, true},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::UnequalAngleBottomLeftLongAlongX,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {1, 1, true},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::UnequalAngleTopRight,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {-1, -1, false},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     255},
    {K::UnequalAngleTopLeft,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {1, -1, false},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::UnequalAngleBottomLeft,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {1, 1, false},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::UnequalAngleBottomRight,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {-1, 1, false},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::UnequalAngleBottomRightLongAlongX,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {-1, 1, true},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::UnequalAngleTopRightLongAlongX,
     F::UnequalAngle,
     R::UnequalAngle,
     false,
     {-1, -1, true},
     P::UnequalAngle,
     D::UnequalAngle,
     ProfileFamily::UnequalAngle,
     kUnequalAngle,
     240},
    {K::TFlangeUp, F::T, R::T, false, kPlain, P::T, D::T, ProfileFamily::T, kT, 240},
    {K::TFlangeRight, F::T, R::T, true, kPlain, P::T, D::T, ProfileFamily::T, kT, 240},
    {K::TFlangeLeft, F::T, R::T, true, kPlain, P::T, D::T, ProfileFamily::T, kT, 240},
    {K::TFlangeDown, F::T, R::T, false, kPlain, P::T, D::T, ProfileFamily::T, kT, 240},
    {K::ZLyingMirrored, F::Z, R::Z, true, kPlain, P::Z, D::Z, ProfileFamily::Z, kZ, 240},
    {K::ZUpright, F::Z, R::Z, false, kPlain, P::Z, D::Z, ProfileFamily::Z, kZ, 240},
    {K::ZUprightMirrored, F::Z, R::Z, false, kPlain, P::Z, D::Z, ProfileFamily::Z, kZ, 240},
    {K::ZLying, F::Z, R::Z, true, kPlain, P::Z, D::Z, ProfileFamily::Z, kZ, 240},
}};

} // namespace

// The range is tested before the cast because the enum accepts any int: 33 gives ZLying, while 34
// or -1 would become a kind with no row in the table.
std::optional<ComponentKind> kindFromCode(int code)
{
    if (code < 0 || code >= kKindCount)
        return std::nullopt;
    return static_cast<ComponentKind>(code);
}

// The code is used directly as the row number, without a range test and without comparing the
// row's own kind field. Rows must therefore stay in code order, and a new kind needs its row and a
// larger kKindCount together; a row left out at the end would be zero-filled and call itself
// Circle.
const KindFacts &kindFacts(ComponentKind kind)
{
    return kFacts[static_cast<std::size_t>(codeOf(kind))];
}

const KindFacts &kindFacts(int code)
{
    const std::optional<ComponentKind> kind = kindFromCode(code);
    // The facts returned for a bad code have kind Unused1, not the number asked for, so a switch
    // on that kind takes its default branch.
    return kindFacts(kind ? *kind : ComponentKind::Unused1);
}

} // namespace sorvelia::assembly
