// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ProfileLookup.h"

#include "CatalogueTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

// A placement in progress: the new component is entry 3.
class Lookup : public testing::Test
{
protected:
    // Fills six tables from fixture rows. The wide-flange table is left out because its lookup
    // reads from a source; the WideFlange fixture further down supplies one.
    Lookup()
    {
        test::loadRows(tables.ipn, "ipn.rows");
        test::loadRows(tables.upn, "upn.rows");
        test::loadRows(tables.t, "t.rows");
        test::loadRows(tables.z, "z.rows");
        test::loadRows(tables.equalAngle, "equal.rows");
        test::loadRows(tables.unequalAngle, "unequal.rows");
    }

    float area() const { return profile.profArea; }

    ProfileTables tables;
    // Carries the request into a lookup and the answer out of it, so a second lookup in one test
    // starts with what the first one wrote.
    CurrentProfile profile;
};

TEST_F(Lookup, IpnWritesDimensionsInCentimetresAndTheFirstOfEqualRowsWins)
{
    profile.reqNumber = 200.0f;
    // Lengths change from millimetres to centimetres, so the request of 200 gives a height of 20,
    // while the area and the moments of inertia keep their table units.
    const LookupResult r = findIpn(tables, profile);
    EXPECT_TRUE(r.found());
    EXPECT_TRUE(r.message.empty());
    // Row 10, not row 11 which also holds 200.
    EXPECT_FLOAT_EQ(profile.profHeight, 20.0f);
    EXPECT_FLOAT_EQ(profile.profWidth, 9.0f);
    EXPECT_FLOAT_EQ(profile.profWebThk, 0.75f);
    EXPECT_FLOAT_EQ(area(), 33.4f);
    EXPECT_FLOAT_EQ(profile.profJx, 2140.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 117.0f);
}

// A lookup that finds nothing must not touch the last good answer. The first search fills the
// profile with UPN 200, so the failed one has values that it could spoil.
TEST_F(Lookup, UpnNotFoundKeepsEverythingAndRaisesTheFlag)
{
    profile.reqNumber = 200.0f;
    findUpn(tables, profile);
    EXPECT_FLOAT_EQ(profile.profEx, 2.01f);
    EXPECT_FLOAT_EQ(profile.profFlangeThk, 1.15f);
    EXPECT_FLOAT_EQ(profile.profJx, 1910.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 148.0f);
    const CurrentProfile before = profile;

    // The search wants an exact size: 210 does not fall back to the nearest one.
    profile.reqNumber = 210.0f;
    const LookupResult r = findUpn(tables, profile);
    EXPECT_EQ(r.outcome, LookupOutcome::NotFound);
    // The spaces between the letters belong to the message, and UPN has a text of its own with -U-
    // in it.
    EXPECT_EQ(r.message, "E s e   P e r f i l -U-  N o   E x i s t e !");
    // Compared exactly, without the tolerance for floats: the fields must not have been written at
    // all.
    EXPECT_EQ(profile.profHeight, before.profHeight);
    EXPECT_EQ(profile.profJx, before.profJx);
    EXPECT_FLOAT_EQ(area(), 32.2f);
}

// The area counts only when found is true; for the other cases it is a filler.
struct TCase
{
    const char *name;
    TSeries series;
    float size; // cm
    bool found;
    float area;
};

// Lookup is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TSeriesLookup : public Lookup, public testing::WithParamInterface<TCase>
{ };

// The number alone does not name a T profile: 4 has an area of 3.77 in one series and 7.911 in the
// other. A size that the chosen series lacks must fail and not be taken from the other.
TEST_P(TSeriesLookup, SearchesOnlyTheChosenSeries)
{
    const TCase &c = GetParam();
    profile.reqTNumber = c.size;
    const LookupResult r = findT(tables, c.series, profile);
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
    profile.reqTNumber = 4.0f;
    findT(tables, TSeries::WideFlangeT, profile);
    // The thickness is converted to centimetres, while profTey takes the table's figure unchanged;
    // scaling both alike would fail one of these two lines.
    EXPECT_FLOAT_EQ(profile.profTThk, 0.7f);
    EXPECT_FLOAT_EQ(profile.profTey, 0.906f);
    EXPECT_FLOAT_EQ(profile.profJx, 8.232f);
    EXPECT_FLOAT_EQ(profile.profJy, 28.38f);
}

TEST_F(Lookup, ZWritesTheProductOfInertiaOfTheNewEntry)
{
    // Z sizes are asked in centimetres, unlike the IPN and UPN numbers.
    profile.reqZNumber = 10.0f;
    EXPECT_TRUE(findZ(tables, profile).found());
    EXPECT_FLOAT_EQ(profile.profJxy, 98.16f);
    EXPECT_FLOAT_EQ(area(), 14.3f);
    EXPECT_FLOAT_EQ(profile.profZWidth, 5.5f);
    EXPECT_FLOAT_EQ(profile.profZThk, 0.65f);
    EXPECT_FLOAT_EQ(profile.profJx, 218.8f);
    EXPECT_FLOAT_EQ(profile.profJy, 74.13f);
}

// Goes through both steps of placing an angle: the listing fills the options and thkChoice, then
// the search needs the leg and one of the listed thicknesses to pick its row.
TEST_F(Lookup, EqualAngleListsThicknessesInTableOrderAndSelectsTheFirst)
{
    ThicknessOptions options;
    // The listing has to clear this mark; otherwise two options would be selected at once.
    options.option(5).selected = true; // left over from an earlier listing
    profile.reqNumber = 60.0f; // 6 cm typed, times 10
    const LookupResult r = listEqualAngleThicknesses(tables, profile, options);
    EXPECT_TRUE(r.found());
    const char *captions[] = {" 6 [mm.]",      " 8 [mm.]",      " 10 [mm.]",    "No Disponible",
                              "No Disponible", "No Disponible", "No Disponible"};
    for (int i = 1; i <= 7; ++i) {
        // Options count from 1 and the array from 0, hence the shift by one.
        EXPECT_EQ(options.option(i).caption, captions[i - 1]) << i;
        EXPECT_EQ(options.option(i).enabled, i <= 3) << i;
        EXPECT_EQ(options.option(i).selected, i == 1) << i;
    }
    // thkChoice is indexed with the option's own number and holds millimetres. Only three
    // thicknesses exist for this leg, so entry 4 is 0.
    EXPECT_EQ(profile.thkChoice[1], 6.0f);
    EXPECT_EQ(profile.thkChoice[2], 8.0f);
    EXPECT_EQ(profile.thkChoice[3], 10.0f);
    EXPECT_EQ(profile.thkChoice[4], 0.0f);

    // Stands for the user choosing the second option, 8 mm, which is not the one selected by the
    // listing.
    profile.chosenThk = profile.thkChoice[2];
    EXPECT_TRUE(findEqualAngle(tables, profile).found());
    EXPECT_FLOAT_EQ(profile.profHeight, 6.0f);
    EXPECT_FLOAT_EQ(area(), 9.03f);
    EXPECT_FLOAT_EQ(profile.profJx, 29.2f);
    // With equal legs both axes have the same moment, and below the same distance, yet the lookup
    // must write each field of the pair.
    EXPECT_FLOAT_EQ(profile.profJy, 29.2f);
    EXPECT_FLOAT_EQ(profile.profJxi, 46.1f);
    EXPECT_FLOAT_EQ(profile.profJeta, 12.2f);
    EXPECT_FLOAT_EQ(profile.profEx, 1.77f);
    EXPECT_FLOAT_EQ(profile.profEy, 1.77f);
    // The leg thickness stays in millimetres, unlike the height of 6 cm above.
    EXPECT_FLOAT_EQ(profile.profLegThk, 8.0f);
}

TEST_F(Lookup, EqualAngleLegOf4Point5CentimetresMatches45)
{
    ThicknessOptions options;
    const float typed = static_cast<float>(core::readNumber("4.5"));
    profile.reqNumber = typed * 10.0f; // the caller's cm to mm
    listEqualAngleThicknesses(tables, profile, options);
    EXPECT_EQ(options.option(1).caption, " 4 [mm.]");
    EXPECT_FALSE(options.option(2).enabled);
}

// Differs from the equal angles in two ways: both legs are asked in centimetres, and the listing
// leaves the choice open instead of selecting the first option.
TEST_F(Lookup, UnequalAngle8By6Point5ListsTwoSelectsNoneAndFindsTheChosenRow)
{
    ThicknessOptions options;
    profile.reqLongLeg = 8.0f;
    // The short leg has no request field of its own: this one is read as the request and holds the
    // answer too.
    profile.profShortLeg = static_cast<float>(core::readNumber("6.5"));
    EXPECT_TRUE(listUnequalAngleThicknesses(tables, profile, options).found());
    EXPECT_EQ(options.option(1).caption, " 8 [mm.]");
    EXPECT_EQ(options.option(2).caption, " 10 [mm.]");
    EXPECT_FALSE(options.option(3).enabled);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(options.option(i).selected);

    profile.chosenThk = profile.thkChoice[2];
    EXPECT_TRUE(findUnequalAngle(tables, profile).found());
    // The answer comes back in the unit of the request, so the field still fits a further search
    // for the same angle.
    EXPECT_FLOAT_EQ(profile.profShortLeg, 6.5f);
    EXPECT_FLOAT_EQ(area(), 13.6f);
    EXPECT_FLOAT_EQ(profile.profEx, 1.81f); // field 10
    EXPECT_FLOAT_EQ(profile.profEy, 2.55f); // field 9
    EXPECT_FLOAT_EQ(profile.profJx, 82.2f);
    EXPECT_FLOAT_EQ(profile.profJy, 48.3f);
    // A check on the four moments: 106 + 24.5 and 82.2 + 48.3 both make 130.5.
    EXPECT_FLOAT_EQ(profile.profJxi, 106.0f);
    EXPECT_FLOAT_EQ(profile.profJeta, 24.5f);
    EXPECT_FLOAT_EQ(profile.profLegThk, 10.0f);
}

// There are seven options, here filled from 6 to 12 mm. A further thickness must be left out
// without pushing out an earlier one.
TEST_F(Lookup, ListingOffersNoMoreThanSevenThicknesses)
{
    ThicknessOptions options;
    profile.reqLongLeg = 12.0f;
    profile.profShortLeg = 8.0f;
    listUnequalAngleThicknesses(tables, profile, options);
    EXPECT_EQ(options.option(1).caption, " 6 [mm.]");
    EXPECT_EQ(options.option(7).caption, " 12 [mm.]");
    EXPECT_TRUE(options.option(7).enabled);
    // Goes through the whole array, so 13 may not sit in any entry, even one without an option.
    for (float thk : profile.thkChoice)
        EXPECT_NE(thk, 13.0f);
}

TEST_F(Lookup, ListingWithoutMatchLeavesEveryOptionUnavailableAndEnabled)
{
    ThicknessOptions options;
    profile.reqNumber = 60.0f;
    // A listing with a match comes first: it leaves captions in options 1 to 3 and disables 4 to
    // 7, and the failed listing has to replace both.
    listEqualAngleThicknesses(tables, profile, options);
    profile.reqNumber = 65.0f;
    const LookupResult r = listEqualAngleThicknesses(tables, profile, options);
    EXPECT_EQ(r.message, "E s e   P e r f i l   N o   E x i s t e !");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(options.option(i).caption, "No Disponible");
        // Here a caption of "No Disponible" goes with an enabled option, while after a match the
        // unused options are disabled. Whether something was found has to be read from the result.
        EXPECT_TRUE(options.option(i).enabled);
        EXPECT_FALSE(options.option(i).selected);
    }
}

// Separates two failures. Leg 60 exists with 6, 8 and 10 mm but not with 7, so the outcome is
// ThicknessNotListed and the profile has been written; leg 65 has no row at all and gives
// NotFound. As the first one has no message, a caller learns of it only from the outcome.
TEST_F(Lookup, AngleWithAThicknessNotListedKeepsTheLastLegRowSilently)
{
    profile.reqNumber = 60.0f;
    profile.chosenThk = 7.0f;
    const LookupResult r = findEqualAngle(tables, profile);
    EXPECT_EQ(r.outcome, LookupOutcome::ThicknessNotListed);
    EXPECT_TRUE(r.message.empty());
    EXPECT_FLOAT_EQ(profile.profLegThk, 10.0f); // row 5, the last with leg 60

    profile.reqNumber = 65.0f;
    EXPECT_EQ(findEqualAngle(tables, profile).outcome, LookupOutcome::NotFound);
}

// Whole numbers get no decimals, fractions use a point, and each caption begins with a space.
TEST(ThicknessOptions, CaptionIsTheStandardFormFollowedByTheUnit)
{
    EXPECT_EQ(ThicknessOptions::caption(6.5f), " 6.5 [mm.]");
    EXPECT_EQ(ThicknessOptions::caption(10.0f), " 10 [mm.]");
}

// Every lookup on an empty table (its file missing since start-up) ends in its family's message.
struct EmptyCase
{
    const char *name;
    // A std::function holds plain lookups as well as the lambdas that add a series or the options,
    // so one test body can call them all.
    std::function<LookupResult(ProfileTables &, CurrentProfile &)> lookup;
    const char *message;
};

// Does not build on Lookup, whose constructor would fill the tables.
class EmptyTables : public testing::TestWithParam<EmptyCase>
{ };

TEST_P(EmptyTables, NothingIsFound)
{
    ProfileTables tables;
    CurrentProfile profile;
    // Every request field gets a value, so each lookup has a real request whichever field it
    // reads.
    profile.reqNumber = profile.reqLongLeg = profile.profShortLeg = 8.0f;
    profile.reqTNumber = profile.reqZNumber = 8.0f;
    const LookupResult r = GetParam().lookup(tables, profile);
    EXPECT_EQ(r.outcome, LookupOutcome::NotFound);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(profile.profArea, 0.0f);
}

// Lives outside the tests because lambdas without a capture can still reach it. Its contents are
// not checked.
ThicknessOptions scratchOptions;

// The wide-flange lookup needs a source as well and does not fit this signature; its missing file
// is tested on its own below.
INSTANTIATE_TEST_SUITE_P(
    AllLookups, EmptyTables,
    testing::Values(
        EmptyCase {"Ipn", findIpn, "E s e   P e r f i l   N o   E x i s t e !"},
        EmptyCase {"Upn", findUpn, "E s e   P e r f i l -U-  N o   E x i s t e !"},
        EmptyCase {"T", [](auto &t, auto &p) { return findT(t, TSeries::T, p); },
                   "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !"},
        EmptyCase {"WideT", [](auto &t, auto &p) { return findT(t, TSeries::WideFlangeT, p); },
                   "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !"},
        EmptyCase {"Z", findZ, "P e r f i l   N o   E x i s t e n t e  E n   T a b l a  !"},
        EmptyCase {"EqualAngles",
                   [](auto &t, auto &p) { return listEqualAngleThicknesses(t, p, scratchOptions); },
                   "E s e   P e r f i l   N o   E x i s t e !"},
        EmptyCase {
            "UnequalAngles",
            [](auto &t, auto &p) { return listUnequalAngleThicknesses(t, p, scratchOptions); },
            "E s e   P e r f i l   N o   E x i s t e !"}),
    [](const testing::TestParamInfo<EmptyCase> &info) { return info.param.name; });

TEST_F(Lookup, TheFoundProfileIsTheLookupsWholeAnswer)
{
    // The placement makes the Section list's entry from the profile; the lookup has no list to
    // write into, and a second lookup of the same profile gives the same profile.
    profile.reqNumber = 200.0f;
    ASSERT_TRUE(findIpn(tables, profile).found());
    // A copy, as the second search writes into the same profile.
    const CurrentProfile first = profile;
    ASSERT_TRUE(findIpn(tables, profile).found());
    EXPECT_EQ(profile.profArea, first.profArea);
    EXPECT_EQ(profile.profJx, first.profJx);
    EXPECT_FLOAT_EQ(profile.profArea, 33.4f);
}

TEST_F(Lookup, AValueBeyondSinglePrecisionIsStoredAsZero)
{
    // Row 10 is the row found for 200 and field 9 is its Jx. The text is only four characters
    // long, but its value is far above the largest float, about 3.4E38.
    tables.ipn.setCell(10, 9, "9E99");
    profile.reqNumber = 200.0f;
    findIpn(tables, profile);
    EXPECT_EQ(profile.profJx, 0.0f);
    // Only the one value becomes zero; the rest of the row is still taken over.
    EXPECT_FLOAT_EQ(profile.profJy, 117.0f);
}

// The wide-flange lookup reads its file again at every call.
class WideFlange : public Lookup
{
protected:
    // Builds the text of a file from fixture rows and puts it into the memory source, so each test
    // can change, remove or block the file between two lookups.
    WideFlange()
    {
        ProfileTable rows(ProfileFamily::WideFlange);
        test::loadRows(rows, "widef.rows");
        // A sound file has no gaps between its profiles: row 6 of the fixture comes second.
        for (int f = 1; f <= rows.fieldCount(); ++f) {
            rows.setCell(2, f, rows.cell(6, f));
            rows.setCell(6, f, "");
        }
        fileText = test::tableText(rows);
        source.setFile("alaancha.txt", fileText);
    }

    // Sets the request and searches in one step; the text comes from the source as it stands at
    // this moment.
    LookupResult find(float number)
    {
        profile.reqNumber = number;
        return findWideFlange(tables, source, profile);
    }

    MemoryTableSource source;
    std::string fileText;
};

TEST_F(WideFlange, FindsARowOfTheFileAsItIsNow)
{
    EXPECT_TRUE(find(200.0f).found());
    EXPECT_FLOAT_EQ(profile.profHeight, 20.0f);
    EXPECT_FLOAT_EQ(profile.profWidth, 20.0f);
    EXPECT_FLOAT_EQ(profile.profWebThk, 0.9f);
    EXPECT_FLOAT_EQ(area(), 78.1f);
    EXPECT_FLOAT_EQ(profile.profJx, 5696.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 2003.0f);
    // The tables keep the text that was read, up to the reading limit and not beyond it.
    EXPECT_EQ(tables.wideFlangeText, fileText.substr(0, kWideFlangeReadChars));

    std::string changed = fileText;
    // Replaces only the first three characters of the match, so the number becomes 220 while the
    // two 200 that follow it stay. The text must occur, since replace throws when find gives npos.
    changed.replace(changed.find("200\n200\n200"), 3, "220");
    source.setFile("alaancha.txt", changed);
    // The tables are the same object as before: rows kept from the first lookup would still give
    // 200.
    EXPECT_EQ(find(200.0f).outcome, LookupOutcome::NotFound);
    EXPECT_TRUE(find(220.0f).found());
}

// The wording differs from that of the other families, without the spaced letters.
TEST_F(WideFlange, NotFoundHasItsOwnMessage)
{
    const LookupResult r = find(300.0f);
    EXPECT_EQ(r.message, "Ese Numero de Perfil No Existe!");
}

TEST_F(WideFlange, MissingFileEndsThePlacementWithItsMessage)
{
    // A good lookup first, so that there are rows and a text which the next call could wrongly go
    // on using.
    find(200.0f);
    source.remove("alaancha.txt");
    // Set back by hand, so any later write to the area would show.
    profile.profArea = 0.0f;
    const LookupResult r = find(200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::FileMissing);
    EXPECT_EQ(r.message, "Le Falta Esa Tabla!");
    EXPECT_EQ(area(), 0.0f);
    // The kept text is dropped with the file. loadProfileTables behaves otherwise and keeps a
    // table while its file is away.
    EXPECT_TRUE(tables.wideFlangeText.empty());
}

// Here the outcome is all the caller gets, since the message is empty; it has to be told apart
// from a missing file by FileUnreadable.
TEST_F(WideFlange, UnreadableFileEndsThePlacementSilently)
{
    source.setUnreadable("alaancha.txt");
    const LookupResult r = find(200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::FileUnreadable);
    EXPECT_TRUE(r.message.empty());
}

TEST_F(WideFlange, AShortFileIsDamagedAndEndsThePlacementAsAMissingOne)
{
    // Nine values where a row has twelve. The size asked for is there, but an incomplete row must
    // not be used, so Jx stays 0 below.
    source.setFile("alaancha.txt", "200\n200\n200\n9\n15\n78.1\n61.3\n2003\n5696\n");
    const LookupResult r = find(200.0f);
    EXPECT_EQ(r.outcome, LookupOutcome::FileMissing);
    EXPECT_EQ(r.message, "Le Falta Esa Tabla!");
    EXPECT_EQ(profile.profJx, 0.0f);
}

// Checks that a match far down the text is not found and that nothing of the text is kept.
TEST_F(WideFlange, ValuesBeyondTheFirst2106CharactersAreNotSeen)
{
    // 28 rows of long, empty-valued lines push row 29 past the characters that are read.
    std::string text;
    // 28 rows of 12 lines, each with ten spaces and a line feed, make 336 times 11 = 3696
    // characters, well past the limit of 2106.
    for (int i = 0; i < 28 * 12; ++i)
        text += "          \n";
    text += "200\n200\n200\n9\n15\n78.1\n61.3\n2003\n5696\n200.3\n569.6\n18\n";
    source.setFile("alaancha.txt", text);
    // Lines of ten characters hold no value; the file is damaged and not read.
    EXPECT_EQ(find(200.0f).outcome, LookupOutcome::FileMissing);
    EXPECT_TRUE(tables.wideFlangeText.empty());
}

} // namespace
} // namespace sorvelia::catalogue
