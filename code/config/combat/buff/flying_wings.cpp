// Buffs of the flying wings: their advancement stages and their awakening skills.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// One row per advancement step, shared by the three buffs of that step, which therefore run
// equally long.
struct Stage {
    int t;
    // A multiplier, given to magic and physical defence alike: 0.45 is +45 %.
    double defence;
    // In the attribute's own unit and negative, because it goes into a flat debuff.
    int alldownp;
    double attack;
};

// clang-format off
constexpr Stage stages[] = {
    // t   defence alldownp attack
    {2000, 0.1,     -25,    0.1},
    {2500, 0.2,     -50,    0.2},
    {3000, 0.3,     -75,    0.3},
    {4000, 0.45,   -105,    0.42},
    {5000, 0.6,    -140,    0.55},
};
// clang-format on

constexpr int awakening_points[] = {15, 30, 50};

// Steps count from 1 and the row is `step - 1`, so a step outside 1 to 5 would read past the
// array. Step 4 uses the row with 4000 ms and adds the keys 704, 714 and 724.
void add_stage(BuffTable& buffs, int step) {
    const Stage& stage = stages[step - 1];
    // The first key of a ladder is also its `uid`, so its five steps form one group. The text
    // takes its duration from `stage.t` and so follows the table.
    const auto add = [&](int first, const BuffKind& kind, Fields es, Literal text) {
        buffs.add({first + step - 1, kind, stage.t, es, {lasting(text, stage.t)}, {{"uid", first}}});
    };
    add(701, scaled(boon, "buff1"), {{"magdef", stage.defence}, {"phydef", stage.defence}}, "基础防御增加");
    add(711, flat(bane, "buff2"), {{"alldownp", stage.alldownp}}, "减伤降低");
    add(721, scaled(boon, "buff3"), {{"attbasic", stage.attack}}, "攻击提升");
}

// Levels run from 1 to 3 and last 3, 4 and 5 seconds. Some ladders lie directly next to each
// other: a fourth level of 10101 would land on 10104, which is already taken. Without a `uid`,
// each level is a group of its own.
void add_awakening_level(BuffTable& buffs, int level) {
    const int t = 2000 + 1000 * level;
    const auto add = [&](int first, const BuffKind& kind, Fields es, Literal text) {
        buffs.add({first + level - 1, kind, t, es, {lasting(text, t)}});
    };
    // The same points in two forms: flat kinds take 15 as it is, scaled kinds take `gain`, 0.15.
    const int points = awakening_points[level - 1];
    const double gain = percent(points);
    // 6, 9 and 12 at the three levels; the slow at 10401 uses the same number negated.
    const int speed = 3 + 3 * level;
    add(10101, haste, {{"speed", speed}}, "移动速度上升");
    add(10104, flat(boon, "buff16"), {{"allupp", points}}, "伤害增加");
    add(10111, flat(boon, "buff5"), {{"anticriticalage", points}}, "暴免提高");
    add(10121, flat(boon, "buff5"), {{"criticalage", points}}, "暴伤提高");
    add(10124, scaled(boon, "buff1"), {{"tough", gain}}, "韧性提升");
    add(10201, flat(boon, "buff2"), {{"erateup", 10 * level}}, "元素触发概率提升");
    add(10211, scaled(boon, "buff1"), {{"attbasic", gain}, {"attelement", gain}}, "攻击、元素提升");
    add(10301, flat(boon, "buff2"), {{"eratedown", 10 * level}}, "元素触发概率降低");
    add(10311, flat(boon, "buff5"), {{"alldownp", points}}, "减伤提高");
    add(10401, slow, {{"speed", -speed}}, "移动速度下降");
}

// The skill 幽录 and its neighbours.
void add_further_awakening_level(BuffTable& buffs, int level) {
    constexpr BuffKind kind = scaled(boon, "buff2");
    const int t = 2000 + 1000 * level;
    const int times = awakening_points[level - 1];  // whole multipliers, though the text says 15 %
    // 0.05, 0.1 and 0.15; the text shows the same steps as 5, 10 and 15.
    const double v = percent(5 * level);
    const Fields blocking = {{"block", times}, {"antiblock", times}};
    const Fields all = {{"attbasic", v}, {"attelement", v}, {"hp", v}, {"magdef", v}, {"phydef", v}};
    // The bases here are one below the first key, so 12000 gives 12001 to 12003.
    buffs.add({12000 + level, kind, t, blocking, {"提升%s%%格挡、破挡，持续%s秒", 15, seconds(t)}});
    buffs.add({12003 + level, kind, t, all, {"全属性提高%s%%，持续%s秒", 5 * level, seconds(t)}});
    // Amount and duration are the same at the three levels; a multiplier of 1 is +100 %.
    buffs.add({12006 + level, kind, 5000, {{"attbasic", 1}, {"attelement", 1}}, {"战神附体"}});
    // Lasts `level` seconds rather than `t`, which is why the text can show `level` itself.
    buffs.add({12009 + level, invincible, 1000 * level, {}, {"%s秒无敌！", level}});
}

}  // namespace

// The limits 5 and 3 repeat the lengths of `stages` and `awakening_points`; change them together.
void add_flying_wing_buffs(BuffTable& buffs) {
    for (int step = 1; step <= 5; ++step) add_stage(buffs, step);
    for (int level = 1; level <= 3; ++level) {
        add_awakening_level(buffs, level);
        add_further_awakening_level(buffs, level);
    }
}

}  // namespace sablecrest
