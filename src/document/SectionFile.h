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
//    "ixyEditados": [{"fila": 1, "ixy": 12.5}],
//    "cargas": {"N": 120, "Mx": 15.5, "My": -3}}
// holding what the student typed and the loads (kN, kN·m; absent: none); a kind by its button's
// name or by its code. A number stands for the text it prints as at its shortest
// ("4.5"); a string is taken as typed ("4,5"). Opening a file replays it through the same
// placements as typing it.
namespace sorvelia::document {

// The format this program writes; it opens this one and the older ones.
inline constexpr int kFormatVersion = 1;
// The name's extension, without the point.
inline constexpr const char *kFileSuffix = "sorvelia";
// No section file comes near this; a larger file is not one.
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;

// What tells one state of a file from another: a file changed or replaced since it was read
// differs in one of these.
struct FileIdentity
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // the modification time, in nanoseconds
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileIdentity &) const = default;
    // The same file on disk, whatever has been written into it since.
    bool sameFileAs(const FileIdentity &other) const
    {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
};

// The identity of what stands at path now (following links); exists is false when nothing does.
FileIdentity fileIdentityOf(const QString &path);

// The name a file is shown by in the messages: its file name, and for a path through a
// descriptor held open (a name that is not text, see platform::openablePathOf) the name of the
// file it leads to.
QString shownFileName(const QString &path);
// The same for the whole path, for the folder a file chooser starts in.
QString shownPath(const QString &path);

struct ReadOutcome
{
    std::optional<assembly::SectionRecord> record;
    // When there is no record: why, in one message that names the file.
    QString message;
    // The file as it was read, when it could be.
    FileIdentity identity;
};

// A file's bytes as a record, or the reason they are none. fileName is only for the message.
ReadOutcome parseSectionFile(const QByteArray &bytes, const QString &fileName);
// Reads and parses the file at path; the message names the file by its name. Only a regular file
// (or a link to one) is read: a pipe, a device or a folder cannot be read, and opening never
// waits for one.
ReadOutcome readSectionFile(const QString &path);

// The record as a file's bytes: indented JSON, the keys each kind uses, false boxes left out.
QByteArray sectionFileBytes(const assembly::SectionRecord &record);
// Writes the file whole or not at all: on failure (a full disk too) nothing at path changes.
bool writeSectionFile(const QString &path, const assembly::SectionRecord &record);

struct OpenOutcome
{
    bool opened = false;
    QString message; // when not opened
    assembly::ReplayOutcome replay;
    // The file as it was read.
    FileIdentity identity;
};

// Reads the file and replays it into ws (assembly::replaySection): on any fault ws stays as it
// was and the message names the file and, for a component, the first faulty one.
OpenOutcome openSectionFile(const QString &path, assembly::Workspace &ws,
                            const catalogue::TableSource &tableFolder,
                            assembly::DrawingSurface &surface);

} // namespace sorvelia::document
