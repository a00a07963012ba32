// Buffs of the transformations at large: treasure score bonuses, factions, the hook and the heals.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Buff faction_buffs[] = {
    // key  kind                                       t      es
    {88008, heal(boon, "buff10", 0.05, "hpmax").bs(),  20000},  // 人形
    {88009, flat(boon, "buff10").bs(),                 20000, {{"bs_4_0_alldownp", 20},  // 黑暗
                                                               {"bs_4_1_allupp", 30}, {"bs_4_1_alldownp", -20},
                                                               {"bs_4_2_allupp", 30}, {"bs_4_2_alldownp", -20},
                                                               {"bs_4_3_allupp", 30}, {"bs_4_3_alldownp", -20}}},
    {88010, flat(boon, "buff2").bs(),                   5000, {{"alldownpbs", 35}}},  // 元素
    {89001, flat(boon, "buff10").bs(),                 20000, {{"bs_4_0_alldownp", 50}}},  // 古神
    {88052, haste,                                     20000, {{"allupp", 20}, {"alldownp", 20}, {"speed", 12}},  // 典藏
     {"移动速度上升"}, {{"id", 88049}, {"uid", 88049}}},
};

// The two gains count differently. The attack speed of 50 points is shown halved, as 25%, while
// the movement speed is a share of 0.25 shown as 25%.
constexpr Buff hook_buffs[] = {
    // key   kind                                t     es                 desc
    {900001, rooted.showing("model_10014_bianshen_skill2_qiujin"),
                                                 2000, {},                {"你被勾住了！"}},
    {900002, flat(boon, "buff3"),                8000, {{"aspdp", 50}},   {"攻击速度提升%s%%", 25}},
    {900003, scaled(boon, "buff13").spelt_out(), 8000, {{"speed", 0.25}}, {"移动速度提升%s%%", 25}},
};
// clang-format on

void add_treasure_bonuses(BuffTable& buffs) {
    // In milliseconds this is 8000 seconds, over two hours, against the 20 seconds of the longest
    // faction buffs, so the bonus does not run out first.
    constexpr int whole_transformation = 8000000;
    for (int k = 1; k <= 10; ++k) {
        // This run and the next mirror each other for 8 seconds, +10k and -10k on the same
        // attribute. Their keys meet without a gap, 200011 to 200020 and 200021 to 200030, so an
        // eleventh step would overlap.
        buffs.add({200010 + k, flat(boon, "buff1"), 8000, {{"allupp", 10 * k}}});
        buffs.add({200020 + k, flat(bane_up, "buff18"), 8000, {{"allupp", -10 * k}}});
        // Speed is a share, 0.2 at k = 5, whereas the attack speed in the next run is in points,
        // 25 at the same step.
        buffs.add({200100 + k, scaled(boon).spelt_out(), whole_transformation, {{"speed", percent(4 * k)}}});
        buffs.add({200200 + k, flat(boon), whole_transformation, {{"aspdp", 5 * k}}});
    }
}

void add_attack_speed_steps(BuffTable& buffs) {
    // The key of the first step serves as id and group for all ten, so the steps belong together
    // whatever their strength.
    const Fields group = {{"id", 900004}, {"uid", 900004}};
    for (int k = 1; k <= 10; ++k) {
        // The text shows half the amount: k = 4 stores 240 and shows 120%. Keys run from 900004 to
        // 900013, directly after the hook buffs.
        buffs.add({900003 + k, flat(boon, "buff3"), 5000, {{"aspdp", 60 * k}}, {"攻击速度提升%s%%", 30 * k}, group});
    }
}

}  // namespace

// Adds both tables first, then the computed runs. The closing loop gives four heals, 23001 to
// 23004, of 15, 30, 45 and 60 per cent of the maximum life.
void add_transformation_buffs(BuffTable& buffs) {
    buffs.add_all(faction_buffs);
    buffs.add_all(hook_buffs);
    add_treasure_bonuses(buffs);
    add_attack_speed_steps(buffs);
    for (int k = 1; k <= 4; ++k) buffs.add({23000 + k, heal(boon, "buff10", percent(15 * k), "hpmax").bs(), 2000});
}

}  // namespace sablecrest
