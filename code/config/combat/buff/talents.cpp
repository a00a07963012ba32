// The small families of four or six levels that the battle effects of talents give.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

constexpr BuffKind weakened = scaled(bane_up, "buff3");
constexpr BuffKind drained = flat(bane_up, "buff3");
constexpr BuffKind raised = flat(boon, "buff3");
constexpr BuffKind last_stand{.op = "wudi", .bearing = boon_unmarked, .icon = "buff4", .skill = {1, 1}};

struct Level {
    int t;  // of the toughness loss and the silence
    int criticalage;
    double dodge;
};

// clang-format off
constexpr Level six_levels[] = {
    // t   criticalage dodge
    {3000,  60,        0.2},
    {3500,  90,        0.4},
    {4000, 120,        0.6},
    {4500, 150,        0.8},
    {5000, 180,        0.9},
    {6000, 220,        1},
};

// Given together.
constexpr Buff root_and_weaken[] = {
    // key  kind          t     es                                             desc
    {14001, weakened,     3000, {{"block", -1}, {"dodge", -1}, {"tough", -1}}, {"格挡，闪避，韧性降低，持续%s秒", 3}},
    {14002, chained.bs(), 3000},
};
// clang-format on

// But for the stuns, the texts count 2 to 5 seconds whatever the duration is.
void add_level_of_four(BuffTable& buffs, int level) {
    const auto add = [&](int first, const BuffKind& kind, int t, Fields es, Literal text, Fields more = {}) {
        buffs.add({first + level - 1, kind, t, es, {text, level + 1}, more});
    };
    const int t = 2500 + 500 * level;
    const Fields exposed = {{"allupp", -10 - 10 * level}, {"alldownp", -10 - 10 * level}};
    add(4035021, weakened, t, {{"tough", -0.5}}, "韧性降低，持续%s秒");
    add(4046201, flat(bane, "buff2"), 5000, exposed, "增伤/免伤降低，持续%s秒", {{"uid", 4046200}});
    add(4047021, weakened, t, {{"block", -0.5}}, "格挡降低，持续%s秒", {{"uid", 4047021}});
    add(4051021, scaled(boon, "buff13"), t, {{"dodge", 0.5}}, "闪避提升，持续%s秒", {{"uid", 4051021}});

    const int stun_t = 2000 + 1000 * level;
    buffs.add({4052010 + level, stunned, stun_t, {}, {"眩晕%s秒", seconds(stun_t)}, {{"id", 21008}, {"uid", 21008}}});
}

void add_level_of_six(BuffTable& buffs, int level) {
    const auto add = [&](int first, const BuffKind& kind, int t, Fields es, Literal text, Fields more = {}) {
        buffs.add({first + level - 1, kind, t, es, {text, seconds(t)}, more});
    };
    const Level& row = six_levels[level - 1];
    add(1001121, silence({1, 1}), row.t, {}, "沉默普通攻击，持续%s秒");
    add(1100021, weakened, row.t, {{"tough", -1}}, "韧性降低，持续%s秒");
    add(4037001, raised, 5000, {{"criticalage", row.criticalage}}, "暴伤提升，持续%s秒");
    // Provisional: the wording of `desc` of 4038001 to 4038006 and 4072001 to 4072006.
    add(4038001, drained, 5000, {{"speed", -50}}, "移速降低，持续%s秒");
    add(4039001, raised, 5000, {{"speed", 30}, {"dodge", row.dodge}}, "移速和闪避提升，持续%s秒");
    add(4040001, raised, 5000, {{"criticalage", 80 + 20 * level}}, "暴击伤害提升，持续%s秒");
    add(4072001, weakened, 5000, {{"dodge", percent(-40 - 10 * level)}}, "闪避降低，持续%s秒");

    const int last_stand_id = level == 6 ? 1100046 : 1001160 + level;
    add(1001161, last_stand, 4000 + 1000 * level, {}, "%s秒无敌", {{"id", last_stand_id}});
}

// Every kind of damage dealt, by the same points.
void add_damage_change(BuffTable& buffs, int key, const BuffKind& kind, int t, int points, Literal text) {
    const Fields es = {{"allupp", points}, {"criticalage", points}, {"jnallupp", points}, {"zuizhongallupp", points}};
    buffs.add({key, kind, t, es, {text, seconds(t)}});
}

}  // namespace

void add_talent_buffs(BuffTable& buffs) {
    buffs.add_all(root_and_weaken);
    for (int level = 1; level <= 4; ++level) add_level_of_four(buffs, level);
    for (int level = 1; level <= 6; ++level) {
        add_level_of_six(buffs, level);
        add_damage_change(buffs, 4036000 + level, drained, 1000 * level, -100, "伤害降低，持续%s秒");
    }
    add_damage_change(buffs, 4036007, raised, 3000, 100, "凤鸣效果，持续%s秒");
}

}  // namespace sablecrest
