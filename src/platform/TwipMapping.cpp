// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TwipMapping.h"

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace sorvelia::platform {

namespace {

// Nothing this far from the picture is ever seen.
constexpr double farPixels = 1 << 22;

// Bounded before any conversion to int, so that the rounded value fits one.
double heldPixels(double pixels)
{
    if (!(pixels > -farPixels)) // a NaN goes here too
        return -farPixels;
    return std::min(pixels, farPixels);
}

} // namespace

TwipMapping TwipMapping::designPixels()
{
    TwipMapping m;
    m.grid_ = true;
    m.factor_ = 1.0 / twipsPerPixel;
    return m;
}

TwipMapping TwipMapping::fitted(QSizeF pictureTwips, const QRectF &target)
{
    TwipMapping m;
    m.grid_ = false;
    m.picture_ = pictureTwips;
    // The smaller ratio keeps the proportions, and the spare room is halved: 2000 by 1000 twips in
    // a 200 by 200 target give a factor of 0.1, a size of 200 by 100 and an origin 50 down.
    // Neither picture side may be zero, as both are divisors.
    m.factor_
        = std::min(target.width() / pictureTwips.width(), target.height() / pictureTwips.height());
    const QSizeF fitted = pictureTwips * m.factor_;
    m.origin_ = target.topLeft()
        + QPointF((target.width() - fitted.width()) / 2, (target.height() - fitted.height()) / 2);
    return m;
}

QPointF TwipMapping::toDevice(QPointF twips) const
{
    if (grid_)
        return QPointF(pixel(twips));
    return origin_ + twips * factor_;
}

QPointF TwipMapping::toTwips(QPointF device) const
{
    // Does not undo the grid's rounding: a point that toDevice() moved to a whole pixel comes back
    // as that pixel's twips.
    return (device - origin_) / factor_;
}

QTransform TwipMapping::transform() const
{
    return QTransform::fromTranslate(origin_.x(), origin_.y()).scale(factor_, factor_);
}

int TwipMapping::pixel(double twips)
{
    return static_cast<int>(std::lround(heldPixels(twips / twipsPerPixel)));
}

QPoint TwipMapping::pixel(QPointF twips)
{
    return {pixel(twips.x()), pixel(twips.y())};
}

QRect TwipMapping::pixelBox(QPointF corner, QPointF opposite)
{
    const QPoint a = pixel(corner);
    const QPoint b = pixel(opposite);
    // The corners may come in any order. QRect counts both as inside, so pixels 2 and 5 make a
    // width of 4.
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

double TwipMapping::pixelLength(double twips)
{
    return std::min(std::abs(heldPixels(twips / twipsPerPixel)), farPixels);
}

// Liang-Barsky clipping to a square around the origin; on false the points are left untouched.
bool TwipMapping::clipToHeldArea(QPointF &from, QPointF &to)
{
    const double limit = farPixels * twipsPerPixel;
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double enter = 0;
    double leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {from.x() + limit, limit - from.x(), from.y() + limit, limit - from.y()};
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(p[i]) || !std::isfinite(q[i]))
            return false;
        // Parallel to this edge: the line is either wholly beyond it or not cut by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // With x running from -2 to 2 limits, the left edge gives enter 0.25 and the right edge
        // leave 0.75.
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    // Kept because both new ends are measured from the old start.
    const QPointF start = from;
    from = start + QPointF(dx, dy) * enter;
    to = start + QPointF(dx, dy) * leave;
    return true;
}

} // namespace sorvelia::platform
