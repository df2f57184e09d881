// SPDX-License-Identifier: GPL-3.0-or-later
// Maintenance of the seven profile table files:
//   tabletool generate <sources folder> <data folder>   writes the files from the CSV sources
//   tabletool check <data folder>                       checks every layout rule of the files
#include "TableChecker.h"
#include "TableGenerator.h"
#include "catalogue/FileSystemTableSource.h"

#include <iostream>
#include <string_view>

namespace {

int usage()
{
    std::cerr << "usage: tabletool generate <sources folder> <data folder>\n"
                 "       tabletool check <data folder>\n";
    return 2;
}

int check(const std::filesystem::path &dataDir)
{
    const auto problems
        = sorvelia::tools::checkTables(sorvelia::catalogue::FileSystemTableSource(dataDir));
    for (const auto &p : problems)
        std::cout << p << '\n';
    if (!problems.empty())
        return 1;
    std::cout << "the seven table files in " << dataDir.string() << " keep every layout rule\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string_view command = argv[1];
    if (command == "check" && argc == 3)
        return check(argv[2]);
    if (command == "generate" && argc == 4) {
        const auto report = sorvelia::tools::generateTables(argv[2], argv[3]);
        for (const auto &n : report.notes)
            std::cout << n << '\n';
        for (const auto &e : report.errors)
            std::cerr << "error: " << e << '\n';
        if (!report.errors.empty())
            return 1;
        return check(argv[3]);
    }
    return usage();
}
