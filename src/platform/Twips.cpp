// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace sorvelia::platform {

namespace {

constexpr const char *twipsProperty = "sorveliaTwipsGeometry";

QRect pixelRect(const QRect &twips)
{
    const int left = pixelsFromTwips(twips.x());
    const int top = pixelsFromTwips(twips.y());
    return {left, top, pixelsFromTwips(twips.width()), pixelsFromTwips(twips.height())};
}

} // namespace

int pixelsFromTwips(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QPoint pixelsFromTwips(QPointF twips)
{
    return {pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y())};
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    widget->setProperty(twipsProperty, twips);
    widget->setGeometry(pixelRect(twips));
}

void moveTwips(QWidget *widget, int left, int top)
{
    const QRect twips = twipsGeometry(widget);
    placeTwips(widget, left, top, twips.width(), twips.height());
}

void resizeTwips(QWidget *widget, int width, int height)
{
    const QRect twips = twipsGeometry(widget);
    placeTwips(widget, twips.x(), twips.y(), width, height);
}

QRect twipsGeometry(const QWidget *widget)
{
    const QVariant stored = widget->property(twipsProperty);
    if (stored.isValid()) {
        const QRect twips = stored.toRect();
        // Trusted only while nobody has moved the widget by pixels since.
        if (pixelRect(twips) == widget->geometry())
            return twips;
    }
    const QRect pixels = widget->geometry();
    return {twipsFromPixels(pixels.x()), twipsFromPixels(pixels.y()),
            twipsFromPixels(pixels.width()), twipsFromPixels(pixels.height())};
}

} // namespace sorvelia::platform
