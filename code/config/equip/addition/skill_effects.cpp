// What a skill gains from its level, step by step, and from a set of four runes. The texts are translated whole.
#include <algorithm>

#include "code/config/equip/addition/tables.h"
#include "code/config/equip/cfg_addition.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// One entry for each rune grade, the first grade first. The critical damage of a rune set takes
// twice the number, so the last grade gives 10 % damage, 10 % critical chance and 20 % critical
// damage.
constexpr int rune_percent_by_grade[] = {2, 3, 4, 6, 8, 10};

// The amounts of `cd` are milliseconds. The others are percentages, except `wrath` and the large
// amounts of `damage`, which are flat.
enum Effect { cd, critical, criticalage, wrath, erate, element, damage };

// A record that has its class's text but another class's key: that of the skill at `place` from the first, at `level`.
struct OddKey {
    int place;
    int level;
    Literal key;
};

// clang-format off
// A class's active skills are `first_skill` and the three after it.
struct Job {
    // The keys go into `attr` and the stems only into the text, so the two may differ: class 4001
    // stores its element as "flame" under the text 暗影伤害. The element stem also words the `erate`
    // steps.
    int first_skill; Literal element_key; Literal element_stem; Literal damage_key; Literal damage_stem; bool flies;
    std::initializer_list<OddKey> odd_keys = {};
};
constexpr Job jobs[] = {
    // skill  element                damage               flies  odd keys
    {1001,    "flame",   "火焰伤害", "phy",   "物理伤害", true},
    {2001,    "thunder", "元素伤害", "phy",   "物理伤害", true,  {{0, 30, "flame"}}},
    {3001,    "frozen",  "元素伤害", "extra", "魔法伤害", true,  {{0, 30, "flame"}, {0, 80, "phy"}}},
    {4001,    "flame",   "暗影伤害", "phy",   "魔法伤害", false},
};

struct Step { Effect effect; int amount; };
// The index in `steps` is the skill's place counted from the class's `first_skill`, the same
// number that `OddKey::place` holds.
struct Level { int level; Step steps[4]; };
constexpr Level levels[] = {
    //    first skill          second skill         third skill          fourth skill
    { 5, {{cd,          1000}, {critical,       3}, {damage,       300}, {erate,          2}}},
    {10, {{erate,          2}, {criticalage,    5}, {erate,          2}, {element,       12}}},
    {15, {{wrath,          3}, {damage,       500}, {element,        4}, {damage,      1000}}},
    {20, {{critical,       3}, {cd,          1000}, {wrath,          5}, {criticalage,   10}}},
    {25, {{criticalage,    5}, {erate,          2}, {critical,       3}, {damage,        12}}},
    {30, {{element,        5}, {element,        5}, {criticalage,    5}, {critical,       3}}},
    {35, {{cd,          1000}, {cd,          1000}, {cd,          1000}, {critical,       5}}},
    {40, {{critical,       5}, {critical,       5}, {critical,       5}, {criticalage,   15}}},
    {50, {{criticalage,   10}, {criticalage,   10}, {criticalage,   10}, {element,       10}}},
    {60, {{cd,          1000}, {cd,          1000}, {cd,          1000}, {damage,        20}}},
    {70, {{erate,         10}, {erate,         10}, {erate,         10}, {element,       20}}},
    {80, {{damage,        20}, {damage,        30}, {damage,        40}, {damage,        50}}},
    {90, {{wrath,          5}, {wrath,          5}, {wrath,          5}, {element,       50}}},
};
// clang-format on

// Whether each odd key names a step of the table that takes a key.
constexpr bool odd_keys_name_steps() {
    for (const Job& job : jobs) {
        for (const OddKey& odd : job.odd_keys) {
            // The search result is compared with the end before it is dereferenced. A `cd` step is
            // refused because `step_record` writes its key directly, without looking at the odd
            // keys.
            const auto row = std::ranges::find(levels, odd.level, &Level::level);
            if (row == std::end(levels) || odd.place < 0 || odd.place >= std::ssize(row->steps) ||
                row->steps[odd.place].effect == cd)
                return false;
        }
    }
    return true;
}
// An odd key for a level or place that doesn't exist would match nothing in `step_record` and
// vanish silently, so the build stops instead.
static_assert(odd_keys_name_steps(), "an odd key must name a level and a place whose step takes a key");

// For the class that starts at 1001 these are skills 1006, 1007 and 1008; 1005 gets no entry.
constexpr int flying_skill_offsets[] = {5, 6, 7};  // from the class's first skill

// Only its size tells a flat amount of damage from a percentage.
bool is_flat_damage(ValueView key, double amount) {
    // The limit itself still counts as a percentage. In `levels` the damage amounts are either 50
    // or less, or 300 and more, so a new amount between these has to be chosen with the limit in
    // mind.
    return (key == "phy" || key == "extra") && amount > 100;
}

Value effect_record(Literal key, int amount, ValueView text) {
    return record({{"attr", record({{key, amount}})}, {"desc", __(text)}});
}

// Turns one cell of `levels` into a record for one class. For skill 1003 at level 5, `damage` 300
// becomes "phy" 300 with the text 物理伤害+300; for skill 1004 at level 10, `element` 12 becomes
// "flame" 12 with 火焰伤害+12%.
Value step_record(const Job& job, const Level& row, int place) {
    const Step& step = row.steps[place];
    const auto raise = [&](Literal key, ValueView stem) {
        const bool flat = step.effect == wrath || is_flat_damage(key, step.amount);
        Literal own_key = key;
        // Only the stored key is exchanged, after the unit has been settled with the usual one.
        // Skill 3001 at level 80 thus stores 20 under "phy", while its text still reads 魔法伤害+20%.
        for (const OddKey& odd : job.odd_keys) {
            if (odd.place == place && odd.level == row.level) own_key = odd.key;
        }
        return effect_record(own_key, step.amount, concat(stem, "+", step.amount, flat ? "" : "%"));
    };
    switch (step.effect) {
        // The amount is stored as a positive number of milliseconds, and the minus sign stands
        // only in the text, which gives seconds.
        case cd: return effect_record("cd", step.amount, concat("冷却-", step.amount / 1000.0, "秒"));
        case critical: return raise("critical", "暴击概率");
        case criticalage: return raise("criticalage", attr_label("criticalage"));
        case wrath: return raise("wrath", "怒气回复");
        case erate: return raise("erate", concat(job.element_stem, "概率"));
        case element: return raise(job.element_key, job.element_stem);
        case damage: return raise(job.damage_key, job.damage_stem);
    }
    // Each enumerator returns above. Without a `default`, the compiler can warn when a new effect
    // has no case.
    return {};
}

// There are ten steps, but the 1000 ms come only with levels 15 and 35, so such a skill has gained
// 2000 ms from level 35 on. The texts are empty.
Value flying_skill_steps() {
    Value steps = Value::table();
    for (int level = 5; level <= 50; level += 5) {
        steps.set(level, record({{"attr", record({{"cd", when(level == 15 || level == 35, 1000)}})}, {"desc", ""}}));
    }
    return steps;
}

// `amount` and `percent` are separate because the stored unit differs by key, while the text shows
// a percentage for each of them.
Value rune_effect(Literal key, double amount, Literal stem, int percent) {
    return record({{"k", key}, {"v", amount}, {"desc", __(concat(stem, percent, "%"))}});
}

}  // namespace

// The three flying classes get seven skills each, four from `levels` and three with the common
// flying steps. Class 4001 gets only its four active skills.
Value skill_level_effects() {
    const Value flying_steps = flying_skill_steps();
    Value by_skill = Value::table();
    for (const Job& job : jobs) {
        for (int place = 0; place < std::ssize(levels[0].steps); ++place) {
            const auto step = [&](const Level& row) { return step_record(job, row, place); };
            by_skill.set(job.first_skill + place, keyed_by(levels, &Level::level, step));
        }
        if (!job.flies) continue;
        for (const int offset : flying_skill_offsets) by_skill.set(job.first_skill + offset, flying_steps);
    }
    return by_skill;
}

// For the first grade, 2 %, "allupp" holds 2 with a `px` of 0.02, "criticalup" holds 0.02 and
// "criticalage" holds 4. Whoever reads `v` has to know the unit of its key.
Value rune_grade_effects() {
    return list_of(rune_percent_by_grade, [](int percent) {
        return list({with(rune_effect("allupp", percent, "技能所有伤害增加", percent), {{"px", percent / 100.0}}),
                     rune_effect("criticalup", percent / 100.0, "技能暴击概率增加", percent),
                     rune_effect("criticalage", 2 * percent, "技能暴击伤害增加", 2 * percent)});
    });
}

SkillEffects skill_effects(int skill_id, int level) {
    SkillEffects effects;
    for (const auto& [step_level, step] : SKILL_EFFECT.get()[skill_id].pairs()) {
        // Later steps are skipped one by one instead of ending the loop, so the sum doesn't depend
        // on the order in which the pairs come.
        if (step_level.number() > level) continue;
        for (const auto& [key, amount] : step["attr"].pairs()) {
            // The size of each single step picks the table, before anything is summed. Skill 1004
            // at level 80 has 1000 of flat "phy" from level 15, and 12 + 20 + 50 = 82 percent from
            // levels 25, 60 and 80.
            const Value& sums = is_flat_damage(key, amount.number()) ? effects.flat_damage : effects.attr;
            sums.set(key, sums[key].number_or() + amount.number());
        }
    }
    return effects;
}

}  // namespace sablecrest
