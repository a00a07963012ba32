// The parts of `cfg_bianshen`, a file each, and what they share.
#pragma once

#include "code/config/builders.h"
#include "code/config/transform/transformation_names.h"

namespace sablecrest {

inline constexpr int collectors_faction = 6;

// Describes both the Ancient-God faction and its skill.
inline constexpr Literal ancient_god_trait =
    "变身瞬间释放古神之力对自身周围所有敌对玩家造成当前血量上限%s%%的伤害，并对非变身玩家伤害减免%s%%";

Value transformation_skills();
Value transformation_factions();
Value transformation_catalogue();

Value transformation_levels(int id);
Value trial_bonus(bool is_collectors);
Value talent_tree(int id);

}  // namespace sablecrest
