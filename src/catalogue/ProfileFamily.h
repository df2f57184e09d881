// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sorvelia::catalogue {

// The seven profile families, by the codes the catalogue views know them by.
enum class ProfileFamily : std::int16_t {
    Ipn = 1,
    Upn = 2,
    EqualAngle = 3,
    UnequalAngle = 4,
    WideFlange = 5,
    T = 6,
    Z = 7,
};

// How one family's table file is laid out. The row and value counts are fixed by the program,
// never read from the file.
struct FamilyLayout
{
    ProfileFamily family;
    std::string_view fileName;
    std::int16_t rowCount;
    std::int16_t fieldCount;
    bool hasTitleLine;
    std::string_view missingMessage; // shown when loading finds the file absent
    std::string_view tableName; // "tabla de perfiles IPN", as the messages name the table
};

const FamilyLayout &familyLayout(ProfileFamily family);

// The order in which the tables are loaded, and so the order of the missing-file messages.
inline constexpr std::array<ProfileFamily, 7> kLoadOrder = {
    ProfileFamily::Upn,        ProfileFamily::Ipn,          ProfileFamily::WideFlange,
    ProfileFamily::EqualAngle, ProfileFamily::UnequalAngle, ProfileFamily::T,
    ProfileFamily::Z,
};

// The wide-flange lookup reads no more of its file than this; its values must lie within it.
inline constexpr std::size_t kWideFlangeReadChars = 2106;

} // namespace sorvelia::catalogue
