// The rules for reading `cfg_flywing`: the spirit sight that the player's wings earn, and the spirit level (feiling).
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// `wings` is the player's collection `pnuyi`: from wing id to a record with its `star`.
int spirit_sight(ValueView wings);

// The highest level reached; 0 below the first.
int spirit_level(int sight);

// The whole bonus at a spirit level; nothing at level 0.
Value spirit_bonus(int level);

}  // namespace sablecrest
