/*
 * Puts consumables, runes, boxes and packs on one catalogue page by handing a single Catalogue to
 * one family function after another.
 */
#include "code/config/item/base/families.h"

namespace sablecrest {

void load_cfg_item1() {
    const Catalogue page;
    add_consumables(page);
    add_legacy_glyphs(page);
    add_imprints(page);
    add_tower_materials(page);
    add_enhancement_stones(page);
    add_runes(page);
    add_fragment_and_gem_boxes(page);
    add_rune_boxes(page);
    add_starter_boxes(page);
    add_material_packs(page);
    add_random_coin_pack(page);
    add_activity_boxes(page);
    add_material_boxes(page);
    add_slot_boxes(page);
    add_level_packs(page);
    // The wing and pet packs go on from 1085 in load_cfg_item2.
    add_wing_and_pet_packs(page, 1081, 1084);
}

}  // namespace sablecrest
