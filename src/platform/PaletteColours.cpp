// SPDX-License-Identifier: GPL-3.0-or-later
// The palette's colours on Qt Gui alone, apart from the widgets' colouring, so that the one-page
// report is drawn without Qt Widgets.
#include "platform/Palette.h"

#include <array>

namespace sorvelia::platform {

namespace {

// The classic sixteen: half intensity for 1 to 6, light grey 7, grey 8, full intensity 9 to 15.
constexpr std::array<QRgb, Palette::size> paletteColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

} // namespace

QColor Palette::colour(int index)
{
    const int wrapped = ((index % size) + size) % size;
    return QColor::fromRgb(paletteColours[static_cast<std::size_t>(wrapped)]);
}

QColor Palette::fromBgr(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t Palette::toBgr(const QColor &colour)
{
    return static_cast<std::uint32_t>(colour.red())
        | static_cast<std::uint32_t>(colour.green()) << 8
        | static_cast<std::uint32_t>(colour.blue()) << 16;
}

std::optional<QColor> Palette::parse(QStringView text)
{
    text = text.trimmed();
    if (!text.startsWith(u"&H", Qt::CaseInsensitive))
        return std::nullopt;
    text = text.sliced(2);
    if (text.endsWith(u'&'))
        text.chop(1);
    if (text.isEmpty() || text.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return fromBgr(value);
}

} // namespace sorvelia::platform
