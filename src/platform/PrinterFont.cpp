// SPDX-License-Identifier: GPL-3.0-or-later
// The printed documents' font on Qt Gui alone, apart from the printer, so that the one-page
// report is written without Qt Print Support.
#include "platform/Printer.h"

#include <algorithm>

namespace sorvelia::platform {

namespace {

constexpr double twipsPerPoint = 20.0;

} // namespace

QFont printerFont(const QString &family, double points, bool bold)
{
    QFont font;
    // Arial where it is installed, its metric twin elsewhere.
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(points * twipsPerPoint)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace sorvelia::platform
