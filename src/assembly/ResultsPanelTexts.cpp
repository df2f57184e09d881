// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ResultsPanelTexts.h"

#include "core/Numbers.h"

namespace sorvelia::assembly {

// Formats calculated section results for display: the centroid coordinates as plain numbers
// without the leading blank, all other figures in one fixed pattern.
std::string captionNumber(float value)
{
    std::string text = core::formatStandard(value);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

ResultsPanelTexts resultsPanelTexts(const core::SectionResults &r, float totalArea)
{
    // One pattern for area, moments, product and angles keeps these figures alike.
    const auto pattern
        = [](float value) { return core::formatPattern(value, core::Pattern::P5_2); };
    ResultsPanelTexts t;
    t.centroidX = captionNumber(r.displayCentroidX);
    t.centroidY = captionNumber(r.displayCentroidY);
    t.totalArea = pattern(totalArea);
    t.inertiaXg = pattern(r.inertiaXg);
    t.inertiaYg = pattern(r.inertiaYg);
    t.productXgYg = pattern(r.productXgYg);
    t.inertiaMax = pattern(r.principal.inertiaMax);
    t.inertiaMin = pattern(r.principal.inertiaMin);
    t.direction1 = pattern(r.principal.direction1Deg);
    t.direction2 = pattern(r.principal.direction2Deg);
    t.directionCaption = r.principal.label59Caption;
    // Joined from the two finished texts, so the label on the work table cannot differ from the
    // coordinates in the panel.
    t.centroidLabel = "G(" + t.centroidX + "," + t.centroidY + ")";
    return t;
}

} // namespace sorvelia::assembly
