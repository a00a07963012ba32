#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item15() {
    const Catalogue page;
    add_mount_armour(page);
    add_mount_level_potion(page);
    add_mount_fragment_chest(page);
    add_mount_fragments(page, {400001, 400005});
    add_mount_mutation_potion(page);
    add_star_glyph_chests(page, 5, 5);
    add_immortal_dust(page, 9, 9);
}

}  // namespace sablecrest
