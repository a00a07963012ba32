// The builders of the activity tables, by file.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// scenes.cpp
Value field_map();
Value guild_territory();

// dungeons.cpp
Value experience_dungeon();
Value gold_dungeon();
Value city_guard();

// battlegrounds.cpp
Value fight_to_the_end();
Value guild_battle();
Value icefire_rewards();
Value fall_rewards();

// events.cpp
Value divine_weapon_event();
Value free_gift_event();
Value title_challenge();
Value dragon_sealing();
Value flower_giving();
Value boast_market();
Value turkey_hunt();
Value spending_ranking();

// A file each.
Value flying_battle();
Value crystal_defence();
Value four_symbols_valley();
Value elemental_war();

}  // namespace sablecrest
