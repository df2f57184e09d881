// SPDX-License-Identifier: GPL-3.0-or-later
// The program on Qt Core alone: the command line is answered here, and the windows are loaded
// only when a window is asked for (Modules.h).
#include "CommandLine.h"
#include "Modules.h"

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file-size limit then fails the write that reaches it, which the writers report as they do
    // a full disk, instead of ending the program and the student's work with it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // A section file named here is accepted; the Main window is to open it once entered.
    const sorvelia::app::CommandLineOutcome commandLine
        = sorvelia::app::handleCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    return sorvelia::app::runWindows(argc, argv, commandLine.sectionFile);
}
