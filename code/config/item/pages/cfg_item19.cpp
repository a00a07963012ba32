/*
 * Builds one catalogue page out of guild items, packs, trial cards, fragments, divine weapon
 * materials and chests, all passed through one Catalogue. Single calls for one id mark places
 * where a token or chest sits within another family's numbers.
 */
#include "code/config/item/events/families.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/packs/families.h"

namespace sablecrest {

void load_cfg_item19() {
    const Catalogue page;
    add_guild_items(page, {68, 69});
    add_growth_materials(page, {75});
    add_companion_packs(page, {10064, 10087});
    add_event_packs(page, {13046, 13050});
    add_event_tokens(page, {13051});
    add_event_packs(page, {13052, 13054});
    add_event_tokens(page, {13055});
    add_event_tokens(page, {14020, 14021});
    // 14022 is a chest among tokens: the runs in running_numbers.cpp give it sort 80, while the
    // tokens on both sides have sort 999.
    add_chests(page, {14022});
    add_event_tokens(page, {14023, 14024});
    add_gift_packs(page, {15184, 15224});
    add_battle_glories(page, {20072});
    add_bonus_titles(page, {30083, 30089});
    add_wing_fragments(page, {40430, 40420, 40470, 40500, 40510, 40530, 40520});
    add_transformation_fragments(page, {50001, 50011});
    add_trial_cards(page);
    add_staff_fragments(page);
    add_equipment_tiers(page, 1, 5);
    add_snow_survival_potions(page);
    // 200059 belongs to pet 100060, the one pet in pet_names.cpp whose fragment does not follow
    // the offset of 100000.
    add_pet_fragments(page, {200050, 200059, 200061, 200062, 200064, 200065, 200063});
    add_growth_materials(page, {302400, 302600});
    add_divine_weapon_materials(page);
    add_growth_materials(page, {306500, 307005});
    // This range overlaps the materials above from 306800 to 307005, so the family called, not the
    // number, decides how an item is built.
    add_chests(page, {306800, 307102});
    add_festival_letters(page, {331007, 331010});
    add_festival_packs(page, {341051, 341069});
    add_festival_packs(page, {341221, 341222});
    add_event_tokens(page, {341223});
    add_festival_packs(page, {341224, 341225});
    add_event_tokens(page, {345001, 345002});
    add_shop_packs(page, {364090, 364095});
    add_coupons(page, {380112, 380129});
    add_mount_fragments(page, {400012, 400015});
    add_ranking_packs(page, {421086, 421094});
    add_chests(page, {630001, 630004});
    // Goes on from dust 38, which load_cfg_item18 adds.
    add_immortal_dust(page, 39, 46);
    add_guild_items(page, {5000101, 5001301});
}

}  // namespace sablecrest
