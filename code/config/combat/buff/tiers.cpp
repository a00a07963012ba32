// The blocks of ten steps: 63001 to 69010, and the timed tiers 401001 to 408010.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Builds ten graded steps for each of fourteen blocks of keys, plus two single invincibilities,
// 142 records in all. The step number k runs from 1 to 10 and is added to the base of a block, so
// the same k ends the key in each block, as in 63004 and 404004. Amounts come either from row k -
// 1 of the steps table or from a formula in k. The helpers share nothing but the table they fill,
// so they may run in any order.
struct Step {
    int recovery;  // also the reduction of skill damage
    int final_reduction;
    int final_damage;
    int invincible_t;
    int speed;
};

// clang-format off
constexpr Step steps[] = {
    // recovery reduction damage invincible speed
    { 50,       100,      150,   1500,      20},
    { 55,       110,      160,   1800,      22},
    { 60,       120,      170,   2100,      24},
    { 65,       130,      180,   2400,      26},
    { 70,       140,      190,   2700,      28},
    { 75,       150,      200,   3000,      30},
    { 80,       160,      220,   3500,      32},
    { 85,       170,      240,   4000,      34},
    { 90,       180,      260,   4500,      38},
    {100,       200,      280,   5000,      40},
};
// clang-format on

void add_invincibility(BuffTable& buffs, int key, int t) {
    // The text is made from the same t as the duration, so the two cannot drift apart.
    buffs.add({key, invincible, t, {}, {invincible_for(t)}});
}

// Adds one record to each block from 63000 to 69000. The caller must keep k between 1 and 10,
// since it indexes the steps table without a check.
void add_block_step(BuffTable& buffs, int k) {
    const Step& step = steps[k - 1];
    // Joined into finished text, so it has a single percent sign, where the templates below write
    // two after their placeholder.
    const std::string recovered = concat("生命值恢复", step.recovery, "%");
    buffs.add({63000 + k, heal(boon, "buff2", percent(step.recovery), "hpmax"), 1500, {}, {recovered}});
    // Grows evenly from 1000 at k = 1 to 2800 at k = 10, while the 69000 block takes its less even
    // durations from the table.
    add_invincibility(buffs, 64000 + k, 800 + 200 * k);
    add_invincibility(buffs, 69000 + k, step.invincible_t);

    // These records have no duration, and their amounts go into the further fields under es
    // instead of the usual member. Each attribute listed gets the same points, which the text
    // shows too.
    const auto add_untimed = [&](int base, Literal icon, Cells attributes, int points, Literal text) {
        buffs.add({.key = base + k,
                   .kind = flat(boon, icon),
                   .desc = {text, points},
                   .more = {{"es", attr_map(attributes, points)}, {"level", 1}}});
    };
    add_untimed(65000, "buff1", {"jnalldownp"}, step.recovery, "技能免伤属性增加%s%%");
    add_untimed(66000, "buff3", {"zuizhongalldownp"}, step.final_reduction, "最终免伤增加%s%%");
    // Two attributes rise together, from 5 points at k = 1 to 50 at k = 10.
    add_untimed(67000, "buff3", {"attholy", "holydef"}, 5 * k, "神力凝血和嗜血狂攻增加%s%%");
    add_untimed(68000, "buff3", {"zuizhongallupp"}, step.final_damage, "最终增伤增加%s%%");
}

void add_timed_step(BuffTable& buffs, int k) {
    // The attribute gets a share while the text gets the plain points: at k = 3 the speed of 24 is
    // stored as 0.24 and shown as 24%.
    const auto add_share = [&](int base, Literal attribute, int points, Literal text) {
        buffs.add({base + k, scaled(boon, "buff13").spelt_out(), 5000, {{attribute, percent(points)}}, {text, points}});
    };
    add_share(404000, "speed", steps[k - 1].speed, "移动速度提升%s%%");
    add_share(406000, "block", 45 + 5 * k, "格挡属性提升%s%%");
    add_share(407000, "dodge", 45 + 5 * k, "闪避属性提升%s%%");

    // Amount and duration both grow with k. At k = 3 each attribute gains 30 for 6000 milliseconds
    // and the text says 6 seconds, so the factors 2000 and 2 have to change together.
    const auto add_pair = [&](int base, Literal one, Literal other, Literal text) {
        buffs.add({base + k, flat(boon, "buff1"), 2000 * k, {{one, 10 * k}, {other, 10 * k}}, {text, 2 * k}});
    };
    add_pair(405000, "zuizhongalldownp", "zuizhongallupp", "最终伤害和最终免伤提升，持续%s秒");
    add_pair(408000, "attholy", "holydef", "嗜血狂攻和神力凝血提升，持续%s秒");

    buffs.add({401010 + k, flat(boon, "buff1"), 5000, {{"criticalage", 10 * k}}, {concat("暴伤提升", 10 * k, "%")}});
}

// Only the duration grows. The ids and groups are those of the life losses 88085 to 88087.
void add_heal_step(BuffTable& buffs, int k) {
    // Step 1 takes 88085 for both fields and step 2 takes 88086 for both. From step 3 on, the id
    // stays 88086 and the group stays 88087, the same pair that life loss 88087 carries.
    const Fields borrowed = {{"id", k == 1 ? 88085 : 88086}, {"uid", k <= 2 ? 88084 + k : 88087}};
    buffs.add({403000 + k, heal(boon, "buff2", 0.1, "hpmax"), 2000 * k, {}, {"生命值恢复10%"}, borrowed});
}

}  // namespace

void add_tier_buffs(BuffTable& buffs) {
    for (int k = 1; k <= 10; ++k) {
        add_block_step(buffs, k);
        add_timed_step(buffs, k);
        add_heal_step(buffs, k);
    }
    // These two stand outside the runs of ten: the 401000 block starts its run at 401011, so
    // 401001 is free.
    add_invincibility(buffs, 401001, 1000);
    add_invincibility(buffs, 402002, 3000);
}

}  // namespace sablecrest
