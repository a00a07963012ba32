// What the player's progress earns: set-bonus levels, altar bonuses and caps.
#pragma once

#include <optional>

#include "code/core/value.h"

namespace sablecrest {

// The set-bonus level in a growth feature: "qianghua", "duanzao", "shengxing" or "fumo" over all the slots, "xiangqian"
// or "fuwen" in one. Nothing for any other feature.
std::optional<int> activateAttributesQuality(std::string_view feature, ValueView slot = {});

// What the guild altar (jitan) and the tarot altar (taluo) grant of a kind, such as "tili" or "jbfb".
double getjitan_SpecialNum(std::string_view kind);
double gettaluo_SpecialNum(std::string_view kind);

double getmaxenergy();
double getmaxskillp();

}  // namespace sablecrest
