// The items that the dark suit and the divine weapons are paid with. Nothing here needs a loaded module.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

inline constexpr int demon_talisman = 61;  // upgrades a dark suit piece
inline constexpr int curse_stone = 62;     // demonizes it, and activates its enchantment tables
inline constexpr int iron_shard = 303500;  // levels any divine weapon

struct DivineWeapon {
    int index;  // its place on the screens
    int id;
    Literal series;  // the word that opens its own name and those of its two items
    int iron;        // activates it
    int soul_item;
};

// clang-format off
inline constexpr DivineWeapon divine_weapons[] = {
    // index  id   series  iron    soul item
    {1,       100, "焚天", 303400, 303900},
    {2,       150, "寒芒", 303300, 303800},
    {3,       300, "暴风", 303200, 303700},
    {4,       400, "天雷", 303100, 303600},
};
// clang-format on

}  // namespace sablecrest
