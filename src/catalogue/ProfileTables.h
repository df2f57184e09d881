// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileTable.h"
#include "catalogue/TableCheck.h"
#include "catalogue/TableSource.h"

#include <string>
#include <vector>

namespace sorvelia::catalogue {

// The seven family tables and the file texts kept beside them. The catalogue views show the
// IPN and UPN tables from the texts kept at the last load; every lookup searches the tables as
// the last load left them.
struct ProfileTables
{
    ProfileTable ipn {ProfileFamily::Ipn};
    ProfileTable upn {ProfileFamily::Upn};
    ProfileTable equalAngle {ProfileFamily::EqualAngle};
    ProfileTable unequalAngle {ProfileFamily::UnequalAngle};
    ProfileTable wideFlange {ProfileFamily::WideFlange};
    ProfileTable t {ProfileFamily::T};
    ProfileTable z {ProfileFamily::Z};

    std::string ipnText;
    std::string upnText;
    // What the last load found of the wide-flange file: the wide-flange placement cannot go on
    // without it, as the others do with the rows an earlier load kept.
    TableFileStatus wideFlangeStatus = TableFileStatus::Missing;

    ProfileTable &table(ProfileFamily family);
    const ProfileTable &table(ProfileFamily family) const;
};

struct LoadReport
{
    // The missing- and damaged-file messages, in the order they are to be shown.
    std::vector<std::string> messages;
    // Files that were there but could not be read; skipped without a message.
    std::vector<ProfileFamily> unreadable;
    // Files that broke a rule of the tables (each has its message); their data is not used.
    std::vector<ProfileFamily> damaged;
};

// Reads the seven files in their fixed order, checks them and refills the tables. A table whose
// file is missing, unreadable or damaged keeps what it held before; nothing here stops the
// set-up.
LoadReport loadProfileTables(ProfileTables &tables, const TableSource &source);

} // namespace sorvelia::catalogue
