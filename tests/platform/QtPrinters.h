// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>

// Readable failure messages for the Qt values the tests compare. In the global namespace, where
// argument-dependent lookup finds them for Qt's types.
inline void PrintTo(const QColor &colour, std::ostream *out)
{
    if (!colour.isValid())
        *out << "invalid colour";
    else
        *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

inline void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
