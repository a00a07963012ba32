/*
 * Builds one catalogue page out of event items, titles, fragments, packs and glyphs, all added to
 * the same local Catalogue. Several series only start here or pass through: the star glyphs, their
 * chests and boxes and the immortal dust are continued on later pages, so a changed bound has to
 * be matched there.
 */
#include "code/config/item/base/families.h"
#include "code/config/item/events/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item14() {
    const Catalogue page;
    add_event_tokens(page, {19});
    add_growth_materials(page, {20});
    add_growth_materials(page, {53});
    add_event_tokens(page, {70});
    add_growth_materials(page, {71});
    add_event_tokens(page, {77});
    add_companion_packs(page, {1080, 10031});
    add_event_packs(page, {11001});
    add_event_tokens(page, {11002, 11004});
    add_exchange_boxes(page, {12001, 12002});
    add_event_packs(page, {12101, 12106});
    add_event_tokens(page, {13001, 13002});
    add_grand_prank_box(page);
    add_event_packs(page, {13004, 13009});
    add_event_packs(page, {13010, 13017});
    add_award_titles(page, {20088, 20094});
    // These ids are named one by one and not in rising order, so the list cannot be read as a
    // first and last id.
    add_wing_fragments(page, {30400, 30500, 10400, 40340, 40360, 40380});
    add_pet_fragments(page, {200025, 200026, 200038, 200028, 200030, 200033, 200035, 200039, 200041});
    add_exchange_boxes(page, {260001, 260003});
    add_fireworks(page, {341034, 341036});
    add_firework_packs(page, {341037, 341039});
    add_currency_packs(page, 341040, 341042);
    add_holiday_packs(page, {341056, 341065});
    add_chests(page, {344004, 344005});
    add_single_wing_glyph_chests(page, {362206, 364034});
    add_shop_packs(page, {364035, 364049});
    add_coupons(page, {380049});
    add_star_glyphs(page, 1, 6);
    add_primary_glyph_chest(page);
    add_star_glyph_chests(page, 1, 4);
    add_star_glyph_boxes(page, 1, 4);
    add_immortal_dust(page, 1, 8);
    // Dust 9 is left out because load_cfg_item15 adds it; a single range from 1 to 28 would put it
    // on two pages.
    add_immortal_dust(page, 10, 28);
    add_wing_glyphs(page, {30500'01'01, 30500'06'12});
    // The first glyph here follows 40250'04'01, the last one of load_cfg_item13.
    add_wing_glyphs(page, {40250'04'02, 40250'06'12});
}

}  // namespace sablecrest
