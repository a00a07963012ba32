// The rules for reading the refinement (duanzao, jinglian) tables of an equipment slot.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The sum of the milestones that the slot has reached; each record holds only its own bonus.
Value refinement_bonus(ValueView slot, int level);

// The list of the items ({itemid, num}) that the step to `level` takes; nothing beyond the top level.
Value refinement_step_items(ValueView slot, ValueView level);

// The items and coin that the step from `level` to the next costs, as a count map; nothing at the top level.
Value next_refinement_cost(ValueView slot, int level);

}  // namespace sablecrest
