#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item18() {
    const Catalogue page;
    add_companion_packs(page, {10060, 10063});
    add_gift_packs(page, {15170, 15183});
    add_guild_artifact_items(page);
    add_dragon_soul(page);
    add_equipment_tiers(page, 12, 13);
    add_exchange_boxes(page, {260004, 260006});
    add_festival_packs(page, {341214, 341217});
    add_festival_packs(page, {341194, 341198});
    add_festival_packs(page, {341218, 341219});
    add_festival_packs(page, {343214});
    add_shop_packs(page, {364086, 364089});
    add_skill_book_boxes(page);
    add_ranking_packs(page, {421055, 421085});
    add_star_glyphs(page, 7, 9);
    add_star_glyph_chests(page, 6, 7);
    add_star_glyph_boxes(page, 5, 9);
    add_immortal_dust(page, 38, 38);
    add_skill_books(page, 2, {2210103, 3240106});
}

}  // namespace sablecrest
