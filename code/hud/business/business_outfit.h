// The judges of the conditions that unlock and raise outfits.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest {

struct OutfitJudge {
    Literal name;
    double (*value)(ValueView sdata, ValueView vars);
};

std::span<const OutfitJudge> outfit_cond_judges();

// Of a condition {fname, vars}; 0 when it cannot be judged.
double outfit_cond_value(ValueView cond);

}  // namespace sablecrest
