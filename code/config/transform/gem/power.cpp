// Gem power by position level, gem kind and gem level. Gem levels 6 to 10 each add to the one before.
#include <array>

#include "code/config/transform/gem/families.h"

namespace sablecrest {
namespace {

constexpr int first_gem_level = 6;
// Only gem levels 6 to 10 have a step of their own; 11 and 12 repeat the attributes of 10.
constexpr int top_gem_level = 12;

// What an attribute is worth at a position level, on one side.
struct Worth {
    int normal;
    int special;
};
using Rule = Worth (*)(int level);

// The level must be 1 to 10, since it is used as an index without a check.
constexpr int factor(int level) {
    constexpr int factors[top_position_level] = {6, 7, 8, 10, 12, 14, 16, 18, 20, 22};
    return factors[level - 1];
}

// The special side is half as much again, rounded up, unless a rule says otherwise.
template <int Coefficient>
constexpr Worth times(int level) {
    // In whole numbers the added 1 does the rounding up: with coefficient 1 at level 2, normal is
    // 7 and special is (21 + 1) / 2 = 11.
    const int normal = Coefficient * factor(level);
    return {normal, (3 * normal + 1) / 2};
}

// The special side is 1.6 times the normal one here: level 1 gives 30 and 48.
constexpr Worth critical_damage(int level) {
    return {5 * factor(level), 8 * factor(level)};
}

// The normal side is the position level itself and the special side has its own column, so level 4
// gives 4 and 6.
constexpr Worth trigger_rate(int level) {
    constexpr int special[top_position_level] = {2, 3, 4, 6, 7, 8, 10, 11, 13, 15};
    return {level, special[level - 1]};
}

// Unlike `times`, this rounds the special side down: level 2 gives 7 and 21 / 2 = 10.
constexpr Worth damage_dealt(int level) {
    return {factor(level), 3 * factor(level) / 2};
}

// The smallest factor is 6, so the worth stays positive: level 1 gives 2 and 3, level 2 gives 3
// and 4.
constexpr Worth damage_taken(int level) {
    return {factor(level) - 4, 3 * (factor(level) - 4) / 2};
}

struct Gain {
    Literal key;
    Rule rule;
    int divisor = 1;  // 100 where the text shows a percentage and the map holds a fraction
};

// What one gem level adds.
struct Step {
    // The numbers are handed to the text in this order, so it must match the order of the
    // placeholders. In deal_more and take_less one placeholder speaks for two gains, which works
    // because both follow the same rule.
    std::initializer_list<Gain> gains;
    Literal text;
    // Takes the normal text when a step gives no other; it has to be declared after `text` for
    // that.
    Literal special_text = text;
    bool numbers_in_key = false;  // the text is filled first, and then translated whole
};
using Kind = std::array<Step, 5>;

// clang-format off
constexpr Step deal_more{{{"attbasicupp", damage_dealt}, {"elementsup", damage_dealt}},
                         "你造成的所有最终伤害永久增加+%s%%"};
constexpr Step take_less{{{"attbasicdownp", damage_taken}, {"elementsdown", damage_taken}},
                         "你受到的所有最终伤害永久减免+%s%%"};
constexpr Step resist_triggers{{{"eratedown", trigger_rate, 100}}, "敌方元素触发率-%s%%"};

// At position level 1 the first step gives 60000 hp on the normal side and 90000 on the special
// side; from gem level 8 on, hpper 12 and 18 come on top.
constexpr Kind life{{
    {{{"hp", times<10000>}},                             "生命+%s"},
    {{{"block", times<800>}, {"antiblock", times<800>}}, "格挡+%s,破挡+%s", "格挡+%s, 破挡+%s"},
    {{{"hpper", times<2>}},                              "生命上限+%s%%"},
    {{{"anticriticalage", critical_damage}},             "暴免+%s%%"},
    take_less}};
constexpr Kind attack{{
    {{{"attbasic", times<300>}},                         "攻击+%s"},
    {{{"critical", times<1000>}, {"tough", times<500>}}, "暴击+%s,韧性+%s", "暴击+%s, 韧性+%s"},
    {{{"attbasicper", times<1>}},                        "攻击+%s%%"},
    {{{"criticalage", critical_damage}},                 "暴伤+%s%%"},
    deal_more}};
constexpr Kind element{{
    {{{"attelement", times<300>}},                       "元素+%s"},
    {{{"hit", times<1000>}, {"dodge", times<500>}},      "命中+%s,闪避+%s", "命中+%s, 闪避+%s", true},
    {{{"attelementper", times<1>}},                      "元素攻击+%s%%"},
    {{{"erateup", trigger_rate, 100}},                   "元素触发率+%s%%"},
    deal_more}};
constexpr Kind physical_defence{{
    {{{"phydef", times<300>}},                           "物防+%s"},
    {{{"tough", times<1000>}, {"critical", times<500>}}, "韧性+%s,暴击+%s", "韧性+%s, 暴击+%s", true},
    {{{"phydefper", times<2>}},                          "物理防御+%s%%"},
    resist_triggers,
    take_less}};
constexpr Kind magic_defence{{
    {{{"magdef", times<300>}},                           "魔防+%s"},
    {{{"dodge", times<1000>}, {"hit", times<500>}},      "闪避+%s,命中+%s", "闪避+%s, 命中+%s", true},
    {{{"magdefper", times<2>}},                          "魔法防御+%s%%"},
    resist_triggers,
    take_less}};
// clang-format on

constexpr Kind kinds[] = {life, attack, element, physical_defence, magic_defence};

// The {attr, desc} of one side after a step, given the attributes before it.
Value side_after(const Step& step, ValueView attr_before, int level, bool special) {
    // Works on a copy, because the attributes before belong to the record already stored for the
    // previous gem level. Setting a key replaces its value, so a kind must not use one key in two
    // steps.
    const Value attr = Value::copy_of(attr_before, step.gains.size());
    const Value shown = Value::table(step.gains.size());
    for (const Gain& gain : step.gains) {
        const Worth worth = gain.rule(level);
        const double value = special ? worth.special : worth.normal;
        // The map takes the divided value and the text the whole one: a normal trigger rate at
        // level 4 is stored as 0.04 and shown as 4.
        attr.set(gain.key, value / gain.divisor);
        shown.push(value);
    }
    const Literal text = special ? step.special_text : step.text;
    return record({{"attr", attr}, {"desc", step.numbers_in_key ? __(text % shown) : Value(__(text) % shown)}});
}

Value powers_of(const Kind& kind, int level) {
    Value by_gem_level = Value::table(0, top_gem_level - first_gem_level + 1);
    // Both sides can start from the same empty record, since side_after copies the attributes
    // before it adds to them.
    Value normal = record({{"attr", record()}});
    Value special = normal;
    int gem_level = first_gem_level;
    for (const Step& step : kind) {
        // Each side builds on its own previous record, so gem level 8 holds the gains of levels 6,
        // 7 and 8, while its description tells only of the last.
        normal = side_after(step, normal["attr"], level, false);
        special = side_after(step, special["attr"], level, true);
        by_gem_level.set(gem_level++, record({{"normal", normal}, {"special", special}}));
    }
    // The five steps have brought gem_level to 11 by now. Levels 11 and 12 share one record with
    // the attributes of level 10 and a text that says nothing higher is open yet.
    const Value nothing_new = __("暂未开放更高级效果");
    const Value beyond = record(
        {{"normal", with(normal, {{"desc", nothing_new}})}, {"special", with(special, {{"desc", nothing_new}})}});
    while (gem_level <= top_gem_level) by_gem_level.set(gem_level++, beyond);
    return by_gem_level;
}

}  // namespace

Value gem_powers() {
    // The nesting is the one that gem_power reads: position level, gem kind, gem level. The order
    // of `kinds` decides the kind numbers, life being 1 and magic_defence 5.
    return ladder(1, top_position_level,
                  [](int level) { return list_of(kinds, [&](const Kind& kind) { return powers_of(kind, level); }); });
}

}  // namespace sablecrest
