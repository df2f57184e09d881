// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace sorvelia::app {

namespace {

// False when the bytes did not get out whole (a full disk, a closed output).
bool writeOut(const QByteArray &bytes)
{
    const std::size_t size = std::size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

const QString kOutputLost = QStringLiteral("No se pudieron escribir los resultados en la salida.");

// One JSON Lines line: the file's name first, then its results or its error.
QByteArray jsonLine(const ReportFile &file, const QString &failure, const QByteArray &results)
{
    QByteArray line = "{\"archivo\":" + document::jsonText(file.shown);
    if (!failure.isEmpty())
        line += ",\"error\":" + document::jsonText(failure) + '}';
    else if (results.size() > 2)
        line += ',' + results.mid(1);
    else
        line += '}';
    return line + '\n';
}

} // namespace

int printReport(int argc, char *argv[], const QString &path, ReportForm form)
{
    int count = argc;
    QCoreApplication application(count, argv);
    ReportRun run(false, 1);
    const ReportFile file {path, path};
    assembly::Workspace ws;
    ws.tables = run.loaded();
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
    // One workspace for the run, as the Main window opens file after file: each file that opens
    // replaces the whole section, and the tables are not copied again for each.
    assembly::Workspace ws;
    ws.tables = run.loaded();
    const bool stdoutOnATerminal = ::isatty(STDOUT_FILENO) == 1;
    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportFile &file = files[i];
        run.showProgress(int(i + 1), file.path);
        std::vector<assembly::ComponentRowValues> rows;
        document::ReportOutcome report;
        QString failure = openSection(file.path, run, ws, &rows);
        if (failure.isEmpty()) {
            report = document::sectionReport(
                ws, rows, form == ReportForm::Json ? ReportForm::JsonLine : form);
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
            out = jsonLine(file, failure, report.output);
        } else {
            if (i > 0)
                out += '\n';
            out += QStringLiteral("== %1 ==\n").arg(file.shown).toUtf8();
            out += failure.isEmpty() ? report.output : (failure + u'\n').toUtf8();
        }
        if (stdoutOnATerminal)
            run.clearProgress();
        if (!writeOut(out)) {
            run.tell(kOutputLost);
            return 1;
        }
    }
    return status;
}

} // namespace sorvelia::app
