// Stand-in: what actors and the render level read of the skill, escort (husong) and tuning tables, and the skill tags
// that talents name.
#include "code/config/builders.h"
#include "code/config/transform/cfg_bianshen.h"

namespace sablecrest {
namespace {

constexpr int hazard_skill_tag = 10889;

// How many other players are shown: by system, render tier, scene kind and render level.
Value player_counts() {
    const Value by_tier = ladder(1, 3, [](int tier) {
        const Value by_level = ladder(1, 3, [&](int level) { return 5 * tier * level; });
        return record({{"city", by_level}, {"pvp", by_level}});
    });
    return record({{"android", by_tier}, {"ios", by_tier}});
}

// The skill tags that the transformations' talents change. How a changed tag acts is the battle rules' own.
Value skill_tags() {
    const Value tags = Value::table();
    for (const Value& transformation : cfg_bianshen["wanlings"].items()) {
        for (const Entry& talent : transformation["zj"]["tfs"].pairs()) {
            for (const Value& tag : talent.value["skilltagchange"].items()) tags.set(tag, record());
        }
    }
    tags.set(hazard_skill_tag, record({{"a", list({record({{"r", 15}})})}}));
    return tags;
}

}  // namespace

void load_world_tuning() {
    publish("cfg_skill", record());  // skill id to its records by level
    publish("cfg_skilltag", skill_tags());
    publish("cfg_husong", record({{"movespeed", 20}}));
    publish("TT", record({{"QualityShowPfxNum", list({100, 300, 1000})}, {"renderPN", player_counts()}}));
}

}  // namespace sablecrest
