// A divine weapon's levels, which raise its five base attributes, and the milestones, which raise a secondary pair.
// Provisional: the top level 999 and the shard counts from level 14 on, which repeat every ten levels.
#include <algorithm>

#include "code/config/equip/divine_weapon/tables.h"
#include "code/config/global/cfg_attr.h"

namespace sablecrest {
namespace {

constexpr int top_level = 999;  // also the last milestone
constexpr int levels_per_milestone = 20;
constexpr int milestone_count = 50;

// clang-format off
// Two keys that rise together, shown by the attribute catalogue's short labels: "命中+%s, 闪避+%s".
struct Pair { Literal first; Literal second; };
constexpr Pair hit      {"hit",       "dodge"};
constexpr Pair block    {"antiblock", "block"};
constexpr Pair critical {"critical",  "tough"};

// In the order of `divine_weapons`. The cycle of pairs may begin anew at one milestone level.
struct Growth { int attack; int element; int hp; int defence; Pair cycle[4]; int restarts_at = 0; };
constexpr Growth growths[] = {
    // per level:
    // attack  element  hp     defence  cycle of milestones                        restarts at
    {1330,     1140,    17100, 760,     {hit,      hit,      block, critical},     720},
    {1330,     2850,    22800, 380,     {critical, critical, hit,   block}},
    {1520,     3420,    11400, 380,     {hit,      hit,      block, critical}},
    {1140,     3420,    22800, 380,     {block,    block,    hit,   critical}},
};
// clang-format on
static_assert(places_within(divine_weapons, &DivineWeapon::index, 1, std::ssize(growths)));  // a weapon's growth

}  // namespace

Value divine_levels(const DivineWeapon& weapon) {
    const Growth& growth = growths[weapon.index - 1];
    const Value costs = list_of(divine_step_costs, [](int shards) { return count_map({{iron_shard, shards}}); });
    Value levels = ladder(1, top_level, [&](int level) {
        return record({{"cost", costs[(level - 1) % divine_cost_cycle + 1]},
                       {"attr", record({{"attbasic", growth.attack * level},
                                        {"attelement", growth.element * level},
                                        {"hp", growth.hp * level},
                                        {"magdef", growth.defence * level},
                                        {"phydef", growth.defence * level}})}});
    });
    levels.set("activate", record({{"cost", count_map({{weapon.iron, 1}})}}));
    return levels;
}

Value divine_milestones(const DivineWeapon& weapon) {
    const Growth& growth = growths[weapon.index - 1];
    Milestones milestones({"antiblock", "block", "critical", "dodge", "hit", "tough"});
    std::size_t turn = 0;
    for (int n = 1; n <= milestone_count; ++n) {
        const int level = std::min(n * levels_per_milestone, top_level);
        if (level == growth.restarts_at) turn = 0;
        const Pair& pair = growth.cycle[turn++ % std::size(growth.cycle)];
        const int gain = 180 + 20 * n;
        const std::string text = concat(attr_short_label(pair.first), "+%s, ", attr_short_label(pair.second), "+%s");
        milestones.add(level, {{pair.first, gain}, {pair.second, gain}}, format(__(text), gain, gain));
    }
    return milestones.table();
}

}  // namespace sablecrest
