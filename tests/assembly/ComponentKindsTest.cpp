// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentKinds.h"

#include <gtest/gtest.h>
#include <string>

using namespace sorvelia;
using namespace sorvelia::assembly;
using catalogue::ProfileFamily;

namespace {

// Goes from code to kind, back to code, and on to the kind's row in the facts table. The row
// carries its own kind, so a row inserted or moved out of order fails here with its code in the
// message, before it can hand one kind the facts of another.
TEST(ComponentKinds, EveryCodeHasItsOwnRowAndComesBack)
{
    for (int code = 0; code < kKindCount; ++code) {
        const std::optional<ComponentKind> kind = kindFromCode(code);
        ASSERT_TRUE(kind.has_value()) << code;
        EXPECT_EQ(codeOf(*kind), code);
        EXPECT_EQ(kindFacts(*kind).kind, *kind) << "row " << code << " is another kind's";
    }
    // The two codes just outside the range, one on each side, give an empty result. The facts
    // lookup treats an unknown code differently: it answers with a row whose family is None, so
    // callers get facts to read in either case.
    EXPECT_FALSE(kindFromCode(-1));
    EXPECT_FALSE(kindFromCode(kKindCount));
    EXPECT_EQ(kindFacts(99).family, KindFamily::None);
}

struct KindCase
{
    // A plain number and not the enumeration, so that the table can also hold a code outside the
    // range, such as -1.
    int kind;
    // Empty means that the kind takes no profile from the catalogue.
    std::optional<ProfileFamily> family;
};

class FamilyForKindTest : public ::testing::TestWithParam<KindCase>
{ };

TEST_P(FamilyForKindTest, ChoosesTheFamilyOfTheKind)
{
    // Looks the facts up by number, the same way for valid and invalid codes; an invalid one must
    // come back with no catalogue family.
    EXPECT_EQ(kindFacts(GetParam().kind).catalogueFamily, GetParam().family);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FamilyForKindTest,
    ::testing::Values(
        KindCase {0, std::nullopt}, KindCase {1, std::nullopt}, KindCase {2, ProfileFamily::Ipn},
        KindCase {3, ProfileFamily::Ipn}, KindCase {4, ProfileFamily::Upn},
        KindCase {11, ProfileFamily::Upn}, KindCase {6, std::nullopt}, KindCase {7, std::nullopt},
        KindCase {8, std::nullopt}, KindCase {12, ProfileFamily::EqualAngle},
        KindCase {17, ProfileFamily::EqualAngle}, KindCase {14, ProfileFamily::WideFlange},
        KindCase {15, ProfileFamily::WideFlange}, KindCase {18, ProfileFamily::UnequalAngle},
        KindCase {25, ProfileFamily::UnequalAngle}, KindCase {26, ProfileFamily::T},
        KindCase {29, ProfileFamily::T}, KindCase {30, ProfileFamily::Z},
        KindCase {33, ProfileFamily::Z}, KindCase {34, std::nullopt}, KindCase {-1, std::nullopt}),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so the minus sign
        // is spelt out: -1 becomes "minus1".
        const int k = info.param.kind;
        return k < 0 ? std::string("minus") + std::to_string(-k) : std::to_string(k);
    });

TEST(ComponentKinds, TheKindsLaidOnTheirSideAreTheOnesWhoseMomentsChangePlaces)
{
    for (int code = 0; code < kKindCount; ++code) {
        // The loop compares the flag in both directions: a listed kind that loses it fails, and so
        // does an unlisted kind that gains it. A new lying kind has to be added to this list.
        const bool lying = code == 3 || code == 10 || code == 11 || code == 15 || code == 27
            || code == 28 || code == 30 || code == 33;
        EXPECT_EQ(kindFacts(code).lying, lying) << code;
    }
}

TEST(ComponentKinds, EachFamilyOpensItsOwnPanel)
{
    EXPECT_EQ(kindFacts(ComponentKind::Circle).panel, InputPanel::Circle);
    EXPECT_EQ(kindFacts(ComponentKind::RectangleLying).panel, InputPanel::Rectangle);
    EXPECT_EQ(kindFacts(ComponentKind::UpnOpeningDown).panel, InputPanel::Upn);
    EXPECT_EQ(kindFacts(ComponentKind::UnequalAngleTopRight).panel, InputPanel::UnequalAngle);
    EXPECT_EQ(kindFacts(ComponentKind::ZLying).panel, InputPanel::Z);
    // Kinds without an input panel answer None and not the panel of a neighbouring row.
    EXPECT_EQ(kindFacts(ComponentKind::RightTriangle8).panel, InputPanel::None);
    EXPECT_EQ(kindFacts(ComponentKind::Unused1).panel, InputPanel::None);
}

} // namespace
