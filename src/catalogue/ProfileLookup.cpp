// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileLookup.h"

#include "ProfileRecords.h"
#include "TableCheck.h"
#include "TableTextScanner.h"
#include "core/Numbers.h"

#include <algorithm>

namespace sorvelia::catalogue {

namespace {

// A table value as it is stored: single precision; a value that would not be finite (a cell
// such as "9E99") is stored as 0 rather than carried into the calculation.
float stored(double value)
{
    float f = 0.0f;
    return core::toStoredFloat(value, f) ? f : 0.0f;
}

// The division is done in double precision and rounded to single once, at the end. A divisor of 10
// turns the table's millimetres into centimetres, so a cell of 65 becomes 6.5.
float cellValue(const ProfileTable &table, int row, int field, double divisor = 1.0)
{
    return stored(table.number(row, field) / divisor);
}

// Table numbers and requests meet in single precision, compared exactly: a typed 6.5 matches
// a cell 65 divided by 10.
bool cellEquals(const ProfileTable &table, int row, int field, float wanted, double divisor = 1.0)
{
    // Unlike stored(), a value that can't be converted matches nothing here, so a request of 0
    // does not pick up a cell such as "9E99".
    float f = 0.0f;
    return core::toStoredFloat(table.number(row, field) / divisor, f) && f == wanted;
}

// The first row of [firstRow, lastRow] whose field matches, or 0.
int firstMatch(const ProfileTable &table, int firstRow, int lastRow, int field, float wanted,
               double divisor = 1.0)
{
    // The range is cut to the rows the table has; if firstRow lies beyond them, the loop does not
    // run. Where several rows match, the lowest one wins.
    const int last = lastRow < table.rowCount() ? lastRow : table.rowCount();
    for (int row = firstRow; row <= last; ++row)
        if (cellEquals(table, row, field, wanted, divisor))
            return row;
    // Rows count from 1, which leaves 0 free to mean that none matched.
    return 0;
}

LookupResult notFound(std::string_view message)
{
    return {LookupOutcome::NotFound, message};
}

LookupResult found()
{
    return {LookupOutcome::Found, {}};
}

// IPN and wide-flange rows share their first eleven fields.
template<class Record>
void writeDoubleT(const ProfileTable &table, int row, CurrentProfile &profile)
{
    // Record supplies the field numbers, so one body serves both families. The four lengths are
    // divided by 10, mm to cm, while area and moments are taken as they stand.
    profile.profHeight = cellValue(table, row, Record::kHeight, 10.0);
    profile.profWidth = cellValue(table, row, Record::kWidth, 10.0);
    profile.profWebThk = cellValue(table, row, Record::kWebThk, 10.0);
    profile.profFlangeThk = cellValue(table, row, Record::kFlangeThk, 10.0);
    profile.profArea = cellValue(table, row, Record::kArea);
    profile.profJx = cellValue(table, row, Record::kJx);
    profile.profJy = cellValue(table, row, Record::kJy);
}

// With equal legs both axes share one moment and one centroid distance, so Jx and e are each
// written twice. The thickness stays in mm, the unit of chosenThk and thkChoice.
void writeEqualAngle(const ProfileTable &table, int row, CurrentProfile &profile)
{
    using R = EqualAngleRecord;
    profile.profHeight = cellValue(table, row, R::kLeg, 10.0);
    profile.profArea = cellValue(table, row, R::kArea);
    profile.profJx = cellValue(table, row, R::kJx);
    profile.profJy = cellValue(table, row, R::kJx);
    profile.profJxi = cellValue(table, row, R::kJxi);
    profile.profJeta = cellValue(table, row, R::kJeta);
    profile.profEx = cellValue(table, row, R::kE);
    profile.profEy = cellValue(table, row, R::kE);
    profile.profLegThk = cellValue(table, row, R::kThk);
}

void writeUnequalAngle(const ProfileTable &table, int row, CurrentProfile &profile)
{
    using R = UnequalAngleRecord;
    // This overwrites a request field that unequalLegsMatch still reads for later rows. The row
    // has just matched with the same divisor and rounding, so the value compared does not change.
    profile.profShortLeg = cellValue(table, row, R::kShortLeg, 10.0);
    profile.profArea = cellValue(table, row, R::kArea);
    profile.profJx = cellValue(table, row, R::kJx);
    profile.profJy = cellValue(table, row, R::kJy);
    profile.profEx = cellValue(table, row, R::kEx);
    profile.profEy = cellValue(table, row, R::kEy);
    profile.profJxi = cellValue(table, row, R::kJxi);
    profile.profJeta = cellValue(table, row, R::kJeta);
    profile.profLegThk = cellValue(table, row, R::kThk);
}

bool equalLegsMatch(const ProfileTable &table, int row, const CurrentProfile &profile)
{
    // No divisor, because the request and the cell are both in mm.
    return cellEquals(table, row, EqualAngleRecord::kLeg, profile.reqNumber);
}

bool unequalLegsMatch(const ProfileTable &table, int row, const CurrentProfile &profile)
{
    // Requests are in cm and cells in mm: 6.5 and 5 match a row with 65 and 50. The long leg must
    // be given as the long one; the same pair swapped does not match that row.
    return cellEquals(table, row, UnequalAngleRecord::kLongLeg, profile.reqLongLeg, 10.0)
        && cellEquals(table, row, UnequalAngleRecord::kShortLeg, profile.profShortLeg, 10.0);
}

// Collects the thicknesses of the rows whose legs match, in table order, into thkChoice and the
// menu options under the same number. legsMatch supplies the family's own comparison, so both
// angle families share the loop.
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
        // Counted before use, so the first match goes to entry 1 and entry 0 of thkChoice stays
        // unused.
        ++n;
        const float thk = cellValue(table, row, thicknessField);
        profile.thkChoice[static_cast<std::size_t>(n)] = thk;
        options.option(n).caption = ThicknessOptions::caption(thk);
    }
    // Older choices must not outlive the listing that offered them.
    for (std::size_t i = static_cast<std::size_t>(n) + 1; i < profile.thkChoice.size(); ++i)
        profile.thkChoice[i] = 0.0f;
    // With no match the options are left as reset() made them, and thkChoice entries from 1 on are
    // already zero.
    if (n == 0)
        return notFound(kProfileNotFoundMessage);
    // Three thicknesses found, for example, leave options 4 to 7 disabled.
    for (int i = n + 1; i <= ThicknessOptions::kCount; ++i)
        options.option(i).enabled = false;
    // Only the menu mark is set; chosenThk remains for the caller to fill before findAngle runs.
    if (selectFirst)
        options.option(1).selected = true;
    return found();
}

// Looks for the row matching both legs and thickness, writing each row with matching legs into the
// profile on the way.
template<class LegsMatch, class Write>
LookupResult findAngle(const ProfileTable &table, int thicknessField, LegsMatch legsMatch,
                       Write write, CurrentProfile &profile)
{
    bool legsFound = false;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (!legsMatch(table, row, profile))
            continue;
        legsFound = true;
        // Written before the thickness is tested. With rows of 4, 5 and 6 mm and 5 chosen, the 4
        // mm row is written, then replaced by the 5 mm row, where the search stops. If no
        // thickness fits, the profile holds the last row with matching legs.
        write(table, row, profile);
        // An exact comparison works for a choice taken from thkChoice, since those entries come
        // from the same cells through the same rounding.
        if (cellEquals(table, row, thicknessField, profile.chosenThk))
            return found();
    }
    // Neither outcome carries a message, so the caller has to tell them apart by the outcome.
    // NotFound means the profile was not written.
    return {legsFound ? LookupOutcome::ThicknessNotListed : LookupOutcome::NotFound, {}};
}

} // namespace

LookupResult findIpn(const ProfileTables &tables, CurrentProfile &profile)
{
    const ProfileTable &table = tables.ipn;
    // The number is compared undivided, as reqNumber is a nominal height in mm. A failed search
    // returns before the profile is touched.
    const int row = firstMatch(table, 1, table.rowCount(), IpnRecord::kNumber, profile.reqNumber);
    if (row == 0)
        return notFound(kProfileNotFoundMessage);
    writeDoubleT<IpnRecord>(table, row, profile);
    return found();
}

LookupResult findUpn(const ProfileTables &tables, CurrentProfile &profile)
{
    using R = UpnRecord;
    const ProfileTable &table = tables.upn;
    const int row = firstMatch(table, 1, table.rowCount(), R::kNumber, profile.reqNumber);
    if (row == 0)
        return notFound(kUpnNotFoundMessage);
    profile.profHeight = cellValue(table, row, R::kHeight, 10.0);
    profile.profWidth = cellValue(table, row, R::kWidth, 10.0);
    profile.profWebThk = cellValue(table, row, R::kWebThk, 10.0);
    profile.profFlangeThk = cellValue(table, row, R::kFlangeThk, 10.0);
    profile.profArea = cellValue(table, row, R::kArea);
    // The UPN centroid distance is divided by 10 like the other lengths, whereas the angle and T
    // writers take theirs undivided.
    profile.profEx = cellValue(table, row, R::kCentroidFromBack, 10.0);
    profile.profJx = cellValue(table, row, R::kJx);
    profile.profJy = cellValue(table, row, R::kJy);
    return found();
}

// Reads its file anew on each call instead of relying on the loaded table, which is why tables is
// not const here.
LookupResult findWideFlange(ProfileTables &tables, const TableSource &source,
                            CurrentProfile &profile)
{
    // Emptied first, so a failed read leaves no text from an earlier lookup. The parsed table is
    // not touched until a sound file has been read.
    tables.wideFlangeText.clear();
    TableFile file = readTableFile(source, ProfileFamily::WideFlange);
    if (file.status != TableFileStatus::Sound) {
        // Without its file the placement cannot go on. A damaged file is as good as none.
        if (file.status == TableFileStatus::Unreadable)
            return {LookupOutcome::FileUnreadable, {}};
        return {LookupOutcome::FileMissing, kWideFlangeFileMissingMessage};
    }
    // min keeps resize from lengthening a short text with null characters: 3000 characters are cut
    // to 2106, 1500 stay as they are. The cut follows the status check, so a damaged file is
    // turned away before it.
    file.text.resize(std::min(file.text.size(), kWideFlangeReadChars));
    // The text moves into tables, so from here on it must be read from there and not from file.
    tables.wideFlangeText = std::move(file.text);
    ProfileTable &table = tables.wideFlange;
    parseTableText(tables.wideFlangeText, table);
    const int row
        = firstMatch(table, 1, table.rowCount(), WideFlangeRecord::kNumber, profile.reqNumber);
    if (row == 0)
        return notFound(kWideFlangeNotFoundMessage);
    writeDoubleT<WideFlangeRecord>(table, row, profile);
    return found();
}

LookupResult findT(const ProfileTables &tables, TSeries series, CurrentProfile &profile)
{
    using R = TRecord;
    const ProfileTable &table = tables.t;
    const bool wide = series == TSeries::WideFlangeT;
    // Both T series share one table and are told apart by row range alone, so the series decides
    // which rows are searched. Number cells are divided by 10 to meet a request in cm: 60 matches
    // 6.
    const int row
        = firstMatch(table, wide ? R::kFirstWideTRow : 1, wide ? table.rowCount() : R::kLastTRow,
                     R::kNumber, profile.reqTNumber, 10.0);
    if (row == 0)
        return notFound(kNotInTableMessage);
    profile.profTey = cellValue(table, row, R::kEy);
    profile.profTThk = cellValue(table, row, R::kThk, 10.0);
    profile.profArea = cellValue(table, row, R::kArea);
    profile.profJx = cellValue(table, row, R::kJx);
    profile.profJy = cellValue(table, row, R::kJy);
    return found();
}

LookupResult findZ(const ProfileTables &tables, CurrentProfile &profile)
{
    using R = ZRecord;
    const ProfileTable &table = tables.z;
    // The request is in cm, so the number cell is divided by 10 before the comparison, as for T
    // profiles.
    const int row = firstMatch(table, 1, table.rowCount(), R::kNumber, profile.reqZNumber, 10.0);
    if (row == 0)
        return notFound(kNotInTableMessage);
    profile.profZWidth = cellValue(table, row, R::kWidth, 10.0);
    profile.profZThk = cellValue(table, row, R::kThk, 10.0);
    profile.profJxy = cellValue(table, row, R::kJxy);
    profile.profArea = cellValue(table, row, R::kArea);
    profile.profJx = cellValue(table, row, R::kJx);
    profile.profJy = cellValue(table, row, R::kJy);
    return found();
}

// The caller sets reqNumber first. The first thickness found is marked as selected, unlike in the
// unequal-leg listing.
LookupResult listEqualAngleThicknesses(const ProfileTables &tables, CurrentProfile &profile,
                                       ThicknessOptions &options)
{
    return listThicknesses(tables.equalAngle, EqualAngleRecord::kThk, true, equalLegsMatch, profile,
                           options);
}

// Needs both reqLongLeg and profShortLeg set beforehand. No option is marked, so the choice is
// left open.
LookupResult listUnequalAngleThicknesses(const ProfileTables &tables, CurrentProfile &profile,
                                         ThicknessOptions &options)
{
    return listThicknesses(tables.unequalAngle, UnequalAngleRecord::kThk, false, unequalLegsMatch,
                           profile, options);
}

// Needs reqNumber and chosenThk, the latter normally one of the thicknesses from the listing.
LookupResult findEqualAngle(const ProfileTables &tables, CurrentProfile &profile)
{
    return findAngle(tables.equalAngle, EqualAngleRecord::kThk, equalLegsMatch, writeEqualAngle,
                     profile);
}

// Reads reqLongLeg, profShortLeg and chosenThk. Only the short leg is written back; the long leg
// stays in the request field.
LookupResult findUnequalAngle(const ProfileTables &tables, CurrentProfile &profile)
{
    return findAngle(tables.unequalAngle, UnequalAngleRecord::kThk, unequalLegsMatch,
                     writeUnequalAngle, profile);
}

} // namespace sorvelia::catalogue
