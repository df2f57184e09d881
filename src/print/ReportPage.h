// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace sorvelia::assembly {
struct Workspace;
}

namespace sorvelia::platform {
class Printer;
}

// The one-page report of a calculated section: title and date, the drawing of the section to
// scale, the component table, the results and the section's properties, Mohr's circle and the
// chart of the moment of inertia against the angle. Drawn with a painter, so that a PDF keeps it
// as vector graphics with selectable text.
namespace sorvelia::print {

inline constexpr const char *kReportTitle = "Informe de la sección";

struct ReportHeading
{
    QString fileName; // the section file's name, empty for a section not saved
    QString date; // the system's short form
};

// "Informe de la sección", with the file's name when there is one.
QString reportTitle(const ReportHeading &heading);

// Paints the report of the section in ws, which must hold the results of a calculation (and its
// strength properties, when it has any), on a page of `page` twips; the painter is in twips from
// the page's printable corner.
void paintReport(QPainter &painter, const QSizeF &page, const assembly::Workspace &ws,
                 const ReportHeading &heading);

// Writes the report as a one-page A4 PDF. The file appears only when the whole of it could be
// written; false, with nothing left behind, otherwise.
bool writeReportPdf(const QString &path, const assembly::Workspace &ws,
                    const ReportHeading &heading);

// Sends the report to the printer service: the default printer, or a PDF in the documents
// folder. False when the printer failed.
bool printReport(platform::Printer &printer, const assembly::Workspace &ws,
                 const ReportHeading &heading);

} // namespace sorvelia::print
