// Reading `cfg_club`, the settings of a guild (club): its gates, levels, alliance bonus and secret-realm maps.
#pragma once

#include <optional>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_club{"cfg_club"};

// Whether a record of `iconlist`, `entrancelist` or `funs` is open to a member.
bool guild_gate_open(ValueView gate, int guild_level, int days_in_guild);

// The guild funds that the next level costs; nothing at the top level.
std::optional<int> guild_upgrade_cost(int guild_level);

// The damage bonus, as a fraction, for so many allied players in the same map.
double alliance_damage_bonus(int allies);

Value realm_boxes_on_sale();
bool may_buy_realm_map(int vip, bool holds_realm_key);

// The diamonds that a place in a map's queue costs, the first place being 1.
int realm_seat_cost(int map_id, int star, int place);

}  // namespace sablecrest
