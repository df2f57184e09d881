// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace sorvelia::platform {

enum class ReadStatus {
    Ok,
    Missing,
    // There, but it could not be opened or read (a folder, no permission).
    Unreadable,
};

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    QString text;
    // The file is longer than kMaxReadBytes: the text is its beginning only.
    bool truncated = false;

    bool ok() const { return status == ReadStatus::Ok; }
};

// The most of a file that is read. The program's texts are a few kilobytes; this keeps a huge
// file from taking the memory and the time of the program.
inline constexpr qint64 kMaxReadBytes = 1024 * 1024;

// Text is read as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise, which is how the
// program's own files were written.
QString decodeText(const QByteArray &bytes);

// Where the program's tables and uso.txt lie, given the executable's folder: that folder itself
// when it holds them (a build tree), else ../share/sorvelia beside it when that does (an
// installed tree), else the executable's folder, so that the set-up reports the missing files.
QString programFolderFor(const QString &executableFolder);
// The same for the folder as the system names it. A name that is not valid UTF-8 has no QString
// that opens it; the folder is then given as a path through a descriptor of it that stays open
// for the rest of the run (Linux), so that its files are still found.
QString programFolderFor(const QByteArray &executableFolder);
// The folder of the running executable as the system names it, which need not be valid UTF-8.
QByteArray executableFolder();

// A path Qt can open for the file the system names with these bytes (a name on the command
// line). A name that is valid text is that text. One that is not has no QString that opens it:
// it is then given as a path through a descriptor of the file that stays open for the rest of
// the run (Linux), or as the text it reads as when nothing of that name can be had.
QString openablePathOf(const QByteArray &name);

// Where a file the student names is saved.
struct SavePath
{
    // The file's absolute path on this system.
    QString path;
    // The folder that stands for the typed drive, when the path was moved into it and stays
    // inside it: the folders from there down to the file are made when missing. Empty when the
    // path is used as typed.
    QString driveFolder;

    bool operator==(const SavePath &) const = default;
};

// The drive a path written as on Windows starts with ("A:\..." gives A), if any.
std::optional<QChar> driveOf(const QString &typed);

// The real path of a name the student typed. A drive's path moves into driveFolder
// ("A:\estabilidad\tp1" is <driveFolder>/estabilidad/tp1) and stays inside it: as at the root of
// a drive, ".." at driveFolder stays there ("A:\..\tmp\x" is <driveFolder>/tmp/x). Without a
// drive, or with an empty driveFolder, the path is used as typed, a relative one from
// currentFolder.
SavePath savePathFor(const QString &typed, const QString &driveFolder,
                     const QString &currentFolder);

// The files the program reads and writes.
class Files
{
public:
    virtual ~Files() = default;

    // Where the program's tables and uso.txt lie.
    virtual QString programFolder() const = 0;
    // The user's data folder for this program; it may not exist yet.
    virtual QString dataFolder() const = 0;
    // Where a name the student typed ("A:\grabe su conclusión.txt") is saved: on Windows as
    // written, elsewhere a drive's path moves into the user's documents folder.
    virtual SavePath savePath(const QString &typed) const = 0;
    // Has `write` write the whole file at target.path, telling whether it could. Inside a drive's
    // folder, the folders missing on the way (the drive's folder included) are made first, and
    // taken away again when the file could not be written.
    virtual bool save(const SavePath &target, const std::function<bool(const QString &)> &write)
        = 0;

    // The whole text, or its first maxChars characters, of a regular file (or a link to one); of
    // a longer file its first kMaxReadBytes. Anything else that stands at the path (a folder, a
    // device, a pipe) is Unreadable.
    virtual ReadResult read(const QString &path, qsizetype maxChars = -1) const = 0;
    // Creates or replaces the file with the text and CR LF, in UTF-8. The file is replaced only
    // when all of it could be written; on failure nothing at the path changes.
    virtual bool writeLine(const QString &path, const QString &text) = 0;
};

class DiskFiles : public Files
{
public:
    QString programFolder() const override;
    QString dataFolder() const override;
    SavePath savePath(const QString &typed) const override;
    bool save(const SavePath &target, const std::function<bool(const QString &)> &write) override;
    ReadResult read(const QString &path, qsizetype maxChars = -1) const override;
    bool writeLine(const QString &path, const QString &text) override;

protected:
    // Whether drive paths move into driveFolder(): everywhere but on Windows, where drives exist.
    virtual bool mapsDrives() const;
    // The folder that takes the place of a drive's root.
    virtual QString driveFolder(QChar drive) const;
};

} // namespace sorvelia::platform
