// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SectionCalculation.h"

#include <string>

// What the results panel shows after a calculation, as texts, with the captions it shows them
// under; the window and the command-line report print the same.
namespace sorvelia::assembly {

struct ResultsPanelTexts
{
    std::string centroidX; // "Coord. -X-"
    std::string centroidY; // "Coord. -Y-"
    std::string totalArea; // "Area Total: [cm²]"
    std::string inertiaXg; // "IGx-x:"
    std::string inertiaYg; // "IGy-y:"
    std::string productXgYg; // "Ixgyg:"
    std::string inertiaMax; // "Imáx:"
    std::string inertiaMin; // "Imin.:"
    std::string direction1; // "@1:"
    std::string direction2; // "@2:"
    std::string directionCaption; // which of the two is the first principal direction
    std::string centroidLabel; // the work table's "G(14.5,19.34)"
};

// The captions of the two frames of moments: about the axes through the centre of gravity and
// about the principal axes (the original design gave the second the first one's caption).
inline constexpr const char *kCentroidalFrameCaption = "Mto. Inercia Ejes Xg-Yg";
inline constexpr const char *kPrincipalFrameCaption = "Mto. Inercia Ejes Principales";

ResultsPanelTexts resultsPanelTexts(const core::SectionResults &results, float totalArea);

// A number as the captions show it: the standard numeric text without its leading blank.
std::string captionNumber(float value);

} // namespace sorvelia::assembly
