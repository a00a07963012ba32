/*
 * Fills one catalogue page with boxes, fragments, books, packs, coupons and wing glyphs; the
 * coupons and the first shop packs go on from where load_cfg_item12 stops.
 */
#include "code/config/item/events/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item13() {
    const Catalogue page;
    add_exchange_boxes(page, {17});
    add_wing_fragments(page, {40250});
    add_pet_fragments(page, {200024});
    add_school_books(page);
    add_companion_packs(page, {361101, 361114});
    add_single_wing_glyph_chests(page, {362203, 362205});
    add_shop_packs(page, {364017, 364021});
    // 364022 and 364023 are numbered among the shop packs but built as companion packs, so the
    // shop ranges have to stop before them and start again after.
    add_companion_packs(page, {364022, 364023});
    add_shop_packs(page, {364027, 364028});
    add_companion_packs(page, {364029, 364030});
    add_shop_packs(page, {364201, 364204});
    add_coupons(page, {380037, 380048});
    add_wing_glyphs(page, {10300'01'01, 10300'06'12});
    add_wing_glyphs(page, {40240'01'04, 40250'04'01});
    add_wing_glyphs(page, {40310'01'01, 40310'06'12});
}

}  // namespace sablecrest
