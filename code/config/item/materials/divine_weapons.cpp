// The divine weapons' materials: the iron that activates each, the shards that level them all, and each one's soul.
#include "code/config/item/materials/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Weapon { int id; int stage; Literal kind; Literal icon_colour; Literal lore; };
constexpr Weapon weapons[] = {  // in the order of their items
    // id stage kind   colour    lore
    {400, 4,   "天雷", "yellow", "历经万道雷击"},
    {300, 3,   "暴风", "pink",   "裹挟着飓风坠落"},
    {150, 2,   "寒芒", "blue",   "封存于万年寒冰"},
    {100, 1,   "焚天", "red",    "燃烧着不灭天火"},
};
// clang-format on

// The irons, the shard and the souls follow each other by `id_step`, and their `lv` by one.
constexpr int first_iron = 303100;
constexpr int shard = 303500;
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

std::string iron_description(const Weapon& weapon) {
    const std::string name = span("#21ff00", concat(chinese_numeral(weapon.stage), "阶", weapon.kind, "神兵"));
    return lines({purpose(concat(weapon.lore, "的陨铁，可铸成", name, "。")),
                  span(highlight, concat("（若已激活神兵，使用后可获得陨铁残片*", shards_per_iron, "）"))});
}

std::string description(ValueView use, Literal mode) {
    return lines({purpose(span(highlight, use)), source(mode), "运营活动"});
}

}  // namespace

void add_divine_weapon_materials(const Catalogue& page) {
    const Catalogue materials =
        page.family({.modelid = 80004, .uselimitlv = 60, .usedf = "{turn}", .param = record({{"tt", feature}})});
    const Catalogue irons = materials.family({.quality = 7,
                                              .quality2 = 8,
                                              .usedf = "addgqdl",
                                              .param = contents_param({{shard, shards_per_iron}}, {{"tt", feature}})});
    int place = 0;
    for (const Weapon& weapon : weapons) {
        add_material(irons, first_iron + id_step * place++,
                     {.name = concat(weapon.kind, "陨铁"),
                      .desc = iron_description(weapon),
                      .path = concat("sbsp_", weapon.icon_colour),
                      .turn = turn_to_divine_weapon(weapon.id, "你已激活对应神兵，是否兑换为陨铁残片*1200")});
    }
    add_material(materials, shard,
                 {.name = "陨铁残片",
                  .desc = description("用于提升神兵的等级。", "雪地求生"),
                  .path = "item_yunshi",
                  .quality = 5,
                  .turn = turn_to("divine_weapon_upgrade", 1)});
    int tab = 0;
    for (const Weapon& weapon : weapons) {
        ++tab;
        add_material(materials, shard + id_step * tab,
                     {.name = concat(weapon.kind, "兵魂"),
                      .desc = description(concat("用于提升", weapon.kind, "神兵的兵魂等级。"), "黑暗深渊"),
                      .path = concat("hunshi_", weapon.icon_colour),
                      .quality = 6,
                      .quality2 = 7,
                      .turn = turn_to("divine_weapon_soul", tab)});
    }
}

}  // namespace sablecrest
