// Reading `cfg_clubfuben`, the guild dungeons (fuben).
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_clubfuben{"cfg_clubfuben"};

// The hint for a member whose furthest passed story stage is too early for the dungeon; nothing if they may enter.
Value guild_dungeon_refusal(int dungeon, int furthest_stage);

// The two bonuses, in percent, to each attribute of `addattr`.
struct GroupBonus {
    double members;
    double friends;
};
GroupBonus guild_dungeon_bonus(int members, int friends);

}  // namespace sablecrest
