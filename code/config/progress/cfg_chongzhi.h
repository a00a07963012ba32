// Reading `cfg_chongzhi`, the packs that are bought with money (chongzhi: recharge).
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_chongzhi{"cfg_chongzhi"};

// The diamonds credited on purchase. The monthly card's daily diamonds come on top.
int recharge_diamonds(int pack, bool first_purchase);

}  // namespace sablecrest
