// The talents that mounts gain by advancing, and the single-buff series numbered among them, which no mount names.
#include "code/config/combat/effects/families.h"
#include "code/config/mount/mount_effects.h"

namespace sablecrest::effects {
namespace {

// Writes the talent's first id, level count and chances over whatever the line held. The talent
// states percents and the effects want per mille, so 35 becomes 350. Four entries are copied while
// the level count follows the array's size, so a talent with another number of levels needs this
// list changed too.
void add_talent(EffectTable& table, const TalentEffects& talent, Line line) {
    const auto& percent = talent.chance_percent;
    const ByLevel chance = {10 * percent[0], 10 * percent[1], 10 * percent[2], 10 * percent[3]};
    line.id = talent.first_id;
    line.levels = std::ssize(percent);
    line.chance = chance;
    table.add(line);
}

// clang-format off
constexpr SingleBuffLine single_buff_series[] = {
    // id     levels  buff               text
    {4000135, 2,      {4036005, other},  "降低目标伤害！"},
    {4000141, 1,      {4036007, self},   "伤害提升！"},
    {4000151, 6,      {4037001, self},   "伤害提升！"},
    {4000157, 6,      {4038001, other},  "目标减速！"},
    {4000171, 6,      {4039001, self},   "移速和闪避增加！"},
};
// clang-format on

}  // namespace

void add_mount_talents(EffectTable& table) {
    add_talent(table, silence_talent,
               {.cooldown = {12000, other}, .buffs = {{40001211, other}, {40001221, self}}, .desc = {"触发沉默"}});
    add_talent(table, armour_break_talent,
               {.cooldown = {12000, other}, .buffs = {{40001311, other}, {40001321, self}}, .desc = {"触发减伤"}});
    // Both haste talents get the same buffs and cooldown, and can differ only in what `add_talent`
    // takes from them.
    for (const TalentEffects& haste : {haste_talent, second_haste_talent})
        add_talent(table, haste,
                   {.skills = Skills::basic_attacks_sorted,
                    .cooldown = {18000},
                    .buffs = {{40001811, self, 2}, {40001812, other, 2}}});
    add_talent(table, recovery_talent,
               {.trigger = after_defence,
                .skills = Skills::basic_attacks_sorted,
                .cooldown = {10000},
                .buffs = {{40002301, self, at_every_level}}});
    // These series have no talent behind them, so their ids and level counts stand in the array,
    // and they share one chance of 10%.
    for (const SingleBuffLine& line : single_buff_series) table.add_single_buff(line, 100);
}

}  // namespace sablecrest::effects
