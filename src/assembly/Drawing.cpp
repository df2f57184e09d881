// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Drawing.h"

#include <algorithm>
#include <cmath>

namespace sorvelia::assembly {

TwipRect DrawingFrame::rect(double x1, double y1, double x2, double y2) const
{
    // Twips grow downwards while centimetres grow upwards, so the corner with the larger y in cm
    // gives the top.
    const double left = std::min(x(x1), x(x2));
    const double top = std::min(y(y1), y(y2));
    return {left, top, std::fabs(x(x2) - x(x1)), std::fabs(y(y2) - y(y1))};
}

bool confirmLocation(bool locationControlOn, LocationPreview &preview, const TwipRect &bounds,
                     std::string_view question)
{
    // With the control off the preview is never called and the answer is yes.
    if (!locationControlOn)
        return true;
    return preview.confirm(bounds, question);
}

} // namespace sorvelia::assembly
