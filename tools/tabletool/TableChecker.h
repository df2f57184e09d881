#pragma once

#include "catalogue/ProfileFamily.h"
#include "catalogue/TableSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorvelia::tools {

// Every layout rule of a table file, checked on its text: LF line ends, the title line, the
// exact number of value lines, values of at most five characters written as plain numbers,
// empty rows only after the real ones, no repeated profile, at most seven thicknesses per angle
// leg size, the T series in their rows, and the scanner reading each value from its own line.
// Returns one line per problem; none when the file is sound.
std::vector<std::string> checkTableText(catalogue::ProfileFamily family, std::string_view text);

// The seven files of a folder, in load order.
std::vector<std::string> checkTables(const catalogue::TableSource &source);

} // namespace sorvelia::tools
