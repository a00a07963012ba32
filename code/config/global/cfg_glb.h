// The rules that the constants are computed with and that other code shares.
#pragma once

#include <cstdint>

#include "code/core/value.h"

namespace sablecrest {

// The colour grade of a promotion rank in JINJIE_LEVELS. Rank 0 takes the first entry, any other that is missing the
// last.
int get_player_quality(std::int64_t rank);

// The stage (1-13) of an equipment item, by CCC.equip_jie; nothing for an item of no stage.
Value equip_stage(std::int64_t item_id);

// The chest of CCC.EXAM.award that a number of right answers wins; nothing for a number outside the bands.
Value quiz_award(std::int64_t right_answers);

}  // namespace sablecrest
