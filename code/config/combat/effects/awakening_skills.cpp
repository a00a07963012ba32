// The flying wings' first group of awakening skills, tiers 3 and 4, under the ids of their books of levels 1 to 3.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

void add_thunder_wing(EffectTable& table) {
    // 蔓延, and a further set that no book carries
    table.add({.id = 1130101,
               .levels = 3,
               .cooldown = {15000},
               .chance = {150},
               .buffs = {{10101, self}, {10104, self}},
               .desc = {"移速增加，免伤提升"}});
    table.add_single_buff({1130111, 3, {10104, self}, "伤害增加"}, 150);
    // 阎咒
    table.add({.id = 1130201,
               .levels = 3,
               .only_against = "flame",
               .cooldown = {15000},
               .chance = {150},
               .buffs = {{10111, self}},
               .hits = {{.attr = "hp", .target = self, .percent = {1, 2, 4}, .desc = texts("生命恢复")}}});
    // 翻转
    table.add({.id = 1140101,
               .levels = 3,
               .only_against = "flame",
               .cooldown = {12000},
               .buffs = {{10121, self}, {10124, self}}});
}

void add_phoenix_wing(EffectTable& table) {
    // 恶龙
    table.add_single_buff({2130101, 3, {10201, self}, ""}, 150);
    // 龙心
    table.add({.id = 2130201,
               .levels = 3,
               .cooldown = {15000},
               .chance = {150},
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {self, "attbasic", {10, 15, 20}},
                         .desc = texts("致命一击", "")}}});
    // 冥魂
    table.add_single_buff({2140101, 3, {10211, self}, "攻击、元素提升"}, 150);
}

void add_snow_wing(EffectTable& table) {
    // 真身
    table.add_single_buff({3130101, 3, {10301, self}, "降低敌方元素触发概率"}, 150);
    // 圣母 shows the same text, though its buffs are speed and damage reduction.
    table.add({.id = 3130201,
               .levels = 3,
               .cooldown = {15000},
               .chance = {150},
               .buffs = {{10101, self}, {10311, self}},
               .desc = {"降低敌方元素触发概率"}});
    // 源泉
    table.add({.id = 3140101,
               .levels = 3,
               .cooldown = {12000},
               .chance = {40},
               .buffs = {{10401, other}},
               .hits = {{.attr = "hp",
                         .target = other,
                         .share = {self, "hpmax", {1, 1.5, 2}},
                         .desc = texts(concat(heavy_strike_name, "！"), "被重击！")}},
               .desc = {heavy_strike_name}});
}

}  // namespace

void add_awakening_skills(EffectTable& table) {
    add_thunder_wing(table);
    add_phoenix_wing(table);
    add_snow_wing(table);
}

}  // namespace sablecrest::effects
