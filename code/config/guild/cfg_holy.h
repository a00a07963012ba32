// Reading the relic catalogues: `ZB.ClubHoly`, the guild relics, and `LB.HOLY`, the personal relics with their growth.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The attributes of a personal relic's stages 1 to `stage`, summed key by key.
Value relic_stage_bonus(int relic_id, int stage);

}  // namespace sablecrest
