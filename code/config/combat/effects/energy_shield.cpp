// The energy shield's counter-shock and the four skills of its spirit (盾灵), ten levels each.
#include "code/config/combat/cfg_battleeffect.h"
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

constexpr int top_level = 10;
// The same 15 percent at every level; for the spirit's skills it is the amount that grows.
constexpr int spirit_chance = 150;

Value has_shield() {
    return attr_condition("powerhp", ">", 0);
}

// They all answer any attack, and only while the owner's own shield holds.
void add_shielded(EffectTable& table, Line line) {
    // Replaces any skills and own condition that the caller has set. A condition on the opponent
    // is left as it is.
    const Value shielded = has_shield();
    line.skills = Skills::all_attacks;
    line.own_condition = shielded;
    table.add(line);
}

// Here the level raises the chance, from 50 per mille to 500, and the returned quarter of the
// damage stays fixed. The owner is defending, so `other` is the attacker.
void add_counter_shock(EffectTable& table, int level) {
    add_shielded(table, {.id = counter_shock_effect(level),
                         .trigger = during_defence,
                         .for_all_stage = true,
                         .cooldown = {0, other},
                         .chance = {50 * level},
                         .hits = {{.attr = "hp",
                                   .target = other,
                                   .damage = 0.25,
                                   .desc = texts("反震", "遭到对方能量护盾反震"),
                                   .capped = true}}});
}

// Armour break passes part of the damage through a shield that holds; oblivion needs the shield gone.
void add_spirit_strikes(EffectTable& table, int level) {
    // Dividing by 100.0 keeps the fraction: level 3 gives 0.15, where whole numbers would give 0.
    const double damage = 5 * level / 100.0;
    add_shielded(
        table,
        {.id = shield_spirit_effect({ShieldSpirit::armour_break, level}),
         .for_all_stage = true,
         .cooldown = {0, other},
         .chance = {spirit_chance},
         .other_condition = has_shield(),
         .hits = {
             {.attr = "hp", .target = other, .damage = damage, .desc = texts("盾灵技·破甲", "遭到盾灵破甲攻击")}}});
    // Below 1 is the counterpart of the above 0 asked by armour break, so with whole shield values
    // only one of the two can apply to a given opponent. Each level is a line of its own, so the
    // buff's step never counts and 402001 serves all ten.
    add_shielded(
        table,
        {.id = shield_spirit_effect({ShieldSpirit::oblivion, level}),
         .for_all_stage = true,
         .cooldown = {0, other},
         .chance = {spirit_chance},
         .other_condition = attr_condition("powerhp", "<", 1),
         .buffs = {{402001, other}},
         .hits = {
             {.attr = "hp", .target = other, .damage = damage, .desc = texts("盾灵技·遗忘", "遭到盾灵遗忘攻击")}}});
}

// Spirit body restores the owner's shield, and armour rot drains the opponent's.
void add_spirit_energy(EffectTable& table, int level) {
    // From 5 to 50 percent of the shield value, added for the owner and negated for the opponent,
    // because this amount acts by its sign.
    const int percent = 5 * level;
    add_shielded(
        table,
        {.id = shield_spirit_effect({ShieldSpirit::spirit_body, level}),
         .trigger = after_defence,
         .cooldown = {20000},
         .chance = {spirit_chance},
         .other_condition = has_shield(),
         .hits = {
             {.attr = "powerhp", .target = self, .percent = {percent}, .desc = texts("盾灵技·灵体：盾甲值恢复")}}});
    // The 20 seconds run on the opponent here, but on the owner for spirit body.
    add_shielded(table, {.id = shield_spirit_effect({ShieldSpirit::armour_rot, level}),
                         .cooldown = {20000, other},
                         .chance = {spirit_chance},
                         .other_condition = has_shield(),
                         .hits = {{.attr = "powerhp",
                                   .target = other,
                                   .percent = {-percent},
                                   .desc = texts("盾灵技·腐甲", "遭到盾灵腐甲攻击")}}});
}

}  // namespace

// Each pass writes five records, fifty in all. The spirit's ids keep two digits for the level,
// such as 60101 to 60110 for armour break, which shield_spirit_skill relies on to read kind and
// level back.
void add_energy_shield(EffectTable& table) {
    for (int level = 1; level <= top_level; ++level) {
        add_counter_shock(table, level);
        add_spirit_strikes(table, level);
        add_spirit_energy(table, level);
    }
}

}  // namespace sablecrest::effects
