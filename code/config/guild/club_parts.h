// The parts from which the guild module puts its tables together.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// Fields of `cfg_club`.
void add_guild_menus(ValueView club);
void add_guild_bonfire(ValueView club);
void add_guild_realms(ValueView club);

// Tables of their own.
Value guild_daily_tasks();
Value guild_red_packets();
Value guild_beast_draws();
Value guild_treasure_book();

}  // namespace sablecrest
