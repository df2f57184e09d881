// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "assembly/Drawing.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "document/SectionFile.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <cstdio>

namespace sorvelia::app {

namespace {

// The report draws nothing; the placements still draw as they decide.
class NoDrawing : public assembly::DrawingSurface
{
public:
    void line(double, double, double, double, assembly::Colour) override { }
    void fillBox(double, double, double, double, assembly::Colour) override { }
    void outlineBox(double, double, double, double, assembly::Colour) override { }
    void circle(double, double, double, assembly::Colour) override { }
    void point(double, double, assembly::Colour) override { }
    void printText(std::string_view) override { }
    void setFillStyle(assembly::FillStyle style) override { style_ = style; }
    assembly::FillStyle fillStyle() const override { return style_; }
    void setFillColour(assembly::Colour) override { }
    assembly::Colour fillColour() const override { return {}; }
    void setForeColour(assembly::Colour colour) override { fore_ = colour; }
    assembly::Colour foreColour() const override { return fore_; }
    void clear() override { }

private:
    assembly::FillStyle style_ = assembly::FillStyle::Transparent;
    assembly::Colour fore_ = assembly::Colour::fromPalette(0);
};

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

    NoDrawing surface;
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
