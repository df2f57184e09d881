// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/PracticeCheck.h"

#include "core/Numbers.h"
#include "core/PrincipalAxes.h"

#include <cmath>
#include <limits>
#include <vector>

namespace sorvelia::assembly {

namespace {

// Judges a student's typed answers about a calculated section and writes out the steps behind the
// wrong ones. preparePractice sets the right values beside those that typical slips would give,
// and judge compares one answer with them through the member pointer in its practiceQuantities
// row. prepareStressPractice and judgeStress do the same for the extreme stresses. workedSteps
// gathers the step flags of the quantities marked red and prints each block they call for once. A
// value that does not exist is held as NaN, which agrees with no answer.
constexpr double kNotApplicable = std::numeric_limits<double>::quiet_NaN();
// An angle agrees within half a degree.
constexpr double kAngleTolerance = 0.5;

// How much larger a value typed in millimetres is than the same value in centimetres.
double millimetreFactor(QuantityKind kind)
{
    // The factor is 10 raised to the power of length in the unit: 1 cm² is 100 mm², 1 cm³ is 1000
    // mm³ and 1 cm⁴ is 10 000 mm⁴.
    switch (kind) {
    case QuantityKind::Length:
        return 10.0;
    case QuantityKind::Area:
        return 100.0;
    case QuantityKind::Moment:
        return 1e4;
    case QuantityKind::Modulus:
        return 1e3;
    case QuantityKind::Angle:
        break;
    }
    // Angles have no length unit. The NaN makes any product with it agree with nothing.
    return kNotApplicable;
}

// A principal direction is an axis: an angle and the same angle plus 180 degrees name one axis.
double axisDifference(double a, double b)
{
    // remainder brings the difference into −90 to 90, so directions on either side of the wrap
    // stay close: 179 and 1 differ by 178, which becomes −2, a distance of 2 degrees.
    return std::fabs(std::remainder(a - b, 180.0));
}

bool agrees(const PracticeQuantity &q, double typed, double value)
{
    // This test is what lets NaN stand for a missing value: an absent modulus or slip can never be
    // matched, and neither can an answer that is not a finite number.
    if (!std::isfinite(typed) || !std::isfinite(value))
        return false;
    if (q.kind == QuantityKind::Angle)
        return axisDifference(typed, value) <= kAngleTolerance;
    return std::fabs(typed - value) <= tolerance(q, value);
}

// Returns a view into the same characters, so it is valid only as long as the caller's text. Text
// made only of blanks comes back empty and counts as no answer.
std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

const std::vector<PracticeQuantity> &practiceQuantities()
{
    using K = QuantityKind;
    using V = SectionValues;
    // The row order is a contract: workedSteps pairs row i with red[i], so the caller's flags must
    // follow it. The last column lists the blocks an explanation needs, including earlier ones:
    // Jxg calls for the table, the centroid and the moments. The table is built once, so
    // references to its rows stay valid.
    static const std::vector<PracticeQuantity> table = {
        {"Area", "Area", K::Area, 2, &V::area, StepTable},
        {"XG", "X G", K::Length, 2, &V::centroidX, StepTable | StepCentroid},
        {"YG", "Y G", K::Length, 2, &V::centroidY, StepTable | StepCentroid},
        {"Jxg", "Jxg", K::Moment, 2, &V::inertiaXg, StepTable | StepCentroid | StepMoments},
        {"Jyg", "Jyg", K::Moment, 2, &V::inertiaYg, StepTable | StepCentroid | StepMoments},
        {"Jxgyg", "Jxgyg", K::Moment, 2, &V::productXgYg, StepTable | StepCentroid | StepProduct},
        {"Jmax", "Jmáx", K::Moment, 2, &V::inertiaMax, StepPrincipal},
        {"Jmin", "Jmín", K::Moment, 2, &V::inertiaMin, StepPrincipal},
        {"Alfa1", "@1", K::Angle, 2, &V::direction1, StepDirection},
        {"ix", "ix", K::Length, 2, &V::radiusX, StepStrength},
        {"iy", "iy", K::Length, 2, &V::radiusY, StepStrength},
        {"WxSup", "Wx sup", K::Modulus, 2, &V::modulusXTop, StepStrength},
        {"WxInf", "Wx inf", K::Modulus, 2, &V::modulusXBottom, StepStrength},
    };
    return table;
}

const char *hintText(Hint hint)
{
    switch (hint) {
    case Hint::Sign:
        return kHintSign;
    case Hint::OtherDirection:
        return kHintOtherDirection;
    case Hint::Units:
        return kHintUnits;
    case Hint::Steiner:
        return kHintSteiner;
    case Hint::HoleAdded:
        return kHintHoleAdded;
    case Hint::MySign:
        return kHintMySign;
    case Hint::MomentUnits:
        return kHintMomentUnits;
    case Hint::None:
        break;
    }
    // None gives an empty text, not a null pointer, so the caller can use the result directly.
    return "";
}

SectionValues sectionValues(const core::SectionList &list, const core::SectionResults &r)
{
    SectionValues v;
    // Narrowed so that the answer is judged against the area as the results panel stores it.
    v.area = core::narrowToFloat(list.totals().area);
    v.centroidX = r.centroidX;
    v.centroidY = r.centroidY;
    v.inertiaXg = r.inertiaXg;
    v.inertiaYg = r.inertiaYg;
    v.productXgYg = r.productXgYg;
    v.inertiaMax = r.principal.inertiaMax;
    v.inertiaMin = r.principal.inertiaMin;
    v.direction1 = r.principal.direction1Deg;
    // The moduli need the section's outline; preparePractice fills them from its properties.
    v.radiusX = v.area > 0 ? std::sqrt(std::max(0.0, v.inertiaXg) / v.area) : kNotApplicable;
    // Clamping at 0 keeps a moment that rounding left slightly negative from turning the root into
    // NaN. A net area of zero or less has no radius. For a moment of 400 and an area of 25 the
    // radius is 4.
    v.radiusY = v.area > 0 ? std::sqrt(std::max(0.0, v.inertiaYg) / v.area) : kNotApplicable;
    v.modulusXTop = kNotApplicable;
    v.modulusXBottom = kNotApplicable;
    return v;
}

// Fills up to three sets of the same quantities: the right values, those without the parallel-axis
// terms, and those with holes counted as material. The last is left unset when there is no hole.
PracticeSheet preparePractice(const core::SectionList &list, const core::SectionResults &results,
                              const std::optional<core::StrengthProperties> &strength)
{
    PracticeSheet sheet;
    sheet.right = sectionValues(list, results);
    // Without strength properties the moduli stay NaN, so no typed modulus can be judged right.
    if (strength) {
        sheet.right.modulusXTop = strength->wxSup;
        sheet.right.modulusXBottom = strength->wxInf;
    }

    // These initialisers go by position, so a change in the member order of SectionValues would
    // shift them silently. The moments start at 0 because they are summed below. NaN marks
    // quantities for which this slip offers no value.
    SectionValues own {kNotApplicable, kNotApplicable, kNotApplicable, 0.0, 0.0, 0.0, 0.0, 0.0,
                       kNotApplicable};
    bool anyHole = false;
    for (int i = 1; i <= list.componentCount; ++i) {
        const core::ComponentEntry &e = list.entry(i);
        // The sign makes a hole's own moment count against the sum, as in the true calculation;
        // only the transfer to the centroid is left out.
        own.inertiaXg += e.sign() * e.ownIx;
        own.inertiaYg += e.sign() * e.ownIy;
        own.productXgYg += e.sign() * e.compIxy;
        anyHole = anyHole || e.isHole;
    }
    // The principal moments come from the centre and radius of the circle of inertia. Own sums of
    // 100, 40 and 40 give a mean of 70, a half difference of 30 and a radius of 50, so 120 and 20.
    const double mean = (own.inertiaXg + own.inertiaYg) / 2.0;
    const double half = (own.inertiaXg - own.inertiaYg) / 2.0;
    const double radius = std::sqrt(half * half + own.productXgYg * own.productXgYg);
    own.inertiaMax = mean + radius;
    own.inertiaMin = mean - radius;
    // Without the parallel-axis terms the same fibres give too small a radius and modulus.
    const double area = sheet.right.area;
    own.radiusX = area > 0 ? std::sqrt(std::max(0.0, own.inertiaXg) / area) : kNotApplicable;
    own.radiusY = area > 0 ? std::sqrt(std::max(0.0, own.inertiaYg) / area) : kNotApplicable;
    // The division is made only for a positive distance to the extreme fibre; otherwise the slip
    // stays NaN and is never suggested.
    own.modulusXTop
        = strength && strength->eSup > 0 ? own.inertiaXg / strength->eSup : kNotApplicable;
    own.modulusXBottom
        = strength && strength->eInf > 0 ? own.inertiaXg / strength->eInf : kNotApplicable;
    sheet.withoutSteiner = own;

    // Without a hole this set would merely repeat the right values, so it is not built.
    if (anyHole) {
        core::SectionList solid = list;
        for (int i = 1; i <= solid.componentCount; ++i)
            solid.entries[std::size_t(i)].isHole = false;
        // The copy is calculated afresh, because turning a hole into material also moves the
        // centroid and with it the transferred moments. Changing only the sign of the hole's own
        // terms would not give the student's figure.
        const core::CalculationOutcome out = core::calculateSection(solid, 0.0f);
        // If the calculation is stopped by a guard, the set stays empty and judge skips this slip.
        // The moduli in it are NaN, since sectionValues does not know the outline.
        if (out.guard == core::CalculationGuard::None)
            sheet.holesAsMaterial = sectionValues(solid, out.results);
    }
    return sheet;
}

double tolerance(const PracticeQuantity &q, double value)
{
    if (q.kind == QuantityKind::Angle)
        return kAngleTolerance;
    // Half a percent of the value, but never less than one unit of the last decimal. With two
    // decimals, 1000 allows 5 either way, while 0.5 allows 0.01 because half a percent would be
    // only 0.0025.
    return std::max(0.005 * std::fabs(value), std::pow(10.0, -q.decimals));
}

Judgement judge(const PracticeSheet &sheet, const PracticeQuantity &q, std::string_view typed)
{
    typed = trimmed(typed);
    // A blank box yields a default judgement before any number is read, so it is not marked wrong.
    if (typed.empty())
        return {};
    const double answer = core::readTypedNumber(typed);
    const double right = sheet.right.*q.member;
    // The right value is tried before the slips. Where a slip happens to give the same number, as
    // when a section is one component with no transfer terms, the answer still counts as right.
    if (agrees(q, answer, right))
        return {Mark::Right, Hint::None};
    // Every slip whose value the answer agrees with is a candidate. Where two fit, the answer
    // names the likelier one by standing nearer its value as written: for α1 = 45° a typed 135
    // is the other principal direction, a typed -45 the sign turned, though both are one axis.
    struct Slip
    {
        Hint hint;
        double value;
    };
    std::vector<Slip> slips {{Hint::Sign, -right}};
    if (q.kind == QuantityKind::Angle) {
        // Both neighbours are listed because the distance below is taken on the number as typed,
        // not on the axis. For a right direction of 30, a typed 120 and a typed −60 each find a
        // slip at distance 0.
        slips.push_back({Hint::OtherDirection, right + 90.0});
        slips.push_back({Hint::OtherDirection, right - 90.0});
    } else {
        // Covers an answer given in millimetres: a right length of 12.5 cm typed as 125 matches
        // this slip.
        slips.push_back({Hint::Units, right * millimetreFactor(q.kind)});
    }
    // For the area, the centroid and the direction this value is NaN, so the slip drops out by
    // itself in agrees.
    slips.push_back({Hint::Steiner, sheet.withoutSteiner.*q.member});
    if (sheet.holesAsMaterial)
        slips.push_back({Hint::HoleAdded, *sheet.holesAsMaterial.*q.member});
    Hint likeliest = Hint::None;
    double nearest = std::numeric_limits<double>::infinity();
    for (const Slip &slip : slips) {
        if (!agrees(q, answer, slip.value))
            continue;
        // For a right angle of 45, a typed 135 agrees with the Sign value −45 as an axis but lies
        // 180 away, so the other direction at distance 0 wins. A typed −45 is at distance 0 from
        // both Sign and the other direction, and Sign, listed first, stays.
        const double distance = std::fabs(answer - slip.value);
        // The first of equally near slips stays: the order above is the order of likelihood.
        if (likeliest == Hint::None || distance < nearest) {
            likeliest = slip.hint;
            nearest = distance;
        }
    }
    // With no slip in agreement the hint stays None and the answer is simply wrong.
    return {Mark::Wrong, likeliest};
}

const std::array<StressQuantity, kStressQuantities> &stressQuantities()
{
    // Index 0 is the maximum and index 1 the minimum, the same order as the arrays in StressSheet,
    // which judgeStress reads with the same index.
    static const std::array<StressQuantity, kStressQuantities> table {
        {{"SigmaMax", "σ máx"}, {"SigmaMin", "σ mín"}}};
    return table;
}

std::optional<StressSheet> prepareStressPractice(const std::vector<core::SignedOutline> &outlines,
                                                 const core::CentroidalInertia &inertia,
                                                 const core::Loads &loads)
{
    // Each set of loads goes through the whole stress calculation. Changing a moment tilts the
    // stress plane, so the extremes may move to other points of the outline and cannot be had by
    // scaling the right ones.
    const auto extremes = [&](const core::Loads &l) -> std::optional<std::array<double, 2>> {
        const std::optional<core::StressPlane> plane = core::stressPlane(l, inertia);
        if (!plane)
            return std::nullopt;
        const std::optional<core::StressExtremes> e = core::stressExtremes(outlines, *plane);
        if (!e)
            return std::nullopt;
        return std::array {e->sigmaMax, e->sigmaMin};
    };
    const auto right = extremes(loads);
    // Without finite right stresses there is nothing to judge against, so no sheet is given at
    // all.
    if (!right || !std::isfinite((*right)[0]) || !std::isfinite((*right)[1]))
        return std::nullopt;
    StressSheet sheet;
    sheet.right = *right;
    const auto slip = [&](const core::Loads &l) {
        // A slip that cannot be calculated becomes NaN and never matches, without spoiling the
        // rest of the sheet.
        return extremes(l).value_or(std::array {kNotApplicable, kNotApplicable});
    };
    sheet.mySign = slip({loads.n, loads.mx, -loads.my});
    // Both directions of a factor of 100 are prepared. Only the moments are scaled and the axial
    // force stays, so with a non-zero force the resulting stress is not simply 100 times off.
    sheet.smallMoments = slip({loads.n, loads.mx / 100.0, loads.my / 100.0});
    sheet.largeMoments = slip({loads.n, loads.mx * 100.0, loads.my * 100.0});
    return sheet;
}

Judgement judgeStress(const StressSheet &sheet, int which, std::string_view typed)
{
    typed = trimmed(typed);
    // An index outside the table gets the same default judgement as a blank box, which also keeps
    // the array reads below in range.
    if (typed.empty() || which < 0 || which >= kStressQuantities)
        return {};
    const double answer = core::readTypedNumber(typed);
    const std::size_t i = std::size_t(which);
    // As every value of the check: within half a percent, or the panel's last decimal.
    const auto near = [answer](double value) {
        return std::isfinite(answer) && std::isfinite(value)
            && std::fabs(answer - value) <= std::max(0.005 * std::fabs(value), 0.01);
    };
    if (near(sheet.right[i]))
        return {Mark::Right, Hint::None};
    // Unlike judge, this takes the first slip that fits and does not compare distances, so the
    // order of the list is the order of preference. With My = 0 the first slip equals the right
    // value, which has already been accepted above.
    for (const auto &[hint, value] : {std::pair {Hint::MySign, sheet.mySign[i]},
                                      std::pair {Hint::MomentUnits, sheet.smallMoments[i]},
                                      std::pair {Hint::MomentUnits, sheet.largeMoments[i]},
                                      std::pair {Hint::Sign, -sheet.right[i]}})
        if (near(value))
            return {Mark::Wrong, hint};
    return {Mark::Wrong, Hint::None};
}

// The worked steps ---------------------------------------------------------------------------

namespace {

std::string number(double value)
{
    return core::formatPattern(value, core::Pattern::P5_2);
}

// A number standing after an operator: a negative one in parentheses.
std::string operand(double value)
{
    const std::string text = number(value);
    // The minus is looked for in the formatted text, not in the value, so the parentheses follow
    // what is actually printed.
    return !text.empty() && text.front() == '-' ? "(" + text + ")" : text;
}

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "A·dy²"
// takes 7 bytes but 5 characters; padding by bytes would push the headings out of line with the
// numbers.
std::size_t characters(const std::string &utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Right-aligned in a column of `width` characters.
std::string cell(const std::string &text, std::size_t width = 10)
{
    const std::size_t n = characters(text);
    // Text that fills or exceeds its column still gets one blank in front, so neighbouring numbers
    // never run together, even if the row loses its alignment.
    return (n < width ? std::string(width - n, ' ') : std::string(" ")) + text;
}

// One component's terms, with the sign of a hole already inside the area, the own moments and the
// transfer terms, so that the totals are plain sums. The totals use the same type, leaving the
// positions and distances at 0 and unprinted.
struct Row
{
    double area, x, y, ax, ay;
    double dx, dy;
    double ownJx, steinerX, ownJy, steinerY;
    double ownJxy, steinerXY;
};

// The first term stands bare and the later ones follow a plus sign, in parentheses when negative.
// No terms give an empty text.
std::string sumOfTerms(const std::vector<double> &terms)
{
    std::string out;
    for (std::size_t i = 0; i < terms.size(); ++i)
        out += (i == 0 ? number(terms[i]) : " + " + operand(terms[i]));
    return out;
}

} // namespace

std::vector<std::string> workedSteps(const core::SectionList &list, const core::SectionResults &r,
                                     const std::vector<bool> &red,
                                     const std::optional<core::StrengthProperties> &strength)
{
    // The flags are joined bit by bit, so a block shared by several red quantities is printed
    // once: YG and Jxg both in red give one table, one centroid and one moments block.
    unsigned blocks = 0;
    const std::vector<PracticeQuantity> &quantities = practiceQuantities();
    // Stops at the shorter of the two lists; a quantity without a flag counts as not red.
    for (std::size_t i = 0; i < quantities.size() && i < red.size(); ++i)
        if (red[i])
            blocks |= quantities[i].steps;
    std::vector<std::string> lines;
    if (blocks == 0)
        return lines;

    // The distances are measured from the calculated centroid, not from one worked out again here,
    // so the printed dx and dy belong to the results they lead to.
    const double xg = r.centroidX;
    const double yg = r.centroidY;
    std::vector<Row> rows;
    Row sum {};
    bool anyHole = false;
    for (int i = 1; i <= list.componentCount; ++i) {
        const core::ComponentEntry &e = list.entry(i);
        const double s = e.sign();
        Row row {};
        row.area = s * e.compArea;
        row.x = e.compX;
        row.y = e.compY;
        row.ax = row.area * row.x;
        row.ay = row.area * row.y;
        row.dx = row.x - xg;
        row.dy = row.y - yg;
        row.ownJx = s * e.ownIx;
        // The square is never negative, so the signed area alone decides the sign. An area of 20
        // with dy = −3 adds 180, and a hole of the same size takes 180 away.
        row.steinerX = row.area * row.dy * row.dy;
        row.ownJy = s * e.ownIy;
        row.steinerY = row.area * row.dx * row.dx;
        row.ownJxy = s * e.compIxy;
        // This term can have either sign, by the quadrant of the component's centroid: an area of
        // 20 with dx = −2 and dy = 3 gives −120.
        row.steinerXY = row.area * row.dx * row.dy;
        rows.push_back(row);
        sum.area += row.area;
        sum.ax += row.ax;
        sum.ay += row.ay;
        sum.ownJx += row.ownJx;
        sum.steinerX += row.steinerX;
        sum.ownJy += row.ownJy;
        sum.steinerY += row.steinerY;
        sum.ownJxy += row.ownJxy;
        sum.steinerXY += row.steinerXY;
        anyHole = anyHole || e.isHole;
    }
    const auto rowLabel = [](std::size_t i) { return cell(std::to_string(i + 1), 3); };
    const std::string sigma = cell("Σ", 3);

    if (blocks & StepTable) {
        lines.push_back("Componentes (cm, cm², cm³):");
        lines.push_back(cell("N", 3) + cell("A") + cell("x") + cell("y") + cell("A·x")
                        + cell("A·y"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row &w = rows[i];
            lines.push_back(rowLabel(i) + cell(number(w.area)) + cell(number(w.x))
                            + cell(number(w.y)) + cell(number(w.ax)) + cell(number(w.ay)));
        }
        // The x and y cells stay blank because sums of positions mean nothing; only the area and
        // the first moments add up.
        lines.push_back(sigma + cell(number(sum.area)) + cell("") + cell("") + cell(number(sum.ax))
                        + cell(number(sum.ay)));
        if (anyHole)
            lines.push_back("Un hueco entra con su área en negativo.");
        // The area as the results panel gives it, stored as a float.
        lines.push_back("A = ΣA = " + number(core::narrowToFloat(sum.area)) + " cm²");
        lines.push_back("");
    }
    if (blocks & StepCentroid) {
        // The quotient shows the sums, but the number after the last equals sign comes from the
        // results, the same value the answer was judged against. The later blocks end their main
        // formulas in the same way.
        lines.push_back("xG = ΣA·x / ΣA = " + number(sum.ax) + " / " + operand(sum.area) + " = "
                        + number(r.centroidX) + " cm");
        lines.push_back("yG = ΣA·y / ΣA = " + number(sum.ay) + " / " + operand(sum.area) + " = "
                        + number(r.centroidY) + " cm");
        lines.push_back("");
    }
    if (blocks & StepMoments) {
        lines.push_back("Steiner: dx = x − xG, dy = y − yG (cm⁴):");
        lines.push_back(cell("N", 3) + cell("dy") + cell("Jx propio", 11) + cell("A·dy²")
                        + cell("dx") + cell("Jy propio", 11) + cell("A·dx²"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row &w = rows[i];
            lines.push_back(rowLabel(i) + cell(number(w.dy)) + cell(number(w.ownJx), 11)
                            + cell(number(w.steinerX)) + cell(number(w.dx))
                            + cell(number(w.ownJy), 11) + cell(number(w.steinerY)));
        }
        lines.push_back(sigma + cell("") + cell(number(sum.ownJx), 11) + cell(number(sum.steinerX))
                        + cell("") + cell(number(sum.ownJy), 11) + cell(number(sum.steinerY)));
        lines.push_back("Jxg = Σ(Jx propio + A·dy²) = " + number(sum.ownJx) + " + "
                        + operand(sum.steinerX) + " = " + number(r.inertiaXg) + " cm⁴");
        lines.push_back("Jyg = Σ(Jy propio + A·dx²) = " + number(sum.ownJy) + " + "
                        + operand(sum.steinerY) + " = " + number(r.inertiaYg) + " cm⁴");
        lines.push_back("");
    }
    if (blocks & StepProduct) {
        lines.push_back("Jxgyg = Σ(Jxy propio + A·dx·dy), cada término con su signo:");
        std::vector<double> terms;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row &w = rows[i];
            // Each component gets its own line, since the signs of area, dx and dy are where this
            // sum tends to go astray. The line's result is kept as a term for the final sum.
            lines.push_back(rowLabel(i) + ": " + number(w.ownJxy) + " + " + operand(w.area) + "·"
                            + operand(w.dx) + "·" + operand(w.dy) + " = "
                            + number(w.ownJxy + w.steinerXY));
            terms.push_back(w.ownJxy + w.steinerXY);
        }
        lines.push_back("Jxgyg = " + sumOfTerms(terms) + " = " + number(r.productXgYg) + " cm⁴");
        // The terms can add up to a small non-zero number while the stored result is exactly 0;
        // the note explains the mismatch the reader would otherwise see.
        if (r.productXgYg == 0.0f && (sum.ownJxy + sum.steinerXY) != 0.0)
            lines.push_back("(un valor menor que .001 se toma como 0)");
        lines.push_back("");
    }

    const double jx = r.inertiaXg;
    const double jy = r.inertiaYg;
    const double jxy = r.productXgYg;
    if (blocks & StepPrincipal) {
        const double mean = (jx + jy) / 2.0;
        const double half = (jx - jy) / 2.0;
        // Worked out here only for the intermediate line; the final moments are read from the
        // results. For 500, 300 and −75 the mean is 400 and the radius √(100² + 75²) = 125, so J1
        // is 525 and J2 is 275.
        const double radius = std::sqrt(half * half + jxy * jxy);
        lines.push_back("J1,2 = (Jx + Jy)/2 ± √(((Jx − Jy)/2)² + Jxy²)");
        lines.push_back("     = (" + number(jx) + " + " + operand(jy) + ")/2 ± √(((" + number(jx)
                        + " − " + operand(jy) + ")/2)² + " + operand(jxy) + "²)");
        lines.push_back("     = " + number(mean) + " ± " + number(radius));
        lines.push_back("Jmáx = J1 = " + number(r.principal.inertiaMax)
                        + " cm⁴   Jmín = J2 = " + number(r.principal.inertiaMin) + " cm⁴");
        lines.push_back("");
    }
    if (blocks & StepDirection) {
        const double alphaDeg = r.principal.principalAngleDeg;
        lines.push_back("tan 2α = −2 Jxy / (Jx − Jy)");
        // The quotient is printed only when the moments differ enough to divide by their
        // difference. With 500, 300 and −75 it is 150 / 200 = 0.75.
        if (!core::momentsNearlyEqual(jx, jy)) {
            lines.push_back("       = −2·" + operand(jxy) + " / (" + number(jx) + " − "
                            + operand(jy) + ") = " + number(-2.0 * jxy / (jx - jy)));
            lines.push_back("2α = " + number(2.0 * alphaDeg) + "°   α = " + number(alphaDeg) + "°");
        } else if (jxy != 0.0) {
            lines.push_back(
                "Jx y Jy son iguales: no hay tangente; 2α = 90°   α = " + number(alphaDeg) + "°");
        } else {
            lines.push_back("Jx y Jy son iguales y Jxy = 0: todo eje por G es principal; α = 0°");
        }
        const double alpha = r.principal.principalAngle;
        // The tangent alone does not say whether α points to the maximum or the minimum, so the
        // moment about that axis is evaluated and compared with Jx and Jy.
        const double jAlpha = core::momentAt(jx, jy, jxy, alpha);
        lines.push_back("J(α) = Jx·cos²α + Jy·sen²α − Jxy·sen 2α = " + number(jAlpha) + " cm⁴");
        // For 500, 300 and −75, α is about 18.43° and J(α) = 450 + 30 + 45 = 525, above both, so α
        // is the first direction. With Jx and Jy exchanged, α is about −18.43° and J(α) is 275,
        // below both, so 90° is added.
        if (jAlpha > jx && jAlpha > jy) {
            lines.push_back("J(α) es el máximo: @1 = α = " + number(r.principal.direction1Deg)
                            + "°");
        } else if (jAlpha < jx && jAlpha < jy) {
            lines.push_back("J(α) es el mínimo: @1 = α + 90° = " + number(r.principal.direction1Deg)
                            + "°");
        } else {
            // Neither strict comparison holds when, for instance, Jxy = 0 and α = 0, since J(α) is
            // then Jx itself. The direction is taken from the results.
            lines.push_back("J(α) no es máximo ni mínimo: los ejes Xg, Yg son principales; @1 = "
                            + number(r.principal.direction1Deg) + "°");
        }
        lines.push_back("");
    }
    if (blocks & StepStrength) {
        // The numbers of the results and properties panels: the area stored as a float, the
        // radii as the properties give them.
        const double a = core::narrowToFloat(list.totals().area);
        // The properties' own radius is preferred so that the text agrees with their panel; the
        // formula serves only when there are none.
        const double ix = strength ? strength->ix : std::sqrt(std::max(0.0, r.inertiaXg / a));
        const double iy = strength ? strength->iy : std::sqrt(std::max(0.0, r.inertiaYg / a));
        lines.push_back("Radios de giro (cm):");
        lines.push_back("ix = √(Jxg / A) = √(" + number(r.inertiaXg) + " / " + number(a)
                        + ") = " + number(ix));
        lines.push_back("iy = √(Jyg / A) = √(" + number(r.inertiaYg) + " / " + number(a)
                        + ") = " + number(iy));
        // The moduli need the distances to the extreme fibres, which only the strength properties
        // hold, so without them the block ends at the radii.
        if (strength) {
            lines.push_back("Módulos resistentes (cm³), con las fibras extremas del material:");
            lines.push_back("e sup = y máx − yG = " + number(strength->eSup)
                            + "   e inf = yG − y mín = " + number(strength->eInf));
            lines.push_back("Wx sup = Jxg / e sup = " + number(r.inertiaXg) + " / "
                            + number(strength->eSup) + " = " + number(strength->wxSup));
            lines.push_back("Wx inf = Jxg / e inf = " + number(r.inertiaXg) + " / "
                            + number(strength->eInf) + " = " + number(strength->wxInf));
        }
        lines.push_back("");
    }
    // Every block closes with an empty line as a separator. The one left after the last block is
    // removed here, whichever block that was.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace sorvelia::assembly
