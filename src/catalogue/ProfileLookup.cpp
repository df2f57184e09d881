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

float cellValue(const ProfileTable &table, int row, int field, double divisor = 1.0)
{
    return stored(table.number(row, field) / divisor);
}

// A cell as a CurrentProfile stores it, or as an ExactProfile holds it: in double, a value that
// is not finite as 0 as well.
template<class Profile>
auto cellAs(const ProfileTable &table, int row, int field, double divisor = 1.0)
{
    if constexpr (std::is_same_v<Profile, CurrentProfile>) {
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
    return core::toStoredFloat(table.number(row, field) / divisor, f) && f == wanted;
}

// The first row of [firstRow, lastRow] whose field matches, or 0.
int firstMatch(const ProfileTable &table, int firstRow, int lastRow, int field, float wanted,
               double divisor = 1.0)
{
    const int last = lastRow < table.rowCount() ? lastRow : table.rowCount();
    for (int row = firstRow; row <= last; ++row)
        if (cellEquals(table, row, field, wanted, divisor))
            return row;
    return 0;
}

LookupResult notFound(std::string_view message)
{
    return {LookupOutcome::NotFound, message};
}

LookupResult found(int row)
{
    return {LookupOutcome::Found, {}, row};
}

// IPN and wide-flange rows share their first eleven fields.
template<class Record, class Profile>
void writeDoubleT(const ProfileTable &table, int row, Profile &profile)
{
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.profHeight = cell(Record::kHeight, 10.0);
    profile.profWidth = cell(Record::kWidth, 10.0);
    profile.profWebThk = cell(Record::kWebThk, 10.0);
    profile.profFlangeThk = cell(Record::kFlangeThk, 10.0);
    profile.profArea = cell(Record::kArea);
    profile.profJx = cell(Record::kJx);
    profile.profJy = cell(Record::kJy);
}

template<class Profile> void writeUpn(const ProfileTable &table, int row, Profile &profile)
{
    using R = UpnRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.profHeight = cell(R::kHeight, 10.0);
    profile.profWidth = cell(R::kWidth, 10.0);
    profile.profWebThk = cell(R::kWebThk, 10.0);
    profile.profFlangeThk = cell(R::kFlangeThk, 10.0);
    profile.profArea = cell(R::kArea);
    profile.profEx = cell(R::kCentroidFromBack, 10.0);
    profile.profJx = cell(R::kJx);
    profile.profJy = cell(R::kJy);
}

template<class Profile> void writeT(const ProfileTable &table, int row, Profile &profile)
{
    using R = TRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.profTey = cell(R::kEy);
    profile.profTThk = cell(R::kThk, 10.0);
    profile.profArea = cell(R::kArea);
    profile.profJx = cell(R::kJx);
    profile.profJy = cell(R::kJy);
}

template<class Profile> void writeZ(const ProfileTable &table, int row, Profile &profile)
{
    using R = ZRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.profZWidth = cell(R::kWidth, 10.0);
    profile.profZThk = cell(R::kThk, 10.0);
    profile.profJxy = cell(R::kJxy);
    profile.profArea = cell(R::kArea);
    profile.profJx = cell(R::kJx);
    profile.profJy = cell(R::kJy);
}

template<class Profile> void writeEqualAngle(const ProfileTable &table, int row, Profile &profile)
{
    using R = EqualAngleRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.profHeight = cell(R::kLeg, 10.0);
    profile.profArea = cell(R::kArea);
    profile.profJx = cell(R::kJx);
    profile.profJy = cell(R::kJx);
    profile.profJxi = cell(R::kJxi);
    profile.profJeta = cell(R::kJeta);
    profile.profEx = cell(R::kE);
    profile.profEy = cell(R::kE);
    profile.profLegThk = cell(R::kThk);
}

template<class Profile> void writeUnequalAngle(const ProfileTable &table, int row, Profile &profile)
{
    using R = UnequalAngleRecord;
    const auto cell = [&](int field, double divisor = 1.0) {
        return cellAs<Profile>(table, row, field, divisor);
    };
    profile.profShortLeg = cell(R::kShortLeg, 10.0);
    profile.profArea = cell(R::kArea);
    profile.profJx = cell(R::kJx);
    profile.profJy = cell(R::kJy);
    profile.profEx = cell(R::kEx);
    profile.profEy = cell(R::kEy);
    profile.profJxi = cell(R::kJxi);
    profile.profJeta = cell(R::kJeta);
    profile.profLegThk = cell(R::kThk);
}

bool equalLegsMatch(const ProfileTable &table, int row, const CurrentProfile &profile)
{
    return cellEquals(table, row, EqualAngleRecord::kLeg, profile.reqNumber);
}

bool unequalLegsMatch(const ProfileTable &table, int row, const CurrentProfile &profile)
{
    return cellEquals(table, row, UnequalAngleRecord::kLongLeg, profile.reqLongLeg, 10.0)
        && cellEquals(table, row, UnequalAngleRecord::kShortLeg, profile.profShortLeg, 10.0);
}

template<class LegsMatch>
LookupResult listThicknesses(const ProfileTable &table, int thicknessField, bool selectFirst,
                             LegsMatch legsMatch, CurrentProfile &profile,
                             ThicknessOptions &options)
{
    options.reset();
    int n = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        // The menu has seven places; a table offering more for one leg size lists the first.
        if (!legsMatch(table, row, profile) || n == ThicknessOptions::kCount)
            continue;
        ++n;
        const float thk = cellValue(table, row, thicknessField);
        profile.thkChoice[static_cast<std::size_t>(n)] = thk;
        options.option(n).caption = ThicknessOptions::caption(thk);
    }
    // Older choices must not outlive the listing that offered them.
    for (std::size_t i = static_cast<std::size_t>(n) + 1; i < profile.thkChoice.size(); ++i)
        profile.thkChoice[i] = 0.0f;
    if (n == 0)
        return notFound(kProfileNotFoundMessage);
    for (int i = n + 1; i <= ThicknessOptions::kCount; ++i)
        options.option(i).enabled = false;
    if (selectFirst)
        options.option(1).selected = true;
    return found(0);
}

template<class LegsMatch, class Write>
LookupResult findAngle(const ProfileTable &table, int thicknessField, LegsMatch legsMatch,
                       Write write, CurrentProfile &profile)
{
    int lastLegMatch = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (!legsMatch(table, row, profile))
            continue;
        lastLegMatch = row;
        write(table, row, profile);
        if (cellEquals(table, row, thicknessField, profile.chosenThk))
            return found(row);
    }
    return {lastLegMatch ? LookupOutcome::ThicknessNotListed : LookupOutcome::NotFound,
            {},
            lastLegMatch};
}

} // namespace

LookupResult findIpn(const ProfileTables &tables, CurrentProfile &profile)
{
    const ProfileTable &table = tables.ipn;
    const int row = firstMatch(table, 1, table.rowCount(), IpnRecord::kNumber, profile.reqNumber);
    if (row == 0)
        return notFound(kProfileNotFoundMessage);
    writeDoubleT<IpnRecord>(table, row, profile);
    return found(row);
}

LookupResult findUpn(const ProfileTables &tables, CurrentProfile &profile)
{
    using R = UpnRecord;
    const ProfileTable &table = tables.upn;
    const int row = firstMatch(table, 1, table.rowCount(), R::kNumber, profile.reqNumber);
    if (row == 0)
        return notFound(kUpnNotFoundMessage);
    writeUpn(table, row, profile);
    return found(row);
}

LookupResult findWideFlange(ProfileTables &tables, const TableSource &source,
                            CurrentProfile &profile)
{
    tables.wideFlangeText.clear();
    TableFile file = readTableFile(source, ProfileFamily::WideFlange);
    if (file.status != TableFileStatus::Sound) {
        // Without its file the placement cannot go on. A damaged file is as good as none.
        if (file.status == TableFileStatus::Unreadable)
            return {LookupOutcome::FileUnreadable, {}};
        return {LookupOutcome::FileMissing, kWideFlangeFileMissingMessage};
    }
    file.text.resize(std::min(file.text.size(), kWideFlangeReadChars));
    tables.wideFlangeText = std::move(file.text);
    parseTableText(tables.wideFlangeText, tables.wideFlange);
    return findLoadedWideFlange(tables, profile);
}

LookupResult findLoadedWideFlange(const ProfileTables &tables, CurrentProfile &profile)
{
    const ProfileTable &table = tables.wideFlange;
    const int row
        = firstMatch(table, 1, table.rowCount(), WideFlangeRecord::kNumber, profile.reqNumber);
    if (row == 0)
        return notFound(kWideFlangeNotFoundMessage);
    writeDoubleT<WideFlangeRecord>(table, row, profile);
    return found(row);
}

LookupResult findT(const ProfileTables &tables, TSeries series, CurrentProfile &profile)
{
    using R = TRecord;
    const ProfileTable &table = tables.t;
    const bool wide = series == TSeries::WideFlangeT;
    const int row
        = firstMatch(table, wide ? R::kFirstWideTRow : 1, wide ? table.rowCount() : R::kLastTRow,
                     R::kNumber, profile.reqTNumber, 10.0);
    if (row == 0)
        return notFound(kNotInTableMessage);
    writeT(table, row, profile);
    return found(row);
}

LookupResult findZ(const ProfileTables &tables, CurrentProfile &profile)
{
    using R = ZRecord;
    const ProfileTable &table = tables.z;
    const int row = firstMatch(table, 1, table.rowCount(), R::kNumber, profile.reqZNumber, 10.0);
    if (row == 0)
        return notFound(kNotInTableMessage);
    writeZ(table, row, profile);
    return found(row);
}

LookupResult listEqualAngleThicknesses(const ProfileTables &tables, CurrentProfile &profile,
                                       ThicknessOptions &options)
{
    return listThicknesses(tables.equalAngle, EqualAngleRecord::kThk, true, equalLegsMatch, profile,
                           options);
}

LookupResult listUnequalAngleThicknesses(const ProfileTables &tables, CurrentProfile &profile,
                                         ThicknessOptions &options)
{
    return listThicknesses(tables.unequalAngle, UnequalAngleRecord::kThk, false, unequalLegsMatch,
                           profile, options);
}

LookupResult findEqualAngle(const ProfileTables &tables, CurrentProfile &profile)
{
    return findAngle(tables.equalAngle, EqualAngleRecord::kThk, equalLegsMatch,
                     writeEqualAngle<CurrentProfile>, profile);
}

LookupResult findUnequalAngle(const ProfileTables &tables, CurrentProfile &profile)
{
    return findAngle(tables.unequalAngle, UnequalAngleRecord::kThk, unequalLegsMatch,
                     writeUnequalAngle<CurrentProfile>, profile);
}

ExactProfile exactProfile(const ProfileTables &tables, ProfileFamily family, int row)
{
    ExactProfile p;
    switch (family) {
    case ProfileFamily::Ipn:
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
