// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Kern.h"
#include "core/Loads.h"
#include "core/SectionCalculation.h"
#include "core/SectionList.h"
#include "core/StrengthProperties.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Practice mode: the student computes the section by hand and the program judges each typed
// value against its own, says what the likely slip was, and shows the worked steps.
namespace sorvelia::assembly {

enum class QuantityKind { Length, Area, Moment, Modulus, Angle };

// The values of a section that the student can check, in double. A value that does not apply
// (an alternative that cannot be worked out) is NaN.
struct SectionValues
{
    double area = 0.0;
    double centroidX = 0.0;
    double centroidY = 0.0;
    double inertiaXg = 0.0;
    double inertiaYg = 0.0;
    double productXgYg = 0.0;
    double inertiaMax = 0.0;
    double inertiaMin = 0.0;
    double direction1 = 0.0; // degrees
    double radiusX = 0.0; // radii of gyration, cm
    double radiusY = 0.0;
    double modulusXTop = 0.0; // section moduli about Xg, cm³
    double modulusXBottom = 0.0;
};

// Which worked steps explain a quantity.
enum StepBlock : unsigned {
    StepTable = 1u << 0,
    StepCentroid = 1u << 1,
    StepMoments = 1u << 2,
    StepProduct = 1u << 3,
    StepPrincipal = 1u << 4,
    StepDirection = 1u << 5,
    StepStrength = 1u << 6,
};

// One quantity of the check: a row of the practice panel. Further quantities are one more row
// of the table in PracticeCheck.cpp.
struct PracticeQuantity
{
    const char *key; // the end of the input box's name: practiceAnswer(key)
    const char *label; // shown beside the box
    QuantityKind kind;
    int decimals; // the last decimal the results panel shows
    double SectionValues::*member;
    unsigned steps; // StepBlock flags
};

const std::vector<PracticeQuantity> &practiceQuantities();

enum class Mark { NotJudged, Right, Wrong };
enum class Hint { None, Sign, OtherDirection, Units, Steiner, HoleAdded, MySign, MomentUnits };

inline constexpr const char *kHintSign = "revise el signo";
inline constexpr const char *kHintOtherDirection = "es la otra dirección principal";
inline constexpr const char *kHintUnits = "unidades: ¿mm en lugar de cm?";
inline constexpr const char *kHintSteiner = "falta el término de Steiner";
inline constexpr const char *kHintHoleAdded = "el hueco se sumó en lugar de restarse";
inline constexpr const char *kHintMySign = "revise el signo de My";
inline constexpr const char *kHintMomentUnits = "unidades: ¿kN·cm en lugar de kN·m?";

// The text of a hint; empty for None.
const char *hintText(Hint hint);

struct Judgement
{
    Mark mark = Mark::NotJudged;
    Hint hint = Hint::None;
};

// Everything one calculation gives the check: the right values and the values that the
// recognised slips lead to.
struct PracticeSheet
{
    SectionValues right;
    // Every component's own moments about its own centroid, without the parallel-axis terms.
    SectionValues withoutSteiner;
    // The section with its holes counted as material; nothing when it has no hole or that
    // section cannot be calculated.
    std::optional<SectionValues> holesAsMaterial;
};

SectionValues sectionValues(const core::SectionList &list, const core::SectionResults &results);
// With the section's strength properties, when it has them, the radii of gyration and the
// section moduli can be checked too.
PracticeSheet preparePractice(const core::SectionList &list, const core::SectionResults &results,
                              const std::optional<core::StrengthProperties> &strength = {});

// The largest difference still counted as agreeing with `value`.
double tolerance(const PracticeQuantity &quantity, double value);

// Judges what the student typed for a quantity; an empty (or blank) text is not judged.
Judgement judge(const PracticeSheet &sheet, const PracticeQuantity &quantity,
                std::string_view typed);

// The worked solution for the quantities whose rows are flagged in `red` (same order as
// practiceQuantities()), as lines of text in a fixed-width font, with the section's numbers.
std::vector<std::string> workedSteps(const core::SectionList &list,
                                     const core::SectionResults &results,
                                     const std::vector<bool> &red,
                                     const std::optional<core::StrengthProperties> &strength = {});

// σ max and σ min, checked as well when the section has loads: two more rows of the panel.
struct StressQuantity
{
    const char *key; // the end of the input box's name: practiceAnswer(key)
    const char *label;
};
inline constexpr int kStressQuantities = 2;
const std::array<StressQuantity, kStressQuantities> &stressQuantities();

// The right σ max and min (MPa) and those of the recognised slips: the sign of My turned, and
// the moments taken a hundred times too small or too large (kN·cm for kN·m, or the other way).
struct StressSheet
{
    std::array<double, kStressQuantities> right {}, mySign {}, smallMoments {}, largeMoments {};
};
// Nothing without loads or when they give no stresses the program can show.
std::optional<StressSheet> prepareStressPractice(const std::vector<core::SignedOutline> &outlines,
                                                 const core::CentroidalInertia &inertia,
                                                 const core::Loads &loads);
// Judges the typed value of row `which` (0: σ max, 1: σ min); an empty text is not judged.
Judgement judgeStress(const StressSheet &sheet, int which, std::string_view typed);

} // namespace sorvelia::assembly
