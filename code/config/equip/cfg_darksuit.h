// The rules for reading `cfg_darksuit`. Its `upgrade_add` and `mohua_add` are read with `milestone_in_force`.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest {

// The dark-soul points that the conditions met grant. They are a running total and never spent.
int dark_soul_points(std::span<const int> conditions_met);
bool is_dark_piece_active(ValueView slot, int points);

}  // namespace sablecrest
