// The effects of war mounts: a guard that heals and shields at low life, and strikes for a share of the enemy's life.
#include "code/config/combat/effects/families.h"
#include "code/config/mount/mount_effects.h"
#include "code/config/mount/mount_names.h"

namespace sablecrest::effects {
namespace {

// Adds one effect a tier, with ids counting up from the mount's first; the buff bears the same id
// as its effect, so both rise together. A tier put in the middle of the table would move the ids
// of those after it. The guard works below half life and then rests five minutes.
void add_guard(EffectTable& table, const Mount& mount) {
    const Value desc = texts(concat(mount.name, "：生命回复"));
    int id = first_war_effect(mount);
    for (const int percent : war_guard_tiers.life_percent) {
        table.add({.id = id,
                   .trigger = after_defence,
                   .cooldown = {300000},
                   .below_life_percent = 50,
                   .buffs = {{id, self}},
                   .hits = {{.attr = "hp", .target = self, .percent = {percent}, .desc = desc}}});
        ++id;
    }
}

void add_strike(EffectTable& table, const Mount& mount) {
    const Value desc = texts(concat(mount.name, "：神力攻击"));
    const auto& [percent, seconds] = war_strike_tiers;
    // Bounded by `percent` alone, so `seconds` needs at least as many entries. Seconds become
    // milliseconds, and the percentage turns negative to take life.
    for (int tier = 0; tier < std::ssize(percent); ++tier)
        table.add({.id = first_war_effect(mount) + tier,
                   .skills = Skills::all_attacks,
                   .cooldown = {1000 * seconds[tier]},
                   .chance = {500},
                   .hits = {{.attr = "hp", .target = other, .percent = {-percent[tier]}, .desc = desc}}});
}

}  // namespace

void add_war_mounts(EffectTable& table) {
    for (const Mount& mount : war_mounts) {
        // A mount with `effects_of` set gets no effects of its own here.
        if (mount.own.effects_of) continue;
        (guards(mount) ? add_guard : add_strike)(table, mount);
    }
}

}  // namespace sablecrest::effects
