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
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <sys/ioctl.h>
#include <unistd.h>

namespace sorvelia::app {

namespace {

// The text report draws nothing; the placements still draw as they decide.

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}

// False when the bytes did not get out whole (a full disk, a closed output).
bool writeOut(const QByteArray &bytes)
{
    const std::size_t size = std::size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

const QString kOutputLost = QStringLiteral("No se pudieron escribir los resultados en la salida.");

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

// The table files of the program's folder, each read once for the whole run: the wide-flange
// placement reads its file again at every placement, which over many files would read it once per
// profile.
class TablesReadOnce : public catalogue::TableSource
{
public:
    explicit TablesReadOnce(const std::string &folder) : files_(folder) { }

    catalogue::ReadResult read(std::string_view fileName,
                               std::size_t maxChars = kWholeFile) const override
    {
        auto found = read_.find(fileName);
        if (found == read_.end())
            found = read_.emplace(std::string(fileName), files_.read(fileName)).first;
        catalogue::ReadResult result {found->second.status, {}};
        if (result.status == catalogue::ReadStatus::Ok)
            result.text = found->second.text.substr(0, maxChars);
        return result;
    }

private:
    catalogue::FileSystemTableSource files_;
    mutable std::map<std::string, catalogue::ReadResult, std::less<>> read_;
};

// What every file of a run opens over: the tables, loaded at the first file (their messages told
// then, as the Main window tells them at start), and the one stderr the messages go to, with the
// progress line standing there on a terminal.
class ReportRun
{
public:
    // Several files: each message names its file, and a terminal shows how far the run is.
    ReportRun(bool several, int total)
        : several_(several), total_(total),
          progress_(several && total >= kProgressFrom && ::isatty(STDERR_FILENO) == 1)
    { }
    ~ReportRun() { clearProgress(); }

    const catalogue::TableSource &source() { return *tables(); }
    const catalogue::ProfileTables &loaded()
    {
        tables();
        return loaded_;
    }

    // The message about one file on stderr.
    void tell(const ReportFile &file, const QString &message)
    {
        tell(several_ ? file.shown + QStringLiteral(": ") + message : message);
    }
    void tell(const QString &message)
    {
        clearProgress();
        printLine(stderr, message);
    }

    // "12/200 ejercicio-12.sorvelia", cut to the terminal's width so that it never wraps.
    void showProgress(int number, const QString &path)
    {
        if (!progress_)
            return;
        QString line = QStringLiteral("%1/%2 %3")
                           .arg(number)
                           .arg(total_)
                           .arg(document::shownFileName(path));
        struct winsize size {};
        if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
            line.truncate(size.ws_col - 1);
        std::fputs((QStringLiteral("\r\033[K") + line).toUtf8().constData(), stderr);
        std::fflush(stderr);
        shown_ = true;
    }

private:
    // More than a few files: below this the run is over before a bar could be read.
    static constexpr int kProgressFrom = 5;

    TablesReadOnce *tables()
    {
        if (!source_) {
            // The program's folder comes from the executable's path, which needs the application.
            source_ = std::make_unique<TablesReadOnce>(
                platform::programFolderFor(QCoreApplication::applicationDirPath()).toStdString());
            for (const std::string &message :
                 catalogue::loadProfileTables(loaded_, *source_).messages)
                tell(QString::fromStdString(message));
        }
        return source_.get();
    }

    void clearProgress()
    {
        if (!shown_)
            return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        shown_ = false;
    }

    bool several_;
    int total_;
    bool progress_;
    bool shown_ = false;
    std::unique_ptr<TablesReadOnce> source_;
    catalogue::ProfileTables loaded_;
};

// Opens the section file over the run's tables, as the Main window would; the window's message
// for a file that cannot be opened, empty when it opened.
QString openSection(const QString &path, ReportRun &run, assembly::Workspace &ws,
                    std::vector<assembly::ComponentRowValues> *rows)
{
    ws.tables = run.loaded();
    assembly::StateOnlySurface surface;
    const document::OpenOutcome opened = document::openSectionFile(path, ws, run.source(), surface);
    if (!opened.opened)
        return opened.message;
    if (rows)
        *rows = opened.replay.rows;
    return {};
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

int printReport(int argc, char *argv[], const QString &path, ReportForm form)
{
    int count = argc;
    QCoreApplication application(count, argv);
    ReportRun run(false, 1);
    const ReportFile file {path, path};
    assembly::Workspace ws;
    std::vector<assembly::ComponentRowValues> rows;
    if (const QString failure = openSection(path, run, ws, &rows); !failure.isEmpty()) {
        run.tell(file, failure);
        return 1;
    }
    const document::ReportOutcome report = document::sectionReport(ws, rows, form);
    if (!report.calculated) {
        run.tell(file, report.message);
        return 1;
    }
    // The window's warning over these results, told beside them as its other messages are.
    if (!report.warning.isEmpty())
        run.tell(file, report.warning);
    // A full disk or a closed output loses the results: that is no report.
    if (!writeOut(report.output)) {
        run.tell(kOutputLost);
        return 1;
    }
    return 0;
}

int printReports(int argc, char *argv[], const std::vector<ReportFile> &files, ReportForm form)
{
    int count = argc;
    QCoreApplication application(count, argv);
    ReportRun run(true, int(files.size()));
    run.loaded();
    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportFile &file = files[i];
        run.showProgress(int(i + 1), file.path);
        assembly::Workspace ws;
        std::vector<assembly::ComponentRowValues> rows;
        document::ReportOutcome report;
        QString failure = openSection(file.path, run, ws, &rows);
        if (failure.isEmpty()) {
            report = document::sectionReport(ws, rows, form);
            if (!report.calculated)
                failure = report.message;
        }
        if (!failure.isEmpty()) {
            run.tell(file, failure);
            status = 1;
        } else if (!report.warning.isEmpty()) {
            run.tell(file, report.warning);
        }
        QByteArray out;
        if (form == ReportForm::Json) {
            QJsonObject line = failure.isEmpty() ? report.values : QJsonObject();
            line.insert(QStringLiteral("archivo"), file.shown);
            if (!failure.isEmpty())
                line.insert(QStringLiteral("error"), failure);
            out = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
        } else {
            if (i > 0)
                out += '\n';
            out += QStringLiteral("== %1 ==\n").arg(file.shown).toUtf8();
            out += failure.isEmpty() ? report.output : (failure + u'\n').toUtf8();
        }
        if (!writeOut(out)) {
            run.tell(kOutputLost);
            return 1;
        }
    }
    return status;
}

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
            ? pdfNotSaved(pdfPath, QStringLiteral(": otro archivo de la lista ya tiene ese informe."))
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
