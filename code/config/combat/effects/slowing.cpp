// One effect in eighteen levels: it slows the opponent and, from level 4 on, raises the owner's damage.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

constexpr int top_level = 18;
constexpr int first_boosted_level = 4;

// 20 per mille more a level, except that levels 11 and 16 gain nothing.
int chance_at(int level) {
    return 80 + 20 * (level - (level >= 11 ? 1 : 0) - (level >= 16 ? 1 : 0));
}

int damage_buff(int level) {
    return level == first_boosted_level ? 11051 : 11052 + level;
}

// The last speaks of speed, though the buff still raises damage.
Literal text_at(int level) {
    if (level <= 4) return "降低敌方移速！";
    if (level <= 8) return "降低敌方移速,自身增伤提升!";
    return "降低敌方移速,自身移速增加!";
}

}  // namespace

void add_slowing(EffectTable& table) {
    for (int level = 1; level <= top_level; ++level) {
        const BuffRef slowed = {600 + level, other};
        const BuffRefs plain = {slowed};
        const BuffRefs boosted = {slowed, {damage_buff(level), self}};
        table.add({.id = 30000 + level,
                   .cooldown = {15000},
                   .chance = {chance_at(level)},
                   .buffs = level < first_boosted_level ? plain : boosted,
                   .desc = {text_at(level)}});
    }
}

}  // namespace sablecrest::effects
