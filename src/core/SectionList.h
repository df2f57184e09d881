// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentInputs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sorvelia::core {

// One placed component: what the student gave for it and its own values. Areas are stored
// unsigned, also for a hole; the hole flag tells the totals and the calculation which sign the
// entry carries. Everything else (first moments, moments about the work-table axes, the totals,
// the component table's rows) is derived from these.
struct ComponentEntry
{
    ComponentInputs inputs;
    float compArea = 0.0f;
    float compX = 0.0f; // centroid, cm
    float compY = 0.0f;
    // Own centroidal moments about the axes parallel to X and Y, in the component's orientation
    // (a profile laid on its side has its table's Jy about the axis parallel to X).
    float ownIx = 0.0f;
    float ownIy = 0.0f;
    float compIxy = 0.0f; // own product of inertia about the same axes
    float editedIxy = 0.0f; // value typed into the results table; display and print only
    bool ixyEdited = false;
    float thickness = 0.0f; // the "Espesor:" column: the chosen or the table's thickness
    std::string typeText; // the "Tipo:" column
    bool isHole = false;
    // Completed by its placement; only the last entry, an angle waiting for its thickness, can
    // be counted and not yet placed.
    bool placed = false;

    double sign() const { return isHole ? -1.0 : 1.0; }
    double compSx() const { return double(compArea) * compY; } // A * y
    double compSy() const { return double(compArea) * compX; } // A * x
    double compIxx() const { return ownIx + double(compArea) * compY * compY; }
    double compIyy() const { return ownIy + double(compArea) * compX * compX; }
};

enum class AppendOutcome { Started, TableFull };

// The five sums over the entries, in double; a hole enters them with a minus sign.
struct SectionTotals
{
    double area = 0.0;
    double sumAy = 0.0;
    double sumAx = 0.0;
    double sumIxx = 0.0;
    double sumIyy = 0.0;
};

// What one component adds: its first moments and its moments about the work-table axes, and the
// five totals with it added.
struct Contribution
{
    double compSx = 0.0;
    double compSy = 0.0;
    double compIxx = 0.0;
    double compIyy = 0.0;
    SectionTotals totals;
};

// The record of the placed components. The totals are derived from the entries whenever they
// are asked for, so taking an entry out leaves the list as if it had never been placed.
class SectionList
{
public:
    static constexpr int kEntries = 100;
    // The results table has 30 rows: headings, 28 components and the totals row.
    static constexpr int kMaxComponents = 28;

    // Entries 1 ... kEntries; entry 0 exists and is never used.
    std::array<ComponentEntry, kEntries + 1> entries {};
    std::int16_t componentCount = 0;

    bool isFull() const { return componentCount >= kMaxComponents; }

    // The sums over entries 1 ... componentCount.
    SectionTotals totals() const;
    // The entries completed by their placement: componentCount, or one less while the last is
    // still open.
    int placedCount() const;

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

    // Completes the current entry (area, centroid and product already in it) with its own
    // moments, already exchanged for a profile laid on its side, and its sign. False, with
    // nothing changed, when contribution() has none.
    bool accumulate(double ownIx, double ownIy, bool hole);

    // Takes entry `index` (1 ... componentCount) out and moves the later ones up: the list is as
    // if that component had never been placed. False, with nothing changed, for any other index.
    bool removeComponent(int index);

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
