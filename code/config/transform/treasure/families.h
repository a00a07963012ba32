// The larger parts of `cfg_bianshenequip`, a file each.
#pragma once

#include "code/config/builders.h"
#include "code/config/transform/transformation_names.h"

namespace sablecrest {

Value treasure_resonance_ladders();
Value treasure_score_milestones();

}  // namespace sablecrest
