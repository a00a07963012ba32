// Reading `cfg_auction`: the auction house's levels with their privileges (tequan), its offers and its two shops.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_auction{"cfg_auction"};

// The translated line for the amount of a privilege that is in force at a level; nothing before it is granted.
Value auction_privilege_line(int level, std::string_view key);

// The offers of `items`, with the names and descriptions of the privileges as written, untranslated: the help page
// quotes them into lines that are translated afterwards.
Value auction_offers_as_written();

}  // namespace sablecrest
