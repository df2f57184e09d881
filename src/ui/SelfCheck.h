// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

namespace sorvelia::ui {

// Opens the About window's usage text and enters the Main window, whose set-up loads the tables,
// with every message written to stderr instead of shown: proof, without a person at the screen,
// that an installed program finds its files. Returns the exit code, 0 when nothing was reported.
int runSelfCheck(const platform::Services &services);

} // namespace sorvelia::ui
