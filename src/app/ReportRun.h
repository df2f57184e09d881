// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ResultsTable.h"
#include "assembly/Workspace.h"
#include "catalogue/ProfileTables.h"
#include "catalogue/TableSource.h"

#include <QString>
#include <cstdio>
#include <memory>
#include <vector>

// What the reports of the command line share, the text and JSON ones of the program itself and the
// PDF ones of its report module: the tables, the messages on stderr and the opening of a file.
namespace sorvelia::app {

// One of the section files of a run: the path to open it by, and its name as given.
struct ReportFile
{
    QString path;
    QString shown;
};

void printLine(std::FILE *stream, const QString &text);

class TablesReadOnce;

// What every file of a run opens over: the tables, loaded at the first file (their messages told
// then, as the Main window tells them at start), and the one stderr the messages go to, with the
// progress line standing there on a terminal. Needs the application, for the program's folder.
class ReportRun
{
public:
    // Several files: each message names its file, and a terminal shows how far the run is.
    ReportRun(bool several, int total);
    ~ReportRun();

    const catalogue::TableSource &source();
    const catalogue::ProfileTables &loaded();

    // The message about one file on stderr.
    void tell(const ReportFile &file, const QString &message);
    void tell(const QString &message);

    // "12/200 ejercicio-12.sorvelia", cut to the terminal's width so that it never wraps.
    void showProgress(int number, const QString &path);
    // Takes the progress line away before stdout writes on the same terminal.
    void clearProgress();

private:
    TablesReadOnce *tables();

    bool several_;
    int total_;
    bool progress_;
    bool shown_ = false;
    std::unique_ptr<TablesReadOnce> source_;
    catalogue::ProfileTables loaded_;
};

// Opens the section file into ws, whose tables are the run's (loaded()), as the Main window
// would; the window's message for a file that cannot be opened, empty when it opened.
QString openSection(const QString &path, ReportRun &run, assembly::Workspace &ws,
                    std::vector<assembly::ComponentRowValues> *rows);

} // namespace sorvelia::app
