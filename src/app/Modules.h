// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRun.h"

#include <QString>
#include <vector>

// The program is a small executable on Qt Core that answers --help, --version and the text and
// JSON reports itself, and loads the rest only when it is asked for: the windows module (Qt
// Widgets, Svg, Print Support) to open a window, the report module (Qt Gui) to write a PDF. Both
// stand beside the executable in the build tree, and in SORVELIA_MODULE_DIR (relative to the
// executable's parent folder) when installed.

#define SORVELIA_MODULE_ENTRY __attribute__((visibility("default")))

// What each module gives the program.
extern "C" {
using SorveliaRunWindows = int(int argc, char **argv, const QString *sectionFile);
using SorveliaWriteReportPdf
    = int(int argc, char **argv, const QString *path, const QString *pdfPath);
using SorveliaWriteReportPdfs
    = int(int argc, char **argv, const std::vector<sorvelia::app::ReportFile> *files,
          const QString *folder);
}

namespace sorvelia::app {

// Starts the windows, with the section file named on the command line (empty for none); the
// exit status of the program.
int runWindows(int argc, char *argv[], const QString &sectionFile);

} // namespace sorvelia::app
