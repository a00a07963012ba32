// Reading `cfg_clubarea_drink`, the evening party of the guild territory. Its pools are weighted by `w`.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_clubarea_drink{"cfg_clubarea_drink"};

// The reward rain's pool for a count: the first whose bound is not below it, the last having no bound.
Value reward_rain_pool(int count);

}  // namespace sablecrest
