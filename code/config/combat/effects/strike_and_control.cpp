// Nine lines of six levels from 100001 on, which strike, control or shift attributes, and six single effects like them.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

// Per mille, so 35%; the lines of `attack_shifts` take it too.
constexpr int usual_chance = 350;

// clang-format off
constexpr SingleBuffLine attack_shifts[] = {
    // id    levels  buff             text
    {100001, 6,      {10001, self},   "自身攻击提升"},
    { 55555, 1,      {10019, other},  "降低敌方攻击"},
    { 55556, 1,      {10061, other},  "降低敌方攻击"},
    { 55557, 2,      {11111, self},   "提升自身攻击"},
};
// clang-format on

void add_strikes(EffectTable& table) {
    // The first ids of the nine lines lie six apart, 100001, 100007, 100013 and so on to 100049,
    // so a seventh level on one would run into the next. The hit is a percentage of the owner's
    // `attbasic`: with 1000 of it, the share is 200 at level 1 and 700 at level 6.
    table.add({.id = 100007,
               .levels = 6,
               .cooldown = {15000},
               .chance = {usual_chance},
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {self, "attbasic", {20, 30, 40, 50, 60, 70}},
                         .desc = texts("致命一击", "")}}});
    // Set off by a fourth skill, with no chance stated here. The share grows by half a percent a
    // level, so for an owner with 20000 `hpmax` it is 300 at level 1 and 800 at level 6.
    table.add({.id = 100013,
               .levels = 6,
               .skills = Skills::fourth_skills,
               .cooldown = {15000},
               .buffs = {{10012, self, at_every_level}},
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {self, "hpmax", {1.5, 2, 2.5, 3, 3.5, 4}},
                         .desc = texts("霸王一击！", "")}}});
    // Measured by the owner's `phydef` rather than by attack, and more than the whole of it from
    // level 5 on, at 105%.
    table.add({.id = 100025,
               .levels = 6,
               .cooldown = {15000},
               .chance = {usual_chance},
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {self, "phydef", {45, 60, 75, 90, 105, 120}},
                         .desc = texts("守护一击！", "")}}});
}

void add_buff_pairs(EffectTable& table) {
    // One effect carries both buffs, so the opponent's loss and the owner's gain share a chance
    // and a cooldown.
    table.add({.id = 100019,
               .levels = 6,
               .cooldown = {15000},
               .chance = {usual_chance},
               .buffs = {{10019, other}, {10025, self}},
               .desc = {"降低敌方攻击，并增加自身防御"}});
    table.add({.id = 100031,
               .levels = 6,
               .skills = Skills::fourth_skills,
               .cooldown = {12000},
               .buffs = {{10023, self, at_every_level}, {10037, self}},
               .desc = {"降低自身攻击，获得高额免伤"}});
    table.add({.id = 100049,
               .levels = 6,
               .cooldown = {15000},
               .chance = {usual_chance},
               .buffs = {{10043, self}, {10049, self}},
               .desc = {"自身命中、闪避提升"}});
}

void add_controls(EffectTable& table) {
    // The flame keys shift its chance whatever the fighters' classes.
    table.add({.id = 100037,
               .levels = 6,
               .skills = Skills::fourth_skills,
               .cooldown = {12000},
               .chance_up = record({{self, "flame_xiaonu"}}),
               .chance_down = record({{other, "flame_kangxiaonu"}}),
               .buffs = {{silence_buff, other, at_every_level}},
               .hits = {{.attr = "wrath",
                         .target = other,
                         .points = {-4, -6, -8, -10, -12, -15},
                         .desc = texts("降低敌方怒气", "怒气减少"),
                         .bare = true}},
               .desc = {"触发沉默！"}});
    // Its chance is 15%, well under the usual 35%, and the same at all six levels.
    table.add({.id = 100043,
               .levels = 6,
               .cooldown = {12000},
               .chance = {150},
               .buffs = {{confusion_buff, other, at_every_level}, {10055, other}},
               .desc = {"触发混乱"}});
}

void add_own_life(EffectTable& table) {
    // Nothing raises its chance, so it never fires.
    table.add(
        {.id = 100055,
         .cooldown = {15000},
         .chance = {0},
         .hits = {{.attr = "hp", .target = self, .points = {-5}, .desc = texts("降低自身生命", ""), .bare = true}}});
    // The positive share gives life back, where the negative points of 100055 take it: with 500
    // `phydef` the share is 150.
    table.add({.id = 100056,
               .cooldown = {15000},
               .chance = {usual_chance},
               .hits = {{.attr = "hp", .target = self, .share = {self, "phydef", {30}}, .desc = texts("", "")}},
               .desc = {"恢复自身生命"}});
}

}  // namespace

// The functions group the lines by what they do, not by id: 100025 is added before 100019. Look
// through all of them before giving out a new id.
void add_strike_and_control_lines(EffectTable& table) {
    for (const SingleBuffLine& line : attack_shifts) table.add_single_buff(line, usual_chance);
    add_strikes(table);
    add_buff_pairs(table);
    add_controls(table);
    add_own_life(table);
}

}  // namespace sablecrest::effects
