// What the HUD's rules read of the player and of the clock.
// The readers never fail: a record that is absent or of the wrong kind counts as not started.
#pragma once

#include "code/core/clock.h"
#include "code/core/value.h"
#include "code/services/player_state.h"

namespace sablecrest {

// A whole number of `pinfo`, such as "level", "vip", "diamond" or "energy"; 0 when it is absent.
std::int64_t player(Literal field);

// The player's counters in an activity: `data` of its record in `riches`.
Value activity_data(std::string_view activity);

// What a judged condition counts as: a flag that is set meets it, and anything but a number or that flag counts as
// unmet.
double condition_answer(ValueView answer);

// The entry at a position of a price or VIP list, or its last when there is none.
std::int64_t entry_or_last(ValueView list, std::int64_t position);

GameTime now();
// Now, as DaySeconds.
std::int64_t time_of_day();
// Whether now lies from some entry of the schedule's `opens` up to the same entry of its `offs`.
bool in_window(ValueView schedule);
bool is_today_among(ValueView weekdays);

}  // namespace sablecrest
