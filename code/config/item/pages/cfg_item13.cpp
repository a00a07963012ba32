#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item13() {
    const Catalogue page;
    add_wing_glyphs(page, {10300'01'01, 10300'06'12});
    add_wing_glyphs(page, {40240'01'04, 40250'04'01});
    add_wing_glyphs(page, {40310'01'01, 40310'06'12});
}

}  // namespace sablecrest
