// SPDX-License-Identifier: GPL-3.0-or-later
#include "SectionList.h"

#include "Numbers.h"

#include <iterator>

namespace sorvelia::core {

AppendOutcome SectionList::beginAppend()
{
    if (isFull())
        return AppendOutcome::TableFull;
    ++componentCount;
    current() = ComponentEntry {};
    return AppendOutcome::Started;
}

void SectionList::cancelAppend()
{
    if (componentCount > 0)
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
    const double values[] = {a * y,
                             a * x,
                             ixx,
                             iyy,
                             totalArea + sigma * a,
                             sumAy + sigma * a * y,
                             sumAx + sigma * a * x,
                             sumIxx + sigma * ixx,
                             sumIyy + sigma * iyy};
    float out[std::size(values)] {};
    for (std::size_t i = 0; i < std::size(values); ++i)
        if (!toStoredFloat(values[i], out[i]))
            return std::nullopt;
    return Contribution {out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8]};
}

bool SectionList::accumulate(double ownIx, double ownIy, bool hole)
{
    ComponentEntry &e = current();
    const std::optional<Contribution> c
        = contribution(e.compArea, e.compX, e.compY, ownIx, ownIy, e.compIxy, hole);
    if (!c)
        return false;
    e.isHole = hole;
    e.compSx = c->compSx;
    e.compSy = c->compSy;
    compIxx = c->compIxx;
    compIyy = c->compIyy;
    totalArea = c->totalArea;
    sumAy = c->sumAy;
    sumAx = c->sumAx;
    sumIxx = c->sumIxx;
    sumIyy = c->sumIyy;
    return true;
}

void SectionList::clearCurrentValues()
{
    profJx = profJy = compIxx = compIyy = chosenThk = 0.0f;
    compTypeText.clear();
}

void SectionList::reset()
{
    *this = SectionList {};
}

} // namespace sorvelia::core
