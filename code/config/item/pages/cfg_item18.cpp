/*
 * Builds one catalogue page out of guild, equipment, relic, festival and glyph items, all added to
 * one Catalogue. It ends the second group of skill books and carries on the star glyphs, their
 * chests and their boxes from earlier pages.
 */
#include "code/config/item/events/families.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item18() {
    const Catalogue page;
    add_event_tokens(page, {66, 67});
    add_growth_materials(page, {73});
    add_event_tokens(page, {74});
    add_companion_packs(page, {10060, 10063});
    add_event_tokens(page, {14018, 14019});
    add_gift_packs(page, {15170, 15183});
    add_bonus_titles(page, {30073, 30082});
    add_guild_artifact_items(page);
    add_dragon_soul(page);
    add_equipment_tiers(page, 12, 13);
    add_wing_fragments(page, {40460});
    // 210001 is the fragment of pet 110001, by the usual offset of 100000, and the highest id that
    // is_pet_fragment accepts.
    add_pet_fragments(page, {200047, 210001, 200055});
    add_relic_fragments(page, {250007, 250012});
    add_exchange_boxes(page, {260004, 260006});
    // This is the id that load_cfg_item15 skips between 300400 and 300600.
    add_growth_materials(page, {300500});
    add_event_tokens(page, {310007, 310008});
    add_growth_materials(page, {310009, 310011});
    add_festival_packs(page, {341214, 341217});
    // These come before the packs 341199 to 341213 of load_cfg_item17 by number, yet are added
    // after 341217, so the calls do not follow rising ids.
    add_festival_packs(page, {341194, 341198});
    add_festival_packs(page, {341218, 341219});
    add_event_tokens(page, {341220});
    add_festival_packs(page, {343214});
    add_shop_packs(page, {364086, 364089});
    add_skill_book_boxes(page);
    add_coupons(page, {380100, 380111});
    add_mount_fragments(page, {400010});
    // 400010 is added before 400009; one range over the three fragments would not keep that order
    // of calls.
    add_mount_fragments(page, {400009});
    add_mount_fragments(page, {400011});
    add_ranking_packs(page, {421055, 421085});
    add_star_glyphs(page, 7, 9);
    add_star_glyph_chests(page, 6, 7);
    add_star_glyph_boxes(page, 5, 9);
    add_immortal_dust(page, 38, 38);
    add_skill_books(page, 2, {2210103, 3240106});
}

}  // namespace sablecrest
