// Nine lines from 200001 on, which boost the owner or drain the opponent. All but the last have six levels.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

// A row takes the ids from `id` to `id + levels - 1`, and EffectTable::add fails on an id already
// written. So 200001 with six levels ends at 200006, and the next row can start at 200007 at the
// earliest.
struct BuffLine {
    int id;
    int levels;
    Literal trigger;
    Skills skills;
    // Per mille, so 100 is one time in ten and `always` is 1000.
    int chance;
    // The ids are those of level 1 and rise by one a level unless a step is given: 11001 runs to
    // 11006, while 11020, marked at_every_level, stays the same at all six.
    BuffRefs buffs;
    Literal desc;
};

using enum Skills;

// clang-format off
constexpr BuffLine buff_lines[] = {
    // id    levels trigger         skills         chance  buffs                                            text
    {200001, 6,     after_attack,   class_skills,  100,    {{11001, self}},                                 "自身攻击提升"},
    {200007, 6,     after_attack,   class_skills,  200,    {{11007, self}},                                 "伤害加深"},
    {200013, 6,     after_attack,   fourth_skills, always, {{11014, self}, {11020, other, at_every_level}}, "自身攻击提升，并无视敌方50%防御"},
    {200019, 6,     before_defence, class_skills,  100,    {{11021, other}},                                ""},
    {200025, 6,     before_defence, class_skills,  200,    {{11027, self}, {11033, self}},                  "元素攻击提升"},
    {200031, 6,     after_attack,   fourth_skills, always, {{11039, self}},                                 "闪避65%伤害"},
    {200049, 5,     after_attack,   fourth_skills, always, {{11051, self}, {11045, other}},                 "汲取敌方增伤属性"},
};
// clang-format on

void add_life_drain(EffectTable& table) {
    // Both hits use this one share of the owner's maximum life, so what the opponent loses does
    // not depend on its own life. At level 3 it is 1.5 percent.
    const ScaleTerm drained = {self, "hpmax", {0.5, 1, 1.5, 2, 2.5, 3}};
    table.add({.id = 200037,
               .levels = 6,
               .cooldown = {30000},
               .chance = {100},
               .hits = {{.attr = "hp", .target = self, .share = drained, .desc = texts("生命汲取", "")},
                        {.attr = "hp", .target = other, .share = drained, .desc = texts("", "生命流失")}},
               .desc = {"生命汲取"}});
}

// The empty attribute keys shift the chance by nothing.
void add_wrath_drain(EffectTable& table) {
    // Each amount is a line of one level, so the ids are counted by hand: 4 wrath goes to 200043
    // and 15 to 200048. The opponent's points are negative because points act by their sign.
    int id = 200043;
    for (const int wrath : {4, 6, 8, 10, 12, 15})
        table.add(
            {.id = id++,
             .cooldown = {12000},
             .chance = {200},
             .chance_up = record({{self, ""}}),
             .chance_down = record({{other, ""}}),
             .hits =
                 {{.attr = "wrath",
                   .target = other,
                   .points = {-wrath},
                   .desc = texts("汲取敌方怒气", "怒气减少"),
                   .bare = true},
                  {.attr = "wrath", .target = self, .points = {wrath}, .desc = texts("怒气提升", ""), .bare = true}},
             .desc = {"汲取怒气"}});
}

}  // namespace

// The two drains fill the ids that the rows leave free between 200036 and 200049: life takes
// 200037 to 200042, wrath 200043 to 200048.
void add_boost_and_drain_lines(EffectTable& table) {
    for (const BuffLine& line : buff_lines)
        table.add({.id = line.id,
                   .levels = line.levels,
                   .trigger = line.trigger,
                   .skills = line.skills,
                   .cooldown = {15000},
                   .chance = {line.chance},
                   .buffs = line.buffs,
                   .desc = {line.desc}});
    add_life_drain(table);
    add_wrath_drain(table);
}

}  // namespace sablecrest::effects
