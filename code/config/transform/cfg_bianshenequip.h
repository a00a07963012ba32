// Transformation treasures: four slots of eight stars, their resonance, and the milestones of the treasure score.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_bianshenequip{"cfg_bianshenequip"};

// The fragments that raise a slot from this level, 0 being closed, as a count map; nothing where no cost is set.
Value treasure_slot_cost(int transformation, int slot, int level);

bool treasure_fits(ValueView treasure, int slot);

// The tiers in force for a worn treasure, each with `attr` and `attr_desc`; nothing where none is reached.
struct Resonance {
    Value with_transformation;
    Value with_slot;
};
Resonance treasure_resonance(ValueView treasure, int transformation_level, int slot_level);

// The sum of the scores of the treasures whose ids are the values of a table.
int treasure_score(ValueView treasures);

// These take the best total score ever reached. The milestone holds the effects of all before it.
Value treasure_milestone(double best_score);
int transformation_cooldown(double best_score);          // seconds
int transformation_duration(int id, double best_score);  // seconds

}  // namespace sablecrest
