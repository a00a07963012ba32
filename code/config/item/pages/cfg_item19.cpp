#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item19() {
    const Catalogue page;
    add_guild_items(page, {68, 69});
    add_companion_packs(page, {10064, 10087});
    add_event_packs(page, {13046, 13054});
    add_chests(page, {14022});
    add_gift_packs(page, {15184, 15224});
    add_equipment_tiers(page, 1, 5);
    add_snow_survival_potions(page);
    add_chests(page, {306800, 307102});
    add_festival_packs(page, {341051, 341069});
    add_festival_packs(page, {341221, 341225});
    add_shop_packs(page, {364090, 364095});
    add_ranking_packs(page, {421086, 421094});
    add_chests(page, {630001, 630004});
    add_immortal_dust(page, 39, 46);
    add_guild_items(page, {5000101, 5001301});
}

}  // namespace sablecrest
