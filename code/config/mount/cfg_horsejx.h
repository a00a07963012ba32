// Awakening (juexing) the mounts of quality 6 and 7, and the rules for reading its table. A mount starts at awakening
// level 0, and a rule gives nothing where no record is in force.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_horsejx{"cfg_horsejx"};

Value next_awakening_step(int quality, int level);
Value awakening_attributes(int quality, int level);
Value awakening_stage_bonus(int quality, int level);
int awakening_points(int quality, int level);

// The resonance (gongming) of the player's mounts; `levels` maps each mount's id to its awakening level.
Value awakening_resonance(ValueView levels);

}  // namespace sablecrest
