// The war mounts ("donkeys"), which grow by stars and levels and command ordinary mounts, and the rules for reading
// their table. A rule gives nothing where no record is in force.
#pragma once

#include <span>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_donkey{"cfg_donkey"};

// A war mount starts at star 1 and level 1. These give the cost of the step from there to the next, if it has one.
Value war_mount_level_cost(int id, int star, int level);
Value war_mount_star_cost(int id, int star);

Value war_mount_star_talent(int id, int star);

bool can_command(int id, int mount);

struct CommandedMount {
    int id;
    int level = 1;
    int stage = 1;
    int mutation = 0;
};
using Commanded = std::span<const CommandedMount>;

// No tier is in force until every place is taken.
Value inheritance_tier(int id, Commanded mounts);
Value battle_effect_tier(int id, int star, Commanded mounts);

// The war mount's share of the level, advancement and mutation attributes of the mounts; empty without a tier.
Value inherited_attributes(int id, Commanded mounts);

// All the attributes that the war mount grants the player.
Value war_mount_bonus(int id, int star, int level, Commanded mounts);

}  // namespace sablecrest
