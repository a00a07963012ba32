// Control and mana effects between two classes. Their whole chance comes from the fighters' class attributes.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

// The digit goes into the effect ids, and the key into both the attribute names and the class
// restriction.
struct PlayerClass {
    int digit;
    Literal key;
    Skills skills;
    bool confusable;  // whether the other classes have a confusion effect against this one
};

constexpr PlayerClass classes[] = {
    {1, "flame", Skills::flame_skills, true},
    {2, "thunder", Skills::thunder_skills, true},
    {3, "frozen", Skills::frozen_skills, false},
};

// The owner's chance is keyed by the opponent's class, and the opponent's resistance (kang) by the owner's.
void add_pair(EffectTable& table, const PlayerClass& owner, const PlayerClass& opponent) {
    // Fills in what the effects of a pair have in common. For a thunder owner against flame,
    // "fanxiang" reads the owner's flame_fanxiang and the opponent's thunder_kangfanxiang. The
    // callers set a base chance of 0, since a line left alone would have the default of 1000 and
    // always fire.
    const auto add = [&](Literal attribute, Line line) {
        const Value chance = record({{self, concat(opponent.key, "_", attribute)}});
        const Value resistance = record({{other, concat(owner.key, "_kang", attribute)}});
        line.skills = owner.skills;
        line.only_against = opponent.key;
        line.chance_up = chance;
        line.chance_down = resistance;
        table.add(line);
    };
    // The opponent's digit leads and the owner's comes last, with the tens left for the kind of
    // effect. Thunder against flame is 1002, which gives 1012, 1022 and 1032.
    const int pair = 1000 * opponent.digit + owner.digit;
    if (opponent.confusable)
        add("fanxiang", {.id = pair + 10,
                         .cooldown = {12000, other},
                         .chance = {0},
                         .buffs = {{confusion_buff, other}},
                         .desc = {"触发混乱"}});
    // This cooldown runs on the owner, while those of confusion and silence run on the opponent.
    add("xiaonu", {.id = pair + 20,
                   .cooldown = {12000},
                   .chance = {0},
                   .hits = {{.attr = "wrath",
                             .target = other,
                             .points = {-4},
                             .desc = texts("降低敌方怒气", "怒气减少"),
                             .bare = true}}});
    add("chenmo", {.id = pair + 30,
                   .cooldown = {12000, other},
                   .chance = {0},
                   .buffs = {{silence_buff, other}},
                   .desc = {"触发沉默"}});
}

// It depends on the opponent's class alone, so there is one for each class, 104, 204 and 304, and
// no resistance lowers its chance.
void add_mana_recovery(EffectTable& table, const PlayerClass& opponent) {
    table.add(
        {.id = 100 * opponent.digit + 4,
         .skills = Skills::ground_and_flight,
         .only_against = opponent.key,
         .cooldown = {12000},
         .chance = {0},
         .chance_up = record({{self, concat(opponent.key, "_huilan")}}),
         .hits = {{.attr = "mp", .target = self, .points = {2}, .percent = {nothing}, .desc = texts("魔法恢复")}}});
}

}  // namespace

// A class is also paired with itself, which makes nine pairs. Two of the three opponents can be
// confused, so the total is 6 confusion, 9 wrath, 9 silence and 3 mana effects.
void add_class_pairs(EffectTable& table) {
    for (const PlayerClass& opponent : classes) {
        for (const PlayerClass& owner : classes) add_pair(table, owner, opponent);
        add_mana_recovery(table, opponent);
    }
}

}  // namespace sablecrest::effects
