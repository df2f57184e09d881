// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

// Layout and drawing positions are twips; at 96 dpi fifteen of them make one logical pixel.
namespace sorvelia::platform {

inline constexpr int twipsPerPixel = 15;

// Rounds to the nearest logical pixel, halves away from zero, so that negative positions (the
// section menu scrolled to the left) land where positive ones would.
int pixelsFromTwips(double twips);
QPoint pixelsFromTwips(QPointF twips);
inline int twipsFromPixels(int pixels)
{
    return pixels * twipsPerPixel;
}
inline QPoint twipsFromPixels(QPoint pixels)
{
    return pixels * twipsPerPixel;
}

// Sets a widget's geometry from twips. The twip values are remembered on the widget, so that
// twipsGeometry() gives them back exactly while the widget stays where they put it.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
void moveTwips(QWidget *widget, int left, int top);
void resizeTwips(QWidget *widget, int width, int height);
QRect twipsGeometry(const QWidget *widget);

} // namespace sorvelia::platform
