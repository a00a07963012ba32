/*
 * Builds one catalogue page out of event, mount, fashion and ranking items by passing one
 * Catalogue through their family functions. Some calls continue a series from load_cfg_item14,
 * such as the companion packs from 10032, and others fill a single gap that it left.
 */
#include "code/config/item/events/families.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item15() {
    const Catalogue page;
    add_growth_materials(page, {23});
    add_growth_materials(page, {54});
    add_companion_packs(page, {10032, 10052});
    add_exchange_boxes(page, {12003, 12004});
    add_event_packs(page, {12107, 12108});
    add_event_packs(page, {13018, 13032});
    add_event_tokens(page, {14001, 14014});
    add_gift_packs(page, {15001, 15007});
    add_gift_packs(page, {15101, 15109});
    add_mount_armour(page);
    add_award_titles(page, {20095, 20099});
    // 21000 is added between 20099 and 20101, so the award titles need three calls and do not
    // follow rising ids.
    add_award_titles(page, {21000});
    add_award_titles(page, {20101, 20103});
    add_wing_fragments(page, {30600, 40390, 40370, 40350});
    add_pet_fragments(page, {200032, 200043, 200036, 200040, 200037, 200044, 200045, 200034});
    add_mount_level_potion(page);
    add_growth_materials(page, {300008});
    add_growth_materials(page, {300300, 300400});
    // 300500 is skipped between these two ranges because load_cfg_item18 adds it; joining them
    // would take it in here as well.
    add_growth_materials(page, {300600, 300800});
    add_event_tokens(page, {310001});
    add_festival_packs(page, {341024, 341029});
    add_fireworks(page, {341043, 341045});
    add_firework_packs(page, {341046, 341048});
    add_holiday_packs(page, {341049});
    // 341062 also lies within the holiday packs' range on load_cfg_item14, 341056 to 341065, so
    // the number alone does not tell an item's family.
    add_event_tokens(page, {341062, 341066});
    add_holiday_packs(page, {341067});
    add_chests(page, {344006, 344008});
    add_shop_packs(page, {364050, 364059});
    add_coupons(page, {380050, 380081});
    add_fashion_sets(page, {397101, 397331});
    add_event_tokens(page, {400000});
    add_mount_fragments(page, {400001, 400005});
    add_mount_mutation_potion(page);
    add_ranking_packs(page, {411001, 411046});
    add_star_glyph_chests(page, 5, 5);
    add_event_tokens(page, {620007, 620008});
    // Fills the gap between 8 and 10 that load_cfg_item14 leaves in the dust.
    add_immortal_dust(page, 9, 9);
}

}  // namespace sablecrest
