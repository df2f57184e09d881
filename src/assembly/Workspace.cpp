// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Workspace.h"

#include "assembly/ComponentKinds.h"

namespace sorvelia::assembly {

// Clears a Workspace for a new section or takes one component out of it. Both paths end the
// validity of earlier results through dropResults, which resets only the product of inertia, the
// principal case and the flag.
void dropResults(Workspace &ws)
{
    ws.results.productXgYg = 0.0f;
    ws.results.principal.principalCase = core::PrincipalCase::NotCalculated;
    ws.hasResults = false;
}

float startNewSection(Workspace &ws)
{
    ws.section.reset();
    ws.figures.fill(ComponentFigure {});
    dropResults(ws);
    setLoads(ws, std::nullopt);
    const float kept = ws.scale;
    ws.scale = 0.0f;
    return kept;
}

void setLoads(Workspace &ws, std::optional<core::Loads> loads)
{
    ws.loads = loads;
}

bool removeComponent(Workspace &ws, int index)
{
    const int count = ws.section.componentCount;
    if (removalLeavesHoleFirst(ws, index) || !ws.section.removeComponent(index))
        return false;
    for (int i = index; i < count; ++i)
        ws.figures[std::size_t(i)] = ws.figures[std::size_t(i + 1)];
    ws.figures[std::size_t(count)] = ComponentFigure {};
    // The first component is never drawn hatched: a circular hole moved up into its place is
    // drawn as its placement there draws it.
    if (index == 1)
        ws.figures[1].hatched = false;
    dropResults(ws);
    return true;
}

bool removalLeavesHoleFirst(const Workspace &ws, int index)
{
    if (index != 1 || ws.section.componentCount < 2)
        return false;
    const core::ComponentEntry &next = ws.section.entry(2);
    // A circular hole is accepted as the first component; a rectangular one is not.
    return next.isHole && kindFacts(next.inputs.kind).shape == KindShape::Rectangle;
}

} // namespace sorvelia::assembly
