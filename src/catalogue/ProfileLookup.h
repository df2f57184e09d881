// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ProfileTables.h"
#include "catalogue/ProfileValues.h"
#include "catalogue/ThicknessOptions.h"

#include <string_view>

// Finding a profile by its designation in the tables as they were loaded: every lookup returns
// the row it found with its values, or the family's message for the window to show when the
// profile is not in the table. Nothing here shows anything, and nothing here keeps state.
namespace sorvelia::catalogue {

inline constexpr std::string_view kProfileNotFoundMessage
    = "E s e   P e r f i l   N o   E x i s t e !";
inline constexpr std::string_view kUpnNotFoundMessage
    = "E s e   P e r f i l -U-  N o   E x i s t e !";
inline constexpr std::string_view kWideFlangeNotFoundMessage = "Ese Numero de Perfil No Existe!";
inline constexpr std::string_view kNotInTableMessage
    = "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !";
inline constexpr std::string_view kWideFlangeFileMissingMessage = "Le Falta Esa Tabla!";

enum class LookupOutcome {
    Found,
    NotFound, // message set
    FileMissing, // wide flange only, also for a damaged file: message set
    FileUnreadable, // wide flange only: no message
    ThicknessNotListed, // angles after the choice: no row had it; the result is the last leg match
};

struct LookupResult
{
    LookupOutcome outcome = LookupOutcome::NotFound;
    std::string_view message; // empty when there is nothing to show
    int row = 0; // the row found, from 1; for ThicknessNotListed the last leg match
    ProfileRow values; // the row's values; for ThicknessNotListed those of the last leg match

    bool found() const { return outcome == LookupOutcome::Found; }
};

// Which rows of the T table findT searches: the "Base Ancha" box picks the wide-flange T series.
enum class TSeries { T, WideFlangeT };

// IPN, UPN and wide flange by their nominal height, mm.
LookupResult findIpn(const ProfileTables &tables, float number);
LookupResult findUpn(const ProfileTables &tables, float number);
// The wide-flange table as the last load left it. When that load found its file missing or
// damaged the placement cannot go on (FileMissing, with its message); unreadable, it ends
// silently (FileUnreadable).
LookupResult findWideFlange(const ProfileTables &tables, float number);

// T and Z by their size, cm.
LookupResult findT(const ProfileTables &tables, TSeries series, float size);
LookupResult findZ(const ProfileTables &tables, float size);

// The thicknesses the table offers for the requested legs, in table order, into the options
// (caption and value). At most ThicknessOptions::kCount are listed. The equal-leg angle by its
// leg in mm, the unequal one by its legs in cm.
LookupResult listEqualAngleThicknesses(const ProfileTables &tables, float legMm,
                                       ThicknessOptions &options);
LookupResult listUnequalAngleThicknesses(const ProfileTables &tables, float longLeg, float shortLeg,
                                         ThicknessOptions &options);

// The row with the requested legs and thickness (mm). These follow a listing from the same
// table, so they have no message.
LookupResult findEqualAngle(const ProfileTables &tables, float legMm, float thicknessMm);
LookupResult findUnequalAngle(const ProfileTables &tables, float longLeg, float shortLeg,
                              float thicknessMm);

// Row `row` (from a LookupResult) of the family's table, every field a lookup gives, read from
// the cells' texts in double.
ExactProfile exactProfile(const ProfileTables &tables, ProfileFamily family, int row);

} // namespace sorvelia::catalogue
