#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item12() {
    const Catalogue page;
    add_wing_glyphs(page, {40230'01'07, 40240'01'03});
    add_wing_glyphs(page, {40400'01'01, 40400'06'12});
}

}  // namespace sablecrest
