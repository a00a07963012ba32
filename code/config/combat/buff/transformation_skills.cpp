// Buffs that the skills and talents of transformations put on their user or on its targets.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Adds the buffs of transformation skills from three constant tables and three helpers that
// compute runs of three levels. The kinds defined first are shared by the rows and the helpers, as
// are the text templates. The helpers fill gaps that the tables leave: 88024 to 88032 lie between
// two rows of the first table, and 89013 to 89018 continue after the last row of the second.
// Amounts and the numbers in the texts are passed separately, so changing one does not change the
// other.
constexpr Literal slowed = "移动速度降低%s，持续%s秒";
// Unlike the slowing text above, this one has its own percent sign, so both take a plain number
// such as 5, but only here is it shown as 5%.
constexpr Literal bleeding = "每秒流失当前生命的%s%%";
constexpr Literal held = "锁足%s秒";

// Derived from the shared slow kind, so a change to that kind reaches these buffs too.
constexpr BuffKind hobbled = slow.slowing();
// Passes false to slowing, where the two kinds around it switch it on, although all three are used
// with speed amounts.
constexpr BuffKind awakened = flat(boon_down, "buff45").slowing(false).showing("model_81_skill3_bs_buff");
constexpr BuffKind sluggish = flat(bane).slowing();
// Used by two rows with times set to 5; the row before them builds a plainer kind with the same op
// and times 0.
constexpr BuffKind shield{"dixiao", bane, "buff6", "hyjwfanghudun"};  // dixiao: cancels out
// The kind is spelt out as a complete object first because bs is called on it; the same holds for
// the next three.
constexpr BuffKind smoke = BuffKind{"yanwu", bane_up, "buff21"}.bs();
constexpr BuffKind chaos = BuffKind{"fanxiang", bane_up, "buff10"}.bs();
constexpr BuffKind icy_path = BuffKind{"jingubianshen", boon, "buff10", "bianshen_suolian"}.bs();
constexpr BuffKind effect_alone = BuffKind{"", bane_up, "buff10", "bianshen_77_skill2"}.bs();

// The sign of the share decides the direction: 0.4 restores life and -0.05 takes it. The last
// argument names what the share is of, "hp" for the current life or "hpmax" for the maximum, so
// the same share can mean very different amounts.
constexpr BuffKind life(Bearing bearing, double share, Literal of) {
    return heal(bearing, "buff10", share, of).bs();
}

// Expects a negative share, as its callers pass. It is measured on the maximum life, so the loss
// does not shrink as the target weakens, and unlike life it does not apply bs.
constexpr BuffKind wound(double share) {
    return heal(bane, "buff2", share, "hpmax");
}

// clang-format off
constexpr Buff skills[] = {
    // key  kind                        t      es                    desc
    {81001, scaled(boon, "buff1"),       6000, {},                   {""}},
    {81002, scaled(boon, "buff1"),       6000, {{"attbasic", 0.2}},  {""}},
    {81003, scaled(boon, "buff1"),       6000, {{"attbasic", 0.5}},  {""}},
    {88003, icy_path,                    5000},  // 冰冷之径
    {88004, chaos,                       5000},  // 混沌一击
    {88005, smoke,                       2000},
    {88006, scaled(bane_up, "debuff2"),  2000, {{"magdef", -0.5}, {"phydef", -0.5}}, {"基础防御降低，持续%s秒", 2}},
    {88011, flat(boon, "buff2").bs(),    3000, {{"alldownpbs", 3}}},  // 铁胆
    {88012, life(boon, -0.05, "hp"),     4000},
    {88013, life(boon, -0.07, "hp"),     4000},
    {88014, life(boon, -0.1, "hp"),      4000},
    // 赐福 gives one of these five.
    {88015, scaled(boon, "buff1"),       5000, {{"attbasic", 0.5}}},
    {88016, scaled(boon, "buff1"),       5000, {{"attelement", 0.5}}},
    {88017, scaled(boon, "buff2"),       5000, {{"magdef", 0.5}, {"phydef", 0.5}}},
    {88018, life(boon, 0.4, "hp"),       2000},
    {88019, haste,                       5000, {{"speed", 18}}},

    {88020, hobbled,                     5000, {{"speed", -20}},     {slowed, 15, 5}},
    {88021, scaled(bane, "buff2"),       5000, {{"magdef", -0.5}, {"phydef", -0.5}}, {"防御降低%s，持续%s秒", 50, 5}},
    {88022, life(boon, -0.05, "hp"),     4000},
    {88023, scaled(boon, "buff1"),       8000, {{"attbasic", 0.1}},  {"攻击提升%s，持续%s秒", 10, 5}},
    {88033, scaled(bane, "buff1"),       5000, {{"frozendef", -0.5}}, {""}},
    {88034, life(bane, -0.02, "hpmax"),  5000},
    {88035, hobbled,                     5000, {{"speed", -12}},     {slowed, 20, 5}, {{"id", 21009}}},
    // 冻结
    {88037, paralysed,                   2500, {},                   {held, 2.5}},
    {88038, paralysed,                   3000, {},                   {held, 3}},
    {88039, paralysed,                   4000, {},                   {held, 4}},
    // 威慑
    {88065, scaled(bane, "debuff2"),     5000, {{"magdef", -40}, {"phydef", -40}, {"flamedefper", -40},
                                                {"frozendefper", -40}, {"thunderdefper", -40}},
                                                                     {"防御，元素抗性降低%s，持续%s秒", 40, 5}},
    {88066, scaled(boon_down, "buff2"),  5000},
    {88081, silence({2, 5}),             2000, {},                   {"被沉默"}},
    {88082, hobbled,                     5000, {{"speed", -30}},     {slowed, 30, 5}},  // 龙怒狂扫
    {88083, heal(bane, "buff10", -0.05, "hp"), 4000, {},             {bleeding, 5}},
    {88084, wound(-0.05),                1500, {},                   {"生命值减少5%"}},
    {88085, wound(-0.1),                 1500, {},                   {"生命值减少10%"}},
    {88086, wound(-0.2),                 1500, {},                   {"生命值减少20%"}},
    {88087, wound(-0.3),                 1500, {},                   {"生命值减少30%"}, {{"id", 88086}}},
    {88100, life(boon, 0.35, "hpmax"),   2000},  // 不变定律
    // 进化论
    {88101, hobbled,                     5000, {{"speed", -12}},     {"移动速度下降，持续5秒"}},
    {88103, haste,                       5000, {{"speed", 12}},      {"移动速度上升，持续5秒"}},
};

// Rows 89002 to 89010 form three sets of one gain and two losses, the second loss lasting half as
// long as the first. Within these sets the attack speed amount is twice the movement speed, as in
// 160 and 80 or -50 and -25. Row 89011 has a speed amount of 0.
constexpr Buff ancient_god_skills[] = {
    // key  kind        t      es
    {89002, awakened,    8000, {{"aspdp", 160}, {"speed", 80}}},
    {89003, sluggish,    4000, {{"aspdp", -40}, {"speed", -20}}},
    {89004, sluggish,    2000, {{"aspdp", -40}, {"speed", -20}}},
    {89005, awakened,   10000, {{"aspdp", 160}, {"speed", 80}}},
    {89006, sluggish,    6000, {{"aspdp", -40}, {"speed", -20}}},
    {89007, sluggish,    3000, {{"aspdp", -40}, {"speed", -20}}},
    {89008, awakened,   10000, {{"aspdp", 200}, {"speed", 100}}},
    {89009, sluggish,    6000, {{"aspdp", -50}, {"speed", -25}}},
    {89010, sluggish,    3000, {{"aspdp", -50}, {"speed", -25}}},
    {89011, sluggish,    1000, {{"speed", 0}}},
    {89012, invincible, 10000},
};

// Row 117204 sets no duration. The two shields with times 5 differ in that 117213 also names a
// zone, 34, to follow. In 117101 the speed amount and the text use different scales: 24 points are
// shown as 40.
constexpr Buff frost_and_shield_skills[] = {
    // key   kind                                       t      es
    {117101, flat(bane, "debuff3"),                      3000, {{"speed", -24}}, {slowed, 40, 3}},  // 冰风脉冲
    {117102, rooted.showing("bianshen_bingdong").bs(),   3000},
    {117201, flat(bane, "debuff3"),                      3000, {{"speed", -24}}},
    {117202, scaled(bane, "buff1"),                      5000, {{"frozendef", -1}}},
    {117203, effect_alone,                               2000},
    {117204, heal(bane, "buff10", -0.05, "hp")},
    {117208, life(bane, -0.3, "hpmax"),                  1000},
    {117209, rooted,                                     6000},
    {117210, paralysed.showing("bingdongbaodian"),       3000},
    {117211, {"dixiao", bane},                          10000, {{"times", 0}}},
    {117212, shield,                                    10000, {{"times", 5}}},
    {117213, shield,                                    10000, {{"times", 5}, {"afterzoneid", 34}}},
    {117214, scaled(bane_unmarked, "debuff1"),           5000, {{"attbasic", -0.5}, {"attelement", -0.5}}, {},
     {{"et", "down"}}},
    {117215, rooted,                                     8000},
};
// clang-format on

// The runs of three levels that last 2, 3 and 4 seconds.
void add_short_levels(BuffTable& buffs, int level) {
    // Level 1 gives 2000, level 2 gives 3000 and level 3 gives 4000.
    const int t = 1000 * (level + 1);
    buffs.add({88045 + level, silence({2, 5}), t, {}, {"被沉默"}});
    // The text takes the seconds first and the percentage second, the reverse of the slowing
    // template, so the arguments cannot be copied from one to the other. In these helpers 0.6
    // points of speed count as one per cent in the text: 24 / 0.6 = 40.
    buffs.add({88048 + level, haste, t, {{"speed", 24}}, {"%s秒内移动速度提升%s%%", seconds(t), 40}});
    // Starts at 88053, leaving out 88052, which the faction buffs use for a haste that borrows the
    // id and group 88049 from the run above.
    buffs.add({88052 + level, chained, t, {}, {held, seconds(t)}});
    // The two stages of 盾牌冲撞.
    buffs.add({88058 + level, flat(boon_down, "debuff3"), t, {{"speed", -18}}, {slowed, 30, seconds(t)}});
    // The stronger stage: -48 is shown as 80, against -18 and 30 in the first, for the same time.
    buffs.add({88061 + level, flat(boon_down, "debuff3"), t, {{"speed", -48}}, {slowed, 80, seconds(t)}});
}

// Those that last 3, 4 and 5 seconds.
void add_long_levels(BuffTable& buffs, int level) {
    // One second more than the short runs: 3000, 4000 and 5000 for levels 1 to 3.
    const int t = 1000 * (level + 2);
    // Shared by two runs with the same speed loss of 24, so a change to that loss in one of them
    // needs a text of its own.
    const BuffText slowed_by_40{slowed, 40, seconds(t)};
    // All three levels share group 88027, the key of level 1, so the level does not separate them.
    buffs.add({88026 + level, silence({2, 5}), t, {}, {"被沉默"}, {{"id", 15001}, {"uid", 88027}}});
    buffs.add({88029 + level, hobbled, t, {{"speed", -24}}, slowed_by_40, {{"id", 21009}, {"uid", 88028}}});
    buffs.add({88042 + level, hobbled, t, {{"speed", -24}}, slowed_by_40});
}

// Each run here has its own rule for the duration. The first lasts 10000, 15000 and 20000, and the
// last two 4000, 6000 and 8000.
void add_other_levels(BuffTable& buffs, int level) {
    buffs.add({88023 + level, scaled(boon, "buff1"), 5000 * (level + 1), {}, {""}});
    // The negative share makes this a loss although its bearing is a boon: 1, 2 and 3 per cent of
    // the maximum life.
    buffs.add({88039 + level, life(boon, percent(-level), "hpmax"), 15000});  // 高温烙印
    // 蓄力一击
    buffs.add(
        {88055 + level, heal(bane, "buff10", -0.05, "hp"), 1000 * (level + 3), {}, {bleeding, 4}, {{"level", 1}}});
    // Amount and text grow in step. Level 2 gives -6 - 24 = -30 points and a text of 10 + 40 = 50,
    // and 30 / 0.6 = 50, so the two formulas have to be changed together.
    buffs.add({88071 + level, flat(bane, "debuff3"), 3000, {{"speed", -6 - 12 * level}}, {slowed, 10 + 20 * level, 3}});
    // This run and the next interleave by steps of two: the slowing takes 89013, 89015 and 89017,
    // the silence 89014, 89016 and 89018. Here -0.5 is a share, not points.
    buffs.add({89011 + 2 * level, scaled(bane), 2000 * (level + 1), {{"speed", -0.5}}});
    buffs.add({89012 + 2 * level, silence({2, 9}), 2000 * (level + 1)});
}

}  // namespace

// The level runs from 1 to 3. A fourth would collide, since 88045 + 4 is 88049, already the first
// key of the haste run.
void add_transformation_skill_buffs(BuffTable& buffs) {
    buffs.add_all(skills);
    buffs.add_all(ancient_god_skills);
    buffs.add_all(frost_and_shield_skills);
    for (int level = 1; level <= 3; ++level) {
        add_short_levels(buffs, level);
        add_long_levels(buffs, level);
        add_other_levels(buffs, level);
    }
}

}  // namespace sablecrest
