// The effects behind the transformations' skills and faction traits.
#include "code/config/combat/effects/families.h"
#include "code/config/combat/transform_effects.h"

namespace sablecrest::effects {
namespace {

// 烟雾弹: one effect gives the attacker the smoke and the halved defence, the other takes them away.
void add_smoke(EffectTable& table) {
    const BuffRefs smoke = {{88005, other}, {88006, other}};
    table.add({.id = 1101, .trigger = after_defence, .buffs = smoke, .empty_list = "attrs"});
    table.add({.id = 1102, .trigger = after_defence, .removed_buffs = smoke, .empty_list = "attrs"});
}

void add_nature_reflect(EffectTable& table) {
    table.add({.id = nature_reflect::effect,
               .trigger = after_defence,
               .skills = Skills::steel_charge,
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {other, "hp", {nature_reflect::life_percent}},
                         .desc = texts("", "")}}});
}

void add_black_hole(EffectTable& table) {
    const Value drop = record({{"dropt", 2000}, {"e", list({"wbd1", "wbd2", "wbd3"})}});
    table.add({.id = 1100001, .trigger = by_id, .custom = custom_effect("bs_hyjw_hysf")});
    table.add({.id = 1100002, .trigger = by_id, .custom = custom_effect("wbd", {{"p", 100}, {"data", drop}})});
    // A fire nova, then the close.
    table.add({.id = 1100003,
               .levels = 2,
               .trigger = by_id,
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {self, "attbasic", {black_hole::nova_percent, black_hole::closing_percent}}}}});
    // Slowed and silenced while the hole stands; the second is for the talent that prolongs it.
    table.add({.id = 1100005, .levels = 2, .trigger = by_id, .buffs = {{89013, other, 2}, {89014, other, 2}}});
}

}  // namespace

void add_transformations(EffectTable& table) {
    add_smoke(table);
    add_nature_reflect(table);
    add_black_hole(table);
}

}  // namespace sablecrest::effects
