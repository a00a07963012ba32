// The daily ring quest (huan: ring), a chain of tasks on the field map.
#pragma once

#include <span>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_hquest{"cfg_hquest"};

// `act` is "talk", "killmonster" or "gather", and the target an NPC, a monster or a kind of object of the quest's map.
struct RingTask {
    int id;
    Literal act;
    int target;
    int num;
    Literal desc;
};

// The table of this quest or the flying one, at the prices that both have. `rewards` is by ring and then by stars,
// `extra_rewards` by ring.
Value ring_quest(std::span<const RingTask> tasks, ValueView rewards, ValueView extra_rewards);

// All that a finished ring pays, its extra reward included. `quest` is cfg_hquest or the flying ring quest's table.
Value ring_reward(ValueView quest, int ring, int stars, bool doubled = false);

}  // namespace sablecrest
