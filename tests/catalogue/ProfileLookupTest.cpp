// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ProfileLookup.h"

#include "CatalogueTestSupport.h"
#include "catalogue/ProfileRecords.h"

#include <functional>
#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

// A placement in progress: the new component is entry 3.
class Lookup : public testing::Test
{
protected:
    // Fills six tables directly from the row fixtures, with no load involved. The wide-flange
    // table is left out: its lookup also depends on how the load of its file went, so the
    // WideFlange fixture below brings it in through a table source.
    Lookup()
    {
        test::loadRows(tables.ipn, "ipn.rows");
        test::loadRows(tables.upn, "upn.rows");
        test::loadRows(tables.t, "t.rows");
        test::loadRows(tables.z, "z.rows");
        test::loadRows(tables.equalAngle, "equal.rows");
        test::loadRows(tables.unequalAngle, "unequal.rows");
    }

    float area() const { return profile.area; }

    // The result, its values kept in `profile` as the placement takes them.
    LookupResult kept(const LookupResult &r)
    {
        profile = r.values;
        return r;
    }

    // Belongs to the one test, since gtest builds a new fixture each time. A test may therefore
    // change cells without affecting the others.
    ProfileTables tables;
    ProfileRow profile;
};

TEST_F(Lookup, IpnWritesDimensionsInCentimetresAndTheFirstOfEqualRowsWins)
{
    // The size asked for is in millimetres and the dimensions come back in centimetres: 200 gives
    // a height of 20. Area and moments of inertia are not scaled.
    const LookupResult r = kept(findIpn(tables, 200.0f));
    EXPECT_TRUE(r.found());
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.row, 10);
    // Row 10, not row 11 which also holds 200.
    EXPECT_FLOAT_EQ(profile.height, 20.0f);
    EXPECT_FLOAT_EQ(profile.width, 9.0f);
    EXPECT_FLOAT_EQ(profile.webThk, 0.75f);
    EXPECT_FLOAT_EQ(area(), 33.4f);
    EXPECT_FLOAT_EQ(profile.jx, 2140.0f);
    EXPECT_FLOAT_EQ(profile.jy, 117.0f);
}

TEST_F(Lookup, UpnNotFoundGivesItsMessageAndNoValues)
{
    kept(findUpn(tables, 200.0f));
    EXPECT_FLOAT_EQ(profile.ex, 2.01f);
    EXPECT_FLOAT_EQ(profile.flangeThk, 1.15f);
    EXPECT_FLOAT_EQ(profile.jx, 1910.0f);
    EXPECT_FLOAT_EQ(profile.jy, 148.0f);
    EXPECT_FLOAT_EQ(area(), 32.2f);

    // Not passed through kept(), so `profile` still holds UPN 200 and the checks below must read
    // the result itself.
    const LookupResult r = findUpn(tables, 210.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::NotFound);
    EXPECT_EQ(r.message, "E s e   P e r f i l -U-  N o   E x i s t e !");
    EXPECT_EQ(r.row, 0);
    // Compares the whole row with a fresh one, so that no value of a nearby profile can slip out
    // with a failed search.
    EXPECT_EQ(r.values, ProfileRow {});
}

// One search in one T series. `area` counts only when `found` is true, and the name becomes the
// gtest case name.
struct TCase
{
    const char *name;
    TSeries series;
    float size; // cm
    bool found;
    float area;
};

// Takes the loaded tables from Lookup and only the parameter from WithParamInterface.
// TestWithParam would bring in testing::Test a second time.
class TSeriesLookup : public Lookup, public testing::WithParamInterface<TCase>
{ };

TEST_P(TSeriesLookup, SearchesOnlyTheChosenSeries)
{
    const TCase &c = GetParam();
    // Size 4 is in both series with different areas, 3.77 and 7.911, so a search that ignored the
    // series would give a wrong area. Sizes 5 and 3 are each asked for in the series that lacks
    // them.
    const LookupResult r = kept(findT(tables, c.series, c.size));
    EXPECT_EQ(r.found(), c.found);
    if (c.found)
        EXPECT_FLOAT_EQ(area(), c.area);
    else
        EXPECT_EQ(r.message, "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TSeriesLookup,
    testing::Values(TCase {"T4", TSeries::T, 4.0f, true, 3.77f},
                    TCase {"WideT4", TSeries::WideFlangeT, 4.0f, true, 7.911f},
                    TCase {"WideT5OnlyInTheTSeries", TSeries::WideFlangeT, 5.0f, false, 0.0f},
                    TCase {"T3OnlyInTheWideSeries", TSeries::T, 3.0f, false, 0.0f}),
    [](const testing::TestParamInfo<TCase> &info) { return info.param.name; });

TEST_F(Lookup, TWritesThicknessInCentimetresAndEyAsGiven)
{
    kept(findT(tables, TSeries::WideFlangeT, 4.0f));
    // The thickness is scaled to centimetres, but the 0.906 below is passed on as the table has
    // it. Scaling both alike would put the centroid distance out by ten.
    EXPECT_FLOAT_EQ(profile.tThk, 0.7f);
    EXPECT_FLOAT_EQ(profile.tEy, 0.906f);
    EXPECT_FLOAT_EQ(profile.jx, 8.232f);
    EXPECT_FLOAT_EQ(profile.jy, 28.38f);
}

TEST_F(Lookup, ZWritesTheProductOfInertiaOfTheNewEntry)
{
    // The size is in centimetres: 10 finds the row whose first field is 100.
    EXPECT_TRUE(kept(findZ(tables, 10.0f)).found());
    // A Z section has no axis of symmetry, so its product of inertia is not zero and has to be
    // carried along with Jx and Jy.
    EXPECT_FLOAT_EQ(profile.jxy, 98.16f);
    EXPECT_FLOAT_EQ(area(), 14.3f);
    EXPECT_FLOAT_EQ(profile.zWidth, 5.5f);
    EXPECT_FLOAT_EQ(profile.zThk, 0.65f);
    EXPECT_FLOAT_EQ(profile.jx, 218.8f);
    EXPECT_FLOAT_EQ(profile.jy, 74.13f);
}

TEST_F(Lookup, EqualAngleListsThicknessesInTableOrderAndSelectsTheFirst)
{
    ThicknessOptions options;
    // The listing has to clear this mark, or options 1 and 5 would both be selected afterwards.
    // The loop below checks that only the first is.
    options.option(5).selected = true; // left over from an earlier listing
    const LookupResult r = listEqualAngleThicknesses(tables, 60.0f, options); // 6 cm, times 10
    EXPECT_TRUE(r.found());
    // The array counts from 0 and the options from 1, hence the i - 1 in the loop. Leg 60 has
    // three thicknesses, so options 4 to 7 are captioned as unavailable and disabled.
    const char *captions[] = {" 6 [mm.]",      " 8 [mm.]",      " 10 [mm.]",    "No Disponible",
                              "No Disponible", "No Disponible", "No Disponible"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(options.option(i).caption, captions[i - 1]) << i;
        EXPECT_EQ(options.option(i).enabled, i <= 3) << i;
        EXPECT_EQ(options.option(i).selected, i == 1) << i;
    }
    EXPECT_EQ(options.option(1).thicknessMm, 6.0f);
    EXPECT_EQ(options.option(2).thicknessMm, 8.0f);
    EXPECT_EQ(options.option(3).thicknessMm, 10.0f);
    EXPECT_EQ(options.option(4).thicknessMm, 0.0f);

    // Uses the number kept in the option, not its caption, to ask for the second thickness, 8 mm.
    EXPECT_TRUE(kept(findEqualAngle(tables, 60.0f, options.option(2).thicknessMm)).found());
    EXPECT_FLOAT_EQ(profile.height, 6.0f);
    EXPECT_FLOAT_EQ(area(), 9.03f);
    EXPECT_FLOAT_EQ(profile.jx, 29.2f);
    EXPECT_FLOAT_EQ(profile.jy, 29.2f);
    // The two further moments add up to 58.3, against 58.4 for Jx and Jy together. The sum is the
    // same for any pair of perpendicular axes through one point, so the small gap is rounding.
    EXPECT_FLOAT_EQ(profile.jxi, 46.1f);
    EXPECT_FLOAT_EQ(profile.jeta, 12.2f);
    EXPECT_FLOAT_EQ(profile.ex, 1.77f);
    EXPECT_FLOAT_EQ(profile.ey, 1.77f);
    // The leg thickness stays in millimetres, while the height above is in centimetres.
    EXPECT_FLOAT_EQ(profile.legThk, 8.0f);
}

TEST_F(Lookup, EqualAngleLegOf4Point5CentimetresMatches45)
{
    ThicknessOptions options;
    // Goes through the same steps as typed input: read as a double, narrowed to float, then
    // multiplied by 10. Both 4.5 and 45 are exact in a float, so the leg matches the table's 45.
    const float typed = static_cast<float>(core::readNumber("4.5"));
    listEqualAngleThicknesses(tables, typed * 10.0f, options); // the caller's cm to mm
    EXPECT_EQ(options.option(1).caption, " 4 [mm.]");
    EXPECT_FALSE(options.option(2).enabled);
}

TEST_F(Lookup, UnequalAngle8By6Point5ListsTwoSelectsNoneAndFindsTheChosenRow)
{
    ThicknessOptions options;
    const float shortLeg = static_cast<float>(core::readNumber("6.5"));
    // Unlike the equal-angle listing, this one takes its legs in centimetres: 8 and 6.5 stand for
    // 80 by 65.
    EXPECT_TRUE(listUnequalAngleThicknesses(tables, 8.0f, shortLeg, options).found());
    EXPECT_EQ(options.option(1).caption, " 8 [mm.]");
    EXPECT_EQ(options.option(2).caption, " 10 [mm.]");
    EXPECT_FALSE(options.option(3).enabled);
    // The equal-angle listing selects its first option; this one selects none, so the choice is
    // left to the caller.
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(options.option(i).selected);

    EXPECT_TRUE(
        kept(findUnequalAngle(tables, 8.0f, shortLeg, options.option(2).thicknessMm)).found());
    EXPECT_FLOAT_EQ(profile.shortLeg, 6.5f);
    EXPECT_FLOAT_EQ(area(), 13.6f);
    // The two distances come from the table in reverse order: field 10 gives ex and field 9 gives
    // ey. Swapping them would give 2.55 and 1.81.
    EXPECT_FLOAT_EQ(profile.ex, 1.81f); // field 10
    EXPECT_FLOAT_EQ(profile.ey, 2.55f); // field 9
    EXPECT_FLOAT_EQ(profile.jx, 82.2f);
    EXPECT_FLOAT_EQ(profile.jy, 48.3f);
    EXPECT_FLOAT_EQ(profile.jxi, 106.0f);
    EXPECT_FLOAT_EQ(profile.jeta, 24.5f);
    EXPECT_FLOAT_EQ(profile.legThk, 10.0f);
}

TEST_F(Lookup, ListingOffersNoMoreThanSevenThicknesses)
{
    ThicknessOptions options;
    listUnequalAngleThicknesses(tables, 12.0f, 8.0f, options);
    EXPECT_EQ(options.option(1).caption, " 6 [mm.]");
    // The seventh and last option holds 12 mm. The loop below makes sure that 13 mm has not taken
    // the place of another thickness.
    EXPECT_EQ(options.option(7).caption, " 12 [mm.]");
    EXPECT_TRUE(options.option(7).enabled);
    for (int i = 1; i <= ThicknessOptions::kCount; ++i)
        EXPECT_NE(options.option(i).thicknessMm, 13.0f);
}

TEST_F(Lookup, ListingWithoutMatchLeavesEveryOptionUnavailableAndEnabled)
{
    ThicknessOptions options;
    // A first listing that succeeds leaves captions, thicknesses and a selection behind, so the
    // failed one after it has something to clear.
    listEqualAngleThicknesses(tables, 60.0f, options);
    const LookupResult r = listEqualAngleThicknesses(tables, 65.0f, options);
    EXPECT_EQ(r.message, "E s e   P e r f i l   N o   E x i s t e !");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(options.option(i).caption, "No Disponible");
        // Here the options stay enabled although none can be used. After a listing that found its
        // leg, by contrast, the unused options are disabled.
        EXPECT_TRUE(options.option(i).enabled);
        EXPECT_FALSE(options.option(i).selected);
        EXPECT_EQ(options.option(i).thicknessMm, 0.0f);
    }
}

TEST_F(Lookup, AngleWithAThicknessNotListedKeepsTheLastLegRowSilently)
{
    // Leg 60 has 6, 8 and 10 mm but not 7. The lookup does not pick the nearest: it gives the
    // values of the last row with that leg, here row 5 with 10 mm, and marks this only in the
    // outcome.
    const LookupResult r = findEqualAngle(tables, 60.0f, 7.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::ThicknessNotListed);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.row, 5); // the last with leg 60
    EXPECT_FLOAT_EQ(r.values.legThk, 10.0f);

    // With no row for the leg there is nothing to fall back on, so the outcome is NotFound and not
    // ThicknessNotListed.
    EXPECT_EQ(findEqualAngle(tables, 65.0f, 7.0f).outcome, LookupOutcome::NotFound);
}

// A designation as a student may type it, good or bad, and what its lookup answers: the row
// whose designation it is, with that row's values, or nothing and the family's message.
struct DesignationCase
{
    const char *name;
    ProfileFamily family;
    // The lookups take different arguments and units, so each case wraps its own call and the test
    // body needs only the tables.
    std::function<LookupResult(const ProfileTables &)> lookup;
    double designation; // in the units of the row's first field; 0 for a case found nowhere
    // The field number of the area in this family's rows, or 0 where no row is expected.
    int areaField;
};

class Designations : public Lookup, public testing::WithParamInterface<DesignationCase>
{ };

TEST_P(Designations, GiveTheirRowWithItsValuesOrNothing)
{
    const DesignationCase &c = GetParam();
    const LookupResult r = c.lookup(tables);
    const ProfileTable &table = tables.table(c.family);
    // An exact comparison is right here, as the 0 is a literal from the case list and not a
    // computed value.
    if (c.designation == 0.0) {
        EXPECT_FALSE(r.found());
        EXPECT_EQ(r.row, 0);
        EXPECT_EQ(r.values, ProfileRow {});
        // The angles' lookups follow a listing, which gave the message.
        const bool angle
            = c.family == ProfileFamily::EqualAngle || c.family == ProfileFamily::UnequalAngle;
        EXPECT_EQ(r.message.empty(), angle);
        return;
    }
    ASSERT_TRUE(r.found());
    EXPECT_TRUE(r.message.empty());
    // Stops before row 0, the value for nothing found, is used to read the table below.
    ASSERT_GE(r.row, 1);
    // Goes back to the table with the row number given, which ties the number to the values. For
    // T4 the lookup is given 4 cm and the row's first field must read 40.
    EXPECT_DOUBLE_EQ(table.number(r.row, 1), c.designation);
    EXPECT_FLOAT_EQ(r.values.area, static_cast<float>(table.number(r.row, c.areaField)));
}

// The cases that find nothing include likely slips: IPN 20 for 200 and Z 100 for 10 mistake the
// unit, and the unequal angle is asked for with its legs swapped, 6.5 by 8. None may match by
// being scaled or turned round.
INSTANTIATE_TEST_SUITE_P(
    Typed, Designations,
    testing::Values(
        DesignationCase {"Ipn200", ProfileFamily::Ipn, [](auto &t) { return findIpn(t, 200.0f); },
                         200, IpnRecord::kArea},
        DesignationCase {"Ipn210", ProfileFamily::Ipn, [](auto &t) { return findIpn(t, 210.0f); },
                         0, 0},
        DesignationCase {"IpnNegative", ProfileFamily::Ipn,
                         [](auto &t) { return findIpn(t, -200.0f); }, 0, 0},
        DesignationCase {"Ipn20InCm", ProfileFamily::Ipn, [](auto &t) { return findIpn(t, 20.0f); },
                         0, 0},
        DesignationCase {"Upn200", ProfileFamily::Upn, [](auto &t) { return findUpn(t, 200.0f); },
                         200, UpnRecord::kArea},
        DesignationCase {"UpnZero", ProfileFamily::Upn, [](auto &t) { return findUpn(t, 0.0f); }, 0,
                         0},
        DesignationCase {"T4", ProfileFamily::T, [](auto &t) { return findT(t, TSeries::T, 4.0f); },
                         40, TRecord::kArea},
        DesignationCase {"T4Point5", ProfileFamily::T,
                         [](auto &t) { return findT(t, TSeries::T, 4.5f); }, 0, 0},
        DesignationCase {"Z10", ProfileFamily::Z, [](auto &t) { return findZ(t, 10.0f); }, 100,
                         ZRecord::kArea},
        DesignationCase {"Z100InMm", ProfileFamily::Z, [](auto &t) { return findZ(t, 100.0f); }, 0,
                         0},
        DesignationCase {"EqualAngle60By8", ProfileFamily::EqualAngle,
                         [](auto &t) { return findEqualAngle(t, 60.0f, 8.0f); }, 60,
                         EqualAngleRecord::kArea},
        DesignationCase {"EqualAngle65By8", ProfileFamily::EqualAngle,
                         [](auto &t) { return findEqualAngle(t, 65.0f, 8.0f); }, 0, 0},
        DesignationCase {"UnequalAngle8By6Point5By10", ProfileFamily::UnequalAngle,
                         [](auto &t) { return findUnequalAngle(t, 8.0f, 6.5f, 10.0f); }, 80,
                         UnequalAngleRecord::kArea},
        DesignationCase {"UnequalAngleLegsSwapped", ProfileFamily::UnequalAngle,
                         [](auto &t) { return findUnequalAngle(t, 6.5f, 8.0f, 10.0f); }, 0, 0}),
    [](const testing::TestParamInfo<DesignationCase> &info) { return info.param.name; });

TEST(ThicknessOptions, CaptionIsTheStandardFormFollowedByTheUnit)
{
    // The caption starts with a space and shows no needless decimals: 6.5 keeps its fraction,
    // while 10.0 becomes "10".
    EXPECT_EQ(ThicknessOptions::caption(6.5f), " 6.5 [mm.]");
    EXPECT_EQ(ThicknessOptions::caption(10.0f), " 10 [mm.]");
}

// Every lookup on an empty table (its file missing since start-up) ends in its family's message.
struct EmptyCase
{
    const char *name;
    std::function<LookupResult(const ProfileTables &)> lookup;
    const char *message;
};

// Needs no row fixtures, so it stands apart from Lookup and makes its own tables in the test.
class EmptyTables : public testing::TestWithParam<EmptyCase>
{ };

TEST_P(EmptyTables, NothingIsFound)
{
    // Newly made and never filled. The wide-flange lookup is not among these cases because it
    // answers FileMissing, not NotFound, for a table never loaded.
    ProfileTables tables;
    const LookupResult r = GetParam().lookup(tables);
    EXPECT_EQ(r.outcome, LookupOutcome::NotFound);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(r.values.area, 0.0f);
}

// The listings need options to write into, and the case lambdas capture nothing, so this lives
// outside them. Its contents are never checked, which is why two cases can share it.
ThicknessOptions scratchOptions;

INSTANTIATE_TEST_SUITE_P(
    AllLookups, EmptyTables,
    testing::Values(
        EmptyCase {"Ipn", [](auto &t) { return findIpn(t, 8.0f); },
                   "E s e   P e r f i l   N o   E x i s t e !"},
        EmptyCase {"Upn", [](auto &t) { return findUpn(t, 8.0f); },
                   "E s e   P e r f i l -U-  N o   E x i s t e !"},
        EmptyCase {"T", [](auto &t) { return findT(t, TSeries::T, 8.0f); },
                   "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !"},
        EmptyCase {"WideT", [](auto &t) { return findT(t, TSeries::WideFlangeT, 8.0f); },
                   "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !"},
        EmptyCase {"Z", [](auto &t) { return findZ(t, 8.0f); },
                   "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !"},
        EmptyCase {"EqualAngles",
                   [](auto &t) { return listEqualAngleThicknesses(t, 8.0f, scratchOptions); },
                   "E s e   P e r f i l   N o   E x i s t e !"},
        EmptyCase {
            "UnequalAngles",
            [](auto &t) { return listUnequalAngleThicknesses(t, 8.0f, 8.0f, scratchOptions); },
            "E s e   P e r f i l   N o   E x i s t e !"}),
    [](const testing::TestParamInfo<EmptyCase> &info) { return info.param.name; });

TEST_F(Lookup, TheFoundProfileIsTheLookupsWholeAnswer)
{
    // The placement makes the Section list's entry from the row found; the lookup has no list
    // to write into, and a second lookup of the same profile gives the same row.
    const LookupResult first = findIpn(tables, 200.0f);
    // Both lookups must succeed, or two empty results would compare as equal and prove nothing.
    ASSERT_TRUE(first.found());
    const LookupResult second = findIpn(tables, 200.0f);
    ASSERT_TRUE(second.found());
    EXPECT_EQ(second.row, first.row);
    EXPECT_EQ(second.values, first.values);
    EXPECT_FLOAT_EQ(first.values.area, 33.4f);
}

TEST_F(Lookup, AValueBeyondSinglePrecisionIsStoredAsZero)
{
    // Row 10 is the fixture's IPN 200 and field 9 its Jx. 9E99 is a valid double but far above the
    // largest float, about 3.4E38. The lookup gives 0 for it instead of infinity, and Jy next to
    // it is not affected.
    tables.ipn.setCell(10, 9, "9E99");
    kept(findIpn(tables, 200.0f));
    EXPECT_EQ(profile.jx, 0.0f);
    EXPECT_FLOAT_EQ(profile.jy, 117.0f);
}

// The wide-flange lookup searches the table as the load left it: its file is read once.
class WideFlange : public Lookup
{
protected:
    // Prepares the file's text but does not load it: each test first changes the source if it
    // needs to and then calls loadTables(). The source holds only this one file.
    WideFlange()
    {
        // A separate table, so that the fixture's own wide-flange table stays unloaded until
        // loadTables() runs.
        ProfileTable rows(ProfileFamily::WideFlange);
        test::loadRows(rows, "widef.rows");
        // A sound file has no gaps between its profiles: row 6 of the fixture comes second.
        for (int f = 1; f <= rows.fieldCount(); ++f) {
            // Moves row 6 to row 2, field by field, over whatever row 2 held, and empties the old
            // place.
            rows.setCell(2, f, rows.cell(6, f));
            rows.setCell(6, f, "");
        }
        fileText = test::tableText(rows);
        source.setFile("alaancha.txt", fileText);
    }

    // Every wide-flange search goes through kept(), so a failed one also overwrites `profile` with
    // its empty values.
    LookupResult find(float number) { return kept(findWideFlange(tables, number)); }

    void loadTables() { loadProfileTables(tables, source); }

    MemoryTableSource source;
    // The sound text as first given to the source, kept so that a test can derive a changed file
    // from it.
    std::string fileText;
};

TEST_F(WideFlange, FindsARowOfTheFileAsItWasLoaded)
{
    loadTables();
    EXPECT_TRUE(find(200.0f).found());
    EXPECT_FLOAT_EQ(profile.height, 20.0f);
    EXPECT_FLOAT_EQ(profile.width, 20.0f);
    EXPECT_FLOAT_EQ(profile.webThk, 0.9f);
    EXPECT_FLOAT_EQ(area(), 78.1f);
    EXPECT_FLOAT_EQ(profile.jx, 5696.0f);
    EXPECT_FLOAT_EQ(profile.jy, 2003.0f);

    // The file changed since: the table keeps what was loaded until the next load.
    std::string changed = fileText;
    // The first 200 of the three is the designation, followed by height and width. Only those
    // three characters are replaced, so the profile is now called 220 but keeps its dimensions,
    // and the line count stays the same.
    changed.replace(changed.find("200\n200\n200"), 3, "220");
    source.setFile("alaancha.txt", changed);
    // The source already holds the new text, yet 200 is still found and 220 is not: a lookup never
    // goes back to the file.
    EXPECT_TRUE(find(200.0f).found());
    EXPECT_EQ(find(220.0f).outcome, LookupOutcome::NotFound);
    loadTables();
    EXPECT_EQ(find(200.0f).outcome, LookupOutcome::NotFound);
    EXPECT_TRUE(find(220.0f).found());
}

TEST_F(WideFlange, NotFoundHasItsOwnMessage)
{
    loadTables();
    const LookupResult r = find(300.0f);
    // Differs from the missing-file message, so that a wrong number can be told from a table that
    // is not there.
    EXPECT_EQ(r.message, "Ese Numero de Perfil No Existe!");
}

TEST_F(WideFlange, MissingFileEndsThePlacementWithItsMessage)
{
    loadTables();
    ASSERT_TRUE(find(200.0f).found());
    // The answer follows the latest load. Although 200 was found a moment ago, a load without the
    // file makes the lookup report the missing table instead of using the earlier values.
    source.remove("alaancha.txt");
    loadTables();
    const LookupResult r = find(200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::FileMissing);
    EXPECT_EQ(r.message, "Le Falta Esa Tabla!");
    EXPECT_EQ(area(), 0.0f);
}

TEST_F(WideFlange, NeverLoadedIsMissing)
{
    // No loadTables() here: the source does hold the file, but the table was never filled from it.
    const LookupResult r = find(200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::FileMissing);
    EXPECT_EQ(r.message, "Le Falta Esa Tabla!");
}

TEST_F(WideFlange, UnreadableFileEndsThePlacementSilently)
{
    source.setUnreadable("alaancha.txt");
    loadTables();
    const LookupResult r = find(200.0f);
    // Has an outcome of its own besides FileMissing, and the empty message lets the caller end
    // without showing anything.
    EXPECT_EQ(r.outcome, LookupOutcome::FileUnreadable);
    EXPECT_TRUE(r.message.empty());
}

TEST_F(WideFlange, AShortFileIsDamagedAndEndsThePlacementAsAMissingOne)
{
    // Nine lines, where a profile takes twelve. The ninth is the 5696 of Jx, so the zero checked
    // below shows that nothing of an incomplete row is used.
    source.setFile("alaancha.txt", "200\n200\n200\n9\n15\n78.1\n61.3\n2003\n5696\n");
    loadTables();
    const LookupResult r = find(200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::FileMissing);
    EXPECT_EQ(r.message, "Le Falta Esa Tabla!");
    EXPECT_EQ(profile.jx, 0.0f);
}

TEST_F(WideFlange, ValuesBeyondTheFirst2106CharactersAreNotSeen)
{
    // 28 rows of long, empty-valued lines push row 29 past the characters that are read.
    std::string text;
    // Each line has ten spaces and a line end, 11 characters. With twelve lines to a row, the 28
    // rows make 336 lines or 3696 characters, so the real profile begins well past the 2106 that
    // are read.
    for (int i = 0; i < 28 * 12; ++i)
        text += "          \n";
    text += "200\n200\n200\n9\n15\n78.1\n61.3\n2003\n5696\n200.3\n569.6\n18\n";
    source.setFile("alaancha.txt", text);
    loadTables();
    // Lines of ten characters hold no value; the file is damaged and not read.
    EXPECT_EQ(find(200.0f).outcome, LookupOutcome::FileMissing);
    // The rejected file must leave no trace in the table itself, not merely make the lookup fail.
    EXPECT_TRUE(tables.wideFlange.rowIsEmpty(1));
}

} // namespace
} // namespace sorvelia::catalogue
