// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PainterSurface.h"

#include "platform/Palette.h"
#include "platform/Printer.h"

#include <QPainter>

namespace sorvelia::print {

namespace {

// The picture boxes' own font is 8 points.
constexpr double textPoints = 8.0;

} // namespace

// A palette index of 0 or more decides alone and the red, green and blue parts are ignored; they
// count only when the index is negative.
QColor toQColor(assembly::Colour colour)
{
    if (colour.palette >= 0)
        return platform::Palette::colour(colour.palette);
    return QColor(colour.red, colour.green, colour.blue);
}

platform::Fill toFill(assembly::FillStyle style, assembly::Colour colour)
{
    return platform::Fill {style, toQColor(colour)};
}

PainterSurface::PainterSurface(QPainter &painter, QSizeF pictureSize, const QRectF &target)
    : PainterSurface(painter, platform::TwipMapping::fitted(pictureSize, target))
{ }

PainterSurface::PainterSurface(QPainter &painter, const platform::TwipMapping &mapping)
    : figure_(painter, mapping), font_(platform::printerFont(QStringLiteral("Arial"), textPoints))
{ }

void PainterSurface::line(double x1, double y1, double x2, double y2, assembly::Colour colour)
{
    figure_.line(QPointF(x1, y1), QPointF(x2, y2), toQColor(colour));
}

void PainterSurface::fillBox(double x1, double y1, double x2, double y2, assembly::Colour colour)
{
    figure_.fillBox(QPointF(x1, y1), QPointF(x2, y2), toQColor(colour));
}

// The inside is filled with the style and colour set last, which stay in force for later boxes and
// circles; until a style is set, it is Transparent.
void PainterSurface::outlineBox(double x1, double y1, double x2, double y2, assembly::Colour colour)
{
    figure_.outlineBox(QPointF(x1, y1), QPointF(x2, y2), toQColor(colour), 1,
                       toFill(fillStyle_, fillColour_));
}

void PainterSurface::circle(double cx, double cy, double radius, assembly::Colour colour)
{
    figure_.circle(QPointF(cx, cy), radius, toQColor(colour), 1, toFill(fillStyle_, fillColour_));
}

// A point also moves the text position, so a printText that follows starts at the point.
void PainterSurface::point(double x, double y, assembly::Colour colour)
{
    figure_.point(QPointF(x, y), toQColor(colour));
    textPosition_ = QPointF(x, y);
}

void PainterSurface::moveTextTo(double x, double y)
{
    textPosition_ = QPointF(x, y);
}

// Afterwards the position is at the left edge, one line lower: from (1200, 300) with a spacing of
// 200 it goes to (0, 500). Text that must start elsewhere needs moveTextTo before each call.
void PainterSurface::printText(std::string_view text)
{
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    figure_.text(textPosition_, s, font_, toQColor(foreColour_));
    textPosition_ = QPointF(0, textPosition_.y() + figure_.lineSpacing(font_));
}

// Only the picture and the text position start afresh; fill style, fill colour and text colour
// stay as they were set.
void PainterSurface::clear()
{
    figure_.clear(Qt::white);
    textPosition_ = QPointF(0, 0);
}

} // namespace sorvelia::print
