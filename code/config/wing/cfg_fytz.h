// The rule for reading `cfg_fytz`, the flying-wing challenge event (feiyi tiaozhan).
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// Whether a tier of the event's `condition` list is met: every one of its conditions has reached its `num`. `counts`
// maps a condition's `key` to what the player has done so far; a key that it lacks counts as 0.
bool fytz_tier_met(ValueView tier, ValueView counts);

}  // namespace sablecrest
