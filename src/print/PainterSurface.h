// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QPainterPath;

namespace sorvelia::print {

QColor toQColor(assembly::Colour colour);

// The drawing routines' surface on any painter: a picture of `pictureSize` twips drawn into
// `target` of the painter's coordinates, kept to its proportions and clipped to it. Everything
// stays vector, text stays text, so a PDF page keeps the drawing sharp and its numbers
// selectable.
class PainterSurface : public assembly::DrawingSurface
{
public:
    PainterSurface(QPainter &painter, QSizeF pictureSize, const QRectF &target);
    ~PainterSurface() override;

    // Page units per picture twip.
    double factor() const { return factor_; }
    // Where a picture point lands in the painter's coordinates.
    QPointF toPage(QPointF picture) const { return origin_ + picture * factor_; }
    // The picture's own rectangle on the page.
    QRectF pictureRect() const;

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
    void paintInside(const QPainterPath &inside);

    QPainter &painter_;
    QSizeF picture_;
    QPointF origin_;
    double factor_ = 1.0;
    QFont font_;
    assembly::FillStyle fillStyle_ = assembly::FillStyle::Transparent;
    assembly::Colour fillColour_ = assembly::Colour::fromPalette(0);
    assembly::Colour foreColour_ = assembly::Colour::fromPalette(0);
    QPointF textPosition_;
};

} // namespace sorvelia::print
