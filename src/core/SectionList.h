// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sorvelia::core {

// One placed component. Areas and first moments are stored unsigned, also for a hole; the hole
// flag tells the calculation which sign the entry carries.
struct ComponentEntry
{
    float compArea = 0.0f;
    float compX = 0.0f;
    float compY = 0.0f;
    float compSx = 0.0f; // A * y
    float compSy = 0.0f; // A * x
    float compIxy = 0.0f; // own product of inertia about the centroidal axes parallel to X, Y
    float editedIxy = 0.0f; // value typed into the results table; display and print only
    bool isHole = false;
};

enum class AppendOutcome { Started, TableFull };

// What one component adds: its first moments and its moments about the work-table axes, and the
// five totals with it added.
struct Contribution
{
    float compSx = 0.0f;
    float compSy = 0.0f;
    float compIxx = 0.0f;
    float compIyy = 0.0f;
    float totalArea = 0.0f;
    float sumAy = 0.0f;
    float sumAx = 0.0f;
    float sumIxx = 0.0f;
    float sumIyy = 0.0f;
};

// The record of the placed components, the running totals and the values through which one
// placement hands its results to the totals and to the results table.
class SectionList
{
public:
    static constexpr int kEntries = 100;
    // The results table has 30 rows: headings, 28 components and the totals row.
    static constexpr int kMaxComponents = 28;

    // Entries 1 ... kEntries; entry 0 exists and is never used.
    std::array<ComponentEntry, kEntries + 1> entries {};
    std::int16_t componentCount = 0;

    // Running totals; a hole enters them with a minus sign.
    float totalArea = 0.0f;
    float sumAy = 0.0f;
    float sumAx = 0.0f;
    float sumIxx = 0.0f;
    float sumIyy = 0.0f;

    // Current-component values, meaningful between the start of a placement and the writing of
    // its results-table row.
    float profJx = 0.0f;
    float profJy = 0.0f;
    float compIxx = 0.0f;
    float compIyy = 0.0f;
    float chosenThk = 0.0f;
    std::string compTypeText;

    bool isFull() const { return componentCount >= kMaxComponents; }

    // Raises componentCount and returns Started, so that entry componentCount is the one being
    // filled; on a full table returns TableFull and changes nothing. The fresh entry starts
    // zeroed, so a refused placement before it leaves nothing behind in the new one.
    AppendOutcome beginAppend();
    ComponentEntry &current() { return entries[static_cast<std::size_t>(componentCount)]; }
    const ComponentEntry &current() const
    {
        return entries[static_cast<std::size_t>(componentCount)];
    }
    const ComponentEntry &entry(int i) const { return entries[static_cast<std::size_t>(i)]; }

    // Undoes beginAppend: the list and totals are as before the attempt.
    void cancelAppend();

    // What a component of area A, centroid (x, y), own centroidal moments ownIx, ownIy (about
    // axes parallel to X and Y) and own product would add; nothing when one of these values, or
    // anything it adds or the totals become, is not a finite float. A placement asks before it
    // draws, so that a component the totals cannot hold is refused with nothing changed.
    std::optional<Contribution> contribution(double area, double x, double y, double ownIx,
                                             double ownIy, double product, bool hole) const;

    // Adds the current entry to the totals. ownIx and ownIy are the component's own centroidal
    // moments about axes parallel to X and Y, already exchanged for a profile laid on its side.
    // Fills compSx, compSy of the entry and compIxx, compIyy. False, with nothing changed, when
    // contribution() has none.
    bool accumulate(double ownIx, double ownIy, bool hole);

    // Back to zero once the component's results-table row has been written.
    void clearCurrentValues();

    // The new-section command: everything back to the empty list.
    void reset();
};

// Shown when a placement would not fit in the results table.
inline constexpr const char *kTableFullMessage
    = "La tabla de componentes admite hasta 28 componentes!";

// Shown when a placement or a calculation would give values that no float holds.
inline constexpr const char *kOutOfRangeMessage
    = "Atención: los valores exceden el rango de cálculo.";

} // namespace sorvelia::core
