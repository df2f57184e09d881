// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"

#include <QColor>

namespace sorvelia::platform {
class Canvas;
class Messages;
class OverlayShape;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// A twip position for a widget or overlay item, held to what an int geometry can take: a
// component at an absurd scale still gets a place, far off the table.
int twipsForGeometry(double twips);

// The drawing routines' surface on the work table's picture box, which paints every primitive
// with the one figure painter on the design's pixel grid and keeps it to draw again at any zoom.
class CanvasSurface : public assembly::DrawingSurface
{
public:
    explicit CanvasSurface(platform::Canvas *canvas) : canvas_(canvas) { }

    void line(double x1, double y1, double x2, double y2, assembly::Colour colour) override;
    void fillBox(double x1, double y1, double x2, double y2, assembly::Colour colour) override;
    void outlineBox(double x1, double y1, double x2, double y2, assembly::Colour colour) override;
    void circle(double cx, double cy, double radius, assembly::Colour colour) override;
    void point(double x, double y, assembly::Colour colour) override;
    void moveTextTo(double x, double y) override;
    void printText(std::string_view text) override;
    void setFillStyle(assembly::FillStyle style) override;
    assembly::FillStyle fillStyle() const override;
    void setFillColour(assembly::Colour colour) override;
    assembly::Colour fillColour() const override;
    void setForeColour(assembly::Colour colour) override;
    assembly::Colour foreColour() const override;
    void clear() override;

private:
    platform::Canvas *canvas_;
};

// The location control's preview: the blue frame Shape6 on the work table while the question is
// open.
class ShapePreview : public assembly::LocationPreview
{
public:
    ShapePreview(platform::OverlayShape *frame, platform::Messages *messages)
        : frame_(frame), messages_(messages)
    { }
    bool confirm(const assembly::TwipRect &bounds, std::string_view question) override;

private:
    platform::OverlayShape *frame_;
    platform::Messages *messages_;
};

} // namespace sorvelia::ui
