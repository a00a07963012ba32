// The effects of a flying wing's stars 2 to 6. `cfg_flywing` says which wing has which line.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

struct StarLine {
    int id;
    Literal trigger;
    BuffRef buff;
    Literal desc;
};

// clang-format off
constexpr StarLine star_lines[] = {
    // id    trigger        buff          text
    {910011, after_defence, {701, self},  "自身总防御增加！"},
    {910021, after_attack,  {711, other}, "降低敌方免伤！"},
    {910031, after_attack,  {721, self},  "自身总攻击增加！"},
};
// clang-format on

}  // namespace

void add_flying_wing_stars(EffectTable& table) {
    for (const StarLine& line : star_lines)
        table.add({.id = line.id,
                   .levels = 5,
                   .trigger = line.trigger,
                   .cooldown = {15000},
                   .chance = {200, 250, 300, 350, 400},
                   .buffs = {line.buff},
                   .desc = {line.desc}});
}

}  // namespace sablecrest::effects
