// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureValues.h"

#include "PrincipalAxes.h"

namespace sorvelia::core {

// Works out a circle's or rectangle's area, centroid and own moments in double, then enters them
// in the section list as floats.
FigureValues circleValues(double centreX, double centreY, double radius)
{
    const double own = kPi * radius * radius * radius * radius / 4.0;
    return {kPi * radius * radius, centreX, centreY, own, own};
}

FigureValues rectangleValues(double left, double bottom, double width, double height)
{
    // 4 wide and 6 high gives area 24, ownIx 4·6³/12 = 72 and ownIy 6·4³/12 = 32.
    return {width * height, left + width / 2, bottom + height / 2,
            width * height * height * height / 12.0, height * width * width * width / 12.0};
}

bool enterFigure(SectionList &list, const FigureValues &figure, bool hole)
{
    ComponentEntry &e = list.current();
    // Copied before the fields are overwritten, so that a refused accumulate can be undone.
    const ComponentEntry before = e;
    e.compArea = static_cast<float>(figure.area);
    e.compX = static_cast<float>(figure.x);
    e.compY = static_cast<float>(figure.y);
    e.compIxy = 0.0f;
    if (list.accumulate(static_cast<float>(figure.ownIx), static_cast<float>(figure.ownIy), hole))
        return true;
    e = before;
    return false;
}

} // namespace sorvelia::core
