// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ResultsTable.h"
#include "assembly/Workspace.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A section's results as the command-line report prints them: the results panel with its
// captions and the component table, as text; or every value at full precision, as JSON.
namespace sorvelia::document {

// JsonLine: the JSON object compact on one line (no line end), for JSON Lines.
enum class ReportForm { Text, Json, JsonLine };

struct ReportOutcome
{
    bool calculated = false;
    QByteArray output; // UTF-8, when calculated
    QString message; // the calculation's own refusal otherwise
    // What the window tells over the results of a calculated section (components that overlap,
    // a hole reaching out of the material); empty when it tells nothing.
    QString warning;
};

// Calculates the section in ws as the calculate button does; rows are the component table's.
ReportOutcome sectionReport(const assembly::Workspace &ws,
                            const std::vector<assembly::ComponentRowValues> &rows, ReportForm form);

// The text as a JSON string, quotes and escapes included, in UTF-8.
QByteArray jsonText(const QString &text);

} // namespace sorvelia::document
