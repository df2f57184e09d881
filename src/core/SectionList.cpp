#include "SectionList.h"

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

void SectionList::accumulate(double ownIx, double ownIy, bool hole)
{
    ComponentEntry &e = current();
    const double a = e.compArea;
    const double x = e.compX;
    const double y = e.compY;
    const double sigma = hole ? -1.0 : 1.0;
    e.isHole = hole;
    e.compSx = static_cast<float>(a * y);
    e.compSy = static_cast<float>(a * x);
    const double ixx = ownIx + a * y * y;
    const double iyy = ownIy + a * x * x;
    compIxx = static_cast<float>(ixx);
    compIyy = static_cast<float>(iyy);
    sumIxx = static_cast<float>(sumIxx + sigma * ixx);
    sumIyy = static_cast<float>(sumIyy + sigma * iyy);
    totalArea = static_cast<float>(totalArea + sigma * a);
    sumAy = static_cast<float>(sumAy + sigma * a * y);
    sumAx = static_cast<float>(sumAx + sigma * a * x);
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
