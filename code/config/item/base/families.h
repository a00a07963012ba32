// The item families of pages 1 and 2.
#pragma once

#include <array>

#include "code/config/item/forms.h"

namespace sablecrest {

void add_consumables(const Catalogue& page);
Item health_potion();  // item 1, which later pages repeat
void add_legacy_glyphs(const Catalogue& page);
void add_imprints(const Catalogue& page);
void add_tower_materials(const Catalogue& page);
void add_enhancement_stones(const Catalogue& page);
void add_runes(const Catalogue& page);
void add_blueprints(const Catalogue& page);
void add_skill_stones(const Catalogue& page);
void add_gems(const Catalogue& page);
void add_high_gems(const Catalogue& page, int first_id, int last_id);  // levels 7 to 12, ids 4301 to 4356

// The gems of a level in the five main kinds, by socket.
struct MainGem {
    int id;
    Literal kind;
};
std::array<MainGem, 5> main_gems(int level);

// What drop boxes and currency packs have in common. Their `lv` is a running number among the gifts of one `sort`.
inline Catalogue gifts(const Catalogue& page) {
    return page.family({.itemcaty = "libao", .modelid = pack_model, .sort = 300});
}

// The source section of what rewards and activities hand out.
inline std::string from_rewards() {
    return source("奖励；活动");
}

// Drop boxes.
void add_fragment_and_gem_boxes(const Catalogue& page);
void add_rune_boxes(const Catalogue& page);
void add_starter_boxes(const Catalogue& page);
void add_material_packs(const Catalogue& page);
void add_activity_boxes(const Catalogue& page);
void add_material_boxes(const Catalogue& page);
void add_slot_boxes(const Catalogue& page);
void add_level_packs(const Catalogue& page);
void add_wing_and_pet_packs(const Catalogue& page, int first_id, int last_id);
void add_refining_stone_boxes(const Catalogue& page);
void add_cultivation_boxes(const Catalogue& page);
void add_dragon_crystal_packs(const Catalogue& page);
void add_wing_and_equipment_boxes(const Catalogue& page);

// Currency and experience packs.
void add_random_coin_pack(const Catalogue& page);
void add_currency_packs(const Catalogue& page, int first_id, int last_id);

}  // namespace sablecrest
