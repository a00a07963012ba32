// Floating combat numbers.
#pragma once

#include <string_view>

namespace sablecrest {

class Ant;

// Shows the value, without its sign, over the actor. `flag` is the atlas key of a label, or empty. Another flag, or an
// actor whose model lacks the bone "t", is a programming error.
void effect_text(const Ant& ant, double value, std::string_view flag, double scaleextra = 0);

}  // namespace sablecrest
