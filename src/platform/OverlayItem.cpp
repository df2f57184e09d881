// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OverlayItem.h"

#include "platform/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace sorvelia::platform {

namespace {

// Draws lines, shapes, polygons, images and labels over a picture box. Positions and sizes are
// held in twips, and pixelRect() and pixelPoint() turn them into logical pixels when an item is
// painted or its bounds are asked for. Setters store the new value first and then call notify(),
// so whoever listens to changed() already reads the new state. pixelBounds() has to cover what
// paint() draws, because a change repaints just that area.
QRectF pixelRect(const QRect &twips)
{
    // Dividing as double keeps fractions of a pixel; the callers that need whole pixels round for
    // themselves.
    return {twips.x() / double(twipsPerPixel), twips.y() / double(twipsPerPixel),
            twips.width() / double(twipsPerPixel), twips.height() / double(twipsPerPixel)};
}

QPointF pixelPoint(QPoint twips)
{
    return QPointF(twips) / twipsPerPixel;
}

} // namespace

OverlayItem::OverlayItem(QObject *parent) : QObject(parent) { }

void OverlayItem::setVisible(bool visible)
{
    // Setting the value it already has emits no changed(), so repeated calls cost no repaint.
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify();
}

void OverlayItem::setColour(const QColor &colour)
{
    if (colour_ == colour)
        return;
    colour_ = colour;
    notify();
}

OverlayLine::OverlayLine(QObject *parent) : OverlayItem(parent) { }

void OverlayLine::setFrom(QPoint from)
{
    // Keeps the other end and leaves the comparison and the signal to setPoints().
    setPoints(from, to_);
}

void OverlayLine::setTo(QPoint to)
{
    setPoints(from_, to);
}

void OverlayLine::setPoints(QPoint from, QPoint to)
{
    // Both ends change before the one signal, so a listener does not meet a line with one end
    // moved. By then pixelBounds() tells the new place; the old one must have been remembered by
    // the listener.
    if (from_ == from && to_ == to)
        return;
    from_ = from;
    to_ = to;
    notify();
}

void OverlayLine::setStyle(Qt::PenStyle style)
{
    style_ = style;
    notify();
}

QRect OverlayLine::pixelBounds() const
{
    // A line may run left or up, which gives a negative size until normalized. From pixel (10, 5)
    // to (2, 9) the span is (2, 5) sized 8 x 4; width 1 grows it by 3 on each side, to (-1, 2)
    // sized 14 x 10. The growth also gives a level or upright line an area.
    const QRectF span = QRectF(pixelPoint(from_), pixelPoint(to_)).normalized();
    const int grow = width_ + 2;
    return span.toAlignedRect().adjusted(-grow, -grow, grow, grow);
}

QRect OverlayBox::pixelBounds() const
{
    // Asks the virtual geometry(), so a label that sizes itself reports the box its text needs.
    return pixelRect(geometry()).toAlignedRect().adjusted(-3, -3, 3, 3);
}

void OverlayLine::paint(QPainter &painter) const
{
    painter.setPen(QPen(colour(), width_, style_));
    painter.drawLine(pixelPoint(from_), pixelPoint(to_));
}

OverlayPolygon::OverlayPolygon(QObject *parent) : OverlayItem(parent) { }

void OverlayPolygon::setPoints(const QList<QPoint> &twips)
{
    if (points_ == twips)
        return;
    points_ = twips;
    notify();
}

void OverlayPolygon::setFill(const QColor &colour, Qt::BrushStyle style)
{
    fillColour_ = colour;
    fillStyle_ = style;
    notify();
}

void OverlayPolygon::setBorder(int width, Qt::PenStyle style)
{
    borderWidth_ = width;
    borderStyle_ = style;
    notify();
}

void OverlayPolygon::paint(QPainter &painter) const
{
    QPolygonF pixels;
    for (const QPoint p : points_)
        pixels << pixelPoint(p);
    // A QPen of width 0 still draws a line one pixel wide, so no border takes Qt::NoPen.
    painter.setPen(borderWidth_ > 0 ? QPen(colour(), borderWidth_, borderStyle_) : QPen(Qt::NoPen));
    painter.setBrush(fillColour_.isValid() ? QBrush(fillColour_, fillStyle_) : QBrush(Qt::NoBrush));
    painter.drawPolygon(pixels);
}

QRect OverlayPolygon::pixelBounds() const
{
    QPolygonF pixels;
    for (const QPoint p : points_)
        pixels << pixelPoint(p);
    const int grow = borderWidth_ + 2;
    return pixels.boundingRect().toAlignedRect().adjusted(-grow, -grow, grow, grow);
}

OverlayBox::OverlayBox(QObject *parent) : OverlayItem(parent) { }

void OverlayBox::setGeometry(const QRect &twips)
{
    if (geometry_ == twips)
        return;
    geometry_ = twips;
    notify();
}

void OverlayBox::moveTo(int left, int top)
{
    // Takes the stored size, not geometry(), so a label's measured size is not written over it.
    setGeometry(QRect(QPoint(left, top), geometry_.size()));
}

OverlayShape::OverlayShape(QObject *parent) : OverlayBox(parent) { }

void OverlayShape::setKind(Kind kind)
{
    kind_ = kind;
    notify();
}

void OverlayShape::setFillColour(const QColor &colour)
{
    fillColour_ = colour;
    notify();
}

void OverlayShape::paint(QPainter &painter) const
{
    paintShape(painter, pixelRect(geometry()),
               {kind_, colour(), borderWidth_, borderStyle_, fillColour_});
}

void OverlayShape::paintShape(QPainter &painter, const QRectF &pixels, const Look &look)
{
    // The border lies inside the box, as a frame around a button must not spill over its edge.
    const double inset = look.borderWidth / 2.0;
    // A pen is centred on its path, so half its width is taken off each side: a 20 x 10 box with
    // border 1 becomes 19 x 9 at (0.5, 0.5).
    QRectF box = pixels.adjusted(inset, inset, -inset, -inset);
    if (look.kind == Kind::Circle) {
        // The shorter side decides: in that 19 x 9 box the circle is 9 across, centred, from x 5.5
        // to 14.5.
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    painter.setPen(QPen(look.border, look.borderWidth, look.borderStyle));
    painter.setBrush(look.fill.isValid() ? QBrush(look.fill) : QBrush(Qt::NoBrush));
    if (look.kind == Kind::Rectangle)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
}

OverlayImage::OverlayImage(QObject *parent) : OverlayBox(parent) { }

void OverlayImage::setPicture(const QIcon &picture)
{
    picture_ = picture;
    notify();
}

void OverlayImage::paint(QPainter &painter) const
{
    picture_.paint(&painter, pixelRect(geometry()).toRect());
}

OverlayLabel::OverlayLabel(QObject *parent) : OverlayBox(parent) { }

void OverlayLabel::setText(const QString &text)
{
    text_ = text;
    notify();
}

void OverlayLabel::setFont(const QFont &font)
{
    font_ = font;
    notify();
}

void OverlayLabel::setBackgroundColour(const QColor &colour)
{
    background_ = colour;
    notify();
}

QRect OverlayLabel::geometry() const
{
    const QRect box = OverlayBox::geometry();
    if (!autoSize_)
        return box;
    // Measured in pixels, line breaks counted, and multiplied back to twips because geometry()
    // answers in twips and pixelRect() divides again.
    const QSize text = QFontMetrics(font_).size(0, text_);
    return {box.topLeft(), QSize(text.width() * twipsPerPixel, text.height() * twipsPerPixel)};
}

void OverlayLabel::paint(QPainter &painter) const
{
    const QRectF box = pixelRect(geometry());
    if (background_.isValid())
        painter.fillRect(box, background_);
    painter.setFont(font_);
    painter.setPen(colour());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text_);
}

} // namespace sorvelia::platform
