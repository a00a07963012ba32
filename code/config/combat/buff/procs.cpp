// Buffs 11001 to 11070, which battle effects give by chance. None counts as harmful, even where it lowers a value.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

struct ProcLevel {
    double surge;
    // Lasts only for the attack surge; the element surge runs for a fixed 3 seconds.
    int surge_t;
    // Shared by the damage raise from 11007 and the dodge from 11039.
    int brief_t;
};

struct DamageRaise {
    int allupp;
    int t;
    // Kept apart from `t` because the text may show another number: the first row runs 3000 ms and
    // shows 3.5.
    double shown_seconds;
};

// clang-format off
constexpr ProcLevel proc_levels[] = {
    // surge surge_t brief_t
    {0.3,    3000,   1500},
    {0.6,    4000,   2000},
    {1,      4000,   2600},
    {1.5,    5000,   3300},
    {2.1,    5000,   4100},
    {2.8,    6000,   5000},
};

// Keys follow the position, so inserting a row shifts the keys of those after it.
constexpr DamageRaise damage_raises[] = {  // 11057 to 11070, which go with the slows 605 to 618
    {12, 3000, 3.5}, {15, 3000, 3.5}, {18, 3000, 3.5}, {21, 3500, 3.5}, {24, 4000, 4},
    {27, 4000, 4},   {30, 4500, 4.5}, {33, 4500, 4.5}, {36, 4500, 4.5}, {39, 5000, 5},
    {42, 5000, 5},   {45, 5500, 5.5}, {48, 5500, 5.5}, {52, 6000, 6},
};

// These fill the single keys left between ladders: 11013 after 11007 to 11012, and 11020 after
// 11014 to 11019.
constexpr Buff single_procs[] = {
    // key  kind                            t     es                                    desc
    {11013, scaled(boon_unmarked, "buff2"), 1500, {},                                   {"伤害加深，持续%s秒", 1.5}},
    {11020, scaled(boon_down, "debuff2"),   3000, {{"magdef", -0.5}, {"phydef", -0.5}}, {"基础防御降低，持续3秒"}},
};
// clang-format on

constexpr Literal damage_raised = "增伤提高，持续%s秒";

// Takes levels 1 to 6. The ladders are packed closely, so a seventh level would run into a
// neighbouring key, such as 11013 or 11020.
void add_level(BuffTable& buffs, int level) {
    const auto add = [&](int first, const BuffKind& kind, int t, Fields es, Literal text) {
        buffs.add({first + level - 1, kind, t, es, {text, seconds(t)}});
    };
    // Binds by position. The two durations are both integers, so swapping them in the struct would
    // go unnoticed by the compiler.
    const auto [surge, surge_t, brief_t] = proc_levels[level - 1];
    add(11001, scaled(boon, "buff1"), surge_t, {{"attbasic", surge}}, "攻击提升，持续%s秒");
    add(11007, flat(boon, "buff1"), brief_t, {{"allupp", 15 + 15 * level}}, "对敌方伤害加深，持续%s秒");
    add(11014, scaled(boon, "buff1"), 3000, {{"attbasic", percent(10 + 5 * level)}}, "攻击提升，持续%s秒");
    add(11021, scaled(boon_down, "debuff1"), 3000, {{"attbasic", percent(-10 * level)}}, "攻击力下跌，持续%s秒");
    add(11027, scaled(boon, "buff1"), 3000, {{"attelement", surge}}, "元素提升，持续%s秒");
    add(11033, flat(boon, "buff2"), 3000, {{"erateup", 4 + 2 * level}}, "元素触发概率提升，持续%s秒");
    add(11045, flat(boon_down, "buff1"), 3000, {{"allupp", -10 * level}}, "增伤降低，持续%s秒");
    add(11051, flat(boon, "buff1"), 3000, {{"allupp", 10 * level}}, damage_raised);

    // Added without the helper, which passes only the seconds to the text; this text needs two
    // values. The 65 is fixed, and `dodge` is a multiplier of 1000 at every level.
    const BuffText dodging{"%s%%闪避，持续%s秒", 65, seconds(brief_t)};
    buffs.add({11038 + level, scaled(boon, "buff2"), brief_t, {{"dodge", 1000}}, dodging});
}

}  // namespace

// The fourteen raises join the group 11051, the key of the first `allupp` step of `add_level`.
// Steps 11052 to 11056 name no group and keep their own.
void add_proc_buffs(BuffTable& buffs) {
    for (int level = 1; level <= 6; ++level) add_level(buffs, level);
    buffs.add_all(single_procs);
    int key = 11057;
    for (const auto& [allupp, t, shown] : damage_raises) {
        buffs.add({key++, flat(boon, "buff1"), t, {{"allupp", allupp}}, {damage_raised, shown}, {{"uid", 11051}}});
    }
}

}  // namespace sablecrest
