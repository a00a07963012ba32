// Transformations (bianshen): settings, skills, factions, the twenty forms, and the rules of their talent trees.
#pragma once

#include <set>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_bianshen{"cfg_bianshen"};

// Seconds after the last transformation of a sequence, before treasures shorten them.
inline constexpr int transformation_base_cooldown = 99;

// A new list of the attribute keys that the transformation screens show as percentages.
Value transformation_percentage_keys();

// The fragments that the step from this level costs, level 0 being "not owned"; nothing at the top.
Value transformation_step_cost(int id, int level);

// What a player has made of one transformation's tree. Equal trees still have a state each.
struct TalentState {
    int free_points = 0;
    std::set<int> active = {};  // positions in `tfs`
};

int allocated_talent_points(int id, const TalentState& state);
bool can_activate_talent(int id, const TalentState& state, int talent);
// False, and nothing changes, if it can't be activated.
bool activate_talent(int id, TalentState& state, int talent);
// Frees every allocated point. The caller charges `resetcost`.
void reset_talents(int id, TalentState& state);

// The points that so many pieces of the tree's exchange item buy; a remainder buys nothing.
int talent_points_for(int id, int pieces);

}  // namespace sablecrest
