// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"

#include <string>
#include <utility>
#include <vector>

namespace sorvelia::assembly::testing {

// Records what a drawing routine draws, with the fill style in force at each call.
class RecordingSurface : public DrawingSurface
{
public:
    // The meaning of a to d depends on what: two corners or ends for lines and boxes, centre and
    // radius for a circle, x and y for a point or move. Unused numbers stay 0, so calls can be
    // compared field by field.
    struct Call
    {
        std::string what; // line, fillBox, outlineBox, circle, point, move, text
        double a = 0, b = 0, c = 0, d = 0;
        Colour colour;
        FillStyle style = FillStyle::Transparent;
        std::string text;
    };

    void line(double x1, double y1, double x2, double y2, Colour c) override
    {
        add("line", x1, y1, x2, y2, c);
    }
    void fillBox(double x1, double y1, double x2, double y2, Colour c) override
    {
        add("fillBox", x1, y1, x2, y2, c);
    }
    void outlineBox(double x1, double y1, double x2, double y2, Colour c) override
    {
        add("outlineBox", x1, y1, x2, y2, c);
    }
    void circle(double cx, double cy, double r, Colour c) override
    {
        add("circle", cx, cy, r, 0, c);
    }
    void point(double x, double y, Colour c) override { add("point", x, y, 0, 0, c); }
    void moveTextTo(double x, double y) override { add("move", x, y, 0, 0, Colour {}); }
    // A text is recorded with the fore colour in force and no position of its own; where it stands
    // follows from the move or point recorded before it.
    void printText(std::string_view t) override
    {
        add("text", 0, 0, 0, 0, fore_);
        // add() stores an empty text, so it is filled in on the call just appended.
        calls.back().text = std::string(t);
    }
    void setFillStyle(FillStyle s) override { style_ = s; }
    FillStyle fillStyle() const override { return style_; }
    void setFillColour(Colour c) override { fill_ = c; }
    Colour fillColour() const override { return fill_; }
    void setForeColour(Colour c) override { fore_ = c; }
    Colour foreColour() const override { return fore_; }
    // Forgets the recorded calls but keeps fill style and colours, as they are settings and not
    // drawing. The counter tells a test that a clear took place.
    void clear() override
    {
        calls.clear();
        ++clears;
    }

    std::vector<Call> of(const std::string &what) const
    {
        std::vector<Call> out;
        for (const Call &c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

    // Each printed text with the colour of the point that placed it.
    std::vector<std::pair<Colour, std::string>> labels() const
    {
        std::vector<std::pair<Colour, std::string>> out;
        // Holds the colour of the latest point, so several texts after one point share it. A text
        // before the first point gets a default Colour.
        Colour at;
        for (const Call &c : calls) {
            if (c.what == "point")
                at = c.colour;
            else if (c.what == "text")
                out.emplace_back(at, c.text);
        }
        return out;
    }

    std::vector<Call> calls;
    int clears = 0;
    Colour fill_ = Colour::fromPalette(0);

private:
    void add(const char *what, double a, double b, double c, double d, Colour colour)
    {
        // The style is copied at the time of the call, so a later setFillStyle leaves earlier
        // records as they were.
        calls.push_back({what, a, b, c, d, colour, style_, {}});
    }
    FillStyle style_ = FillStyle::Transparent;
    Colour fore_ = Colour::rgb(0, 0, 0);
};

// Answers the location question from a script and remembers what it was shown.
class ScriptedPreview : public LocationPreview
{
public:
    // Keeps the bounds and question of the latest call, while asked counts them all. The views'
    // text is copied because the string_view does not own it.
    bool confirm(const TwipRect &b, std::string_view q) override
    {
        bounds = b;
        question = std::string(q);
        ++asked;
        return answer;
    }
    bool answer = true;
    int asked = 0;
    TwipRect bounds;
    std::string question;
};

} // namespace sorvelia::assembly::testing
