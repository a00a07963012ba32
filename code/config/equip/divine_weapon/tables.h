// The parts of a divine weapon's record.
#pragma once

#include "code/config/builders.h"
#include "code/config/equip/materials.h"

namespace sablecrest {

// What the steps of the levels 1 to 10 cost, in shards and in soul items alike. The climb begins anew every ten levels.
inline constexpr int divine_step_costs[] = {2, 2, 4, 4, 8, 8, 10, 10, 15, 15};
inline constexpr int divine_cost_cycle = std::size(divine_step_costs);

Value divine_levels(const DivineWeapon& weapon);
Value divine_milestones(const DivineWeapon& weapon);

// By slot and level. All four weapons share them.
Value soul_attributes();
Value divine_souls(const DivineWeapon& weapon, ValueView attributes);

}  // namespace sablecrest
