// The divine weapons' materials: the iron that activates each, the shards that level them all, and each one's soul.
// Provisional: the wording of the descriptions.
#include <algorithm>

#include "code/config/equip/materials.h"
#include "code/config/item/materials/families.h"

namespace sablecrest {
namespace {

// The divine weapon of the id. One that names none fails to compile.
consteval const DivineWeapon& weapon_of_id(int id) {
    for (const DivineWeapon& weapon : divine_weapons) {
        if (weapon.id == id) return weapon;
    }
    throw "no divine weapon of that id";
}

// clang-format off
struct Look { const DivineWeapon& weapon; Literal icon_colour; Literal lore; };
constexpr Look looks[] = {  // in the order of their items, which is that of the soul screen's tabs
    // weapon           colour    lore
    {weapon_of_id(400), "yellow", "历经万道雷击"},
    {weapon_of_id(300), "pink",   "裹挟着飓风坠落"},
    {weapon_of_id(150), "blue",   "封存于万年寒冰"},
    {weapon_of_id(100), "red",    "燃烧着不灭天火"},
};
// clang-format on

// The irons, the shard and the souls follow each other by `id_step` from the lowest iron, and their `lv` by one.
constexpr int first_iron = std::ranges::min(divine_weapons, {}, &DivineWeapon::iron).iron;
constexpr int id_step = 100;
constexpr int first_lv = 28;

constexpr int shards_per_iron = 1200;
constexpr Literal feature = "divineweapon";
constexpr Literal highlight = "#20ff02";

void add_material(const Catalogue& materials, int id, Item item) {
    item.id = id;
    item.bln = item.name;
    item.lv = first_lv + (id - first_iron) / id_step;
    materials.add(item);
}

std::string iron_description(const DivineWeapon& weapon, Literal lore) {
    const std::string name = span("#21ff00", concat(chinese_numeral(weapon.index), "阶", weapon.series, "神兵"));
    return lines({purpose(concat(lore, "的陨铁，可铸成", name, "。")),
                  span(highlight, concat("（若已激活神兵，使用后可获得陨铁残片*", shards_per_iron, "）"))});
}

std::string description(ValueView use, Literal mode) {
    return lines({purpose(span(highlight, use)), source(mode), "运营活动"});
}

}  // namespace

void add_divine_weapon_materials(const Catalogue& page) {
    const Catalogue materials = page.family(
        {.modelid = material_model, .uselimitlv = 60, .usedf = "{turn}", .param = record({{"tt", feature}})});
    const Catalogue irons =
        materials.family({.quality = 7,
                          .quality2 = 8,
                          .usedf = "addgqdl",
                          .param = contents_param({{iron_shard, shards_per_iron}}, {{"tt", feature}})});
    for (const auto& [weapon, icon_colour, lore] : looks) {
        add_material(irons, weapon.iron,
                     {.name = concat(weapon.series, "陨铁"),
                      .desc = iron_description(weapon, lore),
                      .path = concat("sbsp_", icon_colour),
                      .turn = turn_to_divine_weapon(weapon.id, "你已激活对应神兵，是否兑换为陨铁残片*1200")});
    }
    add_material(materials, iron_shard,
                 {.name = "陨铁残片",
                  .desc = description("用于提升神兵的等级。", "雪地求生"),
                  .path = "item_yunshi",
                  .quality = 5,
                  .turn = turn_to("divine_weapon_upgrade", 1)});
    int tab = 0;
    for (const auto& [weapon, icon_colour, lore] : looks) {
        ++tab;
        add_material(materials, weapon.soul_item,
                     {.name = concat(weapon.series, "兵魂"),
                      .desc = description(concat("用于提升", weapon.series, "神兵的兵魂等级。"), "黑暗深渊"),
                      .path = concat("hunshi_", icon_colour),
                      .quality = 6,
                      .quality2 = glow,
                      .turn = turn_to("divine_weapon_soul", tab)});
    }
}

}  // namespace sablecrest
