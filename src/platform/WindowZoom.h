// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// How big the windows are drawn: at start the largest zoom that fits the screen, then what the
// user picks with Ctrl + / Ctrl − / Ctrl 0 or by maximising or resizing a window. One zoom for
// every window; the controls themselves follow it through platform/Twips.
namespace sorvelia::platform {

// The screen the design was laid out for, in logical pixels; each of its windows fits on it.
inline constexpr QSize designScreen(800, 600);
// The steps of Ctrl + and Ctrl −, in per cent.
inline constexpr int zoomSteps[] = {100, 125, 150, 175, 200, 250, 300};

// The largest zoom at which the design's screen fits the available area with a margin round
// it; never below 1.
double fittedZoom(QSize available);
// The largest zoom at which a window of the design's size fits the area, keeping its aspect;
// never below 1.
double zoomFilling(QSize area, QSize designSize);
// The largest zoom at which a window of the design's size fits the area, keeping its aspect; in
// hundredths, downwards, and below 1 where even the design does not fit.
double largestZoomWithin(QSize area, QSize designSize);
// Where a window's frame of this size goes on the screen's available area: centred; one larger
// than the area keeps its title bar, and as much of itself as fits from the top left, on it.
QPoint framePosition(QRect available, QSize frame);
// The next step above (direction > 0) or below the zoom; the zoom itself at either end.
double zoomStep(double current, int direction);
// The same, going up never past the largest zoom at which the windows fit their screens: the
// step, or that zoom where the step would pass it.
double zoomStep(double current, int direction, double largest);

// Makes a window follow the zoom: its size from its design twips, the zoom keys, maximising and
// resizing. The first window sets the zoom the program starts with: the remembered one, if it
// still fits the screen, else the fitted one. The window is placed on its screen's available
// area (framePosition); maximised, its design stands in the middle. roomAboveTwips: the empty
// band above the design's content, which goes off the top where the window is taller than what
// the screen shows of it, so that its lowest controls stay on the screen.
void followZoom(QWidget *window, int roomAboveTwips = 0);

// For the keys, and for anything that zooms as they do: every window follows, and the choice is
// remembered for the next start. Ctrl + stops where the windows shown would no longer fit.
void zoomIn();
void zoomOut();
void zoomToFit();
void setWindowsZoom(double factor);

} // namespace sorvelia::platform
