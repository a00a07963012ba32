#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"

namespace sablecrest {

void load_cfg_item19() {
    const Catalogue page;
    add_equipment_tiers(page, 1, 5);
    add_snow_survival_potions(page);
    add_immortal_dust(page, 39, 46);
}

}  // namespace sablecrest
