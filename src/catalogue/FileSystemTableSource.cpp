// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSystemTableSource.h"

#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define SORVELIA_POSIX_FILES 1
#endif

namespace sorvelia::catalogue {

FileSystemTableSource::FileSystemTableSource(std::filesystem::path folder)
    : folder_(std::move(folder))
{ }

ReadResult FileSystemTableSource::read(std::string_view fileName, std::size_t maxChars) const
{
    namespace fs = std::filesystem;
    const fs::path path = folder_ / fs::path(std::string(fileName));
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return {ReadStatus::Missing, {}};
    // A path we may not look at (a loop of links, a folder we may not enter).
    if (ec)
        return {ReadStatus::Unreadable, {}};
    // A folder, a device or a pipe of that name is no table file: the file is not there.
    if (status.type() != fs::file_type::regular)
        return {ReadStatus::Missing, {}};
#ifdef SORVELIA_POSIX_FILES
    // Opened without waiting and looked at once open: a pipe put in the table's place since it
    // was looked at by name would wait for a writer for ever.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
    struct stat opened;
    if (::fstat(descriptor, &opened) != 0) {
        ::close(descriptor);
        return {ReadStatus::Unreadable, {}};
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return {ReadStatus::Missing, {}};
    }
    if (std::uintmax_t(opened.st_size) > kMaxFileBytes) {
        ::close(descriptor);
        return {ReadStatus::TooLarge, {}};
    }
    const std::size_t size = static_cast<std::size_t>(opened.st_size);
    const std::size_t wanted = size < maxChars ? size : maxChars;
    std::string text(wanted, '\0');
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(descriptor, text.data() + got, wanted - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(descriptor);
            return {ReadStatus::Unreadable, {}};
        }
        if (n == 0)
            break; // the file has shrunk since its size was taken
        got += static_cast<std::size_t>(n);
    }
    ::close(descriptor);
    text.resize(got);
    return {ReadStatus::Ok, std::move(text)};
#else
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return {ReadStatus::Unreadable, {}};
    if (size > kMaxFileBytes)
        return {ReadStatus::TooLarge, {}};

    // Binary, so that the byte counts are those of the file; the scanner drops a CR before LF.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {ReadStatus::Unreadable, {}};
    const std::size_t wanted
        = static_cast<std::size_t>(size) < maxChars ? static_cast<std::size_t>(size) : maxChars;
    std::string text(wanted, '\0');
    in.read(text.data(), static_cast<std::streamsize>(wanted));
    if (in.bad())
        return {ReadStatus::Unreadable, {}};
    // The file may have shrunk since its size was taken.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return {ReadStatus::Ok, std::move(text)};
#endif
}

} // namespace sorvelia::catalogue
