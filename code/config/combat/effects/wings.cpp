// The effects of wings. An id is the wing's id, with or without its last 0, then which effect, then the level.
#include "code/config/combat/effects/families.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest::effects {
namespace {

// clang-format off
constexpr SingleBuffLine single_buff_lines[] = {
    // id     levels  buff               text
    {4035021, 4,      {4035021, other},  "韧性降低！"},
    {4047021, 4,      {4047021, other},  "格挡降低！"},
    {4051021, 4,      {4051021, self},   "闪避提升！"},
    {4072001, 6,      {4072001, other},  "闪避降低！"},
};
// clang-format on

std::string signed_by(int wing, Literal text) {
    // Puts the wing's name and a full-width colon before the text, so the texts follow a change of
    // the name.
    return concat(wing_name(wing), "：", text);
}

// Provisional: the texts carry the supplied name of wing 40460.
void add_wing_40460(EffectTable& table) {
    const std::string healed = signed_by(40460, "回复生命");
    // The id splits into 4046, 0 for this effect and 1 for its first level; the next two effects
    // have 1 and 2 in the middle. The heal is 150% to 300% of `attbasic`, so 1000 of it gives a
    // share of 1500 at level 1.
    table.add({.id = 404601,
               .levels = 4,
               .cooldown = {30000},
               .chance = {100},
               .hits = {{.attr = "hp",
                         .target = self,
                         .share = {self, "attbasic", {150, 200, 250, 300}},
                         .desc = texts(healed, "")}},
               .desc = {healed}});
    // Only the chance grows with the level, from 10% to 20%; both buffs are marked
    // `at_every_level`.
    table.add({.id = 404611,
               .levels = 4,
               .skills = Skills::basic_attacks,
               .cooldown = {15000},
               .chance = {100, 130, 165, 200},
               .buffs = {{14002, other, at_every_level}, {14001, other, at_every_level}},
               .desc = {"定身！格挡、闪避、韧性降低！"}});
    table.add(
        {.id = 404621,
         .levels = 4,
         .cooldown = {15000},
         .chance = {300},
         .buffs = {{4046201, other}},
         .hits = {{.attr = "wrath", .target = other, .points = {-5}, .desc = texts(nothing, signed_by(40460, "镇压"))}},
         .desc = {"增伤/免伤大幅降低"}});
}

void add_wing_40520(EffectTable& table) {
    // Its four levels take the ids 405201 to 405204, so the effect below starts at 405205. The
    // stun's chance is 30%.
    table.add_single_buff({405201, 4, {4052011, other}, "眩晕！"}, 300);
    // Not a fifth level of the stun: it steals wrath.
    table.add({.id = 405205,
               .skills = Skills::basic_attacks,
               .cooldown = {15000},
               .chance = {100},
               .hits = {{.attr = "wrath",
                         .target = other,
                         .points = {-5},
                         .desc = texts("吸收敌方怒气", "怒气减少"),
                         .bare = true},
                        {.attr = "wrath", .target = self, .points = {5}, .desc = record(), .bare = true}},
               .empty_list = "buffs",
               .desc = {""}});
}

void add_mana_and_wrath(EffectTable& table) {
    // The points equal the level, while the chance stays at 10%.
    table.add({.id = 403501,
               .levels = 4,
               .skills = Skills::basic_attacks,
               .cooldown = {15000},
               .chance = {100},
               .hits = {{.attr = "mp", .target = self, .points = {1, 2, 3, 4}, .desc = texts("法力涌动！")}},
               .desc = {"法力涌动"}});

    const Value calmed = texts(signed_by(40780, "减少对方怒气"), signed_by(40780, "被减怒"));
    // This id keeps the wing's last 0 and so has seven digits: 40780, then 0, then level 1. The
    // loss is 25 at every level, and only the chance grows, from 35% to 90%.
    table.add({.id = 4078001,
               .levels = 4,
               .skills = Skills::fourth_skills,
               .cooldown = {30000, other},
               .chance = {350, 500, 750, 900},
               .hits = {{.attr = "wrath", .target = other, .points = {-25}, .desc = calmed}},
               .desc = {signed_by(40780, "减怒")}});

    const std::string roused = signed_by(40800, "回怒");
    // Here the wing's last 0 is dropped, giving 4080, 0 and 1. The gain stays at 15 while the
    // chance rises from 30% to 75%.
    table.add({.id = 408001,
               .levels = 4,
               .cooldown = {10000},
               .chance = {300, 400, 550, 750},
               .hits = {{.attr = "wrath", .target = self, .points = {15}, .desc = texts(roused)}},
               .desc = {roused}});
}

}  // namespace

void add_wings(EffectTable& table) {
    // These four lines share a 10% chance; effects that need another chance or a hit are added by
    // the functions called below.
    for (const SingleBuffLine& line : single_buff_lines) table.add_single_buff(line, 100);
    add_wing_40460(table);
    add_wing_40520(table);
    add_mana_and_wrath(table);
}

}  // namespace sablecrest::effects
