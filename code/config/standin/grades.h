// The colour of a quality grade. A grade outside the tables takes the nearest.
#pragma once

#include <cstdint>
#include <string>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr int top_quality = 7;
inline constexpr Global commoncolor{"commoncolor"};  // the UI's `green` and `red`

std::uint32_t quality_rgb(std::int64_t grade);  // from `QUALITY16`: 0xRRGGBB
std::string quality_html(std::int64_t grade);   // from `quality`: "#rrggbb"

}  // namespace sablecrest
