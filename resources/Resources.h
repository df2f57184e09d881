// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvelia {

// Registers the compiled-in pictures (":/icons/...", ":/pictures/...", ":/sections/...").
// A static library's resources are not registered by themselves: call this once, after the
// QApplication exists and before the first window is built.
void initResources();

} // namespace sorvelia
