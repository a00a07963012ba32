#include "code/config/item/base/families.h"

namespace sablecrest {

void load_cfg_item1() {
    const Catalogue page;
    add_tower_materials(page);
    add_enhancement_stones(page);
}

}  // namespace sablecrest
