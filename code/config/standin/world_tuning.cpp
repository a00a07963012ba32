// Stand-in: what actors and the render level read of the skill, escort (husong) and tuning tables.
// Provisional: `cfg_husong.movespeed`, the empty `cfg_skill`, and the budgets and counts of `TT`.
#include "code/config/builders.h"
#include "code/config/names.h"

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
    cfg_skill.publish(record());  // skill id to its records by level
    cfg_husong.publish(record({{"movespeed", 20}}));
    TT.publish(record({{"QualityShowPfxNum", list({100, 300, 1000})}, {"renderPN", player_counts()}}));
}

}  // namespace sablecrest
