// The pieces of which `cfg_horsequip` is put together.
#pragma once

#include "code/config/builders.h"
#include "code/config/mount/cfg_horseequip.h"

namespace sablecrest {

inline constexpr int armour_mount_stages = 10;

// One bonus line of one worn piece. A piece of star s has the lines 1 to s - 1. Quality is the mount's, 4 to 6.
struct ArmourLine {
    int line;
    int star;
    int stage;
    int quality;
};

int armour_line_value(int slot, ArmourLine at);

Value armour_pieces();
Value armour_powers();
Value armour_score_stages();

}  // namespace sablecrest
