// The names of the currencies of `VD`, untranslated, for the texts that name what a pack grants.
#pragma once

#include <optional>

#include "code/core/value.h"

namespace sablecrest {

// The name of the currency with this key, or nothing when no currency has it.
std::optional<Literal> currency_name(std::string_view key);

}  // namespace sablecrest
