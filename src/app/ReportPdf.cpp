// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF reports, in the report module: the one place of the command line that needs Qt Gui.
#include "Modules.h"
#include "Report.h"
#include "assembly/ComponentOutlines.h"
#include "document/SectionFile.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "print/ReportPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sorvelia::app {

namespace {

// Whether the user chose Qt's platform, on the command line or in the environment.
bool platformAsked(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0
            || std::strncmp(argv[i], "-platform=", 10) == 0
            || std::strncmp(argv[i], "--platform=", 11) == 0)
            return true;
    return false;
}

// Whether the two names lead to the one file, through a link or another spelling of its path.
bool sameFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                       std::filesystem::path(QFile::encodeName(b).toStdString()),
                                       error)
        && !error;
}

// Whether something other than a file (or a link to one) stands at the output's name: writing
// the PDF would put a device, a pipe or a folder aside for a file.
bool standsInTheWay(const QString &output)
{
    const QFileInfo info(output);
    return info.exists() && !info.isFile();
}

// Whether the name was given as bytes that are not UTF-8: Qt reads them as U+FFFD, and a file made
// under the name read would be another file than the one asked for.
bool givenUnreadable(int argc, char *argv[], const QString &name)
{
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == name
            && QFile::encodeName(name) != QByteArray(argv[i]))
            return true;
    return false;
}

QString pdfNotSaved(const QString &pdfPath, const QString &why = {})
{
    return QString::fromUtf8(platform::kPdfNotSavedMessage) + QDir::toNativeSeparators(pdfPath)
        + why;
}

// Writes the one-page report of the file; empty when written, the message otherwise.
QString reportPdf(const ReportFile &file, const QString &pdfPath, ReportRun &run)
{
    // The PDF would take the section's place: the student's file is worth more than its report.
    if (sameFile(pdfPath, file.path))
        return QStringLiteral("El informe no puede guardarse sobre el archivo de la sección «%1».")
            .arg(document::shownFileName(file.path));
    if (standsInTheWay(pdfPath))
        return pdfNotSaved(pdfPath, QStringLiteral(": ya existe y no es un archivo común."));
    assembly::Workspace ws;
    ws.tables = run.loaded();
    if (const QString failure = openSection(file.path, run, ws, nullptr); !failure.isEmpty())
        return failure;
    const core::CalculationOutcome calculation = core::calculateSection(ws.section, ws.scale);
    if (calculation.guard != core::CalculationGuard::None)
        return QString::fromUtf8(core::guardMessage(calculation.guard)).trimmed();
    ws.results = calculation.results;
    ws.hasResults = true;
    ws.strength = assembly::sectionStrength(ws);
    const print::ReportHeading heading {document::shownFileName(file.path),
                                        platform::SystemClock().longDateText()};
    if (!print::writeReportPdf(pdfPath, ws, heading))
        return pdfNotSaved(pdfPath);
    return {};
}

// Text on a page needs the fonts of a GUI application, which needs a platform; the offscreen
// one opens no window and needs no display.
void choosePdfPlatform(int argc, char *argv[])
{
    if (!platformAsked(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int writeReportPdf(int argc, char *argv[], const QString &path, const QString &pdfPath)
{
    choosePdfPlatform(argc, argv);
    int count = argc;
    QGuiApplication application(count, argv);
    ReportRun run(false, 1);
    if (givenUnreadable(argc, argv, pdfPath)) {
        run.tell(pdfNotSaved(pdfPath, QStringLiteral(": el nombre no es texto UTF-8 válido.")));
        return 1;
    }
    if (const QString failure = reportPdf({path, path}, pdfPath, run); !failure.isEmpty()) {
        run.tell(failure);
        return 1;
    }
    return 0;
}

int writeReportPdfs(int argc, char *argv[], const std::vector<ReportFile> &files,
                    const QString &folder)
{
    choosePdfPlatform(argc, argv);
    int count = argc;
    QGuiApplication application(count, argv);
    ReportRun run(true, int(files.size()));
    if (givenUnreadable(argc, argv, folder)) {
        run.tell(pdfNotSaved(folder, QStringLiteral(": el nombre no es texto UTF-8 válido.")));
        return 1;
    }
    // The folder is made when missing; a file in its place takes none of the reports.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        run.tell(pdfNotSaved(folder, QStringLiteral(": no es una carpeta.")));
        return 1;
    }
    run.loaded();
    const QDir into(folder);
    QSet<QString> taken;
    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportFile &file = files[i];
        run.showProgress(int(i + 1), file.path);
        QString name = document::shownFileName(file.shown);
        if (name.endsWith(QStringLiteral(".sorvelia")))
            name.chop(9);
        name += QStringLiteral(".pdf");
        const QString pdfPath = into.filePath(name);
        // Two sections of one name from two folders: the second report would replace the first.
        const QString failure = taken.contains(name)
            ? pdfNotSaved(pdfPath,
                          QStringLiteral(": otro archivo de la lista ya tiene ese informe."))
            : reportPdf(file, pdfPath, run);
        taken.insert(name);
        if (!failure.isEmpty()) {
            run.tell(file, failure);
            status = 1;
        }
    }
    return status;
}

} // namespace sorvelia::app

extern "C" SORVELIA_MODULE_ENTRY int
sorveliaWriteReportPdf(int argc, char **argv, const QString *path, const QString *pdfPath)
{
    return sorvelia::app::writeReportPdf(argc, argv, *path, *pdfPath);
}

extern "C" SORVELIA_MODULE_ENTRY int
sorveliaWriteReportPdfs(int argc, char **argv, const std::vector<sorvelia::app::ReportFile> *files,
                        const QString *folder)
{
    return sorvelia::app::writeReportPdfs(argc, argv, *files, *folder);
}
