// Stand-in: what actors and the render level read of the skill, escort (husong) and tuning tables.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// How many other players are shown: by system, render tier, scene kind and render level.
Value player_counts() {
    const Value by_tier = ladder(1, 3, [](int tier) {
        const Value by_level = ladder(1, 3, [&](int level) { return 5 * tier * level; });
        return record({{"city", by_level}, {"pvp", by_level}});
    });
    return record({{"android", by_tier}, {"ios", by_tier}});
}

}  // namespace

void load_world_tuning() {
    publish("cfg_skill", record());  // skill id to its records by level
    publish("cfg_husong", record({{"movespeed", 20}}));
    publish("TT", record({{"QualityShowPfxNum", list({100, 300, 1000})}, {"renderPN", player_counts()}}));
}

}  // namespace sablecrest
