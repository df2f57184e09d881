// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"
#include "platform/FigurePainter.h"
#include "platform/TwipMapping.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace sorvelia::print {

// The one conversion of the drawing routines' colours.
QColor toQColor(assembly::Colour colour);
// The fill the drawing routines asked for, as the figure painter takes it.
platform::Fill toFill(assembly::FillStyle style, assembly::Colour colour);

// The drawing routines' surface on any painter, through a mapping of the picture's twips to the
// device. Fitted into a rectangle (paper, PDF) everything stays vector and text stays text, so a
// page keeps the drawing sharp and its numbers selectable, and the painter draws in the
// picture's twips while the surface lives. On the design's pixel grid it paints the same pixels
// as the work table does.
class PainterSurface : public assembly::DrawingSurface
{
public:
    // A picture of `pictureSize` twips fitted into `target` of the painter's coordinates, kept to
    // its proportions and clipped to it.
    PainterSurface(QPainter &painter, QSizeF pictureSize, const QRectF &target);
    PainterSurface(QPainter &painter, const platform::TwipMapping &mapping);

    // Page units per picture twip.
    double factor() const { return figure_.mapping().factor(); }
    // Where a picture point lands in the painter's coordinates.
    QPointF toPage(QPointF picture) const { return figure_.mapping().toDevice(picture); }
    // The picture's own rectangle on the page.
    QRectF pictureRect() const { return figure_.mapping().pictureRect(); }

    void line(double x1, double y1, double x2, double y2, assembly::Colour colour) override;
    void fillBox(double x1, double y1, double x2, double y2, assembly::Colour colour) override;
    void outlineBox(double x1, double y1, double x2, double y2, assembly::Colour colour) override;
    void circle(double cx, double cy, double radius, assembly::Colour colour) override;
    void point(double x, double y, assembly::Colour colour) override;
    void moveTextTo(double x, double y) override;
    void printText(std::string_view text) override;
    void setFillStyle(assembly::FillStyle style) override { fillStyle_ = style; }
    assembly::FillStyle fillStyle() const override { return fillStyle_; }
    void setFillColour(assembly::Colour colour) override { fillColour_ = colour; }
    assembly::Colour fillColour() const override { return fillColour_; }
    void setForeColour(assembly::Colour colour) override { foreColour_ = colour; }
    assembly::Colour foreColour() const override { return foreColour_; }
    void clear() override;

private:
    platform::FigurePainter figure_;
    QFont font_;
    assembly::FillStyle fillStyle_ = assembly::FillStyle::Transparent;
    assembly::Colour fillColour_ = assembly::Colour::fromPalette(0);
    assembly::Colour foreColour_ = assembly::Colour::fromPalette(0);
    QPointF textPosition_;
};

} // namespace sorvelia::print
