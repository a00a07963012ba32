/*
 * Continues the wing and pet packs of load_cfg_item1, then adds currency packs, boxes, stones and
 * gems to the same page.
 */
#include "code/config/item/base/families.h"

namespace sablecrest {

void load_cfg_item2() {
    const Catalogue page;
    add_wing_and_pet_packs(page, 1085, 1089);
    add_refining_stone_boxes(page);
    add_currency_packs(page, 1001, 1305);
    add_cultivation_boxes(page);
    // The cultivation boxes separate the two stretches of currency packs; load_cfg_item12 adds
    // 1861.
    add_currency_packs(page, 1501, 1860);
    add_dragon_crystal_packs(page);
    add_wing_and_equipment_boxes(page);
    add_blueprints(page);
    add_skill_stones(page);
    add_gems(page);
    // load_cfg_item3 goes on from 4342.
    add_high_gems(page, 4301, 4341);
}

}  // namespace sablecrest
