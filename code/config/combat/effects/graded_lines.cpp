// Seven graded lines that no table names. The last digit of an id is its level.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

// Puts the buff of its own id on the opponent, the more often the higher the owner's `toughdown`.
void add_hindrance(EffectTable& table, int id, Literal desc) {
    // Chances are per mille, so the levels run from 10% to 30% before `toughdown` shifts them. The
    // effect and the buff it places bear the same number, so a new call needs an id that suits
    // both tables.
    table.add({.id = id,
               .levels = 6,
               .cooldown = {12000},
               .chance = {100, 140, 180, 220, 260, 300},
               .chance_up = record({{self, "toughdown"}}),
               .buffs = {{id, other}},
               .desc = {desc}});
}

void add_mana_recovery(EffectTable& table) {
    // Both the mana limit and the mana given back rise by 5 a level, so each level is a record of
    // its own: level 1 pairs a limit of 15% with 10 points, level 4 pairs 30% with 25.
    for (int level = 1; level <= 4; ++level)
        table.add(
            {.id = 1100090 + level,
             .skills = Skills::all_attacks,
             .cooldown = {30000},
             .chance = {150},
             .own_condition = attr_condition("mp", "%<", 10 + 5 * level),
             .hits = {{.attr = "mp", .target = self, .points = {5 + 5 * level}, .desc = texts("夜魔女：黯夜回魔")}}});
}

void add_ice_power(EffectTable& table) {
    // It fires after the owner has defended, so `other` is the attacker. The percentages are
    // negative because they take life: level 1 costs 5%, level 4 costs 11%.
    table.add({.id = 1000951,
               .levels = 4,
               .trigger = after_defence,
               .skills = Skills::all_attacks,
               .cooldown = {20000, other},
               .chance = {400, 600, 800, 900},
               .own_condition = attr_condition("mp", "%<", 30),
               .hits = {{.attr = "hp",
                         .target = other,
                         .percent = {-5, -7, -9, -11},
                         .desc = texts("寒冰领主：寒冰之力", "遭到寒冰领主天赋攻击")}}});
}

void add_last_stand(EffectTable& table) {
    table.add({.id = 1001161,
               .levels = 6,
               .trigger = after_defence,
               .skills = Skills::basic_and_class_skills,
               .cooldown = {40000},
               .below_life_percent = 30,
               .buffs = {{1001161, self}},
               .desc = {"残血无敌"}});
}

// Levels 1 to 3 give the attacker their buff, but levels 4 and 5 take theirs off it.
void add_damage_sap(EffectTable& table) {
    // These ids run to 3000103 and the next record starts at 3000104, so a change to this level
    // count must move that id too, or the two overlap.
    table.add({.id = 3000101,
               .levels = 3,
               .trigger = after_defence,
               .skills = Skills::class_skills_but_luoli,
               .buffs = {{200021, other}},
               .empty_list = "attrs"});
    table.add({.id = 3000104,
               .levels = 2,
               .trigger = after_defence,
               .skills = Skills::class_skills_but_luoli,
               .removed_buffs = {{200024, other}},
               .empty_list = "attrs"});
}

}  // namespace

void add_graded_lines(EffectTable& table) {
    add_hindrance(table, 1100021, "韧性降低！");
    add_hindrance(table, 1001121, "沉默普攻！");
    // The last argument is the chance, here 10% at each of the six levels.
    table.add_single_buff({1000181, 6, {4040001, self}, "暴击伤害增加！"}, 100);
    add_mana_recovery(table);
    add_ice_power(table);
    add_last_stand(table);
    add_damage_sap(table);
}

}  // namespace sablecrest::effects
