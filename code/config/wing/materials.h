// The items that wings and flying wings are raised with.
#pragma once

namespace sablecrest::wing_material {

inline constexpr int rage_soul = 86;         // 怒魂: wing and flying-wing levels
inline constexpr int holy_feather = 300200;  // 圣羽: wing evolution
inline constexpr int gold_thread = 300900;   // 金线: flying-wing levels
inline constexpr int soul_stone = 304000;    // 魂斗石: flying-wing skills
inline constexpr int divine_seal = 320001;   // 神印: flying-wing skills

}  // namespace sablecrest::wing_material
