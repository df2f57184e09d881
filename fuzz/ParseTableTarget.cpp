// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"
#include "catalogue/ProfileTable.h"
#include "catalogue/TableTextScanner.h"

#include <string_view>

namespace sorvelia::fuzz {

namespace {

void checkCell(std::string_view text, std::string_view cell)
{
    FUZZ_CHECK(cell.size() <= catalogue::ProfileTable::kMaxCellChars);
    FUZZ_CHECK(cell.find('\n') == std::string_view::npos);
    FUZZ_CHECK(cell.empty() || text.find(cell) != std::string_view::npos);
}

} // namespace

// The first byte picks the family and whether the generic scan has a title line; the rest is the
// file's text.
int parseTableInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int family = 1 + data[0] % 7;
    const bool titleLine = (data[0] & 0x80) != 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    catalogue::ProfileTable table(static_cast<catalogue::ProfileFamily>(family));
    catalogue::parseTableText(text, table);
    for (int row = 1; row <= table.rowCount(); ++row)
        for (int field = 1; field <= table.fieldCount(); ++field)
            checkCell(text, table.cell(row, field));

    // The generic scan hands every cell over exactly once, in order.
    int expectedRow = 1;
    int expectedField = 1;
    const int rows = 1 + (data[0] >> 3) % 5;
    const int fields = 1 + data[0] % 9;
    catalogue::parseTableText(text, rows, fields, titleLine,
                              [&](int row, int field, std::string_view cell) {
                                  FUZZ_CHECK(row == expectedRow && field == expectedField);
                                  checkCell(text, cell);
                                  if (++expectedField > fields) {
                                      expectedField = 1;
                                      ++expectedRow;
                                  }
                              });
    FUZZ_CHECK(expectedRow == rows + 1 && expectedField == 1);
    return 0;
}

} // namespace sorvelia::fuzz

SORVELIA_FUZZ_ENTRY(parseTableInput)
