// Reading the rank tables of activities and the arena. Rank 1 is the best; a rank that no row covers gives nothing.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// In rows of rising upper bounds: the first whose `rank` is not below the rank.
Value row_of_rank(ValueView rows, int rank);

// In bands from `lrank` to `rrank`, both included: the one that holds the rank.
Value band_of_rank(ValueView bands, int rank);

}  // namespace sablecrest
