// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sorvelia::platform {

// Starts other programs, detached: the program goes on at once.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // False when no calculator could be started.
    virtual bool startCalculator() = 0;
};

// On Windows c:\windows\calc.exe; elsewhere the first known desktop calculator on PATH.
class ProcessLauncher : public Launcher
{
public:
    bool startCalculator() override;

    // The command that would be started, empty when there is none.
    static QString calculatorCommand();
};

} // namespace sorvelia::platform
