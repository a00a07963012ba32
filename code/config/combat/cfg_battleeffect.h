// The rules for reading `cfg_battleeffect` where a feature finds an effect by what it grants rather than by its id.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_battleeffect{"cfg_battleeffect"};

// The energy shield's counter-shock (反震), at a level from 1 to 10.
constexpr int counter_shock_effect(int level) {
    return 601000 + level;
}

// The skills of the shield spirit (盾灵技), ten levels each. The kinds are numbered as the ids are; there is no 2.
enum class ShieldSpirit { armour_break = 1, oblivion = 3, spirit_body = 4, armour_rot = 5 };

struct ShieldSpiritSkill {
    ShieldSpirit kind;
    int level;  // 1 to 10

    bool operator==(const ShieldSpiritSkill&) const = default;
};

constexpr int shield_spirit_effect(ShieldSpiritSkill skill) {
    return 60000 + 100 * static_cast<int>(skill.kind) + skill.level;
}

constexpr ShieldSpiritSkill shield_spirit_skill(int effect) {
    return {static_cast<ShieldSpirit>(effect / 100 - 600), effect % 100};
}

}  // namespace sablecrest
