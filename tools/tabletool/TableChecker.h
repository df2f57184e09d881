// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileFamily.h"
#include "catalogue/TableSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorvelia::tools {

// Every rule of a generated table file, checked on its text: the rules of its content, which
// the program checks at every load as well (catalogue/TableCheck.h), and the form the generator
// writes, stricter than what the program accepts: LF line ends alone, a line feed at the end, no
// byte-order mark, the wide-flange file padded to the characters its lookup reads.
// Returns one line per problem; none when the file is sound.
std::vector<std::string> checkTableText(catalogue::ProfileFamily family, std::string_view text);

// The seven files of a folder, in load order.
std::vector<std::string> checkTables(const catalogue::TableSource &source);

} // namespace sorvelia::tools
