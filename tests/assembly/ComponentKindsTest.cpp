// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/ComponentKinds.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace sorvelia;
using namespace sorvelia::assembly;
using catalogue::ProfileFamily;

namespace {

// Holds the table of component kinds to its rules by turning codes into kinds with kindFromCode
// and reading back what kindFacts, drawingOf, kindName and kindFromName say of them. Some tests
// walk the codes from 0 to kKindCount - 1 and check that the facts of a row fit together, so a new
// row is covered as soon as the count grows. Others compare the table with lists written out by
// hand, such as the lying codes, the number of names and the README, and those have to be edited
// along with the table. The tests share no state and can run in any order.
TEST(ComponentKinds, EveryCodeHasItsOwnRowAndComesBack)
{
    for (int code = 0; code < kKindCount; ++code) {
        const std::optional<ComponentKind> kind = kindFromCode(code);
        // An ASSERT, because the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(kind.has_value()) << code;
        EXPECT_EQ(codeOf(*kind), code);
        EXPECT_EQ(kindFacts(*kind).kind, *kind) << "row " << code << " is another kind's";
    }
    // Valid codes run from 0 to kKindCount - 1, so these are the nearest codes outside at either
    // end.
    EXPECT_FALSE(kindFromCode(-1));
    EXPECT_FALSE(kindFromCode(kKindCount));
    // Only a stray cast makes a kind outside the table: it places nothing.
    EXPECT_EQ(kindFacts(static_cast<ComponentKind>(99)).shape, KindShape::None);
}

// The panel a rolled profile's family opens.
InputPanel panelOf(ProfileFamily family)
{
    // No default case, so a compiler that checks enum switches can point out a family added
    // without its panel. Such a value would leave the switch and give None.
    switch (family) {
    case ProfileFamily::Ipn:
        return InputPanel::Ipn;
    case ProfileFamily::Upn:
        return InputPanel::Upn;
    case ProfileFamily::EqualAngle:
        return InputPanel::EqualAngle;
    case ProfileFamily::UnequalAngle:
        return InputPanel::UnequalAngle;
    case ProfileFamily::WideFlange:
        return InputPanel::WideFlange;
    case ProfileFamily::T:
        return InputPanel::T;
    case ProfileFamily::Z:
        return InputPanel::Z;
    }
    return InputPanel::None;
}

// The parameter is the kind's code, so each kind is a test of its own and a failure in one row
// does not hide the others.
class EveryKindFacts : public ::testing::TestWithParam<int>
{ };

// Every kind's row is whole: what it places, its family, orientation, panel, icon and names,
// each agreeing with the others; and its code and file name bring the same kind back.
TEST_P(EveryKindFacts, HasEveryFactAndTheyAgree)
{
    // Dereferenced without a check: the suite runs only over codes below kKindCount, which the
    // first test shows to have a kind.
    const ComponentKind kind = *kindFromCode(GetParam());
    const KindFacts &f = kindFacts(kind);
    EXPECT_EQ(kindFromCode(codeOf(kind)), kind);
    EXPECT_GT(f.iconTop, 0);
    const KindOrientation &o = f.orientation;
    // A quarter turn or a mirror: each axis goes to one axis, whole.
    EXPECT_EQ(std::abs(o.a) + std::abs(o.b), 1);
    // With whole entries, a sum of 1 means one entry is 1 or -1 and the other 0.
    EXPECT_EQ(std::abs(o.c) + std::abs(o.d), 1);
    // Keeps the two rows from choosing the same axis. A quarter turn a = 0, b = -1, c = 1, d = 0
    // gives 0·0 - (-1)·1 = 1, while a = 1, b = 0, c = 1, d = 0 passes both sums above and gives 0
    // here.
    EXPECT_EQ(std::abs(o.a * o.d - o.b * o.c), 1);
    switch (f.shape) {
    case KindShape::None:
    case KindShape::RightTriangle:
        EXPECT_EQ(f.panel, InputPanel::None);
        EXPECT_TRUE(f.fileName.empty());
        EXPECT_FALSE(f.profileFamily);
        EXPECT_EQ(drawingOf(kind), KindDrawing::None);
        // Leaves before the name checks at the end, which would fail for these shapes because
        // their file name is empty.
        return;
    case KindShape::Circle:
    case KindShape::Rectangle:
        EXPECT_EQ(f.panel,
                  f.shape == KindShape::Circle ? InputPanel::Circle : InputPanel::Rectangle);
        EXPECT_FALSE(f.profileFamily);
        EXPECT_EQ(drawingOf(kind),
                  f.shape == KindShape::Circle ? KindDrawing::Circle : KindDrawing::Rectangle);
        break;
    case KindShape::Profile:
        // Must stop the test when empty, since panelOf below takes the dereferenced family.
        ASSERT_TRUE(f.profileFamily);
        EXPECT_EQ(profileFamilyOf(kind), f.profileFamily);
        EXPECT_EQ(f.panel, panelOf(*f.profileFamily));
        EXPECT_EQ(drawingOf(kind), KindDrawing::Profile);
        // The moments change places exactly when the profile's own axes are turned onto the
        // other ones: by lying, or by an angle's long leg along X.
        if (isAngle(kind)) {
            // An angle records its turn in legs and not in lying, so a == 0, a quarter turn, has
            // to match longLegHorizontal. Offsets such as dx = 1 and dy = -1 satisfy the sum of 2.
            EXPECT_FALSE(f.lying);
            EXPECT_EQ(o.a == 0, f.legs.longLegHorizontal);
            EXPECT_EQ(std::abs(f.legs.dx) + std::abs(f.legs.dy), 2);
        } else {
            EXPECT_EQ(o.a == 0, f.lying);
        }
        // Equal legs have no longer one. Together with the check of o.a above, this means an equal
        // angle is not given a quarter turn.
        if (f.profileFamily == ProfileFamily::EqualAngle)
            EXPECT_FALSE(f.legs.longLegHorizontal);
        // The flag is wanted only for a Upn whose a or c is negative: a = -1 needs it, a = 0 with
        // c = 1 must not have it, and other families must leave it off.
        EXPECT_EQ(o.anchoredAtWidth, f.profileFamily == ProfileFamily::Upn && (o.a < 0 || o.c < 0));
        break;
    }
    EXPECT_FALSE(f.name.empty());
    ASSERT_FALSE(f.fileName.empty());
    EXPECT_EQ(kindName(kind), f.fileName);
    EXPECT_EQ(kindFromName(f.fileName), kind);
}

// Range leaves out its end, so the last code tested is kKindCount - 1.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindFacts, ::testing::Range(0, kKindCount));

struct KindCase
{
    // A plain code and not a ComponentKind, so that -1, which is no kind, can be a case too.
    int kind;
    std::optional<ProfileFamily> family;
};

class FamilyForKindTest : public ::testing::TestWithParam<KindCase>
{ };

TEST_P(FamilyForKindTest, ChoosesTheFamilyOfTheKind)
{
    const std::optional<ComponentKind> kind = kindFromCode(GetParam().kind);
    // A code without a kind and a kind without a family both give nullopt here; this test does not
    // tell them apart.
    EXPECT_EQ(kind ? kindFacts(*kind).profileFamily : std::nullopt, GetParam().family);
}

// The codes of a family need not be in one run: 12 and 17 are equal angles while 14 and 15 between
// them are wide flanges. A family therefore cannot be worked out from a range of codes.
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
        // GoogleTest accepts only letters, digits and underscores in these names, so -1 becomes
        // "minus1".
        const int k = info.param.kind;
        return k < 0 ? std::string("minus") + std::to_string(-k) : std::to_string(k);
    });

TEST(ComponentKinds, TheKindsLaidOnTheirSideAreTheOnesWhoseMomentsChangePlaces)
{
    for (int code = 0; code < kKindCount; ++code) {
        // Angles are absent even when their long leg is horizontal, because legs.longLegHorizontal
        // carries that fact for them.
        const bool lying = code == 3 || code == 10 || code == 11 || code == 15 || code == 27
            || code == 28 || code == 30 || code == 33;
        EXPECT_EQ(kindFacts(*kindFromCode(code)).lying, lying) << code;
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
        // insert gives false in second when the name is already in the set, which is how a name
        // shared by two kinds is found.
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_EQ(kindFromName(name), kind) << name;
        std::string capitals = name;
        // The cast is needed because toupper is undefined for a negative char other than EOF.
        for (char &c : capitals)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(kindFromName(capitals), kind) << capitals;
    }
    // One name for each kind with a panel; adding or removing such a kind changes this number.
    EXPECT_EQ(seen.size(), 31u);
    EXPECT_EQ(kindFromName("ipn-vertical"), ComponentKind::IpnUpright);
    EXPECT_EQ(kindFromName("upn-abre-derecha"), ComponentKind::UpnOpeningRight);
    EXPECT_EQ(kindFromName("rectangulo-vertical"), ComponentKind::RectangleUpright);
    // The match is on the whole name: a prefix such as "ipn" is not completed and a trailing blank
    // is not trimmed.
    EXPECT_FALSE(kindFromName(""));
    EXPECT_FALSE(kindFromName("ipn"));
    EXPECT_FALSE(kindFromName("ipn-vertical "));
}

TEST(ComponentKinds, AMisspeltNameFindsTheNearestNames)
{
    EXPECT_EQ(nearestKindNames("ipn-vertcal", 1), std::vector<std::string_view> {"ipn-vertical"});
    const std::vector<std::string_view> t = nearestKindNames("t-ala-izqierda");
    // Without a second argument the search gives three names, the nearest first.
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
    // Keyed by code, so the order of the README's rows does not matter.
    std::map<int, std::string> listed;
    // The closing bar is only looked at, not consumed, so it can open the next pair on the same
    // line: "| 2 | `a` | 3 | `b` |" gives both 2 and 3. Consuming it would lose the second pair.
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
