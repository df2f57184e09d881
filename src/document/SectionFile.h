// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Drawing.h"
#include "assembly/SectionRecord.h"
#include "assembly/Workspace.h"
#include "catalogue/TableSource.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The section file: UTF-8 JSON that a teacher can write by hand,
//   {"sorvelia": 1, "mesa": {"alto": 30, "ancho": 30},
//    "componentes": [{"tipo": "ipn-vertical", "numero": 200, "x": 10, "y": 5}, ...],
//    "ixyEditados": [{"fila": 1, "ixy": 12.5}]}
// holding what the student typed; a kind by its button's name or by its code. A number stands for the text it prints as at its shortest
// ("4.5"); a string is taken as typed ("4,5"). Opening a file replays it through the same
// placements as typing it.
namespace sorvelia::document {

// The format this program writes; it opens this one and the older ones.
inline constexpr int kFormatVersion = 1;
// The name's extension, without the point.
inline constexpr const char *kFileSuffix = "sorvelia";
// No section file comes near this; a larger file is not one.
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;

struct ReadOutcome
{
    std::optional<assembly::SectionRecord> record;
    // When there is no record: why, in one message that names the file.
    QString message;
};

// A file's bytes as a record, or the reason they are none. fileName is only for the message.
ReadOutcome parseSectionFile(const QByteArray &bytes, const QString &fileName);
// Reads and parses the file at path; the message names the file by its name.
ReadOutcome readSectionFile(const QString &path);

// The record as a file's bytes: indented JSON, the keys each kind uses, false boxes left out.
QByteArray sectionFileBytes(const assembly::SectionRecord &record);
// Writes the file whole or not at all (QSaveFile): on failure nothing at path changes.
bool writeSectionFile(const QString &path, const assembly::SectionRecord &record);

struct OpenOutcome
{
    bool opened = false;
    QString message; // when not opened
    assembly::ReplayOutcome replay;
};

// Reads the file and replays it into ws (assembly::replaySection): on any fault ws stays as it
// was and the message names the file and, for a component, the first faulty one.
OpenOutcome openSectionFile(const QString &path, assembly::Workspace &ws,
                            const catalogue::TableSource &tableFolder,
                            assembly::DrawingSurface &surface);

} // namespace sorvelia::document
