// The sixty score thresholds, which mount armour and transformation treasures share.
#pragma once

namespace sablecrest {

inline constexpr int score_stages = 60;

// Six bands of ten, the step doubling from band to band.
constexpr int score_threshold(int stage) {
    const int doubling = 1 << (stage - 1) / 10;
    return 600 * (doubling - 1) + 60 * doubling * ((stage - 1) % 10 + 1);
}

}  // namespace sablecrest
