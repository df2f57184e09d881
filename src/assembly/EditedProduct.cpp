// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/EditedProduct.h"

#include "assembly/ResultsPanelTexts.h"
#include "core/Numbers.h"

namespace sorvelia::assembly {

EditedProductOutcome storeEditedProduct(core::SectionList &list, int row, std::string_view typed)
{
    EditedProductOutcome out;
    if (typed.empty())
        return out;
    if (!core::toStoredFloat(core::readTypedNumber(typed), out.value)) {
        out.kind = EditedProductOutcome::Kind::OutOfRange;
        return out;
    }
    // An angle waiting for its thickness is counted but has no row yet: the totals stand there.
    if (row < 1 || row > list.placedCount()) {
        out.kind = EditedProductOutcome::Kind::NoSuchRow;
        return out;
    }
    list.entries[std::size_t(row)].editedIxy = out.value;
    list.entries[std::size_t(row)].ixyEdited = true;
    out.kind = EditedProductOutcome::Kind::Stored;
    out.cellText = captionNumber(out.value);
    return out;
}

} // namespace sorvelia::assembly
