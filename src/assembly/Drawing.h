// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FillStyle.h"
#include "core/WorkTableOrigin.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the drawing routines draw on and how they ask about a location, in work-table twips. The
// windows supply the real picture box; tests supply recorders.
namespace sorvelia::assembly {

// A palette colour (0 ... 15) or an explicit red, green, blue value.
struct Colour
{
    int palette = -1;
    std::uint8_t red = 0, green = 0, blue = 0;

    static constexpr Colour fromPalette(int index) { return Colour {index, 0, 0, 0}; }
    static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return Colour {-1, r, g, b};
    }
    bool operator==(const Colour &) const = default;
};

using FillStyle = core::FillStyle;

// The work table's picture with its persistent drawing state (fill style and colour, fore
// colour, text position). Coordinates in twips from the picture's top left corner.
class DrawingSurface
{
public:
    virtual ~DrawingSurface() = default;
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // Painted whole in the colour, whatever the fill style.
    virtual void fillBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // The outline in the colour, the inside in the current fill style and fill colour.
    virtual void outlineBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void circle(double cx, double cy, double radius, Colour colour) = 0;
    // A dot that also moves the text position.
    virtual void point(double x, double y, Colour colour) = 0;
    // The text position moved, nothing drawn.
    virtual void moveTextTo(double x, double y) = 0;
    virtual void printText(std::string_view text) = 0;
    virtual void setFillStyle(FillStyle style) = 0;
    virtual FillStyle fillStyle() const = 0;
    virtual void setFillColour(Colour colour) = 0;
    virtual Colour fillColour() const = 0;
    virtual void setForeColour(Colour colour) = 0;
    virtual Colour foreColour() const = 0;
    virtual void clear() = 0;
};

// A rectangle in twips: left, top, width, height.
struct TwipRect
{
    double left = 0, top = 0, width = 0, height = 0;
};

// The location control: shows the preview frame on the rectangle, asks the question and hides
// the frame again. Returns the answer.
class LocationPreview
{
public:
    virtual ~LocationPreview() = default;
    virtual bool confirm(const TwipRect &bounds, std::string_view question) = 0;
};

inline constexpr const char *kProfileLocationQuestion
    = " E s t á   d e  a c u e r d o   e n   l a   u b i c a ci ó n ?";
inline constexpr const char *kCircleLocationQuestion
    = " Esta de acuerdo con la ubicacion en la mesa? ";
inline constexpr const char *kLocationControlOnMessage
    = "El control de ubicación de perfiles ha sido instalado!";
inline constexpr const char *kLocationControlOffMessage
    = "    C o n t r o l     D e s i n s t a l a d o !    ";

// Centimetres on the work table to twips on its picture.
struct DrawingFrame
{
    float scale = 0.0f;
    double x(double cm) const { return core::kOriginX + static_cast<double>(scale) * cm; }
    double y(double cm) const { return core::kOriginY - static_cast<double>(scale) * cm; }
    double length(double cm) const { return static_cast<double>(scale) * cm; }
    // The bounding rectangle of two corners given in cm, in either order.
    TwipRect rect(double x1, double y1, double x2, double y2) const;
};

// The first step of every draw routine: with the location control on, the preview and the
// question; true when the component is to be drawn.
bool confirmLocation(bool locationControlOn, LocationPreview &preview, const TwipRect &bounds,
                     std::string_view question);

} // namespace sorvelia::assembly
