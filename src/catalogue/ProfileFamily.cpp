// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFamily.h"

namespace sorvelia::catalogue {

namespace {

// Indexed by family code - 1.
constexpr std::array<FamilyLayout, 7> kLayouts = {{
    {ProfileFamily::Ipn, "tablapni.txt", 34, 13, true,
     "Atención: Le faltan los archivos de la tabla de perfiles IPN!", "tabla de perfiles IPN"},
    {ProfileFamily::Upn, "tablau.txt", 16, 14, true,
     "Atención: Le faltan los archivos de la tabla de perfiles UPN!", "tabla de perfiles UPN"},
    {ProfileFamily::EqualAngle, "tablaigu.txt", 94, 19, true,
     "Atención: Le faltan los archivos de la tabla de perfiles de Alas Iguales!",
     "tabla de perfiles de Alas Iguales"},
    {ProfileFamily::UnequalAngle, "tablades.txt", 74, 26, true,
     "Atención: Le faltan los archivos de la tabla de perfiles de Alas Desiguales!",
     "tabla de perfiles de Alas Desiguales"},
    {ProfileFamily::WideFlange, "alaancha.txt", 29, 12, false,
     "Atención: Le faltan los archivos de la tabla de perfiles de Ala Ancha!",
     "tabla de perfiles de Ala Ancha"},
    {ProfileFamily::T, "tablate.txt", 19, 19, true,
     "Atención: Le faltan los archivos de la tabla de perfiles T !", "tabla de perfiles T"},
    {ProfileFamily::Z, "tablaz.txt", 11, 23, true,
     "Atención: Le faltan los archivos de la tabla de perfiles Z!", "tabla de perfiles Z"},
}};

} // namespace

// The reference points into a table with static storage, so callers may keep it for as long as the
// program runs.
const FamilyLayout &familyLayout(ProfileFamily family)
{
    // The enum's underlying type is a 16-bit integer, so a cast can produce values that no
    // enumerator names; the range test works on the plain number for that reason.
    const auto code = static_cast<int>(family);
    // An out-of-range code cannot come from our own enumerators; fall back rather than read past
    // the table.
    if (code < 1 || code > static_cast<int>(kLayouts.size()))
        return kLayouts[0];
    // Codes start at 1 and the array at 0: WideFlange, code 5, is entry 4. The entries of kLayouts
    // must stay in code order, because the family stored in an entry is not compared with the one
    // asked for.
    return kLayouts[static_cast<std::size_t>(code - 1)];
}

} // namespace sorvelia::catalogue
