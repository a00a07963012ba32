#include "code/config/item/base/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item12() {
    const Catalogue page;
    add_exchange_boxes(page, {14});
    add_chests(page, {64});
    add_currency_packs(page, 1861, 1861);
    add_exchange_boxes(page, {340104});
    add_chests(page, {344000, 344001});
    add_companion_packs(page, {361000, 361009});
    add_wing_glyph_lucky_chests(page);
    add_shop_packs(page, {364001, 364016});
    add_shop_packs(page, {364110, 364115});
    add_wing_glyph_choice_chest(page);
    add_wing_glyphs(page, {40230'01'07, 40240'01'03});
    add_wing_glyphs(page, {40400'01'01, 40400'06'12});
}

}  // namespace sablecrest
