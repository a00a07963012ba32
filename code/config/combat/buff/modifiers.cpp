// Graded modifiers: groups of six, five and ten levels, and the boosts with a flat and a percentage part.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Six levels without a duration. The points are hundredths of the holder's value unless the kind is flat.
struct Modifier {
    // The `uid` of the six levels, and the base of their keys: 40100 gives 40101 to 40106 and is
    // not a key itself.
    int group;
    // Its `isnotp` also decides whether the points are divided by 100.
    BuffKind kind;
    ValueView attribute;  // none for a heal
    double first_points;
    // Added once per level after the first. It has the sign of `first_points`, so the effect grows
    // with the level: -50 and -5 reach -75 at level 6.
    double step;
    Literal text;
};

// The plain amounts become the `fixed` record and the percentages become `es`. They are doubles so
// that halving keeps fractions: 5 % becomes 2.5 %, which integers would cut to 2.
struct Boost {
    double attack, attack_percent, element, element_percent;
};

// clang-format off
constexpr Modifier modifiers[] = {
    // group kind                              attribute     first step  text
    {40100, scaled(boon, "buff2"),             "phydef",      10,   2.5, "物防提升%s%%"},
    {40200, scaled(boon, "buff2"),             "magdef",      10,   2.5, "魔防提升%s%%"},
    {40300, flat(boon, "buff2"),               "alldownp",    20,   5,   "免伤提升%s"},
    {40400, scaled(boon, "buff1"),             "attbasic",    10,   2.5, "基础攻击提升%s%%"},
    {40500, scaled(boon, "buff1"),             "attelement",  10,   2.5, "元素攻击提升%s%%"},
    {40600, flat(boon, "buff1"),               "allupp",      20,   5,   "增伤提升%s"},
    {40700, heal(boon, "buff10", {}, "hpmax"), {},             3,   0.5, "每秒回复生命上限的%s%%"},
    {40800, heal(bane, "buff10", {}, "hp"),    {},            -5,  -1,   "每秒流失当前生命的%s%%"},
    {40900, scaled(bane, "buff13"),            "speed",      -50,  -5,   "移动速度下降%s%%"},
    {41000, scaled(boon, "buff1"),             "critical",    50,  10,   "暴击增加%s%%"},
    {41100, scaled(bane_up, "buff3"),          "tough",      -30,  -5,   "韧性降低%s%%"},
    {41200, scaled(boon, "buff1"),             "attbasic",    50,  10,   "攻击增加%s%%"},
    {41300, flat(bane_up, "buff3"),            "alldownp",    30,   5,   "减免伤害属性增加%s%%"},
    {41400, flat(boon, "buff1"),               "allupp",      50,  10,   "增加伤害属性增加%s%%"},
    {41500, flat(bane_up, "buff3"),            "alldownp",   -50, -10,   "减免伤害属性减少%s%%"},
    {41600, flat(boon, "buff1"),               "jnallupp",    50,  10,   "技能增伤属性增加%s%%"},
    {41700, flat(bane_up, "buff3"),            "jnalldownp", -50, -10,   "技能免伤属性减少%s%%"},
};

// Keys come from the position, four to a row: the first row makes 4001 to 4004, the second 4005 to
// 4008. A row inserted in the middle would renumber those after it, so append new tiers.
constexpr Boost boosts[] = {
    // attack %  element %
    {100,     5, 300,    10},
    {150,     6, 450,    12},
    {200,     8, 600,    16},
    {300,    10, 600,    20},
};
// clang-format on

void add_modifier(BuffTable& buffs, const Modifier& modifier, int level) {
    // Group 40100 at level 3: 10 + 2.5 * 2 = 15 points, stored as 0.15 because the kind is scaled.
    // Group 40300 at level 3 has 30 points and stores 30.
    const double points = modifier.first_points + modifier.step * (level - 1);
    // Heals leave `isnotp` unset and so take the percentage path: 3 points become a share of 0.03.
    const double amount = modifier.kind.isnotp ? points : percent(points);
    // A heal's `es` is a bare number instead of a record of attributes. `Buff::es` holds only
    // fields, so both forms are passed through `more`.
    const Value es = modifier.attribute ? record({{modifier.attribute, amount}}) : Value(amount);
    // The text gets the size without the sign, since its wording already says that the value
    // falls: -5 is shown as 5.
    buffs.add({.key = modifier.group + level,
               .kind = modifier.kind,
               .desc = {modifier.text, points < 0 ? -points : points},
               .more = {{"es", es}, {"uid", modifier.group}, {"level", level}}});
}

// 900000 ms is the quarter of an hour. Five levels follow each first key, which is also the group,
// and there is no text. Level 5 gives a speed of 30 and a dodge multiplier of 0.25.
void add_quarter_hour_level(BuffTable& buffs, int level) {
    const auto add = [&](int first, const BuffKind& kind, Fields es) {
        buffs.add({first + level - 1, kind, 900000, es, {}, {{"uid", first}, {"level", level}}});
    };
    add(80101, flat(boon, "buff3"), {{"speed", 5 + 5 * level}});
    add(80201, scaled(boon, "buff13"), {{"dodge", percent(5 * level)}});
    add(80301, scaled(boon, "buff1"), {{"attbasicper", 10 * level}});
}

// `k` runs from 1 to 10, so points go from 15 to 60, `share` from 0.15 to 0.6 and `cost` from -6
// to -24.
void add_step_of_ten(BuffTable& buffs, int k) {
    const int points = 10 + 5 * k;
    const double share = percent(points);
    const int cost = -4 - 2 * k;
    buffs.add({50000 + k, scaled(boon, "buff1"), 3000, {{"attbasic", share}}, {"攻击提升"}});
    buffs.add({50100 + k, scaled(bane, "debuff2"), 3000, {{"magdef", -share}, {"phydef", -share}}, {"防御降低"}});
    // The ten keys 50201 to 50210 carry the `id` and `uid` of the first, so they count as one buff
    // with different strengths.
    buffs.add(
        {50200 + k, scaled(bane, "buff13"), 5000, {{"speed", -share}}, {"被减速"}, {{"id", 50201}, {"uid", 50201}}});
    // Takes 0.1 % of current life, and does not grow with `k`.
    buffs.add({50300 + k, heal(bane, "buff12", -0.001, "hp"), 5000});
    // A trade within one buff: at `k` = 10, `allupp` rises by 60 and `alldownp` falls by 24.
    buffs.add(
        {50400 + k, flat(boon, "buff1"), 3000, {{"alldownp", cost}, {"allupp", points}}, {"伤害增加，持续%s秒", 3}});
    buffs.add({50500 + k, scaled(boon, "buff3").spelt_out(), 3000, {{"block", cost}}, {""}});
}

// A tier holds attack, element attack, half of each, and defence with the amounts of attack.
void add_boosts(BuffTable& buffs) {
    // Runs on through the tiers, so the order of the four calls in the loop fixes which key means
    // what.
    int key = 4001;
    // Passing `nothing` as the group writes a `uid` field without a value, which is different from
    // leaving the field out and falling back to the key.
    const auto add = [&](Fields fixed, Fields es, ValueView group) {
        buffs.add({key++, scaled(boon, "buff4"), 15000, es, {}, {{"fixed", record(fixed)}, {"uid", group}}});
    };
    // The names bind by position to the fields of `Boost`. All four are doubles, so reordering the
    // struct would swap amounts without a compile error.
    for (const auto& [attack, attack_percent, element, element_percent] : boosts) {
        add({{"attbasic", attack}}, {{"attbasicper", attack_percent}}, 1300);
        add({{"attelement", element}}, {{"attelementper", element_percent}}, nothing);
        // The first tier gives 50 attack and 150 element attack, with 2.5 % and 5 %.
        add({{"attbasic", attack / 2}, {"attelement", element / 2}},
            {{"attbasicper", attack_percent / 2}, {"attelementper", element_percent / 2}}, 1300);
        add({{"magdef", attack}, {"phydef", attack}}, {{"magdefper", attack_percent}, {"phydefper", attack_percent}},
            nothing);
    }
}

}  // namespace

// The limits of the loops set how far the keys run: six levels fit well inside a modifier's
// hundred, and the ten steps inside theirs.
void add_modifier_buffs(BuffTable& buffs) {
    for (const Modifier& modifier : modifiers) {
        for (int level = 1; level <= 6; ++level) add_modifier(buffs, modifier, level);
    }
    for (int level = 1; level <= 5; ++level) add_quarter_hour_level(buffs, level);
    for (int k = 1; k <= 10; ++k) add_step_of_ten(buffs, k);
    add_boosts(buffs);
}

}  // namespace sablecrest
