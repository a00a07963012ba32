/*
 * Adds two stretches of wing glyphs to one page; load_cfg_item11 goes on from 40200'06'07.
 */
#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item10() {
    const Catalogue page;
    add_wing_glyphs(page, {30100'05'07, 30300'06'12});
    add_wing_glyphs(page, {40100'01'01, 40200'06'06});
}

}  // namespace sablecrest
