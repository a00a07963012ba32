// `timer`, whose named entries each exist once for the whole client.
#pragma once

#include "code/services/service.h"
#include "engine/timers.h"

namespace sablecrest {

inline constinit Service<engine::Timer> timer{"timer"};

}  // namespace sablecrest
