// The daily ring quest (huan: ring), a chain of tasks on the field map.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_hquest{"cfg_hquest"};

// All that a finished ring pays, its extra reward included. `quest` is cfg_hquest or the flying ring quest's table.
Value ring_reward(ValueView quest, int ring, int stars, bool doubled = false);

}  // namespace sablecrest
