// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace sorvelia::platform {

namespace {

FileWriteSteps systemSteps;
FileWriteSteps *currentSteps = &systemSteps;

#ifdef Q_OS_UNIX

// The file a link points to, through every link on the way; empty for a loop of links.
QString followedPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// A name beside target's that nothing else uses; hidden, and short enough for any folder.
QByteArray scratchNameFor(const QString &target)
{
    const QFileInfo info(target);
    QByteArray name = QFile::encodeName(info.fileName()).left(200);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray tag(6, '\0');
    for (char &c : tag)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return QFile::encodeName(info.path()) + "/." + name + '.' + tag + ".part";
}

bool writeAll(FileWriteSteps &steps, int descriptor, QByteArrayView bytes)
{
    const char *data = bytes.data();
    long long left = bytes.size();
    while (left > 0) {
        const long long written = steps.write(descriptor, data, std::min(left, 1LL << 30));
        if (written < 0 && errno == EINTR)
            continue;
        // Nothing written is no progress: a full disk that does not say so.
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The rename itself is on the disk once the folder is; the file is whole either way.
void syncFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

#endif

} // namespace

#ifdef Q_OS_UNIX

int FileWriteSteps::create(const QByteArray &path, unsigned mode)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  mode_t(mode));
}

long long FileWriteSteps::write(int descriptor, const char *data, long long size)
{
    return ::write(descriptor, data, std::size_t(size));
}

int FileWriteSteps::sync(int descriptor)
{
    return ::fsync(descriptor);
}

int FileWriteSteps::close(int descriptor)
{
    return ::close(descriptor);
}

int FileWriteSteps::rename(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData());
}

bool writeWholeFile(const QString &path, QByteArrayView bytes)
{
    FileWriteSteps &steps = *currentSteps;
    const QString followed = followedPath(path);
    if (followed.isEmpty())
        return false;
    const QByteArray target = QFile::encodeName(followed);

    struct stat old;
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // Only a file the student may write is replaced, and only a file: a folder, a device or a
    // pipe at the name is not the program's to take away.
    if (replacing && (!S_ISREG(old.st_mode) || ::access(target.constData(), W_OK) != 0))
        return false;

    QByteArray scratch;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        scratch = scratchNameFor(followed);
        descriptor = steps.create(scratch, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;

    bool ok = true;
    if (replacing) {
        // The old file's owner and group where the system allows it, then its mode (a change of
        // owner takes the set-id bits away, so the mode comes after).
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0
            && ::fchown(descriptor, uid_t(-1), old.st_gid) != 0) {
            // Not allowed: the file becomes the student's, as any new file would.
        }
        ok = ::fchmod(descriptor, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(steps, descriptor, bytes);
    // On the disk before it takes the old file's name: a disk that fills while the data is written
    // out says so here, and a crash after the rename finds the whole new file.
    ok = ok && steps.sync(descriptor) == 0;
    const bool closed = steps.close(descriptor) == 0;
    ok = ok && closed && steps.rename(scratch, target) == 0;
    if (!ok) {
        ::unlink(scratch.constData());
        return false;
    }
    syncFolderOf(target);
    return true;
}

#else

int FileWriteSteps::create(const QByteArray &, unsigned)
{
    errno = ENOSYS;
    return -1;
}

long long FileWriteSteps::write(int, const char *, long long)
{
    errno = ENOSYS;
    return -1;
}

int FileWriteSteps::sync(int)
{
    errno = ENOSYS;
    return -1;
}

int FileWriteSteps::close(int)
{
    errno = ENOSYS;
    return -1;
}

int FileWriteSteps::rename(const QByteArray &, const QByteArray &)
{
    errno = ENOSYS;
    return -1;
}

bool writeWholeFile(const QString &path, QByteArrayView bytes)
{
    if (QFileInfo(path).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Each write and the flush checked: commit alone does not tell of a last write that failed.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

#endif

ScopedFileWriteSteps::ScopedFileWriteSteps(FileWriteSteps &steps) : previous_(currentSteps)
{
    currentSteps = &steps;
}

ScopedFileWriteSteps::~ScopedFileWriteSteps()
{
    currentSteps = previous_;
}

} // namespace sorvelia::platform
