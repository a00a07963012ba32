// Attribute keys, and the power and rating formulas over attribute maps.
#pragma once

#include <string>

#include "code/config/global/cfg_attr.h"
#include "code/core/value.h"

namespace sablecrest {

// A key's position and itself in `percentAdd` of `CCC`, if it is there.
Entry ispersentattr(std::string_view key);
// The suffix of the three oldest percentages.
std::string_view f1(std::string_view key);

// The power that a glyph or rune is worth to a player with these attributes.
double gf2(ValueView item_id, ValueView attributes);
// Down to a multiple of 10.
double gf3(double number);
// Adds a class's tower bonuses into `result`, and gives it. With `nonzero`, level 0 counts as 1.
Value gf8(std::string_view job, ValueView player, ValueView result, bool nonzero = false);

// One factor of the combat rating (zonghe), 1000 without bonuses; and the sum of all of them.
double getzhscore(ValueView attributes, std::string_view factor);
double getzhallscore(ValueView attributes);

}  // namespace sablecrest
