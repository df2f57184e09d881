// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Services.h"

namespace sorvelia::platform {

// Gathers pointers to the member services into one bundle, which is valid only as long as this
// object lives.
Services QtServices::services()
{
    return {.messages = &messages_,
            .files = &files_,
            .clock = &clock_,
            .launcher = &launcher_,
            .printer = &printer_,
            .fileChooser = &fileChooser_,
            .settings = &settings_};
}

} // namespace sorvelia::platform
