// The lists of skills whose use sets a battle effect off.
#pragma once

#include "code/core/value.h"

namespace sablecrest::effects {

enum class Skills {
    none,
    class_skills,  // the active skills of all four classes, and skills 5 to 7 of the first three
    class_skills_but_luoli,
    fourth_skills,  // the fourth active skill of each class
    flight_ultimates,
    basic_attacks,  // in the order flame, luoli, thunder, frozen
    basic_attacks_sorted,
    basic_and_class_skills,
    all_attacks,        // those, and every mecha skill
    ground_and_flight,  // basic attacks and skills, on foot and in flight, without the ultimates
    flame_skills,
    thunder_skills,
    frozen_skills,
    first_mecha_skills,
    steel_charge,  // 钢铁长驱, the exclusive skill of the transformation 钢铁傀儡
};

Value skill_list(Skills skills);

}  // namespace sablecrest::effects
