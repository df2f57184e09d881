// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "assembly/ComponentFigure.h"
#include "assembly/ComponentOutlines.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "document/SectionFile.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "print/ReportPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace sorvelia::app {

namespace {

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}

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

// Opens the section file over the tables of the program's folder, as the Main window would;
// false, with the message printed, for a file that cannot be opened.
bool openSection(const QString &path, assembly::Workspace &ws,
                 std::vector<assembly::ComponentRowValues> *rows)
{
    const std::string folder
        = platform::programFolderFor(QCoreApplication::applicationDirPath()).toStdString();
    const catalogue::FileSystemTableSource tables(folder);
    for (const std::string &message : catalogue::loadProfileTables(ws.tables, tables).messages)
        printLine(stderr, QString::fromStdString(message));

    // The text report draws nothing; the placements still draw as they decide.
    assembly::StateOnlySurface surface;
    const document::OpenOutcome opened = document::openSectionFile(path, ws, tables, surface);
    if (!opened.opened) {
        printLine(stderr, opened.message);
        return false;
    }
    if (rows)
        *rows = opened.replay.rows;
    return true;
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

} // namespace

int printReport(int argc, char *argv[], const QString &path, ReportForm form)
{
    // The program's folder comes from the executable's path, which needs an application; a core
    // one needs no display.
    int count = argc;
    QCoreApplication application(count, argv);
    assembly::Workspace ws;
    std::vector<assembly::ComponentRowValues> rows;
    if (!openSection(path, ws, &rows))
        return 1;
    const document::ReportOutcome report = document::sectionReport(ws, rows, form);
    if (!report.calculated) {
        printLine(stderr, report.message);
        return 1;
    }
    // The window's warning over these results, told beside them as its other messages are.
    if (!report.warning.isEmpty())
        printLine(stderr, report.warning);
    // A full disk or a closed output loses the results: that is no report.
    const std::size_t size = std::size_t(report.output.size());
    const bool written = std::fwrite(report.output.constData(), 1, size, stdout) == size;
    if (std::fflush(stdout) != 0 || !written || std::ferror(stdout)) {
        printLine(stderr, QStringLiteral("No se pudieron escribir los resultados en la salida."));
        return 1;
    }
    return 0;
}

int writeReportPdf(int argc, char *argv[], const QString &path, const QString &pdfPath)
{
    // Text on a page needs the fonts of a GUI application, which needs a platform; the offscreen
    // one opens no window and needs no display.
    if (!platformAsked(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = argc;
    QGuiApplication application(count, argv);
    if (givenUnreadable(argc, argv, pdfPath)) {
        printLine(stderr, QString::fromUtf8(platform::kPdfNotSavedMessage)
                              + QDir::toNativeSeparators(pdfPath)
                              + QStringLiteral(": el nombre no es texto UTF-8 válido."));
        return 1;
    }
    // The PDF would take the section's place: the student's file is worth more than its report.
    if (sameFile(pdfPath, path)) {
        printLine(stderr, QStringLiteral("El informe no puede guardarse sobre el archivo de la "
                                         "sección «%1».")
                              .arg(document::shownFileName(path)));
        return 1;
    }
    if (standsInTheWay(pdfPath)) {
        printLine(stderr, QString::fromUtf8(platform::kPdfNotSavedMessage)
                              + QDir::toNativeSeparators(pdfPath)
                              + QStringLiteral(": ya existe y no es un archivo común."));
        return 1;
    }
    assembly::Workspace ws;
    if (!openSection(path, ws, nullptr))
        return 1;
    const core::CalculationOutcome calculation = core::calculateSection(ws.section, ws.scale);
    if (calculation.guard != core::CalculationGuard::None) {
        printLine(stderr, QString::fromUtf8(core::guardMessage(calculation.guard)).trimmed());
        return 1;
    }
    ws.results = calculation.results;
    ws.hasResults = true;
    ws.strength = assembly::sectionStrength(ws);
    const print::ReportHeading heading {document::shownFileName(path),
                                        platform::SystemClock().longDateText()};
    if (!print::writeReportPdf(pdfPath, ws, heading)) {
        printLine(stderr,
                  QString::fromUtf8(platform::kPdfNotSavedMessage)
                      + QDir::toNativeSeparators(pdfPath));
        return 1;
    }
    return 0;
}

} // namespace sorvelia::app
