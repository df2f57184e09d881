// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace sorvelia::catalogue {

enum class ReadStatus {
    Ok,
    Missing, // no file of that name (nothing, or a folder or device in its place)
    Unreadable, // a file, but it could not be read: skipped without a message
    TooLarge, // a file far larger than any table: not read, and no table
};

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    std::string text;
};

// Where the table files come from: the program's own folder in production, a fixture folder or
// memory in tests. File names are the lower-case names of the family layouts.
class TableSource
{
public:
    static constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

    virtual ~TableSource() = default;

    // The file's text, or at most its first maxChars characters.
    virtual ReadResult read(std::string_view fileName, std::size_t maxChars = kWholeFile) const = 0;
};

// Files held in memory, for tests and for callers that already have the texts.
class MemoryTableSource : public TableSource
{
public:
    void setFile(std::string_view fileName, std::string text);
    void setUnreadable(std::string_view fileName);
    void remove(std::string_view fileName);

    ReadResult read(std::string_view fileName, std::size_t maxChars = kWholeFile) const override;

private:
    struct File
    {
        bool readable = true;
        std::string text;
    };
    std::map<std::string, File, std::less<>> files_;
};

} // namespace sorvelia::catalogue
