// SPDX-License-Identifier: GPL-3.0-or-later
// Facts on the delivered table files: a row of each family against its published values, and
// the sizes that the sources do not give staying out.
#include "CatalogueTestSupport.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileLookup.h"

#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

// Loads the delivered table files once for the whole suite, then looks up one known size in each
// family and compares the values. Each test passes its lookup through kept(), which copies the
// result into the fixture's `profile`, and the checks read that copy. The tables and the load
// report are shared by the tests, which only read them; `profile` starts afresh with each test, as
// gtest builds a new fixture object for it.
class DataFiles : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The tables must exist before the load, which fills them through a reference and returns
        // the report separately.
        tables = new ProfileTables;
        report = new LoadReport(loadProfileTables(*tables, FileSystemTableSource(test::dataDir())));
    }
    static void TearDownTestSuite()
    {
        delete tables;
        delete report;
    }

    float area() const { return profile.area; }

    // The result, its values kept in `profile` as the placement takes them.
    LookupResult kept(const LookupResult &r)
    {
        profile = r.values;
        return r;
    }

    static ProfileTables *tables;
    static LoadReport *report;
    ProfileRow profile;
};

ProfileTables *DataFiles::tables = nullptr;
LoadReport *DataFiles::report = nullptr;

TEST_F(DataFiles, AllSevenLoadWithoutMessages)
{
    EXPECT_TRUE(report->messages.empty());
    // Checked besides the messages because an unreadable file is reported only in this list and
    // gives no message of its own.
    EXPECT_TRUE(report->unreadable.empty());
}

TEST_F(DataFiles, Ipn200)
{
    // ASSERT rather than EXPECT: without a row found, the comparisons below would only repeat the
    // same failure. The size is given in millimetres and the height comes back in centimetres, so
    // 200 becomes 20.
    ASSERT_TRUE(kept(findIpn(*tables, 200.0f)).found());
    EXPECT_FLOAT_EQ(profile.height, 20.0f);
    EXPECT_FLOAT_EQ(profile.width, 9.0f);
    EXPECT_FLOAT_EQ(area(), 33.4f);
    EXPECT_FLOAT_EQ(profile.jx, 2140.0f);
    EXPECT_FLOAT_EQ(profile.jy, 117.0f);
    // Reads the cell's text as the file gave it, before any conversion. Field 9 is where an IPN
    // row keeps Jx.
    EXPECT_EQ(tables->ipn.cell(7, 9), "2140");
}

TEST_F(DataFiles, Upn200)
{
    ASSERT_TRUE(kept(findUpn(*tables, 200.0f)).found());
    EXPECT_FLOAT_EQ(profile.width, 7.5f);
    EXPECT_FLOAT_EQ(area(), 32.2f);
    EXPECT_FLOAT_EQ(profile.ex, 2.01f);
    EXPECT_FLOAT_EQ(profile.jx, 1910.0f);
    EXPECT_FLOAT_EQ(profile.jy, 148.0f);
}

TEST_F(DataFiles, Heb200ThroughTheWideFlangeLookup)
{
    ASSERT_TRUE(kept(findWideFlange(*tables, 200.0f)).found());
    EXPECT_FLOAT_EQ(profile.webThk, 0.9f);
    EXPECT_FLOAT_EQ(area(), 78.1f);
    EXPECT_FLOAT_EQ(profile.jx, 5696.0f);
    EXPECT_FLOAT_EQ(profile.jy, 2003.0f);
}

TEST_F(DataFiles, EqualAngle100By10)
{
    ThicknessOptions options;
    // The listing comes first, as it does in use, and proves that the leg exists. The options are
    // not read here: the thickness of 10 mm is passed directly below.
    ASSERT_TRUE(listEqualAngleThicknesses(*tables, 100.0f, options).found());
    ASSERT_TRUE(kept(findEqualAngle(*tables, 100.0f, 10.0f)).found());
    EXPECT_FLOAT_EQ(area(), 19.2f);
    EXPECT_FLOAT_EQ(profile.ex, 2.82f);
    EXPECT_FLOAT_EQ(profile.jx, 176.7f);
    EXPECT_FLOAT_EQ(profile.jxi, 280.7f);
    EXPECT_FLOAT_EQ(profile.jeta, 72.65f);
}

TEST_F(DataFiles, UnequalAngle100By65By10)
{
    ThicknessOptions options;
    ASSERT_TRUE(listUnequalAngleThicknesses(*tables, 10.0f, 6.5f, options).found());
    // Units are mixed: the legs are in centimetres and the thickness in millimetres, while the
    // equal-angle lookup takes its leg in millimetres too.
    ASSERT_TRUE(kept(findUnequalAngle(*tables, 10.0f, 6.5f, 10.0f)).found());
    EXPECT_FLOAT_EQ(area(), 15.6f);
    EXPECT_FLOAT_EQ(profile.ey, 3.36f);
    EXPECT_FLOAT_EQ(profile.ex, 1.63f);
    EXPECT_FLOAT_EQ(profile.jx, 154.0f);
    EXPECT_FLOAT_EQ(profile.jy, 51.0f);
}

TEST_F(DataFiles, T50AndWideFlangeT40)
{
    // T sizes are in centimetres, so 5.0 asks for T 50. The series argument decides which rows are
    // searched.
    ASSERT_TRUE(kept(findT(*tables, TSeries::T, 5.0f)).found());
    EXPECT_FLOAT_EQ(area(), 5.66f);
    EXPECT_FLOAT_EQ(profile.tEy, 1.39f);
    EXPECT_FLOAT_EQ(profile.jx, 12.14f);
    EXPECT_FLOAT_EQ(profile.jy, 6.04f);

    ASSERT_TRUE(kept(findT(*tables, TSeries::WideFlangeT, 4.0f)).found());
    EXPECT_FLOAT_EQ(profile.tThk, 0.7f);
    EXPECT_FLOAT_EQ(area(), 7.911f);
}

TEST_F(DataFiles, Z100)
{
    ASSERT_TRUE(kept(findZ(*tables, 10.0f)).found());
    EXPECT_FLOAT_EQ(area(), 14.3f);
    EXPECT_FLOAT_EQ(profile.jx, 218.8f);
    EXPECT_FLOAT_EQ(profile.jy, 74.13f);
    EXPECT_FLOAT_EQ(profile.jxy, 98.16f);
}

TEST_F(DataFiles, SizesWithoutFittingOrPublishedValuesAreNotThere)
{
    // Jx 138800 does not fit five characters
    EXPECT_FALSE(kept(findIpn(*tables, 600.0f)).found());
    // HEB 500 and larger, likewise
    EXPECT_FALSE(kept(findWideFlange(*tables, 500.0f)).found());
    // no source gives TB 60
    EXPECT_FALSE(kept(findT(*tables, TSeries::WideFlangeT, 6.0f)).found());
    // nor Z 30
    EXPECT_FALSE(kept(findZ(*tables, 3.0f)).found());
    // Looks at the table itself instead of going through a lookup, so a row that holds values but
    // is never matched would fail here too.
    EXPECT_TRUE(tables->t.rowIsEmpty(19));
}

} // namespace
} // namespace sorvelia::catalogue
