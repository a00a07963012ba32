// Buffs of mounts: dismounting in armour, advancement talents, the war mount and the race (saima).
#include "code/config/combat/buff/buff.h"
#include "code/config/mount/mount_effects.h"
#include "code/config/mount/mount_names.h"

namespace sablecrest {
namespace {

// Harmful without a direction mark. `showing` returns a changed copy, so the race row that picks
// another effect leaves this kind as it is for the others.
constexpr BuffKind hindered = flat(bane_unmarked, "buff13").showing("saima_jiansu");
// Changes no attribute. What is drawn comes from the further fields of its row: the image and its
// fade times.
constexpr BuffKind splashed{.op = "ink", .bearing = bane, .icon = "buff13", .isnotp = true};

// clang-format off
constexpr Buff race_buffs[] = {
    // key    kind                              t     es                desc
    {1024001, haste.showing("saima_jiasu"),     6000, {{"speed", 27}},  {"获得疾风祝福，加速15%，持续6秒！"}},
    {1024002, immune,                           3000, {},               {"获得霸体祝福，免疫不良效果3秒！"}},
    {1024003, immune,                           4000, {},               {"怒吼：免疫不良效果4秒"}},
    {1024004, hindered,                         4000, {{"speed", -63}}, {"踩到排泄物，速度降低4秒"}},
    {1024005, splashed,                         4000, {},               {"被胆汁溅射到，4秒内看不清路了"},
     {{"img", "danzhi"}, {"fadein", 500}, {"fadeout", 250}}},
    {1024006, hindered,                         4000, {{"speed", -45}}, {"被强势震慑，速度降低3秒"}},
    {1024007, hindered.showing("saima_feng_1"), 3000, {{"speed", -63}}, {"被后方敌人追踪，速度降低3秒"}},
    {1024008, hindered,                         4000, {{"speed", -45}}, {"被后方敌人逆反，速度降低4秒"}},
    {1024009, flat(boon_unmarked, "buff13").showing("saima_jiasu"),
                                                5500, {{"speed", 72}},  {"极速前进，加速40%，持续5.5秒！"}},
    {1024010, immune,                           7000, {},               {"狂暴：免疫不良效果7秒"}},
    {1024011, flat(bane_up, "buff13").showing("saima_jiansu"),
                                                3000, {{"speed", -90}}, {"撞到木桩腿好疼，大幅减速3秒"}},
    {1024012, chained,                          1500, {},               {"被落石击中，禁足1.5秒"}},
    {1024013, confused.showing("saima_mofang"), 4000, {},               {"踩到荆棘骑兽受惊，混乱4秒"}},
};
// clang-format on

constexpr double talent_attack[] = {0.2, 0.3, 0.45, 0.6};
// Read by tier together with `talent_attack`, so both need four entries. These are in the
// attribute's own unit, while the attack values are multipliers.
constexpr int talent_exposure[] = {-15, -25, -50, -75};

// Twelve steps under 501 to 512, with `allupp` from 15 to 70. They share the group 500, which is
// not a key itself.
void add_dismount_ladder(BuffTable& buffs) {
    for (int k = 1; k <= 12; ++k) {
        buffs.add(
            {500 + k, flat(boon, "buff1"), 3000, {{"allupp", 10 + 5 * k}}, {"伤害增加，持续3秒"}, {{"uid", 500}}});
    }
    // Must follow the loop, since it reuses the record stored under 501.
    buffs.repeat(88036, 501);  // the transformations borrow the first step
}

// Talents 12 and 13: one buff for the opponent and one for the rider, who carries it under the opponent's id.
void add_skill_talents(BuffTable& buffs, int tier) {
    // 2 seconds at tier 1, up to 5 at tier 4; the four buffs below share it.
    const int t = 1000 * (tier + 1);
    // The same `id` for both sides and the four tiers, so the eight records differ only by key and
    // content.
    const Fields talent_12 = {{"id", 40001211}, {"uid", 40001211}};
    const Fields attack = {{"attbasic", talent_attack[tier - 1]}};
    // Slots 2 to 5 are blocked; slot 1, the normal attack, stays usable.
    buffs.add({40001210 + tier, silence({2, 5}), t, {}, {"被沉默"}, talent_12});
    buffs.add({40001220 + tier, scaled(boon, "buff1"), t, attack, {"攻击提升，持续%s秒", seconds(t)}, talent_12});

    // Here the `id` follows the tier and only the group is fixed. At tier 3 the rider's buff has
    // the key 40001323, the id 40001313 and the group 40001311.
    const Fields talent_13 = {{"id", 40001310 + tier}, {"uid", 40001311}};
    const Fields exposure = {{"alldownp", talent_exposure[tier - 1]}};
    buffs.add({40001310 + tier, flat(bane, "buff2"), t, exposure, {"减伤降低，持续%s秒", seconds(t)}, talent_13});
    // Speed stays at 30 in the four tiers, half of the base of 60; only the duration grows.
    buffs.add({40001320 + tier, haste, t, {{"speed", 30}}, {"移速提升，持续%s秒", seconds(t)}, talent_13});
}

// Talent 18: odd keys for the rider, even keys for the opponent.
void add_attack_speed_talent(BuffTable& buffs, int tier) {
    // 3 to 6 seconds. The amount of 120 does not depend on the tier.
    const int t = 1000 * (tier + 2);
    // Keys advance by two so that the two ladders interleave: tier 3 takes 40001815 for the rider
    // and 40001816 for the opponent. Each ladder is grouped under its own first key.
    const auto add = [&](int first, const BuffKind& kind, int aspdp, Literal text) {
        buffs.add({first + 2 * (tier - 1), kind, t, {{"aspdp", aspdp}}, {text, seconds(t)}, {{"uid", first}}});
    };
    add(40001811, flat(boon, "buff3"), 120, "攻速提升，持续%s秒");
    add(40001812, flat(bane, "buff2"), -120, "攻速降低，持续%s秒");
}

// The buffs of the guards' effects, which have the same ids.
void add_war_mount_invincibility(BuffTable& buffs) {
    // Keys restart at the mount's first effect and count up with the guard tiers, so the order of
    // `war_guard_tiers.seconds` decides which duration a key gets. Mounts with `effects_of` set,
    // or for which `guards` is false, add nothing.
    for (const Mount& mount : war_mounts) {
        if (mount.own.effects_of || !guards(mount)) continue;
        int key = first_war_effect(mount);
        // This `seconds` is a number and hides the function of that name inside the loop, so the
        // function cannot be called there.
        for (const int seconds : war_guard_tiers.seconds) {
            const int t = 1000 * seconds;
            buffs.add({key++, invincible, t, {}, {concat(mount.name, "：", invincible_for(t))}});
        }
    }
}

}  // namespace

// The four tiers match the lengths of the talent arrays, which are indexed without a check.
void add_mount_buffs(BuffTable& buffs) {
    add_dismount_ladder(buffs);
    for (int tier = 1; tier <= 4; ++tier) {
        add_skill_talents(buffs, tier);
        add_attack_speed_talent(buffs, tier);
    }
    // Outside the loop because its key does not depend on the tier: a second pass would find it
    // taken.
    buffs.add({40002301, heal(boon, "buff2", 0.5, "hpmax"), 1500, {}, {"生命值恢复50%"}});  // talent 23, at every tier
    add_war_mount_invincibility(buffs);
    buffs.add_all(race_buffs);
}

}  // namespace sablecrest
