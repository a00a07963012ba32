// What the currencies are for, untranslated: `VD` describes them so, and currency packs quote it.
#pragma once

#include "code/core/value.h"

namespace sablecrest::currency_text {

inline constexpr Literal coin = "游戏中获得的通用货币，可用于各种养成。";
inline constexpr Literal exp = "提升角色等级所需的经验。";
inline constexpr Literal diamond = "特殊货币，可在钻石商店购买道具，也可用于各种付费功能。";
inline constexpr Literal energy = "进入主线关卡需要消耗体力。";
inline constexpr Literal fusion_coin = "特殊货币，可在魔晶商店购买稀有道具。";
inline constexpr Literal liquan = "特殊货币，可在黑钻商店购买道具。通过任务和活动获得。";

}  // namespace sablecrest::currency_text
