// Reading the rank tables of activities and the arena. Rank 1 is the best.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// In rows of rising upper bounds: the first whose `rank` is not below the rank. The last serves all the rest.
Value row_of_rank(ValueView rows, int rank);

// In bands from `lrank` to `rrank`, both included: the one that holds the rank, or nothing.
Value band_of_rank(ValueView bands, int rank);

}  // namespace sablecrest
