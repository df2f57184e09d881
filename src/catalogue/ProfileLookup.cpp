// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileLookup.h"

#include "ProfileRecords.h"
#include "TableCheck.h"
#include "TableTextScanner.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace sorvelia::catalogue {

namespace {

// A table value as it is stored: single precision; a value that would not be finite (a cell
// such as "9E99") is stored as 0 rather than carried into the calculation.
float stored(double value)
{
    float f = 0.0f;
    return core::toStoredFloat(value, f) ? f : 0.0f;
}

// The division is done in double and the quotient narrowed once, the same order cellEquals uses. A
// finite thickness listed from here therefore matches its own cell exactly when findAngle gets it
// back as the request.
float cellValue(const ProfileTable &table, int row, int field, double divisor = 1.0)
{
    return stored(table.number(row, field) / divisor);
}

// A cell as a ProfileRow stores it, or as an ExactProfile holds it: in double, a value that is
// not finite as 0 as well.
template<class Profile>
auto cellAs(const ProfileTable &table, int row, int field, double divisor = 1.0)
{
    // The choice has to be made at compile time because the two branches return different types,
    // float for a ProfileRow and double otherwise; a plain if would not let auto settle on one.
    if constexpr (std::is_same_v<Profile, ProfileRow>) {
        return cellValue(table, row, field, divisor);
    } else {
        const double value = table.number(row, field) / divisor;
        return std::isfinite(value) ? value : 0.0;
    }
}

// Table numbers and requests meet in single precision, compared exactly: a typed 6.5 matches
// a cell 65 divided by 10.
bool cellEquals(const ProfileTable &table, int row, int field, float wanted, double divisor = 1.0)
{
    float f = 0.0f;
    // A cell that cannot be stored in single precision matches nothing, not even a request for 0,
    // although cellValue reads the same cell as 0.
    return core::toStoredFloat(table.number(row, field) / divisor, f) && f == wanted;
}

// The first row of [firstRow, lastRow] whose field matches, or 0. An empty row, whose cells
// read as 0, is no profile of size 0.
int firstMatch(const ProfileTable &table, int firstRow, int lastRow, int field, float wanted,
               double divisor = 1.0)
{
    // findT passes a fixed last row for the T series, so the range is cut to the rows the table
    // has. If firstRow lies beyond them, the loop does not run and the result is 0, which is free
    // to mean "none" because rows count from 1.
    const int last = lastRow < table.rowCount() ? lastRow : table.rowCount();
    for (int row = firstRow; row <= last; ++row)
        if (!table.rowIsEmpty(row) && cellEquals(table, row, field, wanted, divisor))
            return row;
    return 0;
}

LookupResult notFound(std::string_view message)
{
    // The result holds a view of the message, not a copy, so the text must outlive it; the callers
    // pass the header's constants. The row stays 0 and the values stay at their zero defaults.
    return {LookupOutcome::NotFound, message};
}

// The writer fills the result's values in place. They start at zero, so fields the family's writer
// does not touch read as 0.
template<class Write> LookupResult found(const ProfileTable &table, int row, Write write)
{
    LookupResult r {LookupOutcome::Found, {}, row, {}};
    write(table, row, r.values);
    return r;
}

// IPN and wide-flange rows share their first eleven fields.
template<class Record, class Profile>
void writeDoubleT(const ProfileTable &table, int row, Profile &profile)
{
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    // Lengths are in mm in the table and in cm in the profile, so a cell of 200 becomes 20. Area
    // and moments already have their final units and take no divisor.
    profile.height = cell(Record::kHeight, 10.0);
    profile.width = cell(Record::kWidth, 10.0);
    profile.webThk = cell(Record::kWebThk, 10.0);
    profile.flangeThk = cell(Record::kFlangeThk, 10.0);
    profile.area = cell(Record::kArea);
    // The table has Jy before Jx (fields 8 and 9), so the record constants, not the order of the
    // columns, keep the axes apart.
    profile.jx = cell(Record::kJx);
    profile.jy = cell(Record::kJy);
}

template<class Profile> void writeUpn(const ProfileTable &table, int row, Profile &profile)
{
    using R = UpnRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.height = cell(R::kHeight, 10.0);
    profile.width = cell(R::kWidth, 10.0);
    profile.webThk = cell(R::kWebThk, 10.0);
    profile.flangeThk = cell(R::kFlangeThk, 10.0);
    profile.area = cell(R::kArea);
    // This centroid distance is in mm in the UPN table and needs the divisor; the angles' and the
    // T's centroid cells are already in cm and are copied as they are.
    profile.ex = cell(R::kCentroidFromBack, 10.0);
    profile.jx = cell(R::kJx);
    profile.jy = cell(R::kJy);
}

// Only the centroid, thickness, area and moments are filled. Height and width stay 0 even though
// the table has cells for them.
template<class Profile> void writeT(const ProfileTable &table, int row, Profile &profile)
{
    using R = TRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.tEy = cell(R::kEy);
    profile.tThk = cell(R::kThk, 10.0);
    profile.area = cell(R::kArea);
    profile.jx = cell(R::kJx);
    profile.jy = cell(R::kJy);
}

template<class Profile> void writeZ(const ProfileTable &table, int row, Profile &profile)
{
    using R = ZRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.zWidth = cell(R::kWidth, 10.0);
    profile.zThk = cell(R::kThk, 10.0);
    // Of the seven writers' families only the Z fills jxy; its principal moments are in the table
    // too but are not copied, so jxi and jeta stay 0.
    profile.jxy = cell(R::kJxy);
    profile.area = cell(R::kArea);
    profile.jx = cell(R::kJx);
    profile.jy = cell(R::kJy);
}

template<class Profile> void writeEqualAngle(const ProfileTable &table, int row, Profile &profile)
{
    using R = EqualAngleRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.height = cell(R::kLeg, 10.0);
    profile.area = cell(R::kArea);
    profile.jx = cell(R::kJx);
    // An equal-leg angle has the same moment about both axes, and the table gives it once. The
    // single centroid distance likewise serves for both ex and ey below.
    profile.jy = cell(R::kJx);
    profile.jxi = cell(R::kJxi);
    profile.jeta = cell(R::kJeta);
    profile.ex = cell(R::kE);
    profile.ey = cell(R::kE);
    // Thickness stays in mm, the unit in which findAngle compares it, while the leg goes to cm: a
    // row with leg 50 and thickness 5 gives height 5 and legThk 5.
    profile.legThk = cell(R::kThk);
}

// The long leg is not written to the profile, and height stays 0, so a caller that needs it must
// keep the value it searched with.
template<class Profile> void writeUnequalAngle(const ProfileTable &table, int row, Profile &profile)
{
    using R = UnequalAngleRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.shortLeg = cell(R::kShortLeg, 10.0);
    profile.area = cell(R::kArea);
    profile.jx = cell(R::kJx);
    profile.jy = cell(R::kJy);
    // The table has the ey column before the ex column, so these two do not follow the field
    // order.
    profile.ex = cell(R::kEx);
    profile.ey = cell(R::kEy);
    profile.jxi = cell(R::kJxi);
    profile.jeta = cell(R::kJeta);
    profile.legThk = cell(R::kThk);
}

// The legs an angle's rows are searched by: the equal-leg angle's leg in mm, the unequal one's
// long and short legs in cm.
struct Legs
{
    float leg = 0.0f;
    // Left at 0 for the equal-leg angle, whose match does not look at it.
    float shortLeg = 0.0f;
};

bool equalLegsMatch(const ProfileTable &table, int row, const Legs &legs)
{
    return cellEquals(table, row, EqualAngleRecord::kLeg, legs.leg);
}

// Both legs must match in their given order: cells 60 and 40 match a request of 6 and 4, but not
// one of 4 and 6.
bool unequalLegsMatch(const ProfileTable &table, int row, const Legs &legs)
{
    return cellEquals(table, row, UnequalAngleRecord::kLongLeg, legs.leg, 10.0)
        && cellEquals(table, row, UnequalAngleRecord::kShortLeg, legs.shortLeg, 10.0);
}

template<class LegsMatch>
LookupResult listThicknesses(const ProfileTable &table, int thicknessField, bool selectFirst,
                             LegsMatch legsMatch, const Legs &legs, ThicknessOptions &options)
{
    // Clears the previous listing first. When no row matches, the function returns before filling
    // or disabling a place, so the options are left just as reset() leaves them.
    options.reset();
    int n = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        // The menu has seven places; a table offering more for one leg size lists the first.
        if (!legsMatch(table, row, legs) || n == ThicknessOptions::kCount)
            continue;
        // Counted before use because the places are numbered from 1.
        ++n;
        const float thk = cellValue(table, row, thicknessField);
        options.option(n).thicknessMm = thk;
        options.option(n).caption = ThicknessOptions::caption(thk);
    }
    if (n == 0)
        return notFound(kProfileNotFoundMessage);
    // The places after the last match are switched off: with three matching rows, that is from the
    // fourth on. With a full menu the loop does not run.
    for (int i = n + 1; i <= ThicknessOptions::kCount; ++i)
        options.option(i).enabled = false;
    if (selectFirst)
        options.option(1).selected = true;
    // Success here only means that at least one thickness was listed. No row has been chosen yet,
    // so row is 0 and the values are zero; findAngle supplies them once the thickness is known.
    return {LookupOutcome::Found, {}, 0, {}};
}

// Every row with the right legs overwrites the result until one also has the thickness. If a leg
// size has rows of 5, 6 and 8 mm, a request for 6 stops at the second, while a request for 7 ends
// with the 8 mm row and ThicknessNotListed. With no leg match at all the result stays NotFound,
// row 0.
template<class LegsMatch, class Write>
LookupResult findAngle(const ProfileTable &table, int thicknessField, LegsMatch legsMatch,
                       Write write, const Legs &legs, float thicknessMm)
{
    LookupResult r {LookupOutcome::NotFound, {}, 0, {}};
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (!legsMatch(table, row, legs))
            continue;
        r.outcome = LookupOutcome::ThicknessNotListed;
        r.row = row;
        // Clearing before the write keeps anything from an earlier leg match out of this row's
        // values.
        r.values = {};
        write(table, row, r.values);
        if (cellEquals(table, row, thicknessField, thicknessMm)) {
            r.outcome = LookupOutcome::Found;
            return r;
        }
    }
    return r;
}

} // namespace

LookupResult findIpn(const ProfileTables &tables, float number)
{
    const ProfileTable &table = tables.ipn;
    // The number is compared in mm without a divisor, unlike the T and Z sizes, which are asked
    // for in cm.
    const int row = firstMatch(table, 1, table.rowCount(), IpnRecord::kNumber, number);
    if (row == 0)
        return notFound(kProfileNotFoundMessage);
    return found(table, row, writeDoubleT<IpnRecord, ProfileRow>);
}

LookupResult findUpn(const ProfileTables &tables, float number)
{
    const ProfileTable &table = tables.upn;
    const int row = firstMatch(table, 1, table.rowCount(), UpnRecord::kNumber, number);
    if (row == 0)
        return notFound(kUpnNotFoundMessage);
    return found(table, row, writeUpn<ProfileRow>);
}

LookupResult findWideFlange(const ProfileTables &tables, float number)
{
    // The status is checked before the search because a failed load leaves the rows of an earlier
    // one in the table, and those would otherwise still be found.
    switch (tables.wideFlangeStatus) {
    case TableFileStatus::Sound:
        break;
    case TableFileStatus::Unreadable:
        return {LookupOutcome::FileUnreadable, {}};
    case TableFileStatus::Missing:
    case TableFileStatus::Damaged:
        // Without its file the placement cannot go on. A damaged file is as good as none.
        return {LookupOutcome::FileMissing, kWideFlangeFileMissingMessage};
    }
    const ProfileTable &table = tables.wideFlange;
    const int row = firstMatch(table, 1, table.rowCount(), WideFlangeRecord::kNumber, number);
    if (row == 0)
        return notFound(kWideFlangeNotFoundMessage);
    return found(table, row, writeDoubleT<WideFlangeRecord, ProfileRow>);
}

LookupResult findT(const ProfileTables &tables, TSeries series, float size)
{
    using R = TRecord;
    const ProfileTable &table = tables.t;
    const bool wide = series == TSeries::WideFlangeT;
    // Both series share one table, so the row range decides which is searched: rows 1 to 14, or 15
    // to the end. A size present only in the other range is not found. The divisor turns the mm
    // cell into cm, so a request of 6 matches a cell of 60.
    const int row = firstMatch(table, wide ? R::kFirstWideTRow : 1,
                               wide ? table.rowCount() : R::kLastTRow, R::kNumber, size, 10.0);
    if (row == 0)
        return notFound(kNotInTableMessage);
    return found(table, row, writeT<ProfileRow>);
}

LookupResult findZ(const ProfileTables &tables, float size)
{
    const ProfileTable &table = tables.z;
    const int row = firstMatch(table, 1, table.rowCount(), ZRecord::kNumber, size, 10.0);
    if (row == 0)
        return notFound(kNotInTableMessage);
    return found(table, row, writeZ<ProfileRow>);
}

LookupResult listEqualAngleThicknesses(const ProfileTables &tables, float legMm,
                                       ThicknessOptions &options)
{
    // The first thickness is preselected for equal-leg angles; the unequal-leg listing passes
    // false and selects none.
    return listThicknesses(tables.equalAngle, EqualAngleRecord::kThk, true, equalLegsMatch,
                           Legs {legMm, 0.0f}, options);
}

LookupResult listUnequalAngleThicknesses(const ProfileTables &tables, float longLeg, float shortLeg,
                                         ThicknessOptions &options)
{
    return listThicknesses(tables.unequalAngle, UnequalAngleRecord::kThk, false, unequalLegsMatch,
                           Legs {longLeg, shortLeg}, options);
}

LookupResult findEqualAngle(const ProfileTables &tables, float legMm, float thicknessMm)
{
    return findAngle(tables.equalAngle, EqualAngleRecord::kThk, equalLegsMatch,
                     writeEqualAngle<ProfileRow>, Legs {legMm, 0.0f}, thicknessMm);
}

LookupResult findUnequalAngle(const ProfileTables &tables, float longLeg, float shortLeg,
                              float thicknessMm)
{
    return findAngle(tables.unequalAngle, UnequalAngleRecord::kThk, unequalLegsMatch,
                     writeUnequalAngle<ProfileRow>, Legs {longLeg, shortLeg}, thicknessMm);
}
// The row must come from a lookup in the same family, with no load in between, since a load may
// put another profile at that number. It is not checked here: a row outside the table reads as
// empty cells and gives zeros.
ExactProfile exactProfile(const ProfileTables &tables, ProfileFamily family, int row)
{
    ExactProfile p;
    switch (family) {
    case ProfileFamily::Ipn:
        // The record type appears in no parameter, so it has to be named; the profile type is
        // deduced as ExactProfile, which makes cellAs keep the values in double.
        writeDoubleT<IpnRecord>(tables.ipn, row, p);
        break;
    case ProfileFamily::Upn:
        writeUpn(tables.upn, row, p);
        break;
    case ProfileFamily::WideFlange:
        writeDoubleT<WideFlangeRecord>(tables.wideFlange, row, p);
        break;
    case ProfileFamily::EqualAngle:
        writeEqualAngle(tables.equalAngle, row, p);
        break;
    case ProfileFamily::UnequalAngle:
        writeUnequalAngle(tables.unequalAngle, row, p);
        break;
    case ProfileFamily::T:
        writeT(tables.t, row, p);
        break;
    case ProfileFamily::Z:
        writeZ(tables.z, row, p);
        break;
    }
    return p;
}

} // namespace sorvelia::catalogue
