// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileTables.h"

#include "TableCheck.h"

#include <utility>

namespace sorvelia::catalogue {

ProfileTable &ProfileTables::table(ProfileFamily family)
{
    // The cast is sound because this object is not const; as_const selects the const overload,
    // without which the function would call itself.
    return const_cast<ProfileTable &>(std::as_const(*this).table(family));
}

const ProfileTable &ProfileTables::table(ProfileFamily family) const
{
    switch (family) {
    case ProfileFamily::Ipn:
        return ipn;
    case ProfileFamily::Upn:
        return upn;
    case ProfileFamily::EqualAngle:
        return equalAngle;
    case ProfileFamily::UnequalAngle:
        return unequalAngle;
    case ProfileFamily::WideFlange:
        return wideFlange;
    case ProfileFamily::T:
        return t;
    case ProfileFamily::Z:
        return z;
    }
    return ipn;
}

LoadReport loadProfileTables(ProfileTables &tables, const TableSource &source)
{
    LoadReport report;
    for (const ProfileFamily family : kLoadOrder) {
        TableFile file = readTableFile(source, family);
        // Recorded before the switch, so that failures, which skip the rest of the loop, reach
        // findWideFlange too.
        if (family == ProfileFamily::WideFlange)
            tables.wideFlangeStatus = file.status;
        switch (file.status) {
        case TableFileStatus::Missing:
            report.messages.emplace_back(familyLayout(family).missingMessage);
            // Goes on to the next family, leaving this table and any kept text untouched, as do
            // the other failures.
            continue;
        case TableFileStatus::Unreadable:
            report.unreadable.push_back(family);
            continue;
        case TableFileStatus::Damaged:
            report.messages.push_back(damagedTableMessage(family, file.damagedRow));
            report.damaged.push_back(family);
            continue;
        case TableFileStatus::Sound:
            break;
        }
        // Reached only for a sound file. The table is replaced whole, so row numbers from earlier
        // lookups may no longer fit.
        tables.table(family) = std::move(file.table);
        // The text is replaced together with its table, so both come from the same load.
        if (family == ProfileFamily::Ipn)
            tables.ipnText = std::move(file.text);
        else if (family == ProfileFamily::Upn)
            tables.upnText = std::move(file.text);
    }
    return report;
}

} // namespace sorvelia::catalogue
