#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item14() {
    const Catalogue page;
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
