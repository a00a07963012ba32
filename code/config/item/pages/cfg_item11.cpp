/*
 * Adds four stretches of wing glyphs to one page, the first going on from 40200'06'06, where
 * load_cfg_item10 stops.
 */
#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item11() {
    const Catalogue page;
    add_wing_glyphs(page, {40200'06'07, 40220'06'12});
    add_wing_glyphs(page, {40300'01'01, 40300'06'12});
    add_wing_glyphs(page, {20400'01'01, 20400'06'12});
    add_wing_glyphs(page, {40230'01'01, 40230'01'06});
}

}  // namespace sablecrest
