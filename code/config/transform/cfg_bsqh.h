// Gem slot enhancement (baoshi qianghua): the ten levels of an inlay position, gem power, and the holy gem.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_bsqh{"cfg_bsqh"};

// The record of the enhancement that follows this level, 0 being "never enhanced"; nothing at the top.
Value next_gem_enhancement(int position_level);

// What a position adds to the attributes of the gem in it, given the gem's item record; empty at level 0.
Value gem_raise(int position_level, ValueView gem);

// The whole {attr, desc} of a gem in a position; nothing below gem level 6 or for a kind other than 1 to 5.
enum class GemPowerSide { normal, special };
Value gem_power(int position_level, int gem_kind, int gem_level, GemPowerSide side);

}  // namespace sablecrest
