// `timer`, whose named entries each exist once for the whole client.
#pragma once

#include "engine/timers.h"

namespace sablecrest {

inline constinit engine::Timer* timer = nullptr;

}  // namespace sablecrest
