// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRun.h"
#include "document/SectionReport.h"

#include <QString>
#include <vector>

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
// Returns the exit status: 0 with the PDF written, 1 without. In the report module, which the
// program loads for it (Modules.h): the rest of the command line needs no Qt Gui.
int writeReportPdf(int argc, char *argv[], const QString &path, const QString &pdfPath);

// sorvelia --report [--json] A B ... (or a folder): every file answered in one process over
// tables read once, in the order given. JSON: one compact object per line, its "archivo" the
// file's name as given; a file that gives no results has its line with "error" and the message.
// Text: each report under a heading with its name. Every message on stderr starts with the name
// of the file it is about; on a terminal a progress line stands there while the files are read.
// Returns 1 when any file gave no results (or the output took nothing), 0 otherwise.
int printReports(int argc, char *argv[], const std::vector<ReportFile> &files, ReportForm form);

// sorvelia --report --pdf FOLDER A B ...: one PDF per file in the folder (made when missing),
// named after the file (ejercicio.sorvelia gives ejercicio.pdf). Returns as printReports.
int writeReportPdfs(int argc, char *argv[], const std::vector<ReportFile> &files,
                    const QString &folder);

} // namespace sorvelia::app
