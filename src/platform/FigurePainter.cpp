// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FigurePainter.h"

#include "platform/Twips.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace sorvelia::platform {

namespace {

// The hatching repeats every eight design pixels.
constexpr int hatchPixels = 8;
constexpr double hatchTwips = hatchPixels * double(twipsPerPixel);
// On paper the hatching is a little thinner than the outlines, as it looks on the screen.
constexpr double paperHatchWidth = 0.6;

QPen pixelPen(const QColor &colour, int width, Qt::PenCapStyle cap = Qt::SquareCap)
{
    return QPen(colour, width, Qt::SolidLine, cap, Qt::MiterJoin);
}

double paperWidth(int width)
{
    return double(std::max(1, width)) * twipsPerPixel;
}

} // namespace

FigurePainter::FigurePainter(QPainter &painter, const TwipMapping &mapping)
    : painter_(painter), mapping_(mapping)
{
    if (mapping_.onPixelGrid()) {
        // Asked only when needed: the work table paints one primitive at a time, each on a
        // painter that is aliased already.
        if (painter_.testRenderHint(QPainter::Antialiasing))
            painter_.setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    painter_.save();
    painter_.setClipRect(mapping_.pictureRect(), Qt::IntersectClip);
    painter_.translate(mapping_.origin());
    painter_.scale(mapping_.factor(), mapping_.factor());
    painter_.setRenderHint(QPainter::Antialiasing);
}

FigurePainter::~FigurePainter()
{
    if (!mapping_.onPixelGrid())
        painter_.restore();
}

void FigurePainter::line(QPointF from, QPointF to, const QColor &colour, int width)
{
    if (!mapping_.onPixelGrid()) {
        painter_.setPen(QPen(colour, paperWidth(width), Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(from, to);
        return;
    }
    if (!TwipMapping::clipToHeldArea(from, to))
        return;
    // Through the pixel centres with square ends: both end pixels are drawn.
    const QPointF a = QPointF(TwipMapping::pixel(from)) + QPointF(0.5, 0.5);
    const QPointF b = QPointF(TwipMapping::pixel(to)) + QPointF(0.5, 0.5);
    painter_.setPen(pixelPen(colour, width));
    painter_.drawLine(a, b);
}

void FigurePainter::fillBox(QPointF corner, QPointF opposite, const QColor &colour)
{
    if (mapping_.onPixelGrid())
        painter_.fillRect(TwipMapping::pixelBox(corner, opposite), colour);
    else
        painter_.fillRect(QRectF(corner, opposite).normalized(), colour);
}

void FigurePainter::outlineBox(QPointF corner, QPointF opposite, const QColor &colour, int width,
                               const Fill &fill)
{
    if (!mapping_.onPixelGrid()) {
        const QRectF box = QRectF(corner, opposite).normalized();
        QPainterPath inside;
        inside.addRect(box);
        paintInside(inside, fill);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(
            QPen(colour, paperWidth(width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.drawRect(box);
        return;
    }
    // The outline lies within the box's pixels, the inside within the outline.
    const QRect box = TwipMapping::pixelBox(corner, opposite);
    const int w = width;
    const QRect insideBox = box.adjusted(w, w, -w, -w);
    if (insideBox.isValid()) {
        QPainterPath inside;
        inside.addRect(insideBox);
        paintInside(inside, fill);
    }
    painter_.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
    painter_.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), colour);
    painter_.fillRect(QRect(box.left(), box.top(), w, box.height()), colour);
    painter_.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), colour);
}

void FigurePainter::circle(QPointF centre, double radius, const QColor &colour, int width,
                           const Fill &fill)
{
    QPointF middle = centre;
    double r = std::fabs(radius);
    QPen pen(colour, paperWidth(width));
    if (mapping_.onPixelGrid()) {
        // Centred on a pixel's centre, so that the circle is symmetric about the marked point.
        middle = QPointF(TwipMapping::pixel(centre)) + QPointF(0.5, 0.5);
        r = TwipMapping::pixelLength(radius);
        pen = pixelPen(colour, width);
    }
    QPainterPath inside;
    inside.addEllipse(middle, r, r);
    paintInside(inside, fill);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(pen);
    painter_.drawEllipse(middle, r, r);
}

void FigurePainter::point(QPointF at, const QColor &colour, int width)
{
    if (!mapping_.onPixelGrid()) {
        const double w = paperWidth(width);
        painter_.fillRect(QRectF(at.x() - w / 2, at.y() - w / 2, w, w), colour);
        return;
    }
    const QPoint centre = TwipMapping::pixel(at);
    const QRect dot(centre - QPoint((width - 1) / 2, (width - 1) / 2), QSize(width, width));
    painter_.fillRect(dot, colour);
}

void FigurePainter::text(QPointF topLeft, const QString &text, const QFont &font,
                         const QColor &colour)
{
    QPointF baseline;
    if (mapping_.onPixelGrid()) {
        const QPoint corner = TwipMapping::pixel(topLeft);
        baseline = QPointF(corner.x(), corner.y() + QFontMetrics(font).ascent());
    } else {
        baseline = QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent());
    }
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(baseline, text);
}

double FigurePainter::lineSpacing(const QFont &font) const
{
    if (mapping_.onPixelGrid())
        return double(QFontMetrics(font).lineSpacing()) * twipsPerPixel;
    return QFontMetricsF(font).lineSpacing();
}

void FigurePainter::clear(const QColor &colour)
{
    if (mapping_.onPixelGrid())
        painter_.fillRect(painter_.window(), colour);
    else
        painter_.fillRect(mapping_.pictureTwips(), colour);
}

void FigurePainter::paintInside(const QPainterPath &inside, const Fill &fill)
{
    switch (fill.style) {
    case FillStyle::Transparent:
        return;
    case FillStyle::Solid:
        painter_.fillPath(inside, fill.colour);
        return;
    case FillStyle::HorizontalLines:
    case FillStyle::UpwardDiagonal:
        break;
    }
    const bool horizontal = fill.style == FillStyle::HorizontalLines;
    if (mapping_.onPixelGrid()) {
        // A texture in the design's pixels, so the hatching keeps its spacing at any pixel ratio.
        QImage tile(hatchPixels, hatchPixels, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        for (int i = 0; i < hatchPixels; ++i) {
            if (horizontal)
                tile.setPixelColor(i, 0, fill.colour);
            else // rising to the right: x + y on a multiple of the spacing
                tile.setPixelColor(i, (hatchPixels - i) % hatchPixels, fill.colour);
        }
        painter_.fillPath(inside, QBrush(tile));
        return;
    }
    // Drawn as lines, not as a brush pattern, whose spacing would follow the printer's dots.
    painter_.save();
    painter_.setClipPath(inside, Qt::IntersectClip);
    painter_.setPen(QPen(fill.colour, double(twipsPerPixel) * paperHatchWidth));
    const QRectF box = inside.boundingRect();
    if (horizontal) {
        for (double y = std::floor(box.top() / hatchTwips) * hatchTwips; y <= box.bottom();
             y += hatchTwips)
            painter_.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    } else {
        // Rising to the right: x + y a multiple of the spacing.
        const double from = std::floor((box.left() + box.top()) / hatchTwips) * hatchTwips;
        for (double s = from; s <= box.right() + box.bottom(); s += hatchTwips)
            painter_.drawLine(QPointF(s - box.bottom(), box.bottom()),
                              QPointF(s - box.top(), box.top()));
    }
    painter_.restore();
}

} // namespace sorvelia::platform
