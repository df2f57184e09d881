// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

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

void appendJson(std::string &out, const QJsonValue &value);

void appendJsonString(std::string &out, const QString &text)
{
    out += '"';
    for (const char c : text.toStdString()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// As Qt writes numbers: a whole number that a double holds exactly without its fraction, any
// other the shortest text that reads back as the same double.
void appendJsonNumber(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    constexpr double largestExact = 9007199254740991.0; // 2^53 - 1
    const auto end = value == std::trunc(value) && std::fabs(value) <= largestExact
        ? std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value)).ptr
        : std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

void appendJson(std::string &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        appendJsonNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        appendJsonString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            appendJson(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        bool first = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!first)
                out += ',';
            first = false;
            appendJsonString(out, it.key());
            out += ':';
            appendJson(out, it.value());
        }
        out += '}';
        break;
    }
    default:
        out += "null";
    }
}

// One JSON Lines line: the object compact, its keys in Qt's order. Written here rather than by
// QJsonDocument, whose number formatting took most of the time of a run over many files.
QByteArray jsonLine(const QJsonObject &object)
{
    std::string out;
    out.reserve(4096);
    appendJson(out, object);
    out += '\n';
    return QByteArray::fromStdString(out);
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
    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportFile &file = files[i];
        run.showProgress(int(i + 1), file.path);
        std::vector<assembly::ComponentRowValues> rows;
        document::ReportOutcome report;
        QString failure = openSection(file.path, run, ws, &rows);
        if (failure.isEmpty()) {
            report = document::sectionReport(
                ws, rows, form == ReportForm::Json ? ReportForm::JsonValues : form);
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
            out = jsonLine(line);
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

} // namespace sorvelia::app
