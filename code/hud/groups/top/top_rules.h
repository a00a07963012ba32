// The families of the top group's rules. A rule that keeps a timer owns it, and so it ends with the group.
#pragma once

#include "code/core/clock.h"
#include "code/hud/groups/citybuttongroup.h"

namespace sablecrest {

void add_simple_rules(CityButtonGroup& group);    // those that only ask a service
void add_computed_rules(CityButtonGroup& group);  // those that count rewards, turns and purchases
void add_timed_rules(CityButtonGroup& group);     // the cumulative recharge, the relic expedition and the meals
void add_daily_gift(CityButtonGroup& group);      // meirigift
void add_activity_slot(CityButtonGroup& group);   // txhd
void add_preview_slot(CityButtonGroup& group);    // tqyg
void add_weapon_reward(CityButtonGroup& group);   // trans

// Tells whether it did.
bool pop_up_daily_gift();

// Players who registered before the seven-day targets were redone keep the old ones.
bool has_old_targets();

inline constexpr std::uint32_t text_red = 0xFF0000;
inline constexpr std::uint32_t text_green = 0x21FF00;

void write_under(const engine::Clip& button, ValueView text, std::uint32_t colour);
// A day that has begun counts whole.
std::string days_left_text(std::int64_t seconds);

}  // namespace sablecrest
