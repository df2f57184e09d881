// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

// Layout and drawing positions are twips; at 96 dpi and zoom 1 fifteen of them make one logical
// pixel. The zoom is the one factor between the design and the screen: every control keeps its
// design twips and point sizes, and is placed, sized and given its font from them times the zoom.
namespace sorvelia::platform {

inline constexpr int twipsPerPixel = 15;

// The screen's logical pixels per design pixel; 1 unless the windows were zoomed.
double zoom();

// Rounds to the nearest logical pixel at the current zoom, halves away from zero, so that
// negative positions (the section menu scrolled to the left) land where positive ones would.
int pixelsFromTwips(double twips);
QPoint pixelsFromTwips(QPointF twips);
// A position on the screen back in twips: once, at the edge.
int twipsFromPixels(int pixels);
QPoint twipsFromPixels(QPoint pixels);
// A length the design gives in pixels (a border, an icon), on the screen.
int zoomedPixels(double designPixels);

// Sets a widget's geometry from twips. The twip values are remembered on the widget, so that
// twipsGeometry() gives them back exactly while the widget stays where they put it, and the zoom
// can place it again.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
void moveTwips(QWidget *widget, int left, int top);
void resizeTwips(QWidget *widget, int width, int height);
QRect twipsGeometry(const QWidget *widget);

// Where the design's top left lies in a window, in pixels: (0, 0) unless the window is larger
// than its design (maximised, the design stands in the middle) or taller than its screen (the
// content moved up into the empty band above it). The window's controls are placed from it.
QPoint designOrigin(const QWidget *window);
void setDesignOrigin(QWidget *window, QPoint origin);

// The design's font of a widget (its own, or the one it inherits), as if the zoom were 1.
QFont designFont(const QWidget *widget);
// Gives the widget the font at the design's size; it shows at the current zoom.
void setDesignFont(QWidget *widget, const QFont &font);
QFont zoomedFont(const QFont &designFont);

// Sets the zoom and places every control of every window again: geometry, fonts, icon sizes and
// frame widths. Widgets that draw sizes of their own (grids, pictures, frames) get a ZoomChange
// event.
void applyZoom(double factor);
QEvent::Type zoomChangeEvent();
// Brings the looks of a widget made since the last change to the current zoom.
void zoomWidget(QWidget *widget);

// The window as shown, the design's part of it only, with the pixel ratio set so that it measures
// the design's size: printed, it keeps the size of the design whatever the zoom and window size.
QImage grabAtDesignSize(QWidget *widget);

} // namespace sorvelia::platform
