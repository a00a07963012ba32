// A divine weapon's souls: the soul skill in slot 0 and the five weapon spirits, with a milestone every fifth level.
// Provisional: the souls' top level 100 and their levels from 18 on (slots 3 and 4 from 17, slot 5 from 14, weapon
// 400's from 13).
#include <span>

#include "code/config/equip/cfg_divine_weapon.h"
#include "code/config/equip/divine_weapon/tables.h"
#include "code/config/global/cfg_attr.h"

namespace sablecrest {
namespace {

constexpr int top_level = 100;
constexpr int levels_per_milestone = 5;
constexpr int blue_from_level = 15;

// clang-format off
constexpr Cells level_keys[soul_slots] = {
    {"attholy", "holydef"},
    {"alldownp", "hpper"},
    {"allupp", "attbasicper"},
    {"attelementper", "criticalage"},
    {"anticriticalage", "phydefper"},
    {"flamedefper", "frozendefper", "magdefper", "thunderdefper"},
};

// The soul skill's milestones come in bands that raise each of four keys once. The last band gives more than it says.
struct Band { int gain; int shown; };
constexpr Band bands[] = {{5, 5}, {8, 8}, {12, 12}, {15, 15}, {25, 20}};

// A raise is shown by the attribute catalogue's short label, unless it has words of its own.
struct Raise { Literal key; Literal own_words = {}; };
constexpr Raise damage             {"allupp"};
constexpr Raise reduction          {"alldownp"};
constexpr Raise critical           {"criticalage"};
constexpr Raise critical_reduction {"anticriticalage", "暴免"};
constexpr Raise attack_first[] =  {damage, reduction, critical, critical_reduction};
constexpr Raise defence_first[] = {reduction, damage, critical_reduction, critical};

// What a spirit does to the weapon's skill. At its n-th milestone the text shows `base` + n × `step`.
enum Change { skill, tag };
struct Spirit { Change change; int base; int step; Literal text; bool translated_whole = false; };
constexpr Spirit more_damage  {skill, 0, 5, "技能伤害增加%s%%"};
constexpr Spirit life_strike  {tag,   0, 5, "释放技能有%s%%几率对敌人造成当前生命10%%的伤害", true};
constexpr Spirit mana         {tag,   0, 2, "释放技能后有%s%%几率回复20点魔法值"};
constexpr Spirit resets_own   {tag,   0, 1, "释放技能后%s%%概率清除该技能的冷却时间"};
constexpr Spirit resets_other {tag,   0, 1, "释放技能后%s%%概率清除其他神兵技能的冷却时间"};
constexpr Spirit rage         {tag,   0, 2, "释放技能后有%s%%几率增加20点怒气"};
constexpr Spirit cooldown(int seconds) { return {skill, seconds, -1, "技能CD降低至%s秒"}; }

// In the order of `divine_weapons`.
struct Souls { std::span<const Raise> raise_order; Spirit spirits[soul_slots - 1]; };
constexpr Souls souls[] = {
    // soul skill    spirit 1     2             3     4             5
    {attack_first,  {more_damage, cooldown(45), mana, resets_own,   rage}},
    {attack_first,  {more_damage, cooldown(55), mana, resets_own,   rage}},
    {defence_first, {more_damage, cooldown(60), mana, resets_own,   rage}},
    {defence_first, {more_damage, life_strike,  mana, resets_other, rage}},
};
// clang-format on
static_assert(places_within(divine_weapons, &DivineWeapon::index, 1, std::ssize(souls)));  // a weapon's souls

// The first ten levels pay the step costs once, the next ten twice, and so on.
Value level_costs(int item, int factor) {
    return ladder(1, top_level, [&](int level) {
        const int round = (level - 1) / divine_cost_cycle + 1;
        return count_map({{item, factor * round * divine_step_costs[(level - 1) % divine_cost_cycle]}});
    });
}

Value slot_levels(ValueView attributes, ValueView costs) {
    return ladder(1, top_level, [&](int level) {
        return record({{"icon", level < blue_from_level ? Literal("ball_green") : Literal("ball_blue")},
                       {"cost", costs[level]},
                       {"attr", attributes[level]}});
    });
}

Literal words_of(const Raise& raise) {
    return raise.own_words.empty() ? attr_short_label(raise.key) : raise.own_words;
}

Value soul_skill_milestones(std::span<const Raise> raise_order) {
    Milestones milestones({damage.key, reduction.key, critical.key, critical_reduction.key});
    int level = 0;
    for (const Band& band : bands) {
        for (const Raise& raise : raise_order) {
            level += levels_per_milestone;
            milestones.add(level, {{raise.key, band.gain}}, format(__(concat(words_of(raise), "+%s%%")), band.shown));
        }
    }
    return milestones.table();
}

// The battle side knows a change by an id for each class: its digits are the class, weapon, slot and milestone.
Value spirit_milestones(const Spirit& spirit, int weapon_index, int slot) {
    const Literal field = spirit.change == tag ? Literal("skilltagchange") : Literal("skillchange");
    const Value no_attr = record();
    Value milestones = Value::table();
    for (int n = 1; n <= top_level / levels_per_milestone; ++n) {
        const int id = (spirit.change == tag ? 100000 : 0) + 1000 * weapon_index + 100 * slot + n;
        const int shown = spirit.base + n * spirit.step;
        const Value desc =
            spirit.translated_whole ? __(format(spirit.text, shown)) : Value(format(__(spirit.text), shown));
        milestones.set(
            n * levels_per_milestone,
            record({{"attr", no_attr}, {field, list({10000 + id, 20000 + id, 30000 + id})}, {"desc", desc}}));
    }
    return milestones;
}

}  // namespace

Value soul_attributes() {
    return ladder(0, soul_slots - 1, [](int slot) {
        return ladder(1, top_level,
                      [&](int level) { return attr_map(level_keys[slot], level <= 9 ? level : 2 * level - 9); });
    });
}

Value divine_souls(const DivineWeapon& weapon, ValueView attributes) {
    const Souls& row = souls[weapon.index - 1];
    const Value spirit_costs = level_costs(weapon.soul_item, 1);
    Value slots = ladder(1, soul_slots - 1, [&](int slot) {
        return record({{"level", slot_levels(attributes[slot], spirit_costs)},
                       {"level_extra", spirit_milestones(row.spirits[slot - 1], weapon.index, slot)}});
    });
    slots.set(0, record({{"level", slot_levels(attributes[0], level_costs(weapon.soul_item, 2))},
                         {"level_extra", soul_skill_milestones(row.raise_order)}}));
    return slots;
}

}  // namespace sablecrest
