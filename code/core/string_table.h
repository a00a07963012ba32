// The string table `cfg_string`: texts looked up by key.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The entry of `cfg_string`, or a text that shows which key is missing.
Value getstr(ValueView key);

}  // namespace sablecrest
