// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <ostream>

namespace sorvelia::testing {

// The step of writing a file that fails.
enum class WriteStep {
    Create, // the new file cannot be made (no permission)
    Write, // the disk fills halfway: the first write gets part of the way, the next fails
    Sync, // the data does not reach the disk (a full disk found out when it is written out)
    Close, // the last of the data is refused when the file is closed (a network folder)
    Rename, // the new file cannot take the old one's name
};

inline const char *nameOf(WriteStep step)
{
    switch (step) {
    case WriteStep::Create:
        return "AtTheCreate";
    case WriteStep::Write:
        return "AtAWrite";
    case WriteStep::Sync:
        return "AtTheSync";
    case WriteStep::Close:
        return "AtTheClose";
    case WriteStep::Rename:
        return "AtTheRename";
    }
    return "?";
}

inline void PrintTo(WriteStep step, std::ostream *out)
{
    *out << nameOf(step);
}

inline constexpr WriteStep kEveryWriteStep[]
    = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename};

// The system's steps, but the chosen one fails as the system would have it fail.
class FailingWriteSteps : public platform::FileWriteSteps
{
public:
    explicit FailingWriteSteps(WriteStep step) : step_(step) { }

    // Whether a write came as far as the step that fails.
    bool failed() const { return failed_; }

    int create(const QByteArray &path, unsigned mode) override
    {
        if (step_ == WriteStep::Create)
            return fail(EACCES);
        return FileWriteSteps::create(path, mode);
    }

    long long write(int descriptor, const char *data, long long size) override
    {
        if (step_ != WriteStep::Write)
            return FileWriteSteps::write(descriptor, data, size);
        if (wrote_)
            return fail(ENOSPC);
        wrote_ = true;
        return FileWriteSteps::write(descriptor, data, std::max(1LL, size / 2));
    }

    int sync(int descriptor) override
    {
        if (step_ == WriteStep::Sync)
            return fail(ENOSPC);
        return FileWriteSteps::sync(descriptor);
    }

    int close(int descriptor) override
    {
        const int closed = FileWriteSteps::close(descriptor);
        if (step_ == WriteStep::Close)
            return fail(EIO);
        return closed;
    }

    int rename(const QByteArray &from, const QByteArray &to) override
    {
        if (step_ == WriteStep::Rename)
            return fail(EACCES);
        return FileWriteSteps::rename(from, to);
    }

private:
    int fail(int error)
    {
        failed_ = true;
        errno = error;
        return -1;
    }

    WriteStep step_;
    bool wrote_ = false;
    bool failed_ = false;
};

} // namespace sorvelia::testing
