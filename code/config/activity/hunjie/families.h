// The sections of the wedding ring's table, and the rules that forging and spirits share.
#pragma once

#include "code/config/builders.h"

namespace sablecrest::hunjie {

// Levels come in groups, and the last of each is a milestone.
inline constexpr int group_size = 5;

// The k-th level of group g costs g × k units.
constexpr int cost_units(int level) {
    return ((level - 1) / group_size + 1) * ((level - 1) % group_size + 1);
}

// Each level adds a tenth of the first level's value.
constexpr int grown(int first, int level) {
    return first + first / 10 * (level - 1);
}

inline Value level_record(Amounts cost, int attack, int hp, int defence) {
    const Value attr =
        record({{"attbasic", attack}, {"attelement", attack}, {"hp", hp}, {"magdef", defence}, {"phydef", defence}});
    return record({{"cost", count_map(cost)}, {"attr", attr}});
}

Value forging();
Value spirits();

// What a spirit's talent does at a talent level from 1 to 10.
struct TalentEffect {
    Value desc;
    Value details;
};
TalentEffect summon_talent(int level);
TalentEffect same_scene_talent(int level);
TalentEffect reward_talent(int level);

}  // namespace sablecrest::hunjie
