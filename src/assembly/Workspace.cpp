// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Workspace.h"

#include "assembly/ComponentKinds.h"

namespace sorvelia::assembly {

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
    catalogue::CurrentProfile &p = ws.profile;
    p.chosenThk = p.profLegThk = p.reqLongLeg = p.profShortLeg = p.profJxi = p.profJeta = 0.0f;
    p.thkChoice = {};
    const float kept = ws.scale;
    ws.scale = 0.0f;
    return kept;
}

bool removalLeavesAHoleFirst(const Workspace &ws, int index)
{
    if (index != 1 || ws.section.componentCount < 2)
        return false;
    const core::ComponentInputs &next = ws.section.entry(2).inputs;
    return next.hole
        && (next.kind == codeOf(ComponentKind::RectangleUpright)
            || next.kind == codeOf(ComponentKind::RectangleLying));
}

bool removeComponent(Workspace &ws, int index)
{
    const int count = ws.section.componentCount;
    if (removalLeavesAHoleFirst(ws, index) || !ws.section.removeComponent(index))
        return false;
    for (int i = index; i < count; ++i)
        ws.figures[std::size_t(i)] = ws.figures[std::size_t(i + 1)];
    ws.figures[std::size_t(count)] = ComponentFigure {};
    dropResults(ws);
    return true;
}

} // namespace sorvelia::assembly
