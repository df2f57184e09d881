// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSystemTableSource.h"

#include <fstream>
#include <system_error>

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
}

} // namespace sorvelia::catalogue
