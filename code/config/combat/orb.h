// What the orb skill's bullets and its rooting buffs have in common.
#pragma once

namespace sablecrest {

// Milliseconds, at a level from 1 to 12.
constexpr int orb_duration(int level) {
    if (level <= 3) return 1000 * level;
    return level <= 8 ? 4000 : 5000;
}

}  // namespace sablecrest
