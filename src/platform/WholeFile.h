// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sorvelia::platform {

// Makes bytes the whole content of the file at path, or changes nothing there. They are written
// into a new file beside it, every write checked, synced to the disk, and only then renamed over
// the old one; on any failure (a full disk, a file-size limit, no permission) the new file is
// removed, the old one is left byte for byte as it was, and false is returned.
// A new file gets the usual mode (0666 less the umask); a replaced one keeps its own. A link is
// followed: the file it points to is replaced and the link stays. An existing file that may not
// be written, or a folder at the path, is refused.
// Every file the program writes goes through here.
bool writeWholeFile(const QString &path, QByteArrayView bytes);

// The system calls of writeWholeFile, one by one, so that a test can make any one of them fail as
// a full disk would. Each returns what the system call does (-1 with errno set on failure).
class FileWriteSteps
{
public:
    virtual ~FileWriteSteps() = default;

    // Creates the new file, which must not exist yet, for writing.
    virtual int create(const QByteArray &path, unsigned mode);
    virtual long long write(int descriptor, const char *data, long long size);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const QByteArray &from, const QByteArray &to);
};

// For tests: while one lives, writeWholeFile takes its steps from `steps`.
class ScopedFileWriteSteps
{
public:
    explicit ScopedFileWriteSteps(FileWriteSteps &steps);
    ~ScopedFileWriteSteps();
    ScopedFileWriteSteps(const ScopedFileWriteSteps &) = delete;
    ScopedFileWriteSteps &operator=(const ScopedFileWriteSteps &) = delete;

private:
    FileWriteSteps *previous_;
};

} // namespace sorvelia::platform
