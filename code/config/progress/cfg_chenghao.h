// Reading `LB.CHENGHAO`, the catalogue of titles by id.
#pragma once

#include <optional>

#include "code/core/value.h"

namespace sablecrest {

// The id of the title with this condition, for a table that names its title so.
std::optional<int> title_by_condition(ValueView m, ValueView num);

}  // namespace sablecrest
