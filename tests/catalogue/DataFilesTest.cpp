// SPDX-License-Identifier: GPL-3.0-or-later
// Facts on the delivered table files: a row of each family against its published values, and
// the sizes that the sources do not give staying out.
#include "CatalogueTestSupport.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileLookup.h"

#include <gtest/gtest.h>

namespace sorvelia::catalogue {
namespace {

// Reads the delivered tables once for the whole suite and compares looked-up sizes with fixed
// figures. A lookup takes its request from the profile and writes its answer into the same object,
// so a test sets a request field, calls the lookup and reads the result fields. The angle tests
// list the thicknesses first and then search with a chosen one. The tables and the load report are
// shared by the tests, while the profile is new for each.
class DataFiles : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        tables = new ProfileTables;
        report = new LoadReport(loadProfileTables(*tables, FileSystemTableSource(test::dataDir())));
    }
    static void TearDownTestSuite()
    {
        delete tables;
        delete report;
    }

    float area() const { return profile.profArea; }

    static ProfileTables *tables;
    static LoadReport *report;
    // The wide-flange lookup takes a source besides the tables, so the fixture keeps one on the
    // delivered folder.
    const FileSystemTableSource source {test::dataDir()};
    CurrentProfile profile;
};

ProfileTables *DataFiles::tables = nullptr;
LoadReport *DataFiles::report = nullptr;

// A file that cannot be read gives no message, only an entry in unreadable, so both lists have to
// be empty.
TEST_F(DataFiles, AllSevenLoadWithoutMessages)
{
    EXPECT_TRUE(report->messages.empty());
    EXPECT_TRUE(report->unreadable.empty());
}

TEST_F(DataFiles, Ipn200)
{
    profile.reqNumber = 200.0f;
    ASSERT_TRUE(findIpn(*tables, profile).found());
    // Asked in millimetres, answered in centimetres: 200 gives a height of 20.
    EXPECT_FLOAT_EQ(profile.profHeight, 20.0f);
    EXPECT_FLOAT_EQ(profile.profWidth, 9.0f);
    EXPECT_FLOAT_EQ(area(), 33.4f);
    EXPECT_FLOAT_EQ(profile.profJx, 2140.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 117.0f);
    // Cells count from 1 and hold text: Jx stands in field 9 as the characters 2140.
    EXPECT_EQ(tables->ipn.cell(7, 9), "2140");
}

TEST_F(DataFiles, Upn200)
{
    profile.reqNumber = 200.0f;
    ASSERT_TRUE(findUpn(*tables, profile).found());
    EXPECT_FLOAT_EQ(profile.profWidth, 7.5f);
    EXPECT_FLOAT_EQ(area(), 32.2f);
    EXPECT_FLOAT_EQ(profile.profEx, 2.01f);
    EXPECT_FLOAT_EQ(profile.profJx, 1910.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 148.0f);
}

TEST_F(DataFiles, Heb200ThroughTheWideFlangeLookup)
{
    profile.reqNumber = 200.0f;
    ASSERT_TRUE(findWideFlange(*tables, source, profile).found());
    EXPECT_FLOAT_EQ(profile.profWebThk, 0.9f);
    EXPECT_FLOAT_EQ(area(), 78.1f);
    EXPECT_FLOAT_EQ(profile.profJx, 5696.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 2003.0f);
}

TEST_F(DataFiles, EqualAngle100By10)
{
    ThicknessOptions options;
    profile.reqNumber = 100.0f;
    ASSERT_TRUE(listEqualAngleThicknesses(*tables, profile, options).found());
    profile.chosenThk = 10.0f;
    ASSERT_TRUE(findEqualAngle(*tables, profile).found());
    EXPECT_FLOAT_EQ(area(), 19.2f);
    EXPECT_FLOAT_EQ(profile.profEx, 2.82f);
    EXPECT_FLOAT_EQ(profile.profJx, 176.7f);
    // Jxi and Jeta must add up to twice Jx, as the sum does not change when perpendicular axes
    // turn: 280.7 + 72.65 = 353.35 against 353.4, equal within rounding.
    EXPECT_FLOAT_EQ(profile.profJxi, 280.7f);
    EXPECT_FLOAT_EQ(profile.profJeta, 72.65f);
}

TEST_F(DataFiles, UnequalAngle100By65By10)
{
    ThicknessOptions options;
    // The long leg is asked in centimetres, while the equal angle above is asked in millimetres;
    // the chosen thickness is in millimetres for both.
    profile.reqLongLeg = 10.0f;
    profile.profShortLeg = 6.5f;
    ASSERT_TRUE(listUnequalAngleThicknesses(*tables, profile, options).found());
    profile.chosenThk = 10.0f;
    ASSERT_TRUE(findUnequalAngle(*tables, profile).found());
    EXPECT_FLOAT_EQ(area(), 15.6f);
    EXPECT_FLOAT_EQ(profile.profEy, 3.36f);
    EXPECT_FLOAT_EQ(profile.profEx, 1.63f);
    EXPECT_FLOAT_EQ(profile.profJx, 154.0f);
    EXPECT_FLOAT_EQ(profile.profJy, 51.0f);
}

TEST_F(DataFiles, T50AndWideFlangeT40)
{
    profile.reqTNumber = 5.0f;
    ASSERT_TRUE(findT(*tables, TSeries::T, profile).found());
    EXPECT_FLOAT_EQ(area(), 5.66f);
    EXPECT_FLOAT_EQ(profile.profTey, 1.39f);
    EXPECT_FLOAT_EQ(profile.profJx, 12.14f);
    EXPECT_FLOAT_EQ(profile.profJy, 6.04f);

    // The second lookup reuses the profile, so it has to overwrite the first answer: the area goes
    // from 5.66 to 7.911.
    profile.reqTNumber = 4.0f;
    ASSERT_TRUE(findT(*tables, TSeries::WideFlangeT, profile).found());
    EXPECT_FLOAT_EQ(profile.profTThk, 0.7f);
    EXPECT_FLOAT_EQ(area(), 7.911f);
}

TEST_F(DataFiles, Z100)
{
    profile.reqZNumber = 10.0f;
    ASSERT_TRUE(findZ(*tables, profile).found());
    EXPECT_FLOAT_EQ(area(), 14.3f);
    EXPECT_FLOAT_EQ(profile.profJx, 218.8f);
    EXPECT_FLOAT_EQ(profile.profJy, 74.13f);
    EXPECT_FLOAT_EQ(profile.profJxy, 98.16f);
}

TEST_F(DataFiles, SizesWithoutFittingOrPublishedValuesAreNotThere)
{
    profile.reqNumber = 600.0f; // Jx 138800 does not fit five characters
    EXPECT_FALSE(findIpn(*tables, profile).found());
    profile.reqNumber = 500.0f; // HEB 500 and larger, likewise
    EXPECT_FALSE(findWideFlange(*tables, source, profile).found());
    profile.reqTNumber = 6.0f; // no source gives TB 60
    EXPECT_FALSE(findT(*tables, TSeries::WideFlangeT, profile).found());
    profile.reqZNumber = 3.0f; // nor Z 30
    EXPECT_FALSE(findZ(*tables, profile).found());
    // Row 19 is the last of the T table; it stays empty because the file holds fewer sizes than
    // the table has rows.
    EXPECT_TRUE(tables->t.rowIsEmpty(19));
}

} // namespace
} // namespace sorvelia::catalogue
