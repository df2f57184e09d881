// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace sorvelia::app {

// Reads the command line before any window or display is opened, so that --help and --version
// work on a terminal without a desktop. Prints what was asked for, or what is wrong on stderr,
// and returns the exit status when the program is to end there (0 for help and version, 2 for an
// unknown option or a stray argument); returns nothing when the program is to start. Qt's own
// options (-platform, -style, ...) are let through for QApplication.
std::optional<int> handleCommandLine(int argc, char *argv[]);

} // namespace sorvelia::app
