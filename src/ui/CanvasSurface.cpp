// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CanvasSurface.h"

#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/OverlayItem.h"
#include "print/PainterSurface.h"

#include <QRect>
#include <cmath>

namespace sorvelia::ui {

using assembly::Colour;
using print::toQColor;

// Forwards drawing calls to the canvas, turning plain coordinates, colours and UTF-8 text into Qt
// types, and turns its colours back when asked. The surface holds only the canvas pointer, so fill
// style, colours and text position are canvas state, shared by whatever else draws on it. The
// preview places its frame through the rounding below.
int twipsForGeometry(double twips)
{
    // Clamping comes before rounding so that the result fits an int: 3e9 becomes 100000000, and
    // 2.5 becomes 3. A NaN also ends at 1e8, since fmin returns its other operand.
    return int(std::lround(std::fmax(-1e8, std::fmin(1e8, twips))));
}

void CanvasSurface::line(double x1, double y1, double x2, double y2, Colour colour)
{
    canvas_->line(QPointF(x1, y1), QPointF(x2, y2), toQColor(colour));
}

void CanvasSurface::fillBox(double x1, double y1, double x2, double y2, Colour colour)
{
    canvas_->fillBox(QPointF(x1, y1), QPointF(x2, y2), toQColor(colour));
}

void CanvasSurface::outlineBox(double x1, double y1, double x2, double y2, Colour colour)
{
    canvas_->outlineBox(QPointF(x1, y1), QPointF(x2, y2), toQColor(colour));
}

void CanvasSurface::circle(double cx, double cy, double radius, Colour colour)
{
    canvas_->circle(QPointF(cx, cy), radius, toQColor(colour));
}

void CanvasSurface::point(double x, double y, Colour colour)
{
    canvas_->point(QPointF(x, y), toQColor(colour));
}

void CanvasSurface::moveTextTo(double x, double y)
{
    canvas_->setTextPosition(QPointF(x, y));
}

void CanvasSurface::printText(std::string_view text)
{
    // A string_view need not end in a null, so the length goes along, counted in bytes.
    canvas_->printText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void CanvasSurface::setFillStyle(assembly::FillStyle style)
{
    canvas_->setFillStyle(style);
}

assembly::FillStyle CanvasSurface::fillStyle() const
{
    return canvas_->fillStyle();
}

void CanvasSurface::setFillColour(Colour colour)
{
    canvas_->setFillColour(toQColor(colour));
}

Colour CanvasSurface::fillColour() const
{
    const QColor c = canvas_->fillColour();
    // Qt gives each channel as 0 to 255, so the casts lose nothing; alpha is not carried over.
    return Colour::rgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

void CanvasSurface::setForeColour(Colour colour)
{
    canvas_->setForeColour(toQColor(colour));
}

Colour CanvasSurface::foreColour() const
{
    const QColor c = canvas_->foreColour();
    return Colour::rgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

void CanvasSurface::clear()
{
    canvas_->clear();
}

bool ShapePreview::confirm(const assembly::TwipRect &bounds, std::string_view question)
{
    frame_->setGeometry(QRect(twipsForGeometry(bounds.left), twipsForGeometry(bounds.top),
                              twipsForGeometry(bounds.width), twipsForGeometry(bounds.height)));
    frame_->show();
    // The answer is held so that the frame is hidden after yes and no alike.
    const bool yes = messages_->ask(QString::fromUtf8(question.data(), qsizetype(question.size())));
    frame_->hide();
    return yes;
}

} // namespace sorvelia::ui
