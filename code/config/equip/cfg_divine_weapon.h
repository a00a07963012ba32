// The rules for reading `cfg_divine_weapon`. Every `level_extra` in it is read with `milestone_in_force`.
#pragma once

#include <array>

#include "code/core/value.h"

namespace sablecrest {

// Whether the divine-weapon screens show a key as a percentage.
bool is_divine_percentage(ValueView key);

// The attributes of a weapon's level together with those of the milestone in force; empty at level 0.
Value divine_weapon_bonus(int weapon_id, int level);

// Slot 0 is the soul skill, slots 1 to 5 are the weapon spirits.
inline constexpr int soul_slots = 6;
using SoulLevels = std::array<int, soul_slots>;

// Whether a slot has a further level. The soul skill may not pass the lowest of the spirits.
bool can_raise_soul(int weapon_id, int slot, const SoulLevels& levels);

}  // namespace sablecrest
