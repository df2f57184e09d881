// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentKinds.h"

#include <algorithm>
#include <array>

namespace sorvelia::assembly {

namespace {

using catalogue::ProfileFamily;
using K = ComponentKind;
using F = KindFamily;
using R = RolledFamily;
using P = InputPanel;
using D = KindDrawing;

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

constexpr AngleLegs kPlain {};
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

// Indexed by the code, as the facts above. The angles are named by the corner where their
// reference point, the right angle, lies, and the unequal ones by the leg that is the longer.
const std::array<std::string_view, kKindCount> kNames = {{
    "circulo",
    {},
    "ipn-vertical",
    "ipn-acostado",
    "upn-abre-derecha",
    "upn-abre-izquierda",
    "rectangulo-vertical",
    "rectangulo-horizontal",
    {},
    {},
    "upn-abre-abajo",
    "upn-abre-arriba",
    "angular-iguales-esquina-arriba-derecha",
    "angular-iguales-esquina-arriba-izquierda",
    "ala-ancha-vertical",
    "ala-ancha-acostado",
    "angular-iguales-esquina-abajo-derecha",
    "angular-iguales-esquina-abajo-izquierda",
    "angular-desiguales-esquina-arriba-izquierda-ala-mayor-horizontal",
    "angular-desiguales-esquina-abajo-izquierda-ala-mayor-horizontal",
    "angular-desiguales-esquina-arriba-derecha-ala-mayor-vertical",
    "angular-desiguales-esquina-arriba-izquierda-ala-mayor-vertical",
    "angular-desiguales-esquina-abajo-izquierda-ala-mayor-vertical",
    "angular-desiguales-esquina-abajo-derecha-ala-mayor-vertical",
    "angular-desiguales-esquina-abajo-derecha-ala-mayor-horizontal",
    "angular-desiguales-esquina-arriba-derecha-ala-mayor-horizontal",
    "t-ala-arriba",
    "t-ala-derecha",
    "t-ala-izquierda",
    "t-ala-abajo",
    "z-acostada-ala-izquierda-arriba",
    "z-vertical-ala-arriba-derecha",
    "z-vertical-ala-arriba-izquierda",
    "z-acostada-ala-derecha-arriba",
}};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Letters to insert, delete or change to turn one text into the other, capitals aside.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string_view kindName(ComponentKind kind)
{
    return kNames[static_cast<std::size_t>(codeOf(kind))];
}

std::optional<ComponentKind> kindFromName(std::string_view name)
{
    for (int code = 0; code < kKindCount; ++code) {
        const std::string_view candidate = kNames[std::size_t(code)];
        if (!candidate.empty() && candidate.size() == name.size()
            && editDistance(candidate, name) == 0)
            return static_cast<ComponentKind>(code);
    }
    return std::nullopt;
}

std::vector<std::string_view> nearestKindNames(std::string_view name, std::size_t count)
{
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const std::string_view candidate : kNames)
        if (!candidate.empty())
            ranked.emplace_back(editDistance(candidate, name), candidate);
    // Equally near names keep the order of the buttons' codes.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i)
        names.push_back(ranked[i].second);
    return names;
}

std::optional<ComponentKind> kindFromCode(int code)
{
    if (code < 0 || code >= kKindCount)
        return std::nullopt;
    return static_cast<ComponentKind>(code);
}

const KindFacts &kindFacts(ComponentKind kind)
{
    return kFacts[static_cast<std::size_t>(codeOf(kind))];
}

const KindFacts &kindFacts(int code)
{
    const std::optional<ComponentKind> kind = kindFromCode(code);
    return kindFacts(kind ? *kind : ComponentKind::Unused1);
}

} // namespace sorvelia::assembly
