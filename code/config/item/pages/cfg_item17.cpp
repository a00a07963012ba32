#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item17() {
    const Catalogue page;
    add_immortal_dust(page, 29, 37);
    add_skill_books(page, 1, {3140105, 3140106});
    add_skill_books(page, 2, {1210101, 2210102});
}

}  // namespace sablecrest
