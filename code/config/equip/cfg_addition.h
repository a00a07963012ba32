// The rules for reading the `_ADDITION` milestone tables and `SKILL_EFFECT`.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The bonus in force at the measure that `activateAttributesQuality` gives for a feature: an attribute map for
// "qianghua", "duanzao", "shengxing" and "fumo", and the list of effects for "fuwen". Nothing if there is none.
Value growth_bonus(std::string_view feature, int measure);

// A skill's steps up to a level, summed by key. The damage keys come in two units, which don't add up together.
struct SkillEffects {
    Value attr = Value::table();  // here the damage keys are percentages
    Value flat_damage = Value::table();
};
SkillEffects skill_effects(int skill_id, int level);

}  // namespace sablecrest
