// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace sorvelia::platform {
class Printer;
}

// The two other printed documents: the conclusions text and the picture of a window.
namespace sorvelia::print {

// In Arial 12, in lines of kConclusionsLineWidth; false when the printer failed.
bool printConclusions(platform::Printer &printer, const QString &text);

bool printWindowImage(platform::Printer &printer, const QImage &image);

} // namespace sorvelia::print
