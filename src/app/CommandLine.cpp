// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Report.h"
#include "platform/Files.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef SORVELIA_VERSION
#error "SORVELIA_VERSION comes from the project version in CMake"
#endif

namespace sorvelia::app {

namespace {

// Turns argv into one of two results: an exit status that ends the program, or the section file to
// open. handleCommandLine declares the options, parses them, then answers in a fixed order: parse
// errors, help, version, stray words, options that do not go together, and last the report.
// Answers go to stdout and mistakes to stderr, both through print, which tells whether the text
// got out. No application object exists while this runs, so the texts are written in Spanish here
// rather than translated; the report functions create their own from the untouched argc and argv.
constexpr int usageErrorStatus = 2;

// False when the text did not get out whole (a full disk, a closed output).
bool print(std::FILE *stream, const QString &text)
{
    // fputs may only fill the buffer, so a full disk often shows no sooner than the flush. The
    // flush stands first in the return so that it runs even after a failed fputs.
    const bool put = std::fputs(text.toUtf8().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && put && !std::ferror(stream);
}

// The options QGuiApplication and QApplication take out of argv themselves; declared here only so
// that they are not refused before the QApplication has seen them.
void addQtOptions(QCommandLineParser &parser)
{
    // The split matters: if "platform" were declared without a value, the "offscreen" of
    // "-platform offscreen" would be counted as the section file.
    const char *withValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                               "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                               "display",         "geometry",           "name",          "style",
                               "stylesheet"};
    const char *flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
        // A value name that is not empty is what makes the parser expect a value; the word itself
        // is never printed, since helpText gets a list without these options.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("valor"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Written here rather than taken from QCommandLineParser::helpText(), whose headings are English
// and cannot be translated before the application exists.
QString helpText(const QString &program, const QList<QCommandLineOption> &options)
{
    QString text = QStringLiteral("Uso: %1 [opciones] [archivo.sorvelia]\n"
                                  "Centro de gravedad y momentos de inercia de secciones "
                                  "compuestas de perfiles de acero.\n\nOpciones:\n")
                       .arg(program);
    QStringList named;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        if (!option.valueName().isEmpty())
            names.last() += u' ' + option.valueName();
        named << names.join(QStringLiteral(", "));
    }
    // One column for the descriptions, two spaces clear of the longest names.
    qsizetype column = 0;
    for (const QString &names : named)
        column = std::max(column, names.size() + 2);
    for (qsizetype i = 0; i < options.size(); ++i)
        text
            += QStringLiteral("  %1%2\n").arg(named[i], -int(column)).arg(options[i].description());
    text += QStringLiteral("\nCon un archivo, la ventana principal abre esa sección.\n"
                           "También acepta las opciones de Qt, como -platform y -style.\n");
    return text;
}

// QCommandLineParser's own error texts are English; the three it can give are said again here.
QString whatIsWrong(const QCommandLineParser &parser)
{
    // Unknown names are asked for first because the parser lists them itself; the other two errors
    // can only be told apart by their text.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("opción desconocida «%1»").arg(unknown.first());
    const QString error = parser.errorText();
    // These match Qt's English wording to the letter, with the option's name as the capture. A
    // text that matches neither is passed on as Qt wrote it.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto match = missing.match(error); match.hasMatch())
        return QStringLiteral("falta el valor de la opción «%1»").arg(match.captured(1));
    if (const auto match = unexpected.match(error); match.hasMatch())
        return QStringLiteral("la opción «%1» no lleva valor").arg(match.captured(1));
    return error;
}

// The file named by an argument read as `name`, as the system gave it: Qt reads bytes that are
// not UTF-8 as U+FFFD, which names no file.
QString openableArgument(int argc, char *argv[], const QString &name)
{
    const char *given = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) != name)
            continue;
        if (QFile::encodeName(name) == QByteArray(argv[i]))
            return name;
        if (!given)
            given = argv[i];
    }
    return given ? platform::openablePathOf(QByteArray(given)) : name;
}

// The section files a report is asked of: each file as named, each folder's *.sorvelia files in
// name order (by their bytes, as the system names them).
std::vector<ReportFile> sectionFilesOf(int argc, char *argv[], const QStringList &named)
{
    std::vector<ReportFile> files;
    for (const QString &name : named) {
        const QString path = openableArgument(argc, argv, name);
        if (!QFileInfo(path).isDir()) {
            files.push_back({path, name});
            continue;
        }
        const QByteArray folder = QFile::encodeName(path);
        std::vector<std::string> entries;
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(
                 std::filesystem::path(folder.toStdString()), error)) {
            const std::string file = entry.path().filename().native();
            std::error_code notAFile;
            if (file.size() > 9 && file.ends_with(".sorvelia") && entry.is_regular_file(notAFile))
                entries.push_back(file);
        }
        std::sort(entries.begin(), entries.end());
        const QString shownFolder = name.endsWith(u'/') ? name : name + u'/';
        for (const std::string &entry : entries) {
            const QByteArray bytes = QByteArray::fromStdString(entry);
            files.push_back({platform::openablePathOf(folder + '/' + bytes),
                             shownFolder + QFile::decodeName(bytes)});
        }
    }
    return files;
}

} // namespace

CommandLineOutcome handleCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        arguments << QStringLiteral("sorvelia");
    const QString program = QStringLiteral("sorvelia");

    QCommandLineParser parser;
    // "-platform offscreen", as Qt writes its own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Muestra esta ayuda y termina."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Muestra la versión del programa y termina."));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Calcula la sección del archivo sin abrir ventanas, imprime sus "
                       "resultados y termina. Acepta varios archivos y carpetas."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QStringLiteral("Con --report: los resultados en JSON (con varios archivos, una "
                       "línea por archivo)."));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("Con --report: escribe el informe de una página en el PDF indicado "
                       "(con varios archivos, en la carpeta indicada, uno por archivo)."),
        QStringLiteral("SALIDA.pdf"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(report);
    parser.addOption(json);
    parser.addOption(pdf);
    addQtOptions(parser);

    const QString seeHelp = QStringLiteral("Use «%1 --help» para ver las opciones.\n").arg(program);
    const auto usageError = [&](const QString &what) {
        print(stderr, QStringLiteral("%1: %2\n%3").arg(program, what, seeHelp));
        return CommandLineOutcome {usageErrorStatus, {}};
    };
    if (!parser.parse(arguments))
        return usageError(whatIsWrong(parser));
    // An answer that never reaches its reader is no answer.
    const auto answer = [&](const QString &text) {
        if (print(stdout, text))
            return CommandLineOutcome {0, {}};
        print(stderr, QStringLiteral("%1: no se pudo escribir en la salida.\n").arg(program));
        return CommandLineOutcome {1, {}};
    };
    if (parser.isSet(help))
        return answer(helpText(program, {help, version, report, json, pdf}));
    if (parser.isSet(version))
        return answer(QStringLiteral("%1 %2\n").arg(program, QStringLiteral(SORVELIA_VERSION)));
    // One section file at most for the window: a second word is a mistake, not something to pass
    // over in silence. A report takes any number of files and folders.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 && !parser.isSet(report))
        return usageError(QStringLiteral("argumento inesperado «%1»").arg(files.at(1)));
    if (parser.isSet(json) && !parser.isSet(report))
        return usageError(QStringLiteral("la opción «--json» va con «--report»"));
    if (parser.isSet(pdf) && !parser.isSet(report))
        return usageError(QStringLiteral("la opción «--pdf» va con «--report»"));
    if (parser.isSet(pdf) && parser.isSet(json))
        return usageError(QStringLiteral("la opción «--pdf» no va con «--json»"));
    const QString file = files.isEmpty() ? QString() : openableArgument(argc, argv, files.first());
    if (parser.isSet(report)) {
        if (files.isEmpty())
            return usageError(QStringLiteral("falta el archivo de la opción «--report»"));
        // One file answers as it always has; several, or a folder, one answer per file.
        if (files.size() > 1 || QFileInfo(file).isDir()) {
            const std::vector<ReportFile> sections = sectionFilesOf(argc, argv, files);
            if (sections.empty()) {
                print(stderr,
                      QStringLiteral("%1: la carpeta «%2» no tiene archivos .sorvelia.\n")
                          .arg(program, files.first()));
                return {1, {}};
            }
            if (parser.isSet(pdf))
                return {writeReportPdfs(argc, argv, sections, parser.value(pdf)), {}};
            return {printReports(argc, argv, sections,
                                 parser.isSet(json) ? ReportForm::Json : ReportForm::Text),
                    {}};
        }
        if (parser.isSet(pdf))
            return {writeReportPdf(argc, argv, file, parser.value(pdf)), {}};
        return {
            printReport(argc, argv, file, parser.isSet(json) ? ReportForm::Json : ReportForm::Text),
            {}};
    }
    return {std::nullopt, file};
}

} // namespace sorvelia::app
