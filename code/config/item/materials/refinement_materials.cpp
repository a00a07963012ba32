// What refining a slot spends: a stone, and the slot's own material for each band of five levels.
// Provisional: the wording of the descriptions.
#include "code/config/equip/equipment.h"
#include "code/config/item/materials/families.h"

namespace sablecrest {
namespace {

// A material is named for its band's substance and its slot's component.
constexpr Literal substances[refinement_bands] = {"粗铁", "青铜", "精钢", "白银", "赤金", "乌金", "秘银",
                                                  "寒铁", "炎晶", "雷纹", "翡翠", "黑曜", "龙骨", "凤羽",
                                                  "月华", "日曜", "星陨", "混沌", "创世"};
// Indexed by slot - 1 in step with `equipment_slots`. The length is not tied to that table, so a
// new slot needs its word added here too, or the name lookup reads past the end.
constexpr Literal components[] = {"锋刃", "盔缨", "肩扣", "甲片", "胫板", "靴钉", "戒托", "链坠"};

constexpr int levels_per_band = 5;
constexpr int main_line_source = 1;

void add_stones(const Catalogue& family) {
    for (int slot = 1; slot <= std::ssize(equipment_slots); ++slot) {
        // Slot 1 gets the id `refinement_stone` itself, and that first stone is worded for
        // equipment in general. Slots 2 and up follow on with their own slot word in the name.
        const int id = refinement_stone + slot - 1;
        const bool for_every_slot = id == refinement_stone;
        const Literal refined = for_every_slot ? Literal("装备") : equipment_slot_words[slot - 1];
        family.add({.id = id,
                    .name = for_every_slot ? "精炼石" : concat(refined, "精炼石"),
                    .bln = "精炼石",
                    .desc = purpose(concat("能炼去杂质的矿石，用于", green(concat(refined, "精炼")), "。")),
                    .path = "item_duanzaoshi",
                    .quality = 4,
                    .lv = slot,
                    .sort = 20100});
    }
}

void add_band_materials(const Catalogue& family, int slot) {
    const Literal word = equipment_slot_words[slot - 1];
    const Catalogue materials =
        family.family({.bln = word, .path = concat("item_jinglian_", equipment_slots[slot - 1]), .sort = 20100 + slot});
    // Bands count from 1 and cover five levels up to `top`: band 3 has top 15 and reads 11~15级.
    // The next band starts at 16, so no level is skipped or shared.
    for (int band = 1; band <= refinement_bands; ++band) {
        const int top = band * levels_per_band;
        const std::string levels = green(concat(top - levels_per_band + 1, "~", top, "级"));
        // Integer division raises the quality at every fourth band: bands 1 to 3 have 2, bands 4
        // to 7 have 3, and band 8 starts at 4.
        materials.add({.id = refinement_material(slot, band),
                       .name = concat(substances[band - 1], components[slot - 1]),
                       .desc = purpose(concat("将", word, "精炼至", levels, "所需的材料。")),
                       .quality = 2 + band / 4,
                       .lv = band});
    }
}

}  // namespace

void add_refinement_materials(const Catalogue& page) {
    // Stones and materials both start from these defaults. The inner family then sorts a slot's
    // materials at 20100 + slot, so slot 1 has 20101, after the stones at 20100.
    const Catalogue family = page.family({.modelid = material_model,
                                          .price = 100,
                                          .usedf = "{turn}",
                                          .turn = turn_to("equip", "duanzao"),
                                          .whereget = list({main_line_source})});
    add_stones(family);
    for (int slot = 1; slot <= std::ssize(equipment_slots); ++slot) add_band_materials(family, slot);
}

}  // namespace sablecrest
