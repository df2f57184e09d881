// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Settings.h"

namespace sorvelia::platform {

// Everything that leaves the process, handed to the windows in one piece so that tests can put
// fakes in its place. The bundle does not own the services.
struct Services
{
    Messages *messages = nullptr;
    Files *files = nullptr;
    Clock *clock = nullptr;
    Launcher *launcher = nullptr;
    Printer *printer = nullptr;
    FileChooser *fileChooser = nullptr;
    Settings *settings = nullptr;
};

// The real services, for the program itself; lives as long as the windows that use it.
class QtServices
{
public:
    Services services();

private:
    DialogMessages messages_;
    DiskFiles files_;
    SystemClock clock_;
    ProcessLauncher launcher_;
    QtPrinter printer_ {&messages_};
    DialogFileChooser fileChooser_;
    QtSettings settings_;
};

} // namespace sorvelia::platform
