// What the growth screens spend: fragments, materials and trial cards.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

// Item ids, in the order in which a page holds them.
using ItemIds = std::initializer_list<int>;

void add_wing_fragments(const Catalogue& page, ItemIds ids);
void add_flying_wing_fragments(const Catalogue& page);
void add_battle_wing_fragment(const Catalogue& page);
void add_pet_fragments(const Catalogue& page, ItemIds ids);
void add_mount_fragments(const Catalogue& page, IdRange ids);
void add_war_mount_fragments(const Catalogue& page);
void add_relic_fragments(const Catalogue& page, IdRange ids);
void add_transformation_fragments(const Catalogue& page, IdRange ids);
void add_staff_fragments(const Catalogue& page);
void add_ring_fragment(const Catalogue& page);

void add_growth_materials(const Catalogue& page, IdRange ids);
void add_provisional_materials(const Catalogue& page, IdRange ids);
void add_refinement_materials(const Catalogue& page);
void add_health_potions(const Catalogue& page, IdRange ids);
void add_divine_weapon_materials(const Catalogue& page);
void add_trial_cards(const Catalogue& page);

}  // namespace sablecrest
