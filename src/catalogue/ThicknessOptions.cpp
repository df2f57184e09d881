// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThicknessOptions.h"

#include "core/Numbers.h"

namespace sorvelia::catalogue {

// Starts each thickness choice as unavailable, puts them back to that state on reset, and builds
// the caption for a thickness in mm.
ThicknessOptions::ThicknessOptions()
{
    reset();
}

void ThicknessOptions::reset()
{
    for (auto &o : options_)
        o = ThicknessOption {kUnavailable, 0.0f, true, false};
}

std::string ThicknessOptions::caption(float thicknessMm)
{
    return core::formatStandard(thicknessMm) + " [mm.]";
}

} // namespace sorvelia::catalogue
