// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace sorvelia::platform {

// Qt's own texts (the buttons of the message boxes, the print and file dialogs) in Spanish,
// whatever the system's language: the program speaks Spanish throughout. Returns false when
// Qt's translations are not installed; the program then goes on with Qt's English texts.
bool installQtSpanish(QCoreApplication &app);

} // namespace sorvelia::platform
