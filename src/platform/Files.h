#pragma once

#include <QString>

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

    bool ok() const { return status == ReadStatus::Ok; }
};

// Text is read as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise, which is how the
// program's own files were written.
QString decodeText(const QByteArray &bytes);

// Where the program's tables and uso.txt lie, given the executable's folder: that folder itself
// when it holds them (a build tree), else ../share/sorvelia beside it when that does (an
// installed tree), else the executable's folder, so that the set-up reports the missing files.
QString programFolderFor(const QString &executableFolder);

// The files the program reads and writes.
class Files
{
public:
    virtual ~Files() = default;

    // Where the program's tables and uso.txt lie.
    virtual QString programFolder() const = 0;
    // The user's data folder for this program; it may not exist yet.
    virtual QString dataFolder() const = 0;
    // A path written as on Windows ("A:\grabe su conclusión") as this system knows it: on
    // Windows unchanged, elsewhere a drive's path moves into the user's documents folder.
    // Other paths are returned unchanged.
    virtual QString nativePath(const QString &path) const = 0;

    // The whole text, or its first maxChars characters.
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
    QString nativePath(const QString &path) const override;
    ReadResult read(const QString &path, qsizetype maxChars = -1) const override;
    bool writeLine(const QString &path, const QString &text) override;

protected:
    // The folder that takes the place of a drive's root.
    virtual QString driveFolder(QChar drive) const;
    // The drive's path inside driveFolder(); other paths unchanged.
    QString mapDrivePath(const QString &path) const;
};

} // namespace sorvelia::platform
