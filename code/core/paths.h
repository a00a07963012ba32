// Reaching into nested tables by a dotted path.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The value at a path such as "cfg_item.50.name". A step that spells a number is tried as that number, then as a text.
Value at_path(ValueView root, std::string_view path);

}  // namespace sablecrest
