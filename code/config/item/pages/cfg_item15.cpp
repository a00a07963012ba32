#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item15() {
    const Catalogue page;
    add_companion_packs(page, {10032, 10052});
    add_exchange_boxes(page, {12003, 12004});
    add_event_packs(page, {12107, 12108});
    add_event_packs(page, {13018, 13032});
    add_gift_packs(page, {15001, 15007});
    add_gift_packs(page, {15101, 15109});
    add_mount_armour(page);
    add_mount_level_potion(page);
    add_festival_packs(page, {341024, 341029});
    add_mount_fragment_chest(page);
    add_shop_packs(page, {364050, 364059});
    add_mount_fragments(page, {400001, 400005});
    add_mount_mutation_potion(page);
    add_ranking_packs(page, {411001, 411046});
    add_star_glyph_chests(page, 5, 5);
    add_immortal_dust(page, 9, 9);
}

}  // namespace sablecrest
