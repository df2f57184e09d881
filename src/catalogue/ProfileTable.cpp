// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileTable.h"

#include "core/Numbers.h"

namespace sorvelia::catalogue {

// The cell count is computed from rowCount_ and fieldCount_, so both must stay declared before
// cells_ in the class.
ProfileTable::ProfileTable(ProfileFamily family)
    : family_(family),
      rowCount_(familyLayout(family).rowCount),
      fieldCount_(familyLayout(family).fieldCount),
      cells_(static_cast<std::size_t>(rowCount_) * static_cast<std::size_t>(fieldCount_))
{ }

bool ProfileTable::contains(int row, int field) const
{
    return row >= 1 && row <= rowCount_ && field >= 1 && field <= fieldCount_;
}

// Cells lie row after row: with 13 fields, row 2 field 3 is at 13 + 2 = 15. Callers check
// contains() first.
std::size_t ProfileTable::index(int row, int field) const
{
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(fieldCount_)
        + static_cast<std::size_t>(field - 1);
}

const std::string &ProfileTable::cell(int row, int field) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    return contains(row, field) ? cells_[index(row, field)] : empty;
}

void ProfileTable::setCell(int row, int field, std::string_view text)
{
    if (contains(row, field))
        cells_[index(row, field)].assign(text.substr(0, kMaxCellChars));
}

double ProfileTable::number(int row, int field) const
{
    return core::readNumber(cell(row, field));
}

// A cell holding "0" counts as filled; a row outside the table counts as empty.
bool ProfileTable::rowIsEmpty(int row) const
{
    for (int f = 1; f <= fieldCount_; ++f)
        if (!cell(row, f).empty())
            return false;
    return true;
}

} // namespace sorvelia::catalogue
