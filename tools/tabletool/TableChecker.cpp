// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableChecker.h"

#include "catalogue/TableCheck.h"

namespace sorvelia::tools {

using namespace catalogue;

// Lists what is wrong with the table files, as lines that each start with the file's name.
// checkTables reads each family's file in load order and hands its text to checkTableText, which
// tests the raw characters for form and then passes a normalized copy to checkTableContent.
// Problems are collected instead of stopping at the first, so one run reports on every file.
std::vector<std::string> checkTableText(ProfileFamily family, std::string_view text)
{
    const FamilyLayout &layout = familyLayout(family);
    std::vector<std::string> problems;
    const auto problem = [&](const std::string &what) {
        problems.push_back(std::string(layout.fileName) + ": " + what);
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        problem("starts with a byte-order mark");
    if (text.find('\r') != std::string_view::npos)
        problem("has carriage returns; lines end with LF alone");
    // The empty test must come first, since back() has no defined result on an empty text.
    if (text.empty() || text.back() != '\n')
        problem("does not end with a line feed");
    if (family == ProfileFamily::WideFlange && text.size() < kWideFlangeReadChars)
        problem("is " + std::to_string(text.size()) + " characters long, at least "
                + std::to_string(kWideFlangeReadChars) + " needed");
    for (const TableProblem &p : checkTableContent(family, normalizedTableText(text)))
        problem(p.what);
    return problems;
}

std::vector<std::string> checkTables(const TableSource &source)
{
    std::vector<std::string> problems;
    for (const ProfileFamily family : kLoadOrder) {
        const std::string_view name = familyLayout(family).fileName;
        const ReadResult file = source.read(name);
        // A failed read adds one line, and the loop goes on to the next family.
        if (file.status != ReadStatus::Ok) {
            const char *why = file.status == ReadStatus::Missing ? "missing"
                : file.status == ReadStatus::TooLarge            ? "too large to be a table"
                                                                 : "unreadable";
            problems.push_back(std::string(name) + ": " + why);
            continue;
        }
        const auto p = checkTableText(family, file.text);
        problems.insert(problems.end(), p.begin(), p.end());
    }
    return problems;
}

} // namespace sorvelia::tools
