// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/TableCheck.h"

#include <string>
#include <string_view>

namespace sorvelia::tools {

// The tables' own rule for a written number, shared with the loader.
using catalogue::isPlainNumber;

enum class FitStatus {
    AsPublished, // the text fits five characters as it stands (also the empty text)
    Rounded, // decimals were rounded away so that it fits
    TooWide, // its integer digits alone need more than five characters: the row is left out
    NotANumber,
};

struct FittedValue
{
    FitStatus status = FitStatus::NotANumber;
    std::string text;
};

// The value text a table line holds for a published value. Only decimals are ever given up,
// rounding half up on the decimal digits, so a written value always keeps its meaning.
FittedValue fitValueText(std::string_view published);

// The text of a value the generator computes, with three decimals before fitting.
FittedValue fitDerivedValue(double value);

} // namespace sorvelia::tools
