// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modules.h"

#include "Report.h"
#include "platform/Files.h"

#include <QFile>
#include <dlfcn.h>
#include <unistd.h>

#ifndef SORVELIA_MODULE_DIR
#error "SORVELIA_MODULE_DIR comes from the install layout in CMake"
#endif

namespace sorvelia::app {

namespace {

// The module's entry, or null with the reason told on stderr. The module stays loaded for the
// rest of the run: the windows and the PDF writer live in it until the program ends.
void *entryOf(const char *module, const char *entry)
{
    const QByteArray folder = platform::executableFolder();
    QByteArray path = folder + '/' + module;
    // By the bytes the system gave: the folder's name need not be text.
    if (::access(path.constData(), F_OK) != 0)
        path = folder + "/../" SORVELIA_MODULE_DIR "/" + module;
    void *handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    void *found = handle ? ::dlsym(handle, entry) : nullptr;
    if (!found) {
        const char *why = ::dlerror();
        printLine(stderr,
                  QStringLiteral("sorvelia: no se puede cargar «%1»: %2")
                      .arg(QFile::decodeName(path), QString::fromLocal8Bit(why)));
    }
    return found;
}

} // namespace

int runWindows(int argc, char *argv[], const QString &sectionFile)
{
    auto *run = reinterpret_cast<SorveliaRunWindows *>(
        entryOf("sorvelia-windows.so", "sorveliaRunWindows"));
    return run ? run(argc, argv, &sectionFile) : 1;
}

int writeReportPdf(int argc, char *argv[], const QString &path, const QString &pdfPath)
{
    auto *write = reinterpret_cast<SorveliaWriteReportPdf *>(
        entryOf("sorvelia-report.so", "sorveliaWriteReportPdf"));
    return write ? write(argc, argv, &path, &pdfPath) : 1;
}

int writeReportPdfs(int argc, char *argv[], const std::vector<ReportFile> &files,
                    const QString &folder)
{
    auto *write = reinterpret_cast<SorveliaWriteReportPdfs *>(
        entryOf("sorvelia-report.so", "sorveliaWriteReportPdfs"));
    return write ? write(argc, argv, &files, &folder) : 1;
}

} // namespace sorvelia::app
