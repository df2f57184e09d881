// SPDX-License-Identifier: GPL-3.0-or-later
#include "Resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function named after the .qrc file; the declaration has to stand
// in the global namespace, hence this wrapper outside sorvelia.
static void initSorveliaResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace sorvelia {

void initResources()
{
    initSorveliaResources();
}

} // namespace sorvelia
