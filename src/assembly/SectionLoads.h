// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/Workspace.h"
#include "core/Kern.h"
#include "core/Loads.h"

#include <optional>
#include <string>
#include <vector>

// What the loads on a section give, derived from the Workspace: the stresses, the neutral axis
// and the kern, for the panel, the work table, the reports and the practice check alike.
namespace sorvelia::assembly {

// The section's centroidal moments as the last calculation found them.
core::CentroidalInertia centroidalInertia(const core::StrengthProperties &strength);

// The kern of the placed components' real outlines, work-table cm; empty without results.
std::vector<core::Point> kernOf(const Workspace &ws);

struct SectionStresses
{
    core::Loads loads;
    core::StressPlane plane;
    core::StressExtremes extremes;
    std::optional<core::NeutralAxis> axis;
    // Where the axis crosses the work table, cm; nothing when it passes beside it.
    std::optional<std::pair<core::Point, core::Point>> axisOnTable;
};

enum class StressesOutcome {
    Computed,
    NoLoads,
    NoResults, // the section has not been calculated since it changed
    OutOfRange, // the loads give no stress a float holds
};

struct StressesResult
{
    StressesOutcome outcome = StressesOutcome::NoLoads;
    std::optional<SectionStresses> stresses;
};

// The stresses of the loads on the material of these outlines with these moments; the neutral
// axis clipped to the work table [0, width] × [0, height] cm.
StressesResult stressesOn(const std::vector<core::SignedOutline> &outlines,
                          const core::CentroidalInertia &inertia, const core::Loads &loads,
                          double tableWidth, double tableHeight);

// The stresses of these loads (or of the Workspace's own) on the calculated section.
StressesResult sectionStresses(const Workspace &ws, const std::optional<core::Loads> &loads);
inline StressesResult sectionStresses(const Workspace &ws)
{
    return sectionStresses(ws, ws.loads);
}

// A value with two decimals and a true minus sign: "−12.40", "3.05"; never "−0.00".
std::string twoDecimals(double value);
// The stress at the pointer as the geometry box shows it: "σ = −12.40 MPa".
std::string pointerStressText(double sigma);

// The neutral axis as the panel writes it, x and y in cm from G: "y = 0.42·x − 1.30", or
// "x = 2.00" when it stands upright; and its angle with x, degrees in (−90, 90].
std::string neutralAxisEquation(const core::NeutralAxis &axis, core::Point centroid);
double neutralAxisDegrees(const core::NeutralAxis &axis);

// The sentence on where an eccentric force lies against the kern; inside, the whole section
// works in compression for a force that pushes (n < 0) and in tension for one that pulls.
std::string kernPlaceText(core::KernPlace place, double n);
inline constexpr const char *kUniformStressText = "Tensión uniforme: no hay eje neutro";

} // namespace sorvelia::assembly
