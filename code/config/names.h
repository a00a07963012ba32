// The published tables that all of the client reads. A table with few readers is named where it is read.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global CCC{"CCC"};            // the constants
inline constexpr Global VD{"VD"};              // currencies in the shape of items
inline constexpr Global cfg_item{"cfg_item"};  // the item catalogue
inline constexpr Global cfg_attr{"cfg_attr"};  // the attribute catalogue

// Namespaces that several modules fill.
inline constexpr Global CF{"CF"};
inline constexpr Global LB{"LB"};
inline constexpr Global ZB{"ZB"};

}  // namespace sablecrest
