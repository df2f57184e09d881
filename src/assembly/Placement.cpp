// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Placement.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

// Opens a placement, reads its typed numbers and builds the refusal for values out of range. Once
// beginPlacement returns true, the section holds an entry being filled, so a caller that then
// gives up must cancel the append. The readers return false for text that gives no storable value.
bool beginPlacement(Workspace &ws, PlacementOutcome &outcome)
{
    if (ws.section.beginAppend() == core::AppendOutcome::TableFull) {
        outcome.result = PlacementResult::Message;
        outcome.message = core::kTableFullMessage;
        outcome.refusal = PlacementRefusal::TableFull;
        return false;
    }
    return true;
}

bool readStoredInput(std::string_view text, float &value)
{
    return core::toStoredFloat(core::readTypedNumber(text), value);
}

bool readStoredLength(std::string_view text, float &value)
{
    return core::toStoredLength(core::readTypedNumber(text), value);
}

PlacementOutcome outOfRange()
{
    PlacementOutcome out;
    out.result = PlacementResult::Message;
    out.message = core::kOutOfRangeMessage;
    out.refusal = PlacementRefusal::OutOfRange;
    return out;
}

} // namespace sorvelia::assembly
