// Reading `cfg_daily`: the daily tasks, and the chests (`bx`) that the day's activity points open.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_daily{"cfg_daily"};

// A task's id is not its position. Nothing for an unknown id.
Value daily_task(int id);

// How many chests, from the first on, the points reach.
int daily_chests_in_reach(int points);

}  // namespace sablecrest
