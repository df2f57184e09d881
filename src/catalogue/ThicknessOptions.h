// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace sorvelia::catalogue {

struct ThicknessOption
{
    std::string caption;
    float thicknessMm = 0.0f; // what the option offers; 0 for "No Disponible"
    bool enabled = true;
    bool selected = false;
};

// The seven choices of the thickness menu, as the angle listings leave them; the placement panel
// applies them to its option buttons.
class ThicknessOptions
{
public:
    static constexpr int kCount = 7;
    static constexpr const char *kUnavailable = "No Disponible";

    ThicknessOptions();

    // Option i, counted from 1 to kCount.
    ThicknessOption &option(int i) { return options_[static_cast<std::size_t>(i - 1)]; }
    const ThicknessOption &option(int i) const { return options_[static_cast<std::size_t>(i - 1)]; }

    // Every option "No Disponible", enabled, none selected.
    void reset();

    // " 6.5 [mm.]" for 6.5 mm: the standard numeric form, then the unit.
    static std::string caption(float thicknessMm);

private:
    std::array<ThicknessOption, kCount> options_;
};

} // namespace sorvelia::catalogue
