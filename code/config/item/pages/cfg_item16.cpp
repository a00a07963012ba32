#include "code/config/item/gear/families.h"

namespace sablecrest {

void load_cfg_item16() {
    const Catalogue page;
    add_skill_books(page, 1, {1110101, 3140104});
}

}  // namespace sablecrest
