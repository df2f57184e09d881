// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/TableSource.h"

#include <cstdint>
#include <filesystem>

namespace sorvelia::catalogue {

// Table files read from one folder with the standard library, for tests and tools.
class FileSystemTableSource : public TableSource
{
public:
    // A table file is a few kilobytes; anything this large is not one and is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

    explicit FileSystemTableSource(std::filesystem::path folder);

    const std::filesystem::path &folder() const { return folder_; }

    ReadResult read(std::string_view fileName, std::size_t maxChars = kWholeFile) const override;

private:
    std::filesystem::path folder_;
};

} // namespace sorvelia::catalogue
