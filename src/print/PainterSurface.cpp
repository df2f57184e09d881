// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PainterSurface.h"

#include "platform/Palette.h"
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace sorvelia::print {

namespace {

// The screen's picture is drawn one pixel wide and hatched every eight pixels; at 15 twips a
// pixel the paper keeps the same look.
constexpr double lineWidth = 15.0;
// In picture units, so the hatching shrinks and grows with the picture.
constexpr double hatchSpacing = 8 * 15.0;
// The picture boxes' own font is 8 points.
constexpr double textPoints = 8.0;

} // namespace

// A palette index of 0 or more wins over the red, green and blue parts, which count only when it
// is negative.
QColor toQColor(assembly::Colour colour)
{
    if (colour.palette >= 0)
        return platform::Palette::colour(colour.palette);
    return QColor(colour.red, colour.green, colour.blue);
}

// Fits the picture into the target with its aspect kept, and centres it. From here until the
// destructor the painter works in picture units; it is only borrowed and must outlive the surface.
PainterSurface::PainterSurface(QPainter &painter, QSizeF pictureSize, const QRectF &target)
    : painter_(painter),
      picture_(pictureSize),
      font_(platform::printerFont(QStringLiteral("Arial"), textPoints))
{
    // A picture of 6000 x 4000 in a target of 3000 x 3000 gets the factor 0.5, becomes 3000 x 2000
    // and starts 500 below the target's top.
    factor_ = std::min(target.width() / picture_.width(), target.height() / picture_.height());
    const QSizeF fitted = picture_ * factor_;
    origin_ = target.topLeft()
        + QPointF((target.width() - fitted.width()) / 2, (target.height() - fitted.height()) / 2);
    painter_.save();
    // Must come before the translation and scaling, as pictureRect() is in the target's units.
    // Intersecting keeps any clip the caller had set.
    painter_.setClipRect(pictureRect(), Qt::IntersectClip);
    // Moved before it is scaled, so that the origin is not itself multiplied by the factor.
    painter_.translate(origin_);
    painter_.scale(factor_, factor_);
    painter_.setRenderHint(QPainter::Antialiasing);
}

PainterSurface::~PainterSurface()
{
    // Matches the save() in the constructor, giving the caller back its clip, transform and pen;
    // saves made in between must be balanced.
    painter_.restore();
}

QRectF PainterSurface::pictureRect() const
{
    return QRectF(origin_, picture_ * factor_);
}

void PainterSurface::line(double x1, double y1, double x2, double y2, assembly::Colour colour)
{
    painter_.setPen(QPen(toQColor(colour), lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::fillBox(double x1, double y1, double x2, double y2, assembly::Colour colour)
{
    // The corners may come in any order; normalizing avoids a negative width or height.
    painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), toQColor(colour));
}

// Fills a shape in the current fill style and colour. The shapes call it before drawing their
// outline, so that the outline lies on top.
void PainterSurface::paintInside(const QPainterPath &inside)
{
    const QColor fill = toQColor(fillColour_);
    switch (fillStyle_) {
    case assembly::FillStyle::Transparent:
        return;
    case assembly::FillStyle::Solid:
        painter_.fillPath(inside, fill);
        return;
    case assembly::FillStyle::HorizontalLines:
    case assembly::FillStyle::UpwardDiagonal:
        break;
    }
    // Drawn as lines, not as a brush pattern, whose spacing would follow the printer's dots;
    // anchored at the picture's corner like the screen's hatching.
    painter_.save();
    // The lines below run across the whole bounding box; the clip cuts them to the shape, such as
    // a circle.
    painter_.setClipPath(inside, Qt::IntersectClip);
    painter_.setPen(QPen(fill, lineWidth * 0.6));
    const QRectF box = inside.boundingRect();
    if (fillStyle_ == assembly::FillStyle::HorizontalLines) {
        // Starts at the multiple of the spacing at or above the top: a top of 250 starts at 240,
        // which the clip hides, then 360. Shapes side by side thus have hatching that lines up.
        for (double y = std::floor(box.top() / hatchSpacing) * hatchSpacing; y <= box.bottom();
             y += hatchSpacing)
            painter_.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    } else {
        // Rising to the right: x + y a multiple of the spacing.
        const double from = std::floor((box.left() + box.top()) / hatchSpacing) * hatchSpacing;
        // Each s is one line x + y = s, drawn from the bottom edge to the top edge. In a box from
        // 0 to 240 both ways, s = 240 runs from (0, 240) to (240, 0).
        for (double s = from; s <= box.right() + box.bottom(); s += hatchSpacing)
            painter_.drawLine(QPointF(s - box.bottom(), box.bottom()),
                              QPointF(s - box.top(), box.top()));
    }
    painter_.restore();
}

void PainterSurface::outlineBox(double x1, double y1, double x2, double y2, assembly::Colour colour)
{
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    QPainterPath inside;
    inside.addRect(box);
    paintInside(inside);
    // drawRect() would otherwise fill the box with the painter's brush, over the hatching just
    // drawn.
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(toQColor(colour), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.drawRect(box);
}

void PainterSurface::circle(double cx, double cy, double radius, assembly::Colour colour)
{
    // A negative radius draws the same circle as a positive one.
    const double r = std::fabs(radius);
    QPainterPath inside;
    inside.addEllipse(QPointF(cx, cy), r, r);
    paintInside(inside);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(toQColor(colour), lineWidth));
    painter_.drawEllipse(QPointF(cx, cy), r, r);
}

void PainterSurface::point(double x, double y, assembly::Colour colour)
{
    painter_.fillRect(QRectF(x - lineWidth / 2, y - lineWidth / 2, lineWidth, lineWidth),
                      toQColor(colour));
    // A point also moves the text position, so the next printText() starts there.
    textPosition_ = QPointF(x, y);
}

void PainterSurface::moveTextTo(double x, double y)
{
    textPosition_ = QPointF(x, y);
}

void PainterSurface::printText(std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero.
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QFontMetricsF metrics(font_);
    painter_.setFont(font_);
    painter_.setPen(toQColor(foreColour_));
    // The text position is the top left of the text, while drawText() takes the baseline, hence
    // the ascent.
    painter_.drawText(QPointF(textPosition_.x(), textPosition_.y() + metrics.ascent()), s);
    // The next text starts at the picture's left edge one line lower, not under the start of this
    // one.
    textPosition_ = QPointF(0, textPosition_.y() + metrics.lineSpacing());
}

void PainterSurface::clear()
{
    // Covers only the picture's own area, not the rest of the target, and paints over what was
    // drawn before.
    painter_.fillRect(QRectF(QPointF(0, 0), picture_), Qt::white);
    textPosition_ = QPointF(0, 0);
}

} // namespace sorvelia::print
