// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRun.h"

#include "catalogue/FileSystemTableSource.h"
#include "document/SectionFile.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <map>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace sorvelia::app {

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}

// The table files of the program's folder, each read once for the whole run, whatever asks for
// them again.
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

namespace {

// More than a few files: below this the run is over before a bar could be read.
constexpr int kProgressFrom = 5;

} // namespace

ReportRun::ReportRun(bool several, int total)
    : several_(several),
      total_(total),
      progress_(several && total >= kProgressFrom && ::isatty(STDERR_FILENO) == 1)
{ }

ReportRun::~ReportRun()
{
    clearProgress();
}

const catalogue::TableSource &ReportRun::source()
{
    return *tables();
}

const catalogue::ProfileTables &ReportRun::loaded()
{
    tables();
    return loaded_;
}

void ReportRun::tell(const ReportFile &file, const QString &message)
{
    tell(several_ ? file.shown + QStringLiteral(": ") + message : message);
}

void ReportRun::tell(const QString &message)
{
    clearProgress();
    printLine(stderr, message);
}

void ReportRun::showProgress(int number, const QString &path)
{
    if (!progress_)
        return;
    QString line
        = QStringLiteral("%1/%2 %3").arg(number).arg(total_).arg(document::shownFileName(path));
    struct winsize size
    { };
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
        line.truncate(size.ws_col - 1);
    std::fputs((QStringLiteral("\r\033[K") + line).toUtf8().constData(), stderr);
    std::fflush(stderr);
    shown_ = true;
}

TablesReadOnce *ReportRun::tables()
{
    if (!source_) {
        // The program's folder comes from the executable's path, which needs the application.
        source_ = std::make_unique<TablesReadOnce>(
            platform::programFolderFor(QCoreApplication::applicationDirPath()).toStdString());
        for (const std::string &message : catalogue::loadProfileTables(loaded_, *source_).messages)
            tell(QString::fromStdString(message));
    }
    return source_.get();
}

void ReportRun::clearProgress()
{
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

// Opens the section file over the run's tables, as the Main window would; the window's message
// for a file that cannot be opened, empty when it opened.
QString openSection(const QString &path, ReportRun &run, assembly::Workspace &ws,
                    std::vector<assembly::ComponentRowValues> *rows)
{
    assembly::StateOnlySurface surface;
    const document::OpenOutcome opened = document::openSectionFile(path, ws, run.source(), surface);
    if (!opened.opened)
        return opened.message;
    if (rows)
        *rows = opened.replay.rows;
    return {};
}

} // namespace sorvelia::app
