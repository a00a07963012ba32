// The ladders of the mounts' battle effects, which the effects themselves and the texts of the mount tables both
// follow.
#pragma once

#include <array>

#include "code/config/mount/mount_names.h"

namespace sablecrest {

// The four levels of an advancement talent; each level has the next effect id.
struct TalentEffects {
    int first_id = 0;
    std::array<int, 4> chance_percent = {};
};

inline constexpr TalentEffects silence_talent = {4000121, {35, 35, 35, 35}};
inline constexpr TalentEffects armour_break_talent = {4000131, {10, 15, 20, 30}};
inline constexpr TalentEffects haste_talent = {4000181, {5, 9, 13, 18}};
inline constexpr TalentEffects second_haste_talent = {4000201, haste_talent.chance_percent};
inline constexpr TalentEffects recovery_talent = {4000231, {15, 20, 25, 30}};

// The ten tiers of a war mount's effect.
struct WarEffectTiers {
    std::array<int, 10> life_percent;
    std::array<int, 10> seconds;  // a guard's invincibility, or a strike's cooldown
};

// clang-format off
inline constexpr WarEffectTiers war_guard_tiers = {
    .life_percent = {10, 10, 12, 12, 12, 15, 15, 15, 20, 20},
    .seconds =      { 2,  2,  3,  3,  3,  4,  4,  4,  5,  5},
};
inline constexpr WarEffectTiers war_strike_tiers = {
    .life_percent = { 3,  3,  5,  5,  5,  7,  7,  7, 10, 10},
    .seconds =      { 5,  5,  4,  4,  4,  3,  3,  3,  2,  2},
};
// clang-format on

// The war mounts of quality 5 guard their riders; the others strike.
constexpr bool guards(const Mount& war_mount) {
    return war_mount.quality == 5;
}

// The effect of a war mount's first tier; each tier has the next id. One may name another's effects.
constexpr int first_war_effect(const Mount& war_mount) {
    return 4100000 + 10 * (war_mount.own.effects_of ? war_mount.own.effects_of : war_mount.id);
}

}  // namespace sablecrest
