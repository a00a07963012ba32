// The quality grades that are derived from a level or a value. Their colours are in config/standin/grades.h.
#pragma once

#include "code/config/global/cfg_glb.h"  // the grade of a promotion rank

namespace sablecrest {

int clubQuality(int guild_level);
int clubzfQuality(int blessing);
int getWingQuality(int wing_level);

}  // namespace sablecrest
