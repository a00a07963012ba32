// Reading the arena's tables. Rank 1 is the best.
#pragma once

#include <array>

#include "code/core/globals.h"

namespace sablecrest {

// Both are bands of ranks, for `band_of_rank`.
inline constexpr Global cfg_arena{"cfg_arena"};  // the daily rewards
inline constexpr Global cfg_arena_robot{"cfg_arena_robot"};

// The one-time rewards that a best rank has earned, in display order.
Value arena_rank_awards_due(int best_rank);

// The point tasks that so many arena points reach, in display order.
Value arena_tasks_reached(int points);

struct RankRange {
    int best;
    int worst;

    bool operator==(const RankRange&) const = default;
};

// The ranks from which each of a player's four opponents is drawn, the weakest first.
std::array<RankRange, 4> arena_opponent_ranks(int own_rank);

}  // namespace sablecrest
