// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentKinds.h"

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::assembly;
using catalogue::ProfileFamily;

namespace {

TEST(ComponentKinds, EveryCodeHasItsOwnRowAndComesBack)
{
    for (int code = 0; code < kKindCount; ++code) {
        const std::optional<ComponentKind> kind = kindFromCode(code);
        ASSERT_TRUE(kind.has_value()) << code;
        EXPECT_EQ(codeOf(*kind), code);
        EXPECT_EQ(kindFacts(*kind).kind, *kind) << "row " << code << " is another kind's";
    }
    EXPECT_FALSE(kindFromCode(-1));
    EXPECT_FALSE(kindFromCode(kKindCount));
    EXPECT_EQ(kindFacts(99).family, KindFamily::None);
}

struct KindCase
{
    int kind;
    std::optional<ProfileFamily> family;
};

class FamilyForKindTest : public ::testing::TestWithParam<KindCase>
{ };

TEST_P(FamilyForKindTest, ChoosesTheFamilyOfTheKind)
{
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
        const int k = info.param.kind;
        return k < 0 ? std::string("minus") + std::to_string(-k) : std::to_string(k);
    });

TEST(ComponentKinds, TheKindsLaidOnTheirSideAreTheOnesWhoseMomentsChangePlaces)
{
    for (int code = 0; code < kKindCount; ++code) {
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
    EXPECT_EQ(kindFacts(ComponentKind::RightTriangle8).panel, InputPanel::None);
    EXPECT_EQ(kindFacts(ComponentKind::Unused1).panel, InputPanel::None);
}

// Every kind with a panel has a name a teacher can type: lower case, hyphens, no accents, its
// own, and read back, in any capitals, as that kind; the kinds without a button have none.
TEST(ComponentKinds, EveryKindWithAPanelHasItsOwnTypableName)
{
    std::set<std::string> seen;
    for (int code = 0; code < kKindCount; ++code) {
        const ComponentKind kind = *kindFromCode(code);
        const std::string name(kindName(kind));
        if (kindFacts(kind).panel == InputPanel::None) {
            EXPECT_TRUE(name.empty()) << code;
            continue;
        }
        ASSERT_FALSE(name.empty()) << code;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_EQ(kindFromName(name), kind) << name;
        std::string capitals = name;
        for (char &c : capitals)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(kindFromName(capitals), kind) << capitals;
    }
    EXPECT_EQ(seen.size(), 31u);
    EXPECT_EQ(kindFromName("ipn-vertical"), ComponentKind::IpnUpright);
    EXPECT_EQ(kindFromName("upn-abre-derecha"), ComponentKind::UpnOpeningRight);
    EXPECT_EQ(kindFromName("rectangulo-vertical"), ComponentKind::RectangleUpright);
    EXPECT_FALSE(kindFromName(""));
    EXPECT_FALSE(kindFromName("ipn"));
    EXPECT_FALSE(kindFromName("ipn-vertical "));
}

TEST(ComponentKinds, AMisspeltNameFindsTheNearestNames)
{
    EXPECT_EQ(nearestKindNames("ipn-vertcal", 1), std::vector<std::string_view> {"ipn-vertical"});
    const std::vector<std::string_view> t = nearestKindNames("t-ala-izqierda");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "t-ala-izquierda");
    EXPECT_EQ(nearestKindNames("angular-iguales-esquina-abajo-izq", 1),
              std::vector<std::string_view> {"angular-iguales-esquina-abajo-izquierda"});
}

// The README's table of names is the program's: every row of it, and every name in it.
TEST(ComponentKinds, TheReadmeListsEveryNameByItsCode)
{
    std::ifstream readme(SORVELIA_FIXTURES_DIR "/../../README.md");
    ASSERT_TRUE(readme) << "README.md beside tests/";
    std::map<int, std::string> listed;
    const std::regex cell(R"(\| (\d+) \| `([a-z-]+)` (?=\|))");
    for (std::string line; std::getline(readme, line);)
        for (auto it = std::sregex_iterator(line.begin(), line.end(), cell);
             it != std::sregex_iterator(); ++it)
            listed[std::stoi((*it)[1].str())] = (*it)[2].str();
    std::map<int, std::string> named;
    for (int code = 0; code < kKindCount; ++code)
        if (!kindName(*kindFromCode(code)).empty())
            named[code] = std::string(kindName(*kindFromCode(code)));
    EXPECT_EQ(listed, named);
}

} // namespace
