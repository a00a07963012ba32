// The settings of a deployment, fixed when the client starts.
#pragma once

#include <string>

namespace sablecrest {

struct Settings {
    bool game_master = false;  // lets a Shift-click on an item slot ask the server for the item
    std::string vote_page = "https://example.com/vote";
};

inline Settings settings;

}  // namespace sablecrest
