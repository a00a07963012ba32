// What the wedding ring's summon gives the summoner and the spouse: life, invincibility and wrath.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// A share of the 100 points of wrath.
constexpr BuffKind wrath(double share) {
    return {.op = "wrathup", .bearing = boon, .icon = "buff1", .share = share};
}

// clang-format off
constexpr Buff summon_buffs[] = {
    // key kind                      t     es  desc                group
    {901, heal(boon, "buff2", 0.25), 1500, {}, {"生命值回复25%"},  {{"uid", 8010}}},
    {902, heal(boon, "buff2", 0.4),  1500, {}, {"生命值回复40%"},  {{"uid", 8010}}},
    {903, heal(boon, "buff2", 0.6),  1500, {}, {"生命值回复60%"},  {{"uid", 8010}}},
    {904, heal(boon, "buff2", 1),    1500, {}, {"生命值回复100%"}, {{"uid", 8010}}},
    {911, invincible,                2000, {}, {"2秒无敌！"}},
    {912, invincible,                2500, {}, {"2.5秒无敌！"}},
    {913, invincible,                3000, {}, {"3秒无敌！"}},
    {921, wrath(0.4),                1500, {}, {"怒气回复40点"}},
    {922, wrath(1),                  1500, {}, {"怒气回复100点"}},
};
// clang-format on

}  // namespace

void add_wedding_ring_buffs(BuffTable& buffs) {
    buffs.add_all(summon_buffs);
}

}  // namespace sablecrest
