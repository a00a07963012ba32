/*
 * Builds one catalogue page out of gift packs, wedding items, chests, ranking packs and skill
 * books, passing one Catalogue to their family functions. Where a series of ids changes family
 * midway, the calls change with it and then return to the first family.
 */
#include "code/config/item/events/families.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item17() {
    const Catalogue page;
    add_growth_materials(page, {65});
    add_gem_feast_boxes(page);
    add_companion_packs(page, {10059});
    add_exchange_boxes(page, {12005, 12007});
    add_event_packs(page, {13044, 13045});
    add_event_tokens(page, {14017});
    add_gift_packs(page, {15136, 15156});
    // These three tokens interrupt the gift packs, which therefore take one call up to 15156 and
    // another from 15160.
    add_event_tokens(page, {15157, 15159});
    add_gift_packs(page, {15160, 15169});
    add_bonus_titles(page, {21005, 30067});
    add_wing_fragments(page, {40480, 40490, 40330});
    add_pet_fragments(page, {200048, 200031, 200029, 200049, 200051, 200053, 200056, 200057});
    add_growth_materials(page, {301100});
    add_ring_fragment(page);
    add_growth_materials(page, {301500, 301900});
    add_growth_materials(page, {304000, 305000});
    add_event_tokens(page, {310002});
    // The chests 310003 to 310005 stand between the tokens 310002 and 310006, so the tokens cannot
    // be one range.
    add_chests(page, {310003, 310005});
    add_event_tokens(page, {310006});
    add_exchange_boxes(page, {340009});
    add_event_tokens(page, {341181, 341182});
    add_wedding_fireworks(page);
    add_festival_packs(page, {341185});
    add_festival_packs(page, {341199, 341213});
    add_festival_letters(page, {343209, 343212});
    add_festival_packs(page, {343213});
    add_gem_boxes_and_packs(page);
    add_shop_packs(page, {364077, 364085});
    add_chests(page, {364350});
    add_book_bundles(page);
    add_chests(page, {370006, 370009});
    add_coupons(page, {380097, 380099});
    add_mount_fragments(page, {400008});
    add_ranking_packs(page, {411047, 411054});
    // A second block of ranking packs with its own numbers; load_cfg_item18 goes on with it from
    // 421055.
    add_ranking_packs(page, {421001, 421054});
    add_immortal_dust(page, 29, 37);
    add_skill_books(page, 1, {3140105, 3140106});
    // The second argument agrees with the second digit of the ids: 1 for 3140105 above, 2 for
    // 1210101 here.
    add_skill_books(page, 2, {1210101, 2210102});
}

}  // namespace sablecrest
