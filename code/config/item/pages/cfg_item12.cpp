/*
 * Gathers one catalogue page from several families by passing a local Catalogue to their
 * functions, with the ids that belong here. A family is called again where its ids lie apart.
 * Other pages hold further ids of the same families, so an id that is moved here has to leave the
 * page that had it.
 */
#include "code/config/item/base/families.h"
#include "code/config/item/events/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item12() {
    const Catalogue page;
    add_exchange_boxes(page, {14});
    add_growth_materials(page, {15, 16});
    add_growth_materials(page, {47});
    add_event_tokens(page, {51});
    add_growth_materials(page, {61, 63});
    add_chests(page, {64});
    // Both ends are the same, so this adds the one pack after 1860, where load_cfg_item2 stops.
    add_currency_packs(page, 1861, 1861);
    add_wing_fragments(page, {10300});
    add_tournament_honours(page);
    add_vip_sign(page);
    // load_cfg_item14 goes on with the award titles from 20088.
    add_award_titles(page, {20087});
    add_wing_fragments(page, {40240, 40310, 40400});
    add_pet_fragments(page, {200021, 200022, 200023});
    add_relic_fragments(page, {250001, 250006});
    add_growth_materials(page, {300100, 300200});
    add_health_potions(page, {322000});
    add_growth_materials(page, {323000, 324000});
    add_festival_letters(page, {331000, 331003});
    add_exchange_boxes(page, {340104});
    add_festival_letters(page, {343201, 343203});
    add_chests(page, {344000, 344001});
    add_companion_packs(page, {361000, 361009});
    add_single_wing_glyph_chests(page, {362101, 362202});
    add_graded_wing_glyph_chests(page);
    add_shop_packs(page, {364001, 364016});
    add_shop_packs(page, {364110, 364115});
    add_wing_glyph_choice_chest(page);
    add_coupons(page, {380001, 380036});
    add_fashion_blocks(page, {391001, 391005});
    add_fashion_block_titles(page);
    add_health_potions(page, {392003, 392005});
    add_health_potions(page, {393001, 393005});
    add_fashion_blocks(page, {394001, 397010});
    // Goes on from 40230'01'06, the last glyph of load_cfg_item11; load_cfg_item13 takes over at
    // 40240'01'04.
    add_wing_glyphs(page, {40230'01'07, 40240'01'03});
    add_wing_glyphs(page, {40400'01'01, 40400'06'12});
}

}  // namespace sablecrest
