// The effects of the mecha (jijia) into which a luoli turns.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

// Set off by id, with a chance that the mecha strength (jjqd) of both fighters shifts in proportion.
void add_contested(EffectTable& table, Line line) {
    // Takes only the first chance and puts it into both records as `percent`, so a chance of 120
    // weighs the strength of owner and opponent alike. The line must have at least one chance;
    // 900021 and 900041 name none and so depend on the default of `Line`. A trigger or shift that
    // the caller sets is overwritten.
    const ValueView chance = *line.chance.begin();
    const Value own_strength = record({{self, "jjqd"}, {"percent", chance}});
    const Value other_strength = record({{other, "jjqd"}, {"percent", chance}});
    line.trigger = by_id;
    line.chance_up = own_strength;
    line.chance_down = other_strength;
    table.add(line);
}

}  // namespace

void add_mecha(EffectTable& table) {
    add_contested(
        table,
        {.id = 900011,
         .chance = {120},
         .hits = {
             {.attr = "hp", .target = other, .share = {self, "hp", {16}}, .desc = texts("机甲重击！", "被重击！")}}});
    // Not contested: it is set off by the skills 900011 to 900020 rather than by id. The same list
    // goes into the custom part as `skillid`, so the two must stay in step.
    table.add({.id = 900012,
               .skills = Skills::first_mecha_skills,
               .cooldown = {10000},
               .custom = custom_effect("jjjn_cjjz", {{"skillid", skill_list(Skills::first_mecha_skills)}})});
    add_contested(table, {.id = 900021,
                          .cooldown = {10000},
                          .buffs = {{900001, other}},
                          .custom = custom_effect("jjjn_zjzz", {{"t", 450}})});
    add_contested(table, {.id = 900031,
                          .cooldown = {10000},
                          .chance = {120},
                          .buffs = {{900002, self}, {900003, self}},
                          .custom = custom_effect("jjjn_jbzp", {{"n", 1}})});
    add_contested(table, {.id = 900041,
                          .hits = {{.attr = "hp", .target = self, .percent = {1}, .desc = texts("回复生命")}},
                          .desc = {"回复生命"}});
}

}  // namespace sablecrest::effects
