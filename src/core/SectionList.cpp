// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectionList.h"

#include "Numbers.h"

#include <iterator>

namespace sorvelia::core {

// Keeps the component table and re-adds the signed sums from the entries on each request, so no
// running total can drift after a removal. A placement opens an entry with beginAppend, has its
// fields filled through current(), then is closed by accumulate or dropped by cancelAppend.
// Because current() is indexed by componentCount, the order of changing the count and touching the
// entry matters throughout.
SectionTotals SectionList::totals() const
{
    SectionTotals t;
    for (int i = 1; i <= componentCount; ++i) {
        const ComponentEntry &e = entry(i);
        const double sigma = e.sign();
        t.area += sigma * e.compArea;
        t.sumAy += sigma * e.compSx();
        t.sumAx += sigma * e.compSy();
        t.sumIxx += sigma * e.compIxx();
        t.sumIyy += sigma * e.compIyy();
    }
    return t;
}

int SectionList::placedCount() const
{
    if (componentCount > 0 && !current().placed)
        return componentCount - 1;
    return componentCount;
}

AppendOutcome SectionList::beginAppend()
{
    if (isFull())
        return AppendOutcome::TableFull;
    ++componentCount;
    // Must follow the increment: before it, current() is still the previous component.
    current() = ComponentEntry {};
    return AppendOutcome::Started;
}

void SectionList::cancelAppend()
{
    if (componentCount <= 0)
        return;
    // Cleared while the count still points at it; after the decrement this would wipe the
    // preceding component.
    current() = ComponentEntry {};
    --componentCount;
}

std::optional<Contribution> SectionList::contribution(double a, double x, double y, double ownIx,
                                                      double ownIy, double product, bool hole) const
{
    // The entry's own values are stored as floats, so they must be finite floats themselves.
    float stored = 0.0f;
    for (double own : {a, x, y, ownIx, ownIy, product})
        if (!toStoredFloat(own, stored))
            return std::nullopt;
    const double sigma = hole ? -1.0 : 1.0;
    const double ixx = ownIx + a * y * y;
    const double iyy = ownIy + a * x * x;
    const SectionTotals now = totals();
    // The component's own values stay unsigned and only the totals take sigma: a hole with a = 10,
    // y = 2 gives compSx = 20 but lowers sumAy by 20.
    Contribution c {a * y,
                    a * x,
                    ixx,
                    iyy,
                    {now.area + sigma * a, now.sumAy + sigma * a * y, now.sumAx + sigma * a * x,
                     now.sumIxx + sigma * ixx, now.sumIyy + sigma * iyy}};
    // Everything shown is shown from a float: each value must fit one.
    for (double v : {c.compSx, c.compSy, c.compIxx, c.compIyy, c.totals.area, c.totals.sumAy,
                     c.totals.sumAx, c.totals.sumIxx, c.totals.sumIyy})
        if (!toStoredFloat(v, stored))
            return std::nullopt;
    return c;
}

bool SectionList::accumulate(double ownIx, double ownIy, bool hole)
{
    ComponentEntry &e = current();
    // The totals without the entry being completed: it may already hold an area.
    const ComponentEntry pending = e;
    // Blanked because totals() counts this entry too: with 50 cm² before it and 10 pending, the
    // check would otherwise see 70 instead of 60.
    e = ComponentEntry {};
    const bool fits = contribution(pending.compArea, pending.compX, pending.compY, ownIx, ownIy,
                                   pending.compIxy, hole)
                          .has_value();
    // Restored before the result is tested, so a refusal leaves the entry open with its inputs
    // intact.
    e = pending;
    if (!fits)
        return false;
    e.isHole = hole;
    e.placed = true;
    e.ownIx = narrowToFloat(ownIx);
    e.ownIy = narrowToFloat(ownIy);
    return true;
}

bool SectionList::removeComponent(int index)
{
    if (index < 1 || index > componentCount)
        return false;
    // Ascending order, so each entry is moved out before it is overwritten. Removing 2 of 4 moves
    // 3 to 2 and 4 to 3; removing the last moves nothing.
    for (int i = index; i < componentCount; ++i)
        entries[static_cast<std::size_t>(i)] = std::move(entries[static_cast<std::size_t>(i + 1)]);
    // The last slot is moved-from or the removed entry itself, so it is cleared before the count
    // drops.
    current() = ComponentEntry {};
    --componentCount;
    return true;
}

void SectionList::reset()
{
    *this = SectionList {};
}

} // namespace sorvelia::core
