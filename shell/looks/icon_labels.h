// The words that stand for an icon whose file is missing.
#pragma once

#include <string>

#include "code/core/value.h"

namespace sablecrest {

// The feature's name; for an icon that has none here, the end of its own.
std::string icon_label(std::string_view icon);
// The name of the title that has this icon, or nothing.
Value title_with_icon(std::string_view icon);

}  // namespace sablecrest
