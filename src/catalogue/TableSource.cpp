// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSource.h"

namespace sorvelia::catalogue {

// Keeps table files in a map by name, so that an entry stored as unreadable stays distinct from an
// absent one when read looks it up.
void MemoryTableSource::setFile(std::string_view fileName, std::string text)
{
    files_[std::string(fileName)] = File {true, std::move(text)};
}

void MemoryTableSource::setUnreadable(std::string_view fileName)
{
    files_[std::string(fileName)] = File {false, {}};
}

void MemoryTableSource::remove(std::string_view fileName)
{
    if (const auto it = files_.find(fileName); it != files_.end())
        files_.erase(it);
}

ReadResult MemoryTableSource::read(std::string_view fileName, std::size_t maxChars) const
{
    const auto it = files_.find(fileName);
    if (it == files_.end())
        return {ReadStatus::Missing, {}};
    if (!it->second.readable)
        return {ReadStatus::Unreadable, {}};
    // substr clamps the count to the text's length, so kWholeFile returns everything and 0 an
    // empty text, still Ok.
    return {ReadStatus::Ok, it->second.text.substr(0, maxChars)};
}

} // namespace sorvelia::catalogue
