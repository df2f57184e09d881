// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"
#include "assembly/ComponentFigure.h"
#include "assembly/SectionRecord.h"
#include "assembly/Workspace.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileTables.h"
#include "document/SectionFile.h"
#include "document/SectionReport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <string>
#include <unistd.h>

// A section file's bytes, as a student or a teacher might have left them: read, replayed into a
// fresh work table as the window opens it, reported in both forms as the command line does,
// written back and read again. What was written must open to the same section and results.
namespace sorvelia::fuzz {

namespace {

using assembly::SectionRecord;
using assembly::Workspace;

// The program's own tables, read once: every replay starts from a copy of them.
const catalogue::FileSystemTableSource &tableFolder()
{
    static const catalogue::FileSystemTableSource folder(SORVELIA_DATA_DIR);
    return folder;
}

const Workspace &freshWorkspace()
{
    static const Workspace fresh = [] {
        Workspace ws;
        const catalogue::LoadReport report = catalogue::loadProfileTables(ws.tables, tableFolder());
        FUZZ_CHECK(report.messages.empty() && report.unreadable.empty());
        return ws;
    }();
    return fresh;
}

// A file of this process's own, for the written record.
const QString &scratchFile()
{
    static const QString path
        = QDir(QString::fromStdString(std::filesystem::temp_directory_path().string()))
              .filePath(QStringLiteral("sorvelia-fuzz-%1.sorvelia").arg(::getpid()));
    return path;
}

struct Replayed
{
    bool replayed = false;
    std::string message;
    Workspace ws;
    QByteArray text; // the text report, or the calculation's refusal
    QByteArray json;
};

Replayed replay(const SectionRecord &record)
{
    Replayed out {false, {}, freshWorkspace(), {}, {}};
    assembly::StateOnlySurface surface;
    const assembly::ReplayOutcome replayed
        = assembly::replaySection(out.ws, record, tableFolder(), surface);
    out.replayed = replayed.replayed;
    out.message = replayed.message;
    if (!out.replayed) {
        // A refused file leaves the work table as it was, and says why.
        FUZZ_CHECK(!out.message.empty());
        FUZZ_CHECK(out.ws.section.componentCount == 0);
        FUZZ_CHECK(out.ws.scale == 0.0f);
        return out;
    }
    FUZZ_CHECK(replayed.rows.size() == std::size_t(out.ws.section.componentCount));

    const document::ReportOutcome text
        = document::sectionReport(out.ws, replayed.rows, document::ReportForm::Text);
    const document::ReportOutcome json
        = document::sectionReport(out.ws, replayed.rows, document::ReportForm::Json);
    FUZZ_CHECK(text.calculated == json.calculated);
    FUZZ_CHECK(text.warning == json.warning);
    if (!text.calculated) {
        FUZZ_CHECK(!text.message.isEmpty() && text.message == json.message);
        out.text = text.message.toUtf8();
        return out;
    }
    FUZZ_CHECK(!text.output.isEmpty());
    // The text report is UTF-8 and the JSON one is JSON.
    FUZZ_CHECK(QString::fromUtf8(text.output).toUtf8() == text.output);
    // No result is ever shown as "inf" or "nan".
    static const QRegularExpression notANumber(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    FUZZ_CHECK(!QString::fromUtf8(text.output).contains(notANumber));
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json.output, &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError && parsed.isObject());
    out.text = text.output;
    out.json = json.output;
    return out;
}

// The record a save would write, written to a file and read back.
SectionRecord writtenAndRead(const SectionRecord &record)
{
    const QByteArray bytes = document::sectionFileBytes(record);
    const document::ReadOutcome fromBytes = document::parseSectionFile(bytes, QStringLiteral("x"));
    FUZZ_CHECK(fromBytes.record.has_value());
    FUZZ_CHECK(*fromBytes.record == record);

    FUZZ_CHECK(document::writeSectionFile(scratchFile(), record));
    const document::ReadOutcome fromFile = document::readSectionFile(scratchFile());
    QFile::remove(scratchFile());
    FUZZ_CHECK(fromFile.record.has_value());
    FUZZ_CHECK(*fromFile.record == record);
    return *fromFile.record;
}

} // namespace

int sectionFileInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const document::ReadOutcome read = document::parseSectionFile(bytes, QStringLiteral("a.x"));
    if (!read.record) {
        // Refused with a message that names the file.
        FUZZ_CHECK(read.message.contains(QStringLiteral("«a.x»")));
        return 0;
    }
    // What was read is written as it was read.
    writtenAndRead(*read.record);

    const Replayed first = replay(*read.record);
    if (!first.replayed)
        return 0;
    // The section as the window now holds it, saved and opened again: the same section, the
    // same rows and the same results.
    const SectionRecord saved = assembly::recordOf(first.ws);
    const Replayed again = replay(writtenAndRead(saved));
    FUZZ_CHECK(again.replayed);
    FUZZ_CHECK(assembly::recordOf(again.ws) == saved);
    FUZZ_CHECK(again.ws.section.componentCount == first.ws.section.componentCount);
    FUZZ_CHECK(again.text == first.text);
    FUZZ_CHECK(again.json == first.json);
    return 0;
}

} // namespace sorvelia::fuzz

SORVELIA_FUZZ_ENTRY(sectionFileInput)
