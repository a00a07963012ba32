// The wedding ring (hunjie): its forging (shenzhu) and its three spirits (jieling), each with levels (shengji),
// milestones (addition) and, for a spirit, talents (tianfu).
#pragma once

#include <array>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_hunjie{"cfg_hunjie"};

// In a list of milestones or talents: the last whose `level` is reached, and the first whose is not. Either may be
// nothing.
Value ring_bonus_in_force(ValueView bonuses, int level);
Value next_ring_bonus(ValueView bonuses, int level);

// Whether spirit 1, 2 or 3 may be raised, given the levels of all three.
bool ring_spirit_is_open(int spirit, const std::array<int, 3>& levels);

// The chance in percent that a talent of the third spirit gives the couple's dungeon this multiple of its reward.
double ring_reward_chance(ValueView talent, int multiplier);

}  // namespace sablecrest
