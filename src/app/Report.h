// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SectionReport.h"

#include <QString>

namespace sorvelia::app {

using document::ReportForm;

// sorvelia --report [--json] FILE: opens the section file as the Main window would, with no
// window and no display, over the tables of the program's folder, and prints its results on
// stdout. A missing or damaged table is reported on stderr, as the Main window reports it, and so
// are overlapping components, of which the window warns over the results. A file that cannot be
// opened, or a section that cannot be calculated, prints the window's message on stderr; so does
// an output that does not take the results (a full disk). Returns the exit status: 0 with the
// results printed, 1 without.
int printReport(int argc, char *argv[], const QString &path, ReportForm form);

// sorvelia --report --pdf OUTPUT FILE: the same, with the one-page report written as a PDF in
// place of the text on stdout. Needs no display: with no platform asked for, Qt's offscreen one
// gives the fonts. The PDF appears only whole, and never over the section file itself; a file
// that cannot be written is told on stderr.
// Returns the exit status: 0 with the PDF written, 1 without.
int writeReportPdf(int argc, char *argv[], const QString &path, const QString &pdfPath);

} // namespace sorvelia::app
