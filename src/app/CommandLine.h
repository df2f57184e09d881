// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace sorvelia::app {

struct CommandLineOutcome
{
    // Set when the program is to end here, with this exit status.
    std::optional<int> exitStatus;
    // The section file named on the command line, for the Main window to open; empty for none.
    QString sectionFile;
};

// Reads the command line before any window or display is opened, so that --help, --version and
// --report work on a terminal without a desktop. Prints what was asked for, or what is wrong on
// stderr, and gives the exit status when the program is to end there (0 for help, version and a
// report; 1 for a report of a file that cannot be opened, or an answer the output does not take;
// 2 for an unknown option or a stray argument); otherwise the program is to start, with the one
// file it may have been given. Qt's own options (-platform, -style, ...) are let through for
// QApplication.
CommandLineOutcome handleCommandLine(int argc, char *argv[]);

} // namespace sorvelia::app
