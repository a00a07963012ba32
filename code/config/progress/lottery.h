// What the two lotteries, `cfg_10l` and `cfg_10l_ny` (10l: ten draws at once), are written and read with.
// The server makes the draws.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest {

// Pool entries whose item ids rise by `id_step`, one for each weight.
struct PrizeRun {
    int first_id;
    int id_step;
    int num;
    std::initializer_list<int> weights;
    int first_preview_place = 0;  // 0 keeps the run out of the preview
    bool show = false;
};
using PrizeRuns = std::span<const PrizeRun>;

Value prize_pool(PrizeRuns runs);

// Both lotteries sell their draws on the same terms. `first` and `firstten` are the rewards of a player's first draws.
Value coin_section(int first, int firstten, PrizeRuns items);

struct DiamondDraws {
    int cd;  // seconds from one free draw to the next
    int first;
    int unfree;
    PrizeRuns gdm_and_bd;
    PrizeRuns pd;
};
Value diamond_section(const DiamondDraws& draws);

// The entries of a pool that its preview (yulan) shows, in their order there.
Value pool_preview(ValueView pool);

// A coin section limits the free draws of a day; a diamond section has only its cooldown.
bool free_draw_ready(ValueView section, int free_draws_today, std::int64_t seconds_since_free_draw);

}  // namespace sablecrest
