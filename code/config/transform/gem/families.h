// The larger parts of `cfg_bsqh`, a file each.
#pragma once

#include "code/config/builders.h"

namespace sablecrest {

inline constexpr int top_position_level = 10;

Value gem_powers();
Value holy_gem_levels();

}  // namespace sablecrest
