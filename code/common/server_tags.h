// Server tags in players' names ("[tag]name"), and super servers.
#pragma once

#include <string>

#include "code/core/value.h"

namespace sablecrest {

// The name without its tag, unless the servers are merged. It is plain text: escape it for mark-up.
std::string naming(std::string_view name);
// The tag in the player's own name.
std::string getprefix();
// The id is a number or a text of digits; by default the own server's.
bool isSuperServer(ValueView server_id = {});

}  // namespace sablecrest
