// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionList.h"

#include <string>
#include <string_view>

// A product of inertia typed into the results table ("Nuevo Valor de Ixy:") for one row. It is
// shown and printed in the row's place; the calculation keeps the component's own value.
namespace sorvelia::assembly {

struct EditedProductOutcome
{
    enum class Kind {
        Empty, // nothing typed: nothing happens
        OutOfRange, // no float holds it: nothing stored, the box stays for another try
        NoSuchRow, // the row holds no component: nothing stored
        Stored,
    } kind
        = Kind::Empty;
    float value = 0.0f;
    std::string cellText; // the row's new product text, when stored
};

EditedProductOutcome storeEditedProduct(core::SectionList &list, int row, std::string_view typed);

} // namespace sorvelia::assembly
