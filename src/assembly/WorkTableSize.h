// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace sorvelia::assembly {

inline constexpr const char *kSizeTooLargeMessage
    = " M á x i m a   M e d i d a : 100 u n i d a d e s  ";

struct WorkTableSizeInput
{
    std::string_view heightText;
    std::string_view widthText;
};

struct WorkTableSizeOutcome
{
    enum class Kind { Accepted, TooLarge, FocusBack } kind = Kind::FocusBack;
    float height = 0.0f; // stored as typed, also when refused
    float width = 0.0f;
    float scale = 0.0f; // twips per cm, only when accepted
};

// Accepting the work-table size: more than 100 cm either way gets the message, 0, a negative
// size, a size above core::kTypedLengthLimit (stored as 0) or a text that is no number sends the
// focus back to the height box; otherwise the
// larger dimension fills 95 % of the drawable part (6200 twips high, 7800 wide).
WorkTableSizeOutcome acceptWorkTableSize(const WorkTableSizeInput &input);

} // namespace sorvelia::assembly
