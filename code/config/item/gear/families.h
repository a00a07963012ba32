// The item families that are worn, fitted or learnt: equipment, mount armour, guild artifacts, skill books and the
// potions of snow survival, with the materials and boxes that serve them.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

void add_equipment_tiers(const Catalogue& page, int first_tier, int last_tier);
void add_equipment_stages(const Catalogue& page);
void add_equipment_fragments(const Catalogue& page, IdRange ids);
void add_dragon_soul(const Catalogue& page);

void add_mount_armour(const Catalogue& page);
void add_mount_level_potion(const Catalogue& page);
void add_mount_mutation_potion(const Catalogue& page);

void add_transformation_treasures(const Catalogue& page);
void add_guild_artifact_items(const Catalogue& page);

// `wing` is the flying wing's idx. A book of group 2 serves any skill of its tier and has the skill number 1.
constexpr int skill_book_id(int wing, int group, int tier, int skill, int level) {
    return wing * 1'000'000 + group * 100'000 + tier * 10'000 + skill * 100 + level;
}

// The ids of the two groups interleave, so a stretch is taken of one group.
void add_skill_books(const Catalogue& page, int group, IdRange ids);
void add_skill_book_boxes(const Catalogue& page);
// The boxes of choice books, by tier and then by level from 364455: "一卷博浪魔盒".
constexpr IdRange skill_book_boxes = {364455, 364478};
std::string skill_book_box_name(int id);

void add_snow_survival_potions(const Catalogue& page);

}  // namespace sablecrest
