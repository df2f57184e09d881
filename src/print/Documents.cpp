// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Documents.h"

#include "platform/Printer.h"
#include "print/TextWrap.h"

namespace sorvelia::print {

// Sends a text or a picture to the printer and returns what endDocument() reports; the text's font
// is set before wrapping, because the rows are measured with the printer's textWidth().
bool printConclusions(platform::Printer &printer, const QString &text)
{
    printer.setFont(QStringLiteral("arial"), 12);
    const QStringList lines
        = wrapLines(text, [&printer](const QString &row) { return printer.textWidth(row); });
    for (const QString &line : lines)
        printer.printLine(line);
    return printer.endDocument();
}

bool printWindowImage(platform::Printer &printer, const QImage &image)
{
    printer.printImage(image);
    return printer.endDocument();
}

} // namespace sorvelia::print
