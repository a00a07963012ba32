// The two growth tracks of the dark suit. Each function adds its fields to the records of a map by slot key.
#pragma once

#include "code/config/builders.h"

namespace sablecrest {

void add_dark_upgrades(ValueView pieces);
void add_demonization(ValueView pieces);

}  // namespace sablecrest
