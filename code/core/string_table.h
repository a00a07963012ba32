// The string table `cfg_string`: texts looked up by key.
#pragma once

#include "code/core/globals.h"
#include "code/core/value.h"

namespace sablecrest {

inline constexpr Global cfg_string{"cfg_string"};

// The entry of `cfg_string`, or a text that shows which key is missing.
Value getstr(ValueView key);

}  // namespace sablecrest
