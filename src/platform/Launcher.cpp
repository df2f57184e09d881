// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Launcher.h"

#include <QProcess>
#include <QStandardPaths>

namespace sorvelia::platform {

// Finds a calculator for the platform and starts it detached. The Windows and macOS paths are
// returned without a check, so there a missing program shows only when startDetached() fails.
QString ProcessLauncher::calculatorCommand()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("c:\\windows\\calc.exe");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("/System/Applications/Calculator.app/Contents/MacOS/Calculator");
#else
    // The order is the preference: the first name found wins.
    for (const char *name : {"gnome-calculator", "kcalc", "mate-calc", "galculator",
                             "qalculate-gtk", "qalculate-qt", "speedcrunch", "xcalc"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
#endif
}

bool ProcessLauncher::startCalculator()
{
    const QString command = calculatorCommand();
    return !command.isEmpty() && QProcess::startDetached(command, {});
}

} // namespace sorvelia::platform
