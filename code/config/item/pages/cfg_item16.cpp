/*
 * Builds one catalogue page out of packs, honours, titles, fragments, fashion sets and the first
 * skill books, all given to one Catalogue. Its ranges for coupons, shop packs and event packs
 * start right after those of load_cfg_item15.
 */
#include "code/config/item/events/families.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item16() {
    const Catalogue page;
    add_growth_materials(page, {22});
    add_growth_materials(page, {6000});
    add_companion_packs(page, {10053, 10058});
    add_event_packs(page, {12109});
    add_event_packs(page, {13033, 13043});
    add_event_tokens(page, {14015, 14016});
    add_gift_packs(page, {15110, 15135});
    add_event_packs(page, {17001, 17008});
    add_peak_contest_honours(page);
    add_award_titles(page, {20108});
    // The bonus titles begin right after 21000, which load_cfg_item15 adds as an award title.
    add_bonus_titles(page, {21001, 21004});
    add_wing_fragments(page, {40440, 40410});
    add_flying_wing_fragments(page);
    add_pet_fragments(page, {200042});
    add_growth_materials(page, {300900, 301001});
    add_growth_materials(page, {302000});
    add_growth_materials(page, {303000});
    add_festival_packs(page, {341050});
    add_festival_letters(page, {343204, 343207});
    // 343208 is a pack amid the letters' numbers: the letters before it end at 343207, and
    // load_cfg_item17 resumes them at 343209.
    add_festival_packs(page, {343208});
    add_chests(page, {344009});
    add_shop_packs(page, {364060, 364076});
    add_coupons(page, {380082, 380096});
    add_fashion_sets(page, {397341, 397371});
    add_mount_fragments(page, {400006, 400007});
    add_event_tokens(page, {620011});
    // load_cfg_item17 adds the last two books of this group, 3140105 and 3140106.
    add_skill_books(page, 1, {1110101, 3140104});
}

}  // namespace sablecrest
