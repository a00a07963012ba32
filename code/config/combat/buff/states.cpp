// Single states: the low ids, boss rage, the block, control effects, long buffs and the markers without an amount.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Fills the caller's table with single states, most of them fixed rows in four constant tables and
// the rest built by two helpers. A row pairs a key with a kind, a duration in milliseconds,
// attribute amounts, a text and further fields, and an empty pair of braces leaves that part
// unset. Groups, given as uid, run across the tables: 1300 joins rows 1, 3 and 7 to marker 5300,
// and 1010 joins 2001 to marker 5000. A change to a group number in one table therefore has to be
// checked against the others.
constexpr Bearing up{.ret = "up"};
// Like up, it sets ret alone, so the other members of the bearing keep their defaults.
constexpr Bearing down{.ret = "down"};
// In milliseconds: 1800000 / 1000 / 60 = 30 minutes.
constexpr int half_hour = 1800000;

// clang-format off
constexpr Buff low_ids[] = {
    // key kind                  t        es                                desc and more
    {1,   scaled(up, "buff1"),      5000, {{"attbasic", 20}},               {}, {{"uid", 1300}}},
    {2,   {"mark", {}, "buff5"},      {}, {},                               {}, {no_group}},  // counted by monster AI
    {3,   scaled(up, "buff1"),      8000, {{"attbasic", 20}},               {}, {{"uid", 1300}}},
    {4,   scaled(up, "buff2"),     10000, {{"magdef", 8}, {"phydef", 20}},  {}, {no_group}},
    {5,   {"peace", {}, "buff4"}, 1000000, {},                              {"不受玩家伤害"}},
    {6,   scaled(up, "buff2"),     10000, {{"magdef", 80}, {"phydef", 80}}, {}, {{"id", 4}, no_group}},
    {7,   scaled(up, "buff1"),      8000, {{"attbasic", 50}},               {}, {{"id", 3}, {"uid", 1300}}},
    {100, flat(down, "buff1"),   1200000, {{"alldownp", -500}}},
    {101, flat(down, "buff1"),   1800000, {{"alldownp", -2000}},            {}, {{"uid", 100}}},
};

// Keys may be text as well as numbers, as the first row shows. The last three rows share group
// 200000 and last half an hour. Amounts come in two forms: 0.1 in 200001 is a share, shown as 10%
// in its text, while the speeds 10 and -40 are points.
constexpr Buff special_states[] = {
    // key     kind                   t          es                   desc and more
    {"gedang", {"gedang"},                 3500, {},                  {}, {no_group}},  // block
    {2001,     invincible,                 5000, {},                  {},
     {{"id", 1000}, {"uid", 1010}, {"istouming", true}}},  // touming: transparent
    {3000,     scaled(boon, "buff1"),     80000, {{"attbasic", 10}},  {"战神附体，攻击巨幅提升，持续80秒"}, {{"uid", 1401}}},
    {33333,    slow,                     300000, {{"speed", -20}}},
    {200001,   scaled(boon, "buff1"), half_hour, {{"attbasic", 0.1}}, {"攻击提升10%"},  {{"uid", 200000}}},
    {200002,   haste,                 half_hour, {{"speed", 10}},     {"移动速度提升"}, {{"uid", 200000}}},
    {200003,   slow,                  half_hour, {{"speed", -40}},    {"移动速度下降"}, {{"uid", 200000}}},
};

// Where a text names a duration, it is written out by hand, as in 40003 with 3000 and 3 seconds,
// so a new duration needs a new text too. A heal with a negative share takes life away: 40004
// removes a tenth of "hp", the current life.
constexpr Buff control_states[] = {
    // key   kind                                      t      es               desc
    {8880,   {"fanxiang", bane_unmarked, "buff17"},     3000, {},              {"混乱"}},
    {8890,   silence({2, 5}),                           2000, {},              {"被沉默"}},
    {40001,  immune,                                    5000, {},              {"5秒霸体"}},
    {40002,  flat(boon, "buff3"),                      10000, {{"aspdp", 50}}, {"攻击速度提升50%，持续10秒"}},
    {40003,  chained,                                   3000, {},              {"定身3秒"}},
    {40004,  heal(bane_up, "buff10", -0.1, "hp").bs(),  1500},
    {402001, confused,                                  3000},
};

// No row has an amount in es; a marker carries its kind, text and group. Rows 5020 and 5030 share
// group 1030, and the other rows have a group of their own within this table. Rows 5000 and 5330
// leave the duration unset, so whoever applies them cannot take one from here.
constexpr Buff markers[] = {
    // key kind                               t      es  desc                    group
    {5000, invincible,                           {}, {}, {"进入无敌状态"},       {{"uid", 1010}}},
    {5010, scaled(bane_up, "buff6"),           3000, {}, {"自身受到的伤害提升"}, {{"uid", 1020}}},
    {5020, scaled(bane, "debuff1"),            3000, {}, {"自身的攻击力降低"},   {{"uid", 1030}}},
    {5030, scaled(bane, "debuff1"),            3000, {}, {"暴击值降低"},         {{"uid", 1030}}},
    {5100, scaled(boon, "buff7"),              3000, {}, {"暴击值提升"},         {{"uid", 1110}}},
    {5110, scaled(bane, "debuff2"),            3000, {}, {"自身元素抗性降低"},   {{"uid", 1120}}},
    {5120, scaled(boon, "buff2"),              3000, {}, {"元素抗性提升"},       {{"uid", 1130}}},
    {5130, scaled(bane, "debuff1"),            3000, {}, {"闪避值降低"},         {{"uid", 1140}}},
    {5140, scaled(bane, "debuff1"),            3000, {}, {"暴击伤害降低"},       {{"uid", 1150}}},
    {5210, scaled(boon, "buff8"),              3000, {}, {"闪避值提升"},         {{"uid", 1210}}},
    {5220, scaled(bane, "debuff2"),            5000, {}, {"自身防御力降低"},     {{"uid", 1220}}},
    {5230, flat(boon, "buff2"),                6000, {}, {"防御力提高"},         {{"uid", 1230}}},
    {5300, scaled(boon, "buff1"),             10000, {}, {"攻击力提升"},         {{"uid", 1300}}},
    {5310, scaled(boon_down, "buff9"),         3000, {}, {"受到的伤害减少"},     {{"uid", 1310}}},
    {5320, heal(boon, "buff10", {}, "hpmax"), 10000, {}, {"生命回复"},           {{"uid", 1320}}},
    {5330, silence({3, 4}),                      {}, {}, {"被沉默"},             {{"uid", 1330}}},
    {5400, scaled(bane, "buff10"),             3000, {}, {"自身命中值降低"},     {{"uid", 1400}}},
    {5410, scaled(boon, "buff2"),              5000, {}, {"防御力提升"},         {{"uid", 1410}}},
};
// clang-format on

void add_boss_rage(BuffTable& buffs) {
    // The desc is left out, and the announcement travels in the further fields instead, under gb,
    // where it passes through the translation call. Both defences rise by the same 50 for 15
    // seconds.
    buffs.add({.key = 2000,
               .kind = scaled(up),
               .t = 15000,
               .es = {{"magdef", 50}, {"phydef", 50}},
               .more = {no_group,
                        {"warning", "bosscrazy"},
                        {"zs", "model_46_zishenkaungbao.pfx"},
                        {"color", 0xFF0000},
                        {"dis", 251},
                        {"gb", __("BOSS进入狂暴状态！！！请小心躲避技能！")}}});
}

// Each acts against harmful effects once a period.
void add_debuff_resistance(BuffTable& buffs) {
    // Serves twice, as the key of the first record and as the group of all four, so changing it
    // moves both together.
    constexpr int first = 12341234;
    // Counts up by one for each period, giving 12341234 to 12341237. The order of the periods thus
    // decides which key gets which: 15000 is third and lands on 12341236. A period put in the
    // middle would shift the keys after it, so a new one belongs at the end.
    int key = first;
    for (const int period : {30000, 20000, 15000, 10000}) {
        // No duration is set. The number that varies is updatet, the period in milliseconds, and
        // it shrinks as the key grows.
        buffs.add({.key = key++,
                   .kind = {"dseot", boon_unmarked},
                   .more = {{"uid", first}, {"act", "against_debuff"}, {"updatet", period}}});
    }
}

}  // namespace

// Keys do not repeat among the four tables and the two helpers, so the order of these calls does
// not decide which record a key ends up with. A new row has to keep to that, also against the keys
// that the other families add to the same table.
void add_state_buffs(BuffTable& buffs) {
    buffs.add_all(low_ids);
    buffs.add_all(special_states);
    buffs.add_all(control_states);
    buffs.add_all(markers);
    add_boss_rage(buffs);
    add_debuff_resistance(buffs);
}

}  // namespace sablecrest
