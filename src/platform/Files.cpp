// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <array>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Of bytes cut off at an arbitrary place, the part that ends with a whole UTF-8 sequence.
qsizetype wholeUtf8Prefix(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype start = size - 1; start >= 0 && start >= size - 4; --start) {
        const auto byte = static_cast<unsigned char>(bytes[start]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its sequence starts further back
        const int length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return start + length <= size ? size : start;
    }
    return size;
}

#ifdef Q_OS_UNIX
bool existsAt(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0;
}

// A path Qt can open for the folder named by these bytes.
QString openablePath(const QByteArray &folder)
{
#ifdef Q_OS_LINUX
    // Held open for the rest of the run: the path below is valid only while it is.
    const int descriptor = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
        return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
#endif
    return QFile::decodeName(folder);
}
#endif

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

QString programFolderFor(const QByteArray &executableFolder)
{
    const QString name = QFile::decodeName(executableFolder);
#ifdef Q_OS_UNIX
    if (QFile::encodeName(name) != executableFolder) {
        const auto holdsProgramFiles = [](const QByteArray &folder) {
            return existsAt(folder + "/tablapni.txt") || existsAt(folder + "/uso.txt");
        };
        const QByteArray shared = executableFolder + "/../share/sorvelia";
        return openablePath(!holdsProgramFiles(executableFolder) && holdsProgramFiles(shared)
                                ? shared
                                : executableFolder);
    }
#endif
    return programFolderFor(name);
}

QByteArray executableFolder()
{
#ifdef Q_OS_LINUX
    // Qt gives no folder at all when its name is not valid UTF-8; the link has the bytes.
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    if (length > 0 && length < target.size()) {
        target.truncate(length);
        const qsizetype slash = target.lastIndexOf('/');
        if (slash > 0)
            return target.left(slash);
        if (slash == 0)
            return "/";
    }
#endif
    return QFile::encodeName(QCoreApplication::applicationDirPath());
}

QString openablePathOf(const QByteArray &name)
{
    const QString text = QFile::decodeName(name);
#ifdef Q_OS_LINUX
    if (QFile::encodeName(text) != name) {
        // O_PATH opens without reading and without waiting, whatever stands there (a pipe
        // included); what is read through the path is looked at when it is opened.
        const int descriptor = ::open(name.constData(), O_PATH | O_CLOEXEC);
        if (descriptor >= 0)
            return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
    }
#endif
    return text;
}

QString DiskFiles::programFolder() const
{
    // Found once: the executable stays where it is, and a folder given through a descriptor keeps
    // that one descriptor.
    static const QString folder = programFolderFor(executableFolder());
    return folder;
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
    // ".." at the top stays at the top, as at the root of a drive, so that no name leads out of
    // the drive's folder.
    QStringList parts;
    for (const QString &part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts.append(part);
        }
    }
    const QString folder = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(driveFolder));
    if (parts.isEmpty())
        return {folder, {}};
    return {folder + u'/' + parts.join(u'/'), folder};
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
    // A pipe would wait for a writer for ever and a device never end.
    if (!info.isFile())
        return {ReadStatus::Unreadable, {}};
    QFile file(path);
#ifdef Q_OS_UNIX
    // Opened without waiting, and looked at once open: what stands at the path may have changed
    // since it was looked at by name.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {ReadStatus::Unreadable, {}};
    struct stat opened;
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {ReadStatus::Unreadable, {}};
    }
#else
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable, {}};
#endif
    // One byte more than is kept tells whether there is more.
    QByteArray bytes = file.read(kMaxReadBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::Unreadable, {}};
    const bool truncated = bytes.size() > kMaxReadBytes;
    if (truncated)
        bytes.truncate(kMaxReadBytes);
    QString text = decodeText(bytes);
    if (truncated) {
        // The cut may have split a UTF-8 character: without its pieces the text may be UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString whole = utf8.decode(QByteArrayView(bytes).first(wholeUtf8Prefix(bytes)));
        if (!utf8.hasError())
            text = std::move(whole);
    }
    if (maxChars >= 0)
        text.truncate(maxChars);
    return {ReadStatus::Ok, text, truncated};
}

bool DiskFiles::writeLine(const QString &path, const QString &text)
{
    return writeWholeFile(path, text.toUtf8() + "\r\n");
}

} // namespace sorvelia::platform
