#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item18() {
    const Catalogue page;
    add_guild_artifact_items(page);
    add_dragon_soul(page);
    add_equipment_tiers(page, 12, 13);
    add_skill_book_boxes(page);
    add_star_glyphs(page, 7, 9);
    add_star_glyph_chests(page, 6, 7);
    add_star_glyph_boxes(page, 5, 9);
    add_immortal_dust(page, 38, 38);
    add_skill_books(page, 2, {2210103, 3240106});
}

}  // namespace sablecrest
