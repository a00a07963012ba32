#include "code/config/item/glyphs/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item14() {
    const Catalogue page;
    add_companion_packs(page, {1080, 10031});
    add_event_packs(page, {11001});
    add_exchange_boxes(page, {12001, 12002});
    add_event_packs(page, {12101, 12106});
    add_event_packs(page, {13004, 13017});
    add_exchange_boxes(page, {260001, 260003});
    add_chests(page, {344004, 344005});
    add_shop_packs(page, {364035, 364049});
    add_star_glyphs(page, 1, 6);
    add_primary_glyph_chest(page);
    add_star_glyph_chests(page, 1, 4);
    add_star_glyph_boxes(page, 1, 4);
    add_immortal_dust(page, 1, 8);
    add_immortal_dust(page, 10, 28);
    add_wing_glyphs(page, {30500'01'01, 30500'06'12});
    add_wing_glyphs(page, {40250'04'02, 40250'06'12});
}

}  // namespace sablecrest
