// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FillStyle.h"
#include "platform/TwipMapping.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;
class QPainterPath;

namespace sorvelia::platform {

using FillStyle = core::FillStyle;

// The inside of an outlined box or a circle.
struct Fill
{
    FillStyle style = FillStyle::Transparent;
    QColor colour = Qt::black;
};

// The one way a figure is painted, on any painter: the work table's image and its zoomed screen,
// an image, the printer and a PDF page. Coordinates are the picture's twips, put on the device
// by the mapping; every primitive is given its colour, width and fill, and nothing is kept from
// one to the next. Widths are in the design's pixels: on paper one is 15 twips.
//
// On the design's pixel grid the figures are aliased and every coordinate lands on a whole pixel,
// so the picture is the same at any zoom and a drawing can be erased by drawing it again in the
// background colour. Fitted, they stay vector and antialiased, text stays text, and the picture is
// clipped to its rectangle; the painter then draws in the picture's twips until this is gone.
class FigurePainter
{
public:
    FigurePainter(QPainter &painter, const TwipMapping &mapping);
    ~FigurePainter();
    FigurePainter(const FigurePainter &) = delete;
    FigurePainter &operator=(const FigurePainter &) = delete;

    const TwipMapping &mapping() const { return mapping_; }

    void line(QPointF from, QPointF to, const QColor &colour, int width = 1);
    // Painted whole in the colour.
    void fillBox(QPointF corner, QPointF opposite, const QColor &colour);
    // The outline in the colour, its inside painted with the fill.
    void outlineBox(QPointF corner, QPointF opposite, const QColor &colour, int width,
                    const Fill &fill);
    void circle(QPointF centre, double radius, const QColor &colour, int width, const Fill &fill);
    // One dot, centred on the point.
    void point(QPointF at, const QColor &colour, int width = 1);
    // The text's top left corner at the point.
    void text(QPointF topLeft, const QString &text, const QFont &font, const QColor &colour);
    // From one line of text to the next, in twips.
    double lineSpacing(const QFont &font) const;
    // The whole picture in the colour.
    void clear(const QColor &colour);

private:
    // The one hatching: lines every eight design pixels (120 twips), anchored at the picture's
    // corner; on the grid a repeating tile of those pixels, on paper lines of their spacing.
    void paintInside(const QPainterPath &inside, const Fill &fill);

    QPainter &painter_;
    TwipMapping mapping_;
};

} // namespace sorvelia::platform
