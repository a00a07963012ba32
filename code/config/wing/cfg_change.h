// The rules for reading the tables of the wings (nuyi).
#pragma once

#include <vector>

#include "code/core/value.h"

namespace sablecrest {

// The wing ids in listing order: by `order`, and by id among equals.
std::vector<int> listed_wings();

// The fragments that a wing has taken to be activated and raised to a star rank.
int wing_fragments_taken(int wing_id, int star);

// The row of `zy_texiao` in force at a war-wing rank.
Value spread_effect_at(int rank);

// Whether every wing of a row of `cfg_nuyilianjie` has reached its level; `levels` maps wing ids to levels.
bool link_in_force(ValueView link, ValueView levels);

}  // namespace sablecrest
