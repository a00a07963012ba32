// The judges of the conditions that unlock and raise outfits.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest {

struct OutfitJudge {
    Literal name;
    Value (*value)(ValueView sdata, ValueView vars);  // what the condition reads
};

std::span<const OutfitJudge> outfit_cond_judges();

// Of a condition {fname, vars}; 0 when it cannot be judged, 1 for a flag that is set.
double outfit_cond_value(ValueView cond);

}  // namespace sablecrest
