// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "assembly/ComponentFigure.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "document/SectionFile.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <cstdio>

namespace sorvelia::app {

namespace {

// The report draws nothing; the placements still draw as they decide.

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

int printReport(int argc, char *argv[], const QString &path, ReportForm form)
{
    // The program's folder comes from the executable's path, which needs an application; a core
    // one needs no display.
    int count = argc;
    QCoreApplication application(count, argv);
    const std::string folder
        = platform::programFolderFor(QCoreApplication::applicationDirPath()).toStdString();
    const catalogue::FileSystemTableSource tables(folder);

    assembly::Workspace ws;
    for (const std::string &message : catalogue::loadProfileTables(ws.tables, tables).messages)
        printLine(stderr, QString::fromStdString(message));

    assembly::StateOnlySurface surface;
    const document::OpenOutcome opened = document::openSectionFile(path, ws, tables, surface);
    if (!opened.opened) {
        printLine(stderr, opened.message);
        return 1;
    }
    const document::ReportOutcome report = document::sectionReport(ws, opened.replay.rows, form);
    if (!report.calculated) {
        printLine(stderr, report.message);
        return 1;
    }
    std::fwrite(report.output.constData(), 1, std::size_t(report.output.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace sorvelia::app
