#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item17() {
    const Catalogue page;
    add_gem_feast_boxes(page);
    add_companion_packs(page, {10059});
    add_exchange_boxes(page, {12005, 12007});
    add_event_packs(page, {13044, 13045});
    add_gift_packs(page, {15136, 15156});
    add_gift_packs(page, {15160, 15169});
    add_chests(page, {310003, 310005});
    add_exchange_boxes(page, {340009});
    add_festival_packs(page, {341185});
    add_festival_packs(page, {341199, 341213});
    add_festival_packs(page, {343213});
    add_gem_boxes_and_packs(page);
    add_shop_packs(page, {364077, 364085});
    add_chests(page, {364350});
    add_book_bundles(page);
    add_chests(page, {370006, 370009});
    add_ranking_packs(page, {411047, 411054});
    add_ranking_packs(page, {421001, 421054});
    add_immortal_dust(page, 29, 37);
    add_skill_books(page, 1, {3140105, 3140106});
    add_skill_books(page, 2, {1210101, 2210102});
}

}  // namespace sablecrest
