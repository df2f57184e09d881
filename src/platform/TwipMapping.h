// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace sorvelia::platform {

// Where a picture's twips land on a device. Two kinds:
// - the design's pixel grid, 15 twips a pixel, every coordinate rounded to a whole pixel first,
//   as the work table's picture has always been drawn (the screen at any zoom scales these
//   pixels; an image at the design's size shows them as they are);
// - a picture of a given size in twips fitted into a rectangle of the device, kept to its
//   proportions and centred, with no rounding at all (paper, PDF, an image at any size).
// A value: copy it freely.
class TwipMapping
{
public:
    static TwipMapping designPixels();
    static TwipMapping fitted(QSizeF pictureTwips, const QRectF &target);

    bool onPixelGrid() const { return grid_; }
    // Device units per twip.
    double factor() const { return factor_; }
    // Where the picture's corner lands on the device.
    QPointF origin() const { return origin_; }
    // Where a picture point lands on the device: on the grid, the corner of its pixel.
    QPointF toDevice(QPointF twips) const;
    QPointF toTwips(QPointF device) const;
    // Twips to device, for a painter that is to draw in twips.
    QTransform transform() const;
    // The picture's own rectangle: in twips, and on the device.
    QRectF pictureTwips() const { return QRectF(QPointF(0, 0), picture_); }
    QRectF pictureRect() const { return QRectF(origin_, picture_ * factor_); }

    // On the grid: the pixel a coordinate falls in, held far from int overflow and from the
    // painter's fixed-point limits whatever the coordinates.
    static int pixel(double twips);
    static QPoint pixel(QPointF twips);
    // Both corners included: a filled box and the outline of the same corners cover the same
    // pixels, and a patch inset by one pixel lies just inside the outline.
    static QRect pixelBox(QPointF corner, QPointF opposite);
    // A length on the grid, held as the coordinates are.
    static double pixelLength(double twips);
    // The part of a segment (in twips) within the held area, so that a line towards a far point
    // keeps its direction; false when none of it is there.
    static bool clipToHeldArea(QPointF &from, QPointF &to);

private:
    bool grid_ = true;
    double factor_ = 1.0;
    QPointF origin_;
    QSizeF picture_;
};

} // namespace sorvelia::platform
