#include "platform/Services.h"

namespace sorvelia::platform {

Services QtServices::services()
{
    return {.messages = &messages_, .files = &files_, .clock = &clock_, .launcher = &launcher_};
}

} // namespace sorvelia::platform
