// The rules that the constants are computed with and that other code shares.
#pragma once

#include <cstdint>

namespace sablecrest {

// The colour grade of a promotion rank in JINJIE_LEVELS. Rank 0 takes the first entry, any other that is missing the
// last.
int get_player_quality(std::int64_t rank);

}  // namespace sablecrest
