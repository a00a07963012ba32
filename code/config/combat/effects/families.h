// The families of `cfg_battleeffect`, a file each.
#pragma once

#include "code/config/combat/effects/effect_table.h"

namespace sablecrest::effects {

inline constexpr int confusion_buff = 8880;
inline constexpr int silence_buff = 8890;
// Provisional: the first two characters of the name 狂暴重击, in the texts of 3140101 to 3140103 and 4000061 to
// 4000063.
inline constexpr Literal heavy_strike_name = "狂暴重击";

void add_class_pairs(EffectTable& table);
void add_mecha(EffectTable& table);
void add_mount_talents(EffectTable& table);
void add_war_mounts(EffectTable& table);
void add_flying_wing_stars(EffectTable& table);
void add_awakening_skills(EffectTable& table);
void add_awakening_talents(EffectTable& table);
void add_transformations(EffectTable& table);
void add_pet_skills(EffectTable& table);
void add_energy_shield(EffectTable& table);
void add_wings(EffectTable& table);
void add_heavy_strike_and_kings_might(EffectTable& table);
void add_graded_lines(EffectTable& table);
void add_strike_and_control_lines(EffectTable& table);
void add_boost_and_drain_lines(EffectTable& table);
void add_slowing(EffectTable& table);

}  // namespace sablecrest::effects
