// SPDX-License-Identifier: GPL-3.0-or-later
#include "assembly/Workspace.h"

namespace sorvelia::assembly {

float startNewSection(Workspace &ws)
{
    ws.section.reset();
    ws.results.productXgYg = 0.0f;
    ws.results.principal.principalCase = core::PrincipalCase::NotCalculated;
    ws.hasResults = false;
    ws.notFoundFlag = 0;
    catalogue::CurrentProfile &p = ws.profile;
    p.chosenThk = p.profLegThk = p.reqLongLeg = p.profShortLeg = p.profJxi = p.profJeta = 0.0f;
    p.thkChoice = {};
    const float kept = ws.scale;
    ws.scale = 0.0f;
    return kept;
}

} // namespace sorvelia::assembly
