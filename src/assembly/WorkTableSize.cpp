#include "WorkTableSize.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

WorkTableSizeOutcome acceptWorkTableSize(const WorkTableSizeInput &input)
{
    WorkTableSizeOutcome out;
    const double h = core::readTypedNumber(input.heightText);
    const double w = core::readTypedNumber(input.widthText);
    // Only finite sizes are stored; "1e39" is simply more than 100.
    float hf = 0.0f;
    float wf = 0.0f;
    core::toStoredFloat(h, hf);
    core::toStoredFloat(w, wf);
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
