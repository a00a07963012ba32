// The mount tables and the rules for reading them. A rule gives nothing where no record is in force, and for an id
// that is no ordinary mount.
#pragma once

#include <vector>

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_horse{"cfg_horse"};
inline constexpr Global cfg_horsetianfu{"cfg_horsetianfu"};

// Whether the mount tables hold the attribute in percent.
bool is_mount_percentage(ValueView key);

// The grade, 0 to 4, of the effects on the mount's model at an advancement stage.
int mount_effect_grade(int id, int stage);

// A mount starts at level 1.
Value mount_level_bonus(int id, int level);
Value mount_milestone(int id, int level);

// Below, `stages` maps the id of each mount that the player owns to its advancement stage.

// The tier in force of the combination at a position of the codex.
Value codex_tier(int position, ValueView stages);
// The positions of all combinations that hold the mount, on its own page or not.
std::vector<int> codex_combinations_of(int id);

// A mount starts at mutation level 0. The level's bonus and the milestone's apply side by side.
Value mutation_bonus(int id, int level);
Value mutation_milestone(int id, int level);
// The percentage by which mutation raises the effects of advancement.
int mutation_addition(int id, int level);
// What the step from this level to the next consumes, and whether a bag (item id to count) holds it all.
Value mutation_step_cost(int id, int level);
bool can_mutate(int id, int level, ValueView bag);
int mutation_colour_stage(int level);
// What is announced when a mount reaches the level.
Value mutation_broadcast(int level, ValueView owner, ValueView mount);

// Talents and their ranks count from 1; a talent starts at rank 0.
bool is_mount_talent_open(int talent, ValueView stages);
bool can_raise_mount_talent(int talent, int rank, int points, ValueView stages);
Value mount_talent_bonus(int talent, int rank);

}  // namespace sablecrest
