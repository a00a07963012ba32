// Buffs of the flight tutorial, the flying battle, the crystal battle and the Four Symbols.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Under a scaled kind the amounts are shares, not percentages: 8001 writes 1 beside a text of
// 100%, and 70003 writes 0.5 beside 50%. Rows of a flat kind write the points themselves, as 8008
// does with 100. Moving a row from one kind to the other therefore means rewriting its amounts
// too.
constexpr BuffKind offence = scaled(boon, "buff1");
constexpr BuffKind defence = scaled(boon, "buff2");
// Rows of this kind leave `es` empty, and amounts_of() then puts the bare share in the record's
// `es` field instead of a map. Here 1 stands for the 100% in the text of 8011. Giving such a row
// amounts of its own would make the share drop out of the record.
constexpr BuffKind mana{.op = "mpup", .bearing = boon, .icon = "buff1", .share = 1};
// Works through its share as mana does: 0.5 is the 50 that the text of 500001 shows.
constexpr BuffKind plunder{.op = "lueduo", .bearing = boon_down, .icon = "buff15", .share = 0.5};
// In milliseconds, like every `t`: 1200000 is 20 minutes. The first four crystal pickups last that
// long; the turret, tank and horn have times of their own.
constexpr int whole_battle = 1200000;

// An effect on the character with no icon set here. It has to be constexpr, because the constexpr
// rows of four_symbols call it.
constexpr BuffKind glow(Literal effect) {
    return {.bearing = boon_unmarked, .pfx = effect};
}

// clang-format off
constexpr Buff tutorial_pickups[] = {
    // key kind                      t     es                                                     desc
    {8001, offence,                  5000, {{"attbasic", 1}, {"attelement", 1}},                  {"攻击提升100%"}},
    {8002, defence,                  5000, {{"magdef", 1}, {"phydef", 1}},                        {"防御提升100%"}},
    {8003, offence,                  5000, {{"hit", 1}},                                          {"命中提升100%"}},
    {8004, defence,                  5000, {{"dodge", 1}},                                        {"闪避提升100%"}},
    {8005, defence,                  5000, {{"block", 1}},                                        {"格挡提升100%"}},
    {8006, offence,                  5000, {{"antiblock", 1}},                                    {"破挡提升100%"}},
    {8007, offence,                  5000, {{"critical", 1}},                                     {"暴击提升100%"}},
    {8008, flat(boon, "buff1"),      5000, {{"criticalage", 100}},                                {"暴伤提升100%"}},
    {8009, defence,                  5000, {{"flamedef", 1}, {"thunderdef", 1}, {"toxindef", 1}}, {"元素抗性提升100%"}},
    {8010, heal(boon, "buff2", 0.5), 1500, {},                                                    {"生命值回复50%"}},
    {8011, mana,                     1500, {},                                                    {"魔法值回复100%"}},
};

// Four skills, then the map's pickups. Most carry the id and the group of a buff with the same effect.
constexpr Buff flying_battle[] = {
    // key   kind                         t      es                    desc, and more below
    {500001, plunder,                     20000, {},                   {"增加%s%%积分获取，持续%s秒", 50, 20}},
    {500002, invincible,                  15000, {},                   {"15秒无敌！"},
     {{"id", 913}, {"uid", 913}}},
    {500003, offence,                     15000, {{"attbasic", 1000}}, {"神王附体，毁天灭地，持续15秒"},
     {{"id", 1003}, {"uid", 1300}}},
    {500004, scaled(boon_down, "buff13"), 20000, {},                   {"瞬移"}},
    {500011, offence,                     15000, {{"attbasic", 50}},   {"战神附体，攻击巨幅提升，持续15秒"},
     {{"id", 1001}, {"uid", 1300}}},
    {500012, defence,                     15000, {{"magdef", 50}, {"phydef", 50}}, {"防御力大幅上升，持续15秒"},
     {{"id", 1002}, no_group}},
    {500013, offence,                     15000, {{"attbasic", 50}},   {"战神附体，攻击巨幅提升，持续15秒"},
     {{"id", 1003}, {"uid", 1300}}},
    {500014, heal(boon, "buff2", 0.15),   15000, {},                   {"生命值回复15%"},
     {{"id", 901}, {"uid", 8010}}},
    {500015, flat(boon, "buff1"),         15000, {{"allupp", 100}},    {"对敌方伤害加深，持续%s秒", 15},
     {{"id", 11007}, {"uid", 11007}}},
    {500016, haste,                       15000, {{"speed", 10}},      {"移动速度上升，持续15秒"},
     {{"id", 10101}, {"uid", 10101}}},
};

// The figures in a text are typed beside the row's amounts and times, not derived from them, so a
// change to one must be carried over by hand. 70001 fills its %s with 20, and its %% comes out as
// a single percent sign. The 60 in the text of 70011 is the length of 70012, whose `t` is 60000.
constexpr Buff crystal_battle[] = {
    // key  kind                 t             es                 desc
    {70001, flat(boon, "buff3"), whole_battle, {{"aspdp", 20}},   {"攻击速度提升%s%%", 20}},
    {70002, haste,               whole_battle, {{"speed", 18}},   {"移动速度提升%s%%", 30}},
    {70003, defence,             whole_battle, {{"attbasic", 0.5}, {"attelement", 0.5}, {"hp", 0.5}, {"magdef", 0.5},
                                                {"phydef", 0.5}}, {"全属性提高%s%%", 50}},
    {70004, flat(boon, "buff1"), whole_battle, {{"allupp", 100}}, {"对怪物伤害加深"}},
    // The turret and the tank. The empty text of 70012 is not looked up in the language table.
    {70011, invincible,                 10000, {},                {"无敌%s秒，驾驶炮台%s", 10, 60}},
    {70012, rooted,                     60000, {},                {}, {{"desc", ""}}},
    {70013, invincible,                 30000, {},                {"无敌%s秒,驾驶坦克持续%s秒", 30, 120}},
    // The horn.
    {70021, flat(boon, "buff3"),        10000, {{"aspdp", 30}},   {"攻击速度提升%s%%", 50}},
    {70022, haste,                      10000, {{"speed", 30}},   {"移动速度提升%s%%", 50}},
};

// The two glows give no text, so their records get no `desc`. They last 3 minutes and 12 hours.
// The values of 600003 follow the order of its text: seconds first, then the percentage.
constexpr Buff four_symbols[] = {
    // key   kind                            t         es               desc
    {600001, glow("sixiangshanguguangzhu"),    180000},
    {600002, glow("sixiangshangu"),          43200000},
    {600003, haste,                             10000, {{"speed", 30}}, {"%s秒内移动速度提升%s%%", 10, 30}},
};
// clang-format on

}  // namespace

// Keys must be unique over the whole table, not just within one array, since BuffTable::store
// fails the load on a key that is already there.
void add_activity_buffs(BuffTable& buffs) {
    buffs.add_all(tutorial_pickups);
    // That check looks at the key alone. The `id` and `uid` in a row's last column may repeat, as
    // 500003 and 500013 do with 1003 and 1300.
    buffs.add_all(flying_battle);
    buffs.add_all(crystal_battle);
    buffs.add_all(four_symbols);
}

}  // namespace sablecrest
