// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <array>

namespace sorvelia::platform {

namespace {

// Windows-1252 where it differs from Latin-1; the five unassigned bytes stay as they are.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code < 0xA0 ? QChar(cp1252High[code - 0x80]) : QChar(code));
    }
    return text;
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

QString programFolderFor(const QString &executableFolder)
{
    const auto holdsProgramFiles = [](const QDir &folder) {
        return QFileInfo::exists(folder.filePath(QStringLiteral("tablapni.txt")))
            || QFileInfo::exists(folder.filePath(QStringLiteral("uso.txt")));
    };
    const QDir beside(executableFolder);
    if (holdsProgramFiles(beside))
        return executableFolder;
    const QDir shared(beside.filePath(QStringLiteral("../share/sorvelia")));
    if (holdsProgramFiles(shared))
        return QDir::cleanPath(shared.path());
    return executableFolder;
}

QString DiskFiles::programFolder() const
{
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString DiskFiles::dataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QChar> driveOf(const QString &typed)
{
    if (typed.size() >= 2 && typed[0].isLetter() && typed[1] == u':')
        return typed[0].toUpper();
    return std::nullopt;
}

SavePath savePathFor(const QString &typed, const QString &driveFolder, const QString &currentFolder)
{
    if (!driveOf(typed) || driveFolder.isEmpty())
        return {QDir::cleanPath(QDir(currentFolder).absoluteFilePath(typed)), {}};
    QString rest = typed.mid(2);
    rest.replace(u'\\', u'/');
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    const QString folder = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(driveFolder));
    const QString path = QDir::cleanPath(folder + u'/' + rest);
    // A name that climbs out of the drive's folder ("A:\..\x") makes no folders.
    const bool inside = path.startsWith(folder + u'/') && path.size() > folder.size() + 1;
    return {path, inside ? folder : QString()};
}

bool DiskFiles::mapsDrives() const
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

QString DiskFiles::driveFolder(QChar) const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

SavePath DiskFiles::savePath(const QString &typed) const
{
    const std::optional<QChar> drive = mapsDrives() ? driveOf(typed) : std::nullopt;
    return savePathFor(typed, drive ? driveFolder(*drive) : QString(), QDir::currentPath());
}

bool DiskFiles::save(const SavePath &target, const std::function<bool(const QString &)> &write)
{
    // The folders to make, from the innermost up to the drive's folder; above it nothing is made.
    const QString &drive = target.driveFolder;
    const auto withinDrive = [&drive](const QString &folder) {
        return !drive.isEmpty() && (folder == drive || folder.startsWith(drive + u'/'));
    };
    QStringList missing;
    for (QString folder = QFileInfo(target.path).path();
         withinDrive(folder) && !QFileInfo(folder).isDir(); folder = QFileInfo(folder).path())
        missing.append(folder);
    QStringList made;
    const auto takeBack = [&made] {
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
    };
    for (auto it = missing.crbegin(); it != missing.crend(); ++it) {
        if (!QDir().mkdir(*it)) {
            takeBack();
            return false;
        }
        made.append(*it);
    }
    if (write(target.path))
        return true;
    takeBack();
    return false;
}

ReadResult DiskFiles::read(const QString &path, qsizetype maxChars) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return {ReadStatus::Missing, {}};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::Unreadable, {}};
    QString text = decodeText(bytes);
    if (maxChars >= 0)
        text.truncate(maxChars);
    return {ReadStatus::Ok, text};
}

bool DiskFiles::writeLine(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace sorvelia::platform
