// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/PracticeCheck.h"

#include "../core/SectionTestSupport.h"
#include "assembly/ResultsPanelTexts.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace sorvelia::assembly {
namespace {

using core::testing::placeCircle;
using core::testing::placeRect;

// An L of two rectangles with a round hole in its upright leg: a product of inertia, a
// principal direction away from the axes, and a hole to be added by mistake.
void buildL(core::SectionList &list, bool holeAsMaterial = false)
{
    // Corner, width and height: an upright leg of 2 x 10, a foot of 8 x 2 beside it, and a circle
    // of radius 0.5 centred at (1, 8). The area is 20 + 16 - 0.785 = 35.21. Expected values
    // further down depend on this geometry and on this order.
    placeRect(list, 0, 0, 2, 10);
    placeRect(list, 2, 0, 8, 2);
    placeCircle(list, 1, 8, 0.5, !holeAsMaterial);
}

// Finds a quantity by the characters of its key; the key must be one that practiceQuantities
// holds.
const PracticeQuantity &quantity(const std::string &key)
{
    const auto &all = practiceQuantities();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const PracticeQuantity &q) { return q.key == key; });
    EXPECT_NE(it, all.end()) << key;
    return *it;
}

// Typed as a student types it, with a decimal comma.
std::string typed(double value)
{
    // The text is rounded by the pattern, so even an exact answer reaches judge slightly off the
    // computed value.
    std::string text = core::formatPattern(value, core::Pattern::P4_3);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The section's values computed correctly and with two typical mistakes, so that a test can type
// the answer a student making that mistake would give.
struct Values
{
    SectionValues right; // the program's own calculation
    SectionValues holeAdded; // the same section calculated with the circle solid
    SectionValues ownOnly; // worked out by hand below
};

Values lValues()
{
    Values v;
    core::SectionList list;
    buildL(list);
    const core::CalculationOutcome out = core::calculateSection(list, 0.0f);
    // Not an ASSERT, because a fatal assertion can only be used in a function that returns void.
    EXPECT_EQ(out.guard, core::CalculationGuard::None);
    v.right = sectionValues(list, out.results);

    core::SectionList solid;
    buildL(solid, true);
    v.holeAdded = sectionValues(solid, core::calculateSection(solid, 0.0f).results);

    // bh^3/12 of the two rectangles, less the hole's pi r^4 / 4.
    const double hole = core::kPi * std::pow(0.5, 4) / 4.0;
    // 166.67 + 5.33 - 0.05 = 171.95, where the full moment with the parallel-axis terms is about
    // 295.84. The line below gives 6.67 + 85.33 - 0.05 = 91.95 in the same way.
    v.ownOnly.inertiaXg = 2.0 * 1000.0 / 12.0 + 8.0 * 8.0 / 12.0 - hole;
    v.ownOnly.inertiaYg = 10.0 * 8.0 / 12.0 + 2.0 * 512.0 / 12.0 - hole;
    // Each rectangle and the circle is symmetric about its own centroidal axes, so without the
    // parallel-axis terms no product is left.
    v.ownOnly.productXgYg = 0.0;
    // With a zero product the radius of Mohr's circle is just half the difference: 131.95 + 40 =
    // 171.95, the larger of the two moments.
    const double mean = (v.ownOnly.inertiaXg + v.ownOnly.inertiaYg) / 2.0;
    const double half = (v.ownOnly.inertiaXg - v.ownOnly.inertiaYg) / 2.0;
    v.ownOnly.inertiaMax = mean + std::fabs(half);
    return v;
}

struct AnswerCase
{
    const char *name;
    const char *key;
    // A function and not a ready text: the table of cases is a global built before the tests run,
    // and this leaves the section's calculation to the test itself.
    std::function<std::string(const Values &)> answer;
    Mark mark;
    Hint hint;
};

class PracticeJudgement : public ::testing::TestWithParam<AnswerCase>
{ };

TEST_P(PracticeJudgement, MarksTheAnswerAndSaysWhy)
{
    const AnswerCase &c = GetParam();
    core::SectionList list;
    buildL(list);
    const core::CalculationOutcome out = core::calculateSection(list, 0.0f);
    const PracticeSheet sheet = preparePractice(list, out.results);
    const std::string answer = c.answer(lValues());
    const Judgement j = judge(sheet, quantity(c.key), answer);
    EXPECT_EQ(j.mark, c.mark) << c.key << " typed " << answer;
    EXPECT_EQ(j.hint, c.hint) << c.key << " typed " << answer;
}

// The quantity holds a pointer to a member of SectionValues, so one key reads the matching field
// from any of the three sets of values.
double of(const SectionValues &v, const char *key)
{
    return v.*quantity(key).member;
}

// This and the next helpers return a function that keeps only the key's pointer, which is sound
// because the keys are string literals.
auto exact(const char *key)
{
    return [key](const Values &v) { return typed(of(v.right, key)); };
}
// A factor of -1 turns the sign. Millimetres for centimetres give 10 for a length, 100 for an area
// and 10⁴ for a moment of inertia.
auto scaled(const char *key, double factor)
{
    return [key, factor](const Values &v) { return typed(of(v.right, key) * factor); };
}
// Adds degrees, for directions, where a half turn gives the same axis and a quarter turn the other
// principal one.
auto shifted(const char *key, double by)
{
    return [key, by](const Values &v) { return typed(of(v.right, key) + by); };
}
auto withHole(const char *key)
{
    return [key](const Values &v) { return typed(of(v.holeAdded, key)); };
}
// Use it only with Jxg, Jyg, Jxgyg and Jmax, the fields of ownOnly that lValues works out.
auto withoutSteiner(const char *key)
{
    return [key](const Values &v) { return typed(of(v.ownOnly, key)); };
}
// Passes the text on untouched, for answers that are empty or are not numbers.
auto text(const char *t)
{
    return [t](const Values &) { return std::string(t); };
}

// A wrong answer gets a hint only when it fits a known slip. The area times 1.01 is 35.57, which
// misses both the right 35.21 and the 36.79 with the hole added, so it stays without one. Blank
// answers are not judged, while text that is no number is read as an answer and marked wrong.
const AnswerCase kAnswers[] = {
    {"AreaRight", "Area", exact("Area"), Mark::Right, Hint::None},
    {"AreaWithinHalfPercent", "Area", scaled("Area", 1.004), Mark::Right, Hint::None},
    {"AreaOnePercentOff", "Area", scaled("Area", 1.01), Mark::Wrong, Hint::None},
    {"AreaInMillimetres", "Area", scaled("Area", 100), Mark::Wrong, Hint::Units},
    {"AreaHoleAdded", "Area", withHole("Area"), Mark::Wrong, Hint::HoleAdded},
    {"XgRight", "XG", exact("XG"), Mark::Right, Hint::None},
    {"XgWrongSign", "XG", scaled("XG", -1), Mark::Wrong, Hint::Sign},
    {"XgInMillimetres", "XG", scaled("XG", 10), Mark::Wrong, Hint::Units},
    {"YgHoleAdded", "YG", withHole("YG"), Mark::Wrong, Hint::HoleAdded},
    {"JxgRight", "Jxg", exact("Jxg"), Mark::Right, Hint::None},
    {"JxgInMillimetres", "Jxg", scaled("Jxg", 1e4), Mark::Wrong, Hint::Units},
    {"JxgNoSteinerTerm", "Jxg", withoutSteiner("Jxg"), Mark::Wrong, Hint::Steiner},
    {"JxgHoleAdded", "Jxg", withHole("Jxg"), Mark::Wrong, Hint::HoleAdded},
    {"JygNoSteinerTerm", "Jyg", withoutSteiner("Jyg"), Mark::Wrong, Hint::Steiner},
    {"ProductRight", "Jxgyg", exact("Jxgyg"), Mark::Right, Hint::None},
    {"ProductWrongSign", "Jxgyg", scaled("Jxgyg", -1), Mark::Wrong, Hint::Sign},
    {"ProductNoSteinerTerm", "Jxgyg", withoutSteiner("Jxgyg"), Mark::Wrong, Hint::Steiner},
    {"JmaxRight", "Jmax", exact("Jmax"), Mark::Right, Hint::None},
    {"JmaxNoSteinerTerm", "Jmax", withoutSteiner("Jmax"), Mark::Wrong, Hint::Steiner},
    {"JminHoleAdded", "Jmin", withHole("Jmin"), Mark::Wrong, Hint::HoleAdded},
    {"DirectionRight", "Alfa1", exact("Alfa1"), Mark::Right, Hint::None},
    {"DirectionWithinHalfDegree", "Alfa1", shifted("Alfa1", 0.4), Mark::Right, Hint::None},
    {"DirectionSameAxisOtherWay", "Alfa1", shifted("Alfa1", -180), Mark::Right, Hint::None},
    {"DirectionOneDegreeOff", "Alfa1", shifted("Alfa1", 1), Mark::Wrong, Hint::None},
    {"DirectionWrongSign", "Alfa1", scaled("Alfa1", -1), Mark::Wrong, Hint::Sign},
    {"DirectionOtherPrincipal", "Alfa1", shifted("Alfa1", 90), Mark::Wrong, Hint::OtherDirection},
    {"DirectionHoleAdded", "Alfa1", withHole("Alfa1"), Mark::Wrong, Hint::HoleAdded},
    {"Empty", "Jxg", text(""), Mark::NotJudged, Hint::None},
    {"Blanks", "Area", text("   "), Mark::NotJudged, Hint::None},
    {"NotANumberReadsZero", "Area", text("abc"), Mark::Wrong, Hint::None},
    {"BeyondAnyNumber", "Jxg", text("1e999"), Mark::Wrong, Hint::None},
};

INSTANTIATE_TEST_SUITE_P(Answers, PracticeJudgement, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<AnswerCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(PracticeCheck, TheFixtureTellsTheSlipsApart)
{
    // Each hint of the table above must be the only one its answer fits.
    const Values v = lValues();
    // Guards the cases that turn the sign: a direction near zero, or a product near zero in the
    // next line, would be almost the same with its sign changed, and the answer would count as
    // right.
    EXPECT_GT(std::fabs(v.right.direction1), 5.0);
    EXPECT_GT(std::fabs(v.right.productXgYg), 1.0);
    // Directions are accepted within half a degree, so adding the hole has to move the axis
    // further than that to be told apart.
    EXPECT_GT(std::fabs(v.holeAdded.direction1 - v.right.direction1), 0.5);
    for (const char *key : {"Area", "YG", "Jxg", "Jmin"}) {
        const PracticeQuantity &q = quantity(key);
        // The gap must exceed the tolerance, or the value with the hole added would be marked
        // right and its hint could not be tested.
        EXPECT_GT(std::fabs(of(v.holeAdded, key) - of(v.right, key)),
                  tolerance(q, of(v.right, key)))
            << key;
    }
}

// Where an answer fits two slips, the hint names the one whose value it stands nearer as
// written. An angle of equal legs has alpha1 = 45 and alpha2 = 135: 135 and -45 are one axis,
// but one is the other direction as the results show it and the other the sign turned.
struct AmbiguousAngle
{
    const char *name;
    bool equalLegs; // else the L of unequal legs above
    // A plain function pointer, so the lambdas in the table cannot capture anything. It receives
    // the computed alpha1 in degrees.
    double (*typedFrom)(double alpha1);
    Mark mark;
    Hint hint;
};

void PrintTo(const AmbiguousAngle &c, std::ostream *os)
{
    *os << c.name;
}

class AmbiguousAngleHint : public ::testing::TestWithParam<AmbiguousAngle>
{ };

TEST_P(AmbiguousAngleHint, NamesTheLikelierSlip)
{
    const AmbiguousAngle &c = GetParam();
    core::SectionList list;
    if (c.equalLegs) {
        // Two legs of length 10 and thickness 1 meeting at the corner: the figure is symmetric
        // about the line at 45°, which makes that line a principal axis.
        placeRect(list, 0, 0, 1, 10);
        placeRect(list, 1, 0, 9, 1);
    } else {
        buildL(list);
    }
    const core::CalculationOutcome out = core::calculateSection(list, 0.0f);
    ASSERT_EQ(out.guard, core::CalculationGuard::None);
    const PracticeSheet sheet = preparePractice(list, out.results);
    const double alpha1 = sheet.right.direction1;
    if (c.equalLegs) {
        // The table below types fixed angles such as 135 and 225, which have their meaning only
        // while alpha1 is 45.
        ASSERT_NEAR(alpha1, 45.0, 0.01);
        ASSERT_NEAR(out.results.principal.direction2Deg, 135.0, 0.01);
    }
    const std::string answer = typed(c.typedFrom(alpha1));
    const Judgement j = judge(sheet, quantity("Alfa1"), answer);
    EXPECT_EQ(j.mark, c.mark) << "typed " << answer;
    EXPECT_EQ(j.hint, c.hint) << "typed " << answer;
}

// Angles 180° apart are one axis, so 225 and -135 are both right for 45. The wrong ones, 135, -45
// and 315, also share an axis, and the written value decides the hint: -45 is 45 with its sign
// turned, while 135 and 315 count as the other direction. Likewise 180 - a is -a after a half turn
// and is taken as a sign slip.
const AmbiguousAngle kAmbiguousAngles[] = {
    {"EqualLegsSecondDirection", true, [](double) { return 135.0; }, Mark::Wrong,
     Hint::OtherDirection},
    {"EqualLegsSignTurned", true, [](double) { return -45.0; }, Mark::Wrong, Hint::Sign},
    {"EqualLegsSecondDirectionTurnedRound", true, [](double) { return 315.0; }, Mark::Wrong,
     Hint::OtherDirection},
    {"EqualLegsSameAxisTurnedRound", true, [](double) { return 225.0; }, Mark::Right, Hint::None},
    {"EqualLegsSecondDirectionWithItsSignTurned", true, [](double) { return -135.0; }, Mark::Right,
     Hint::None},
    {"UnequalLegsNinetyBack", false, [](double a) { return a - 90.0; }, Mark::Wrong,
     Hint::OtherDirection},
    {"UnequalLegsSignTurnedRound", false, [](double a) { return 180.0 - a; }, Mark::Wrong,
     Hint::Sign},
};

INSTANTIATE_TEST_SUITE_P(Answers, AmbiguousAngleHint, ::testing::ValuesIn(kAmbiguousAngles),
                         [](const ::testing::TestParamInfo<AmbiguousAngle> &info) {
                             return std::string(info.param.name);
                         });

TEST(PracticeCheck, AValueOfZeroAgreesWithinOneUnitOfItsLastDecimal)
{
    core::SectionList list;
    // A single rectangle is symmetric, so its product about G is zero. A tolerance proportional to
    // the value would then be zero too, so the judgement allows 0.01 and refuses 0.02.
    placeRect(list, 0, 0, 2, 6);
    const core::CalculationOutcome out = core::calculateSection(list, 0.0f);
    const PracticeSheet sheet = preparePractice(list, out.results);
    EXPECT_EQ(judge(sheet, quantity("Jxgyg"), "0,01").mark, Mark::Right);
    EXPECT_EQ(judge(sheet, quantity("Jxgyg"), "-0.01").mark, Mark::Right);
    EXPECT_EQ(judge(sheet, quantity("Jxgyg"), "0.02").mark, Mark::Wrong);
    // No hole: no hole hint, and no alternative from a section without holes.
    EXPECT_FALSE(sheet.holesAsMaterial.has_value());
}

TEST(PracticeCheck, EveryQuantityHasABoxNameALabelAndSteps)
{
    std::vector<std::string> keys;
    for (const PracticeQuantity &q : practiceQuantities()) {
        EXPECT_NE(std::string(q.key), "");
        EXPECT_NE(std::string(q.label), "");
        EXPECT_NE(q.steps, 0u);
        keys.push_back(q.key);
    }
    // The order counts as well as the contents: the flags given to workedSteps are matched to the
    // quantities by position.
    EXPECT_EQ(keys,
              (std::vector<std::string> {"Area", "XG", "YG", "Jxg", "Jyg", "Jxgyg", "Jmax", "Jmin",
                                         "Alfa1", "ix", "iy", "WxSup", "WxInf"}));
}

// The worked steps ---------------------------------------------------------------------------

std::vector<bool> redOnly(std::initializer_list<const char *> keys)
{
    // Builds one flag for each quantity, in the order of practiceQuantities. A key that is not in
    // the table sets none of them.
    std::vector<bool> red;
    for (const PracticeQuantity &q : practiceQuantities())
        red.push_back(std::any_of(keys.begin(), keys.end(),
                                  [&](const char *k) { return std::string(k) == q.key; }));
    return red;
}

// rfind with position 0 only tries the start of the line, which makes it a test for a prefix. The
// first match is returned, and when there is none the failure is recorded and an empty string
// returned.
std::string lineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    for (const std::string &line : lines)
        if (line.rfind(start, 0) == 0)
            return line;
    ADD_FAILURE() << "no line starts with " << start;
    return {};
}

// Records no failure, so it can also be used to check that a line is absent.
bool hasLineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string &l) { return l.rfind(start, 0) == 0; });
}

// The numbers of "... = a <op> b = c <unit>": a, b and c.
std::vector<double> numbersAfter(const std::string &line, const std::string &formula)
{
    // The line has to begin with formula, because the cut is made by length alone; substr throws
    // if the line is shorter.
    std::string rest = line.substr(formula.size());
    std::vector<double> out;
    std::size_t at = 0;
    while (at < rest.size()) {
        // Reads each run of ASCII digits, points and hyphens as one number, so "166.67 / 20. =
        // 2.89" gives three. Superscripts such as ² and the typographic minus − are other
        // characters and are passed over.
        const std::size_t next = rest.find_first_of("-.0123456789", at);
        if (next == std::string::npos)
            break;
        std::size_t end = rest.find_first_not_of("-.0123456789", next);
        if (end == std::string::npos)
            end = rest.size();
        out.push_back(core::readNumber(rest.substr(next, end - next)));
        at = end;
    }
    return out;
}

std::string shown(double value)
{
    return core::formatPattern(value, core::Pattern::P5_2);
}

TEST(PracticeSteps, TheNumbersAreTheSectionsOwn)
{
    core::SectionList list;
    buildL(list);
    const core::SectionResults r = core::calculateSection(list, 0.0f).results;
    // Only moments are asked for, yet the area and the centroid are expected among the lines,
    // since the distances to G depend on them.
    const std::vector<std::string> lines = workedSteps(list, r, redOnly({"Jxg", "Jyg", "Jmax"}));

    const core::SectionTotals totals = list.totals();
    EXPECT_EQ(lineStarting(lines, "A = ΣA = "), "A = ΣA = " + shown(totals.area) + " cm²");
    const std::vector<double> xg = numbersAfter(lineStarting(lines, "xG = "), "xG = ΣA·x / ΣA = ");
    // The sum A·x, the area and their quotient: about 115.21 / 35.21 = 3.27.
    ASSERT_EQ(xg.size(), 3u);
    // Figures read back from the text carry its rounding to two decimals, hence the tolerance. The
    // final result is compared as text and must match exactly.
    EXPECT_NEAR(xg[0], totals.sumAx, 0.01);
    EXPECT_NEAR(xg[1], totals.area, 0.01);
    EXPECT_EQ(shown(xg[2]), shown(r.centroidX));

    // Own moments plus the parallel-axis terms make the program's moment.
    for (const auto &[name, value] :
         {std::pair {"Jxg", r.inertiaXg}, std::pair {"Jyg", r.inertiaYg}}) {
        // The axis letter is the second of the name, and the distance takes the other one: Jxg
        // uses Jx and dy, Jyg uses Jy and dx.
        const std::string formula = std::string(name) + " = Σ(J" + (name[1] == 'x' ? "x" : "y")
            + " propio + A·d" + (name[1] == 'x' ? "y" : "x") + "²) = ";
        const std::vector<double> n = numbersAfter(lineStarting(lines, formula), formula);
        ASSERT_EQ(n.size(), 3u) << name; // own + steiner = result
        // Two rounded terms are added, so the tolerance is twice that of a single one. For Jxg
        // they are about 171.95 + 123.89 = 295.84.
        EXPECT_NEAR(n[0] + n[1], value, 0.02) << name;
        EXPECT_EQ(shown(n[2]), shown(value)) << name;
    }
    EXPECT_EQ(lineStarting(lines, "Jmáx = J1 = "),
              "Jmáx = J1 = " + shown(r.principal.inertiaMax)
                  + " cm⁴   Jmín = J2 = " + shown(r.principal.inertiaMin) + " cm⁴");
    // Mean and radius of the substituted formula give the principal moments.
    const std::vector<double> mr = numbersAfter(
        lineStarting(lines, "     = " + shown((r.inertiaXg + r.inertiaYg) / 2)), "     = ");
    // The mean and the radius, about 303.03 and 169.41. Their sum is the larger principal moment,
    // 472.43, and their difference the smaller, 133.62.
    ASSERT_EQ(mr.size(), 2u);
    EXPECT_NEAR(mr[0] + mr[1], r.principal.inertiaMax, 0.02);
    EXPECT_NEAR(mr[0] - mr[1], r.principal.inertiaMin, 0.02);
    // Not asked for: no product and no direction.
    EXPECT_FALSE(hasLineStarting(lines, "Jxgyg = "));
    EXPECT_FALSE(hasLineStarting(lines, "tan 2α"));
    // The hole's row has its area with a minus sign.
    EXPECT_TRUE(hasLineStarting(lines, "Un hueco entra con su área en negativo."));
}

TEST(PracticeSteps, TheProductShowsEachTermWithItsSign)
{
    core::SectionList list;
    buildL(list);
    const core::SectionResults r = core::calculateSection(list, 0.0f).results;
    const std::vector<std::string> lines = workedSteps(list, r, redOnly({"Jxgyg"}));
    // The last line, "Jxgyg = t1 + (t2) + t3 = Jxy cm4": the terms sum to the program's product.
    const std::string total = lines.back();
    // Checked first because numbersAfter relies on this prefix being there.
    ASSERT_EQ(total.rfind("Jxgyg = ", 0), 0u) << total;
    const std::vector<double> n = numbersAfter(total, "Jxgyg = ");
    ASSERT_EQ(n.size(), 4u);
    // One term for each component, in the order placed: about -85.6, -92.4 and +8.7, which sum to
    // -169.25. The hole's term is positive because its negative area multiplies a negative product
    // of distances. Three rounded terms allow an error of 0.03.
    EXPECT_NEAR(n[0] + n[1] + n[2], r.productXgYg, 0.03);
    EXPECT_EQ(shown(n[3]), shown(r.productXgYg));
    // The second term is negative and follows a plus sign, so it must be shown in brackets.
    EXPECT_NE(total.find("(-"), std::string::npos) << total;
    EXPECT_FALSE(hasLineStarting(lines, "J1,2"));
}

TEST(PracticeSteps, TheDirectionFollowsTheProgramsRule)
{
    core::SectionList list;
    buildL(list);
    const core::SectionResults r = core::calculateSection(list, 0.0f).results;
    const std::vector<std::string> lines = workedSteps(list, r, redOnly({"Alfa1"}));
    // The factor −2 is part of the prefix, so the numbers read begin after it.
    const std::string tangent = lineStarting(lines, "       = −2·");
    const std::vector<double> n = numbersAfter(tangent, "       = −2·");
    ASSERT_EQ(n.size(), 4u);
    // The last number is the tangent itself: 338.51 / (295.84 - 310.21), about -23.57.
    EXPECT_NEAR(n[3], -2.0 * r.productXgYg / (r.inertiaXg - r.inertiaYg), 0.01);
    const std::string last = lines.back();
    EXPECT_NE(last.find("@1 = "), std::string::npos);
    EXPECT_NE(last.find(shown(r.principal.direction1Deg) + "°"), std::string::npos) << last;
}

TEST(PracticeSteps, EqualMomentsWithAProductTakeTheNearEqualRule)
{
    // Two unit squares on a diagonal: Jx = Jy and Jxy = 50.
    core::SectionList list;
    // The centres are (5, 5) and (15, 15), so G is (10, 10) and each unit area lies 5 from it both
    // ways: Jxy = 2·25 = 50. Jx and Jy are equal, which would make the tangent's divisor zero, and
    // the steps must state the angle directly.
    placeRect(list, 4.5, 4.5, 1, 1);
    placeRect(list, 14.5, 14.5, 1, 1);
    const core::SectionResults r = core::calculateSection(list, 0.0f).results;
    const std::vector<std::string> lines = workedSteps(list, r, redOnly({"Alfa1"}));
    EXPECT_EQ(lineStarting(lines, "Jx y Jy son iguales"),
              "Jx y Jy son iguales: no hay tangente; 2α = 90°   α = "
                  + shown(r.principal.principalAngleDeg) + "°");
    EXPECT_NEAR(r.principal.principalAngleDeg, 45.0, 0.01);
}

TEST(PracticeSteps, TheAreaAndTheRadiiReadAsThePanelsShowThem)
{
    // A 2 x 1 plate and a 0.1 x 0.05 strip: their stored areas, 2 and 0.00499999989, sum to
    // 2.00499999989, which the results panel stores as the float 2.0050001 and shows as 2.01.
    core::SectionList list;
    placeRect(list, 0, 0, 2, 1);
    placeRect(list, 5, 5, 0.1, 0.05);
    // An outline gives opposite corners where placeRect takes a width and a height, so the strip
    // ends at 5.1 and 5.05. The leading numbers 1 and 2 follow the order of the list.
    core::ComponentOutline plate {1, false, {{0, 0, 2, 1}}, {}};
    core::ComponentOutline strip {2, false, {{5, 5, 5.1, 5.05}}, {}};
    const std::optional<core::StrengthProperties> strength
        = core::strengthProperties(list, {plate, strip});
    ASSERT_TRUE(strength);
    const core::SectionResults r = core::calculateSection(list, 0.0f).results;
    const ResultsPanelTexts panel = resultsPanelTexts(r, core::narrowToFloat(list.totals().area));
    // Confirms that the example still rounds up in the panel; otherwise the comparison below would
    // not show that the steps round the area in the same way.
    ASSERT_EQ(panel.totalArea, "2.01");
    const std::vector<std::string> lines
        = workedSteps(list, r, redOnly({"Area", "ix", "iy"}), strength);
    EXPECT_EQ(lineStarting(lines, "A = ΣA = "), "A = ΣA = 2.01 cm²");
    // The quotient uses the area as the panel shows it, and the radius is the text of strength
    // property 1; property 2 below is iy.
    EXPECT_EQ(lineStarting(lines, "ix = "),
              "ix = √(Jxg / A) = √(" + shown(r.inertiaXg)
                  + " / 2.01) = " + core::propertyText(*strength, 1));
    EXPECT_EQ(lineStarting(lines, "iy = "),
              "iy = √(Jyg / A) = √(" + shown(r.inertiaYg)
                  + " / 2.01) = " + core::propertyText(*strength, 2));
}

TEST(PracticeSteps, NothingRedNoSteps)
{
    core::SectionList list;
    buildL(list);
    const core::SectionResults r = core::calculateSection(list, 0.0f).results;
    // The vector still has a flag for each quantity, all of them false.
    EXPECT_TRUE(workedSteps(list, r, redOnly({})).empty());
}

} // namespace
} // namespace sorvelia::assembly

namespace sorvelia::assembly {
namespace {

// A 2 x 10 plate standing at the origin: A = 20 cm², Jxg = 2·10³/12 = 166.67 cm⁴, so
// ix = √(166.67 / 20) = 2.89 cm, iy = √((10·2³/12) / 20) = 0.58 cm; its fibres lie 5 cm above
// and below G, so Wx sup = Wx inf = 166.67 / 5 = 33.33 cm³.
TEST(PracticeCheck, RadiiAndModuliAreJudgedWithTheSectionsOwnFibres)
{
    core::SectionList list;
    core::testing::placeRect(list, 0, 0, 2, 10);
    const core::CalculationOutcome out = core::calculateSection(list, 0.0f);
    ASSERT_EQ(out.guard, core::CalculationGuard::None);
    const core::ComponentOutline plate {1, false, {{0, 0, 2, 10}}, {}};
    // value() throws when there are no properties, so the test cannot go on with an empty result.
    const core::StrengthProperties strength = core::strengthProperties(list, {plate}).value();
    ASSERT_NEAR(strength.eSup, 5.0, 1e-9);
    ASSERT_NEAR(strength.eInf, 5.0, 1e-9);
    const PracticeSheet sheet = preparePractice(list, out.results, strength);

    struct Case
    {
        const char *key;
        const char *typed;
        Mark mark;
        Hint hint;
    };
    // The unit slips are again centimetres read as millimetres: a radius grows by 10, from 2.887
    // to 28.87, and a modulus, in cm³, by 1000, from 33.33 to 33333.
    for (const Case &c : {Case {"ix", "2,89", Mark::Right, Hint::None},
                          Case {"iy", "0.58", Mark::Right, Hint::None},
                          Case {"ix", "28,87", Mark::Wrong, Hint::Units},
                          Case {"WxSup", "33,33", Mark::Right, Hint::None},
                          Case {"WxInf", "-33.33", Mark::Wrong, Hint::Sign},
                          Case {"WxSup", "33333", Mark::Wrong, Hint::Units},
                          Case {"WxInf", "", Mark::NotJudged, Hint::None}}) {
        const Judgement j = judge(sheet, quantity(c.key), c.typed);
        EXPECT_EQ(j.mark, c.mark) << c.key << " = " << c.typed;
        EXPECT_EQ(j.hint, c.hint) << c.key << " = " << c.typed;
    }
    // Without the section's outline the moduli cannot be judged right.
    const PracticeSheet noOutline = preparePractice(list, out.results);
    // The same answer was right above; only the missing strength properties change the mark.
    EXPECT_EQ(judge(noOutline, quantity("WxSup"), "33,33").mark, Mark::Wrong);

    std::vector<bool> red;
    for (const PracticeQuantity &q : practiceQuantities())
        red.push_back(std::string(q.key) == "WxSup");
    const std::vector<std::string> steps = workedSteps(list, out.results, red, strength);
    // Looks anywhere in a line, unlike hasLineStarting, because the formula may follow other text.
    const auto has = [&](const std::string &text) {
        return std::any_of(steps.begin(), steps.end(), [&](const std::string &line) {
            return line.find(text) != std::string::npos;
        });
    };
    // A whole number is written with its point and no decimals, so the distance of 5 reads "5."
    // and the area "20.".
    EXPECT_TRUE(has("Wx sup = Jxg / e sup = 166.67 / 5. = 33.33")) << steps.front();
    // The line for ix is expected although only WxSup is red, so steps can bring in more than the
    // quantity that was missed.
    EXPECT_TRUE(has("ix = √(Jxg / A) = √(166.67 / 20.) = 2.89"));
}

} // namespace
} // namespace sorvelia::assembly
