// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/ComponentFigure.h"
#include "assembly/Workspace.h"
#include "core/Outline.h"
#include "core/PlasticProperties.h"
#include "core/StrengthProperties.h"

#include <optional>
#include <vector>

// The section's values in double, from what was typed into each panel and from the profile
// tables' decimal texts. The Section list keeps floats, as the screen shows them; these are for
// a report that promises every value at full precision, free of single-precision noise.
namespace sorvelia::assembly {

struct ExactComponent
{
    double area = 0.0; // unsigned, as the component table shows a hole's
    double x = 0.0; // centroid, cm
    double y = 0.0;
    double ownIx = 0.0; // own centroidal moments about the axes parallel to X and Y
    double ownIy = 0.0;
    double product = 0.0; // own product of inertia
    double thickness = 0.0; // the "Espesor:" column
    bool hole = false;
    ComponentFigure figure; // its outline's figure, in the same double values
    std::optional<core::Outline> realOutline; // a rolled profile's real shape from its row

    double sign() const { return hole ? -1.0 : 1.0; }
    double sx() const { return area * y; }
    double sy() const { return area * x; }
    double ixx() const { return ownIx + area * y * y; }
    double iyy() const { return ownIy + area * x * x; }
};

struct ExactResults
{
    // The totals row: a hole enters with a minus sign.
    double area = 0.0, sumAy = 0.0, sumAx = 0.0, sumIxx = 0.0, sumIyy = 0.0;
    double centroidX = 0.0, centroidY = 0.0;
    double inertiaXg = 0.0, inertiaYg = 0.0, productXgYg = 0.0;
    double inertiaMax = 0.0, inertiaMin = 0.0;
    double direction1Deg = 0.0, direction2Deg = 0.0;
    // The product before the calculation's rounding of a tiny one to zero.
    double unroundedProduct = 0.0;
};

struct ExactSection
{
    std::vector<ExactComponent> components; // rows 1 ... placedCount, in order
    ExactResults results;
};

// Of the placed components of ws, each looked up again in ws's tables as they were loaded. Nothing
// when a component can no longer be found there or the section has no area: the caller keeps the
// stored values then.
std::optional<ExactSection> exactSection(const Workspace &ws);

// The section's strength properties from these values and outlines.
std::optional<core::StrengthProperties> exactStrength(const ExactSection &section);

// The plastic properties of these components' real outlines (the rolled profiles' from their
// rows, plates and circles from these values) against these strength properties.
std::optional<core::PlasticSummary>
exactPlastic(const Workspace &ws, const ExactSection &section,
             const std::optional<core::StrengthProperties> &strength);

} // namespace sorvelia::assembly
