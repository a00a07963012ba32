// Weighted pools: lists of entries, each with a weight in `gg` or another field. The weights need not add up to 100.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

double pool_weight(ValueView pool, ValueView weight_field = "gg");

// One entry, by weight. An entry of weight 0 is never drawn, and an empty pool gives nothing.
Value draw_from_pool(ValueView pool, ValueView weight_field = "gg");

// The same for a pool that is a map: the key of the entry drawn.
Value draw_key(ValueView pool, ValueView weight_field = "gg");

}  // namespace sablecrest
