// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace sorvelia::print {

// The conclusions are printed in lines no wider than this, in twips.
inline constexpr double kConclusionsLineWidth = 11500.0;

// The width of one row of text (no line breaks in it), in twips.
using RowWidth = std::function<double(const QString &row)>;

// Breaks a text into printed lines the way the conclusions are printed. The text is read one
// character at a time into the current line; once the line is wider than maxWidth it is cut
// after its last blank and the characters behind that blank are read again into the next line
// (a blank just read ends the line where it stands). A line without a blank keeps growing, so a
// word is never split. Line breaks stay inside the lines; a line's width is that of its widest
// row. The last line is always there, empty for an empty text.
QStringList wrapLines(const QString &text, const RowWidth &rowWidth,
                      double maxWidth = kConclusionsLineWidth);

} // namespace sorvelia::print
