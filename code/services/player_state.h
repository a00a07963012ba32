// `Sdata`, the player's state as the servers pushed it. A record that was never pushed is absent, and any may be odd.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

inline constinit Value Sdata;

// The player's class key, "flame" while it is unknown. With `nonewjob`, the class before a change of class, if any.
inline Value sjob(bool nonewjob = false) {
    const Value pinfo = Sdata["pinfo"];
    return pinfo[nonewjob && pinfo["oldjob"].is_text() ? "oldjob" : std::string_view("job")].text_or("flame");
}

}  // namespace sablecrest
