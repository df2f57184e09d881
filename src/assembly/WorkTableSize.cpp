// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkTableSize.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

namespace {

// A typed size beyond the limit of every typed length ("1e30", or a float's overflow) is no size:
// it reads, and is stored, as 0, so it sends the focus back as a 0 does.
double typedSize(std::string_view text)
{
    const double typed = core::readTypedNumber(text);
    float stored = 0.0f;
    return core::toStoredLength(typed, stored) ? typed : 0.0;
}

} // namespace

WorkTableSizeOutcome acceptWorkTableSize(const WorkTableSizeInput &input)
{
    WorkTableSizeOutcome out;
    const double h = typedSize(input.heightText);
    const double w = typedSize(input.widthText);
    const float hf = core::narrowToFloat(h);
    const float wf = core::narrowToFloat(w);
    out.height = hf;
    out.width = wf;
    if (h > 100.0 || w > 100.0) {
        out.kind = WorkTableSizeOutcome::Kind::TooLarge;
        return out;
    }
    if (!(hf > 0.0f) || !(wf > 0.0f)) {
        out.kind = WorkTableSizeOutcome::Kind::FocusBack;
        return out;
    }
    const double scale = (hf >= wf ? 6200.0 / hf : 7800.0 / wf) * 0.95;
    // A size so tiny that the scale overflows a float is no usable size either.
    if (!core::toStoredFloat(scale, out.scale)) {
        out.kind = WorkTableSizeOutcome::Kind::FocusBack;
        return out;
    }
    out.kind = WorkTableSizeOutcome::Kind::Accepted;
    return out;
}

} // namespace sorvelia::assembly
