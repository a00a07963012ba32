#include "code/config/item/gear/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item16() {
    const Catalogue page;
    add_companion_packs(page, {10053, 10058});
    add_event_packs(page, {12109});
    add_event_packs(page, {13033, 13043});
    add_gift_packs(page, {15110, 15135});
    add_event_packs(page, {17001, 17008});
    add_festival_packs(page, {341050});
    add_festival_packs(page, {343208});
    add_chests(page, {344009});
    add_shop_packs(page, {364060, 364076});
    add_skill_books(page, 1, {1110101, 3140104});
}

}  // namespace sablecrest
