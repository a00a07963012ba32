// The parts of the module `cfg_addition`.
#pragma once

#include "code/config/builders.h"

namespace sablecrest {

void publish_set_bonuses();
Value rune_grade_effects();
Value spirit_orb_texts();
Value skill_level_effects();

}  // namespace sablecrest
