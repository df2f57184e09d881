// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringView>
#include <cstdint>
#include <optional>

class QWidget;

namespace sorvelia::platform {

// The sixteen numbered colours (0 black, 1 blue ... 7 light grey, 8 grey ... 14 yellow, 15 white)
// and the colours written as long values with the blue byte first ("&H00C0E0FF").
class Palette
{
public:
    static constexpr int size = 16;

    // Index taken modulo 16, so a wrapped counter never falls off the palette.
    static QColor colour(int index);

    // 0x00BBGGRR, the byte order of the design's colour values.
    static QColor fromBgr(std::uint32_t value);
    static std::uint32_t toBgr(const QColor &colour);

    // "&H00C0E0FF" (also without the leading zeros or the trailing "&"); nullopt when the text is
    // not such a value.
    static std::optional<QColor> parse(QStringView text);
};

// Background and text colour of a control. The background goes only to the role the widget paints
// with, so a panel's colour stays off its children; the text colour is meant for leaf controls.
void setBackgroundColour(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace sorvelia::platform
