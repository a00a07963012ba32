// Showing a broadcast (guangbo) that a server has raised.
#pragma once

#include <optional>
#include <string>

#include "code/core/value.h"

namespace sablecrest {

struct BroadcastLine {
    std::string html;
    bool showy;  // "kuxuan"; otherwise the plain form
};

// Fills the template of an id; there is no line for an id without one. `values` holds each placeholder's value under
// its name ("name", "color" ...), and those of the "%s" directives at positions 1, 2 ...
// Values show as typed, whatever they hold. A missing one is left out, and what is no colour counts as white.
std::optional<BroadcastLine> fill_broadcast(ValueView id, ValueView values);

}  // namespace sablecrest
