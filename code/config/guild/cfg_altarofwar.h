// Reading `cfg_altarofwar`, a server's war altar, which backs its guilds in the altar war.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_altarofwar{"cfg_altarofwar"};

// What the quantities of the fortune rewards are multiplied by; 1 at level 0.
double fortune_factor(int war_altar_level);

}  // namespace sablecrest
