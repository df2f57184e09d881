// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/CurrentProfile.h"
#include "catalogue/ProfileTables.h"
#include "catalogue/TableSource.h"
#include "catalogue/ThicknessOptions.h"

#include <string_view>

// Finding a profile by its designation. Every lookup reads its request from CurrentProfile and
// writes the row it finds there, and nowhere else; on a profile that is not in the table it
// returns the family's message for the window to show. Nothing here shows anything.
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
    ThicknessNotListed, // angles after the choice: no row had it; the last leg match stays
};

struct LookupResult
{
    LookupOutcome outcome = LookupOutcome::NotFound;
    std::string_view message; // empty when there is nothing to show
    int row = 0; // the row found, from 1; for ThicknessNotListed the last leg match

    bool found() const { return outcome == LookupOutcome::Found; }
};

// Which rows of the T table findT searches: the "Base Ancha" box picks the wide-flange T series.
enum class TSeries { T, WideFlangeT };

LookupResult findIpn(const ProfileTables &tables, CurrentProfile &profile);
LookupResult findUpn(const ProfileTables &tables, CurrentProfile &profile);

// Reads and checks the wide-flange file again at every call and refreshes the wide-flange table
// from its first kWideFlangeReadChars characters (line ends made LF) before searching it. A
// damaged file is reported as a missing one.
LookupResult findWideFlange(ProfileTables &tables, const TableSource &source,
                            CurrentProfile &profile);

// The same search in the wide-flange table as the last findWideFlange left it, without reading
// the file again.
LookupResult findLoadedWideFlange(const ProfileTables &tables, CurrentProfile &profile);

LookupResult findT(const ProfileTables &tables, TSeries series, CurrentProfile &profile);
LookupResult findZ(const ProfileTables &tables, CurrentProfile &profile);

// The thicknesses the table offers for the requested legs, into thkChoice(1...) and the options
// in table order. At most ThicknessOptions::kCount are listed.
LookupResult listEqualAngleThicknesses(const ProfileTables &tables, CurrentProfile &profile,
                                       ThicknessOptions &options);
LookupResult listUnequalAngleThicknesses(const ProfileTables &tables, CurrentProfile &profile,
                                         ThicknessOptions &options);

// The row with the requested legs and chosenThk. These follow a listing from the same table,
// so they have no message.
LookupResult findEqualAngle(const ProfileTables &tables, CurrentProfile &profile);
LookupResult findUnequalAngle(const ProfileTables &tables, CurrentProfile &profile);

// Row `row` (from a LookupResult) of the family's table, every field the lookup writes, read
// from the cells' texts in double.
ExactProfile exactProfile(const ProfileTables &tables, ProfileFamily family, int row);

} // namespace sorvelia::catalogue
