// Reading `cfg_chengjiu`, the achievements in their categories.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_chengjiu{"cfg_chengjiu"};

// Nothing for an unknown id.
Value achievement(int id);

}  // namespace sablecrest
