// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Workspace.h"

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
    if (!ws.section.removeComponent(index))
        return false;
    for (int i = index; i < count; ++i)
        ws.figures[std::size_t(i)] = ws.figures[std::size_t(i + 1)];
    ws.figures[std::size_t(count)] = ComponentFigure {};
    dropResults(ws);
    return true;
}

} // namespace sorvelia::assembly
