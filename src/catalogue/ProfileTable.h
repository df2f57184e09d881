// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelia::catalogue {

// One family's table in memory: rowCount x fieldCount cell texts of at most five characters,
// rows and fields numbered from 1. A fresh table holds empty texts, which read as 0.
class ProfileTable
{
public:
    static constexpr std::size_t kMaxCellChars = 5;

    explicit ProfileTable(ProfileFamily family);

    ProfileFamily family() const { return family_; }
    std::int16_t rowCount() const { return rowCount_; }
    std::int16_t fieldCount() const { return fieldCount_; }

    // Out-of-range cells read as the empty text and ignore writes.
    const std::string &cell(int row, int field) const;
    void setCell(int row, int field, std::string_view text);

    // The cell read as a number, the one way numbers are read from text.
    double number(int row, int field) const;

    bool rowIsEmpty(int row) const;

private:
    bool contains(int row, int field) const;
    std::size_t index(int row, int field) const;

    ProfileFamily family_;
    std::int16_t rowCount_;
    std::int16_t fieldCount_;
    std::vector<std::string> cells_;
};

} // namespace sorvelia::catalogue
