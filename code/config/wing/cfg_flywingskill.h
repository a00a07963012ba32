// The rule for reading `cfg_flywingskill`, the flying-wing fight skills (douji) of the classes.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The skill that acts at a skill level: the turned skill from its `limitlv` on, otherwise the skill itself.
int acting_flying_skill(ValueView job, int skill_id, int level);

}  // namespace sablecrest
