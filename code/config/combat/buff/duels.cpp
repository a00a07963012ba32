// The class duel buffs (attack 21000, defence 22000, opposed pairs 24000) and the special short ones.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Flat, so a row's amount is in the attribute's own unit: `allupp` 50 adds 50, where a scaled kind
// would read the same 50 as fifty times the holder's value. Keep the kind and the amounts in step
// when either changes. The short buffs below use this kind too, with amounts of 99999.
constexpr BuffKind edge = flat(boon, "buff1");
// Harmful, yet marked "up". The kind does not lower anything by itself: the minus sign in the row
// does, as in 24004, where `allupp` is -50. A positive amount under this kind would raise the
// attribute and still count as a debuff.
constexpr BuffKind handicap = flat(bane_up, "buff1");
// One `op` carries both effects, so row 22008 needs neither amounts nor a range of blocked skills.
// The bearing makes it count as helpful although the holder cannot move, unlike `chained` and
// `stunned`, which count as harmful.
constexpr BuffKind stasis{"dingshenwudi", boon, "buff10", ""};  // held in place, and invincible

// clang-format off
constexpr Buff duel_buffs[] = {
    // key  kind             t     es                          desc
    {21001, edge,            8000, {{"thunder_allupp", 50}},   {"%s秒内对疾风者伤害提升%s%%", 8, 50}},
    {21002, edge,            8000, {{"frozen_allupp", 50}},    {"%s秒内对魔法师伤害提升%s%%", 8, 50}},
    {21003, edge,            8000, {{"flame_allupp", 50}},     {"%s秒内对狂战士伤害提升%s%%", 8, 50}},
    {21004, edge,            8000, {{"critical", 25000}},      {"%s秒内暴击提升%s%%", 8, 50}},
    {21005, edge,            8000, {{"allupp", 50}},           {"%s秒内伤害增加%s%%", 8, 50}},
    {21006, silence({2, 9}), 5000, {},                         {"沉默%s秒", 5}},
    {21007, chained,         5000, {},                         {"定身%s秒", 5}},
    {21008, stunned,         5000, {},                         {"眩晕%s秒", 5}},
    {21009, slow.slowing(),  8000, {{"speed", -18}},           {"减速%s%%，持续8秒", 30, 8}},

    {22001, edge,            8000, {{"thunder_alldownp", 50}}, {"%s秒内受到疾风者伤害减少%s%%", 8, 50}},
    {22002, edge,            8000, {{"frozen_alldownp", 50}},  {"%s秒内受到魔法师伤害减少%s%%", 8, 50}},
    {22003, edge,            8000, {{"flame_alldownp", 50}},   {"%s秒内受到狂战士伤害减少%s%%", 8, 50}},
    {22004, edge,            8000, {{"dodge", 15000}},         {"%s秒内闪避提升%s%%", 8, 50}},
    {22005, edge,            8000, {{"alldownp", 50}},         {"%s秒内伤害减免%s%%", 8, 50}},
    {22006, edge,            8000, {{"alldownp", 50}},         {"%s秒内防御力提升%s%%", 8, 50}},
    {22007, edge,            8000, {{"tough", 99999}},         {"%s秒内不受任何暴击伤害", 8}},
    {22008, stasis,          5000, {},                         {"%s秒内自身进入定身状态，免受一切伤害", 5}},
    {22009, invincible,      5000, {},                         {"%s秒内自身无敌", 5}},
    {22010, haste,           8000, {{"speed", 18}},            {"%s秒内移动速度提升%s%%", 8, 30}},

    {24001, edge,            8000, {{"critical", 25000}},      {"%s秒内暴击提升%s%%", 8, 50}},
    {24002, handicap,        8000, {{"critical", -10000}},     {"%s秒内暴击降低%s%%", 8, 50}},
    {24003, edge,            8000, {{"allupp", 50}},           {"%s秒内伤害增加%s%%", 8, 50}},
    {24004, handicap,        8000, {{"allupp", -50}},          {"%s秒内伤害降低%s%%", 8, 50}},
    {24005, haste,           8000, {{"speed", 18}},            {"%s秒内移动速度提升%s%%", 8, 30}},
    {24006, slow.slowing(),  8000, {{"speed", -18}},           {"减速%s%%，持续%s秒", 30, 8}},
    {24007, edge,            8000, {{"dodge", 15000}},         {"%s秒内闪避提升%s%%", 8, 50}},
    {24008, handicap,        8000, {{"dodge", -5000}},         {"%s秒内闪避降低%s%%", 8, 50}},
};

// Flat and scaled kinds are mixed here, so read the kind before the amount: -0.5 in 30003 takes
// away half of the holder's defence, while 99999 in 30002 is a plain number of points. The numbers
// in the texts are typed separately from `es` and `t`, and changing one does not change the other.
constexpr Buff short_buffs[] = {
    // key  kind                   t      es                                     desc
    {30001, edge,                   1000, {{"critical", 99999}, {"hit", 99999}}, {"命中提升,暴击提升"}},
    {30002, edge,                   1000, {{"hit", 99999}},                      {"命中提升"}},
    {30003, scaled(bane, "buff2"), 15000, {{"magdef", -0.5}, {"phydef", -0.5}},  {"防御降低%s，持续%s秒", 50, 5}},
    {30004, scaled(boon, "buff1"), 15000, {{"tough", 20}},                       {"暴伤减免提高%s%%，持续%s秒", 20, 15}},
    {30005, scaled(boon, "buff2"), 15000, {{"phydef", 0.2}},                     {"防御提升%s，持续%s秒", 20, 15}},
};
// clang-format on

}  // namespace

// No row in the two tables names a `uid`, so each buff is a group of its own under its key. Keys
// must be unused by the other families as well, since they go into the same table and a taken key
// is an error. The speed rows show how text and amount relate: 18 against the base of 60 is the 30
// % that the text gives.
void add_duel_buffs(BuffTable& buffs) {
    buffs.add_all(duel_buffs);
    buffs.add_all(short_buffs);
}

}  // namespace sablecrest
