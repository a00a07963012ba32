/*
 * Builds the list of skill ids behind each `Skills` value. Small helpers make ids from a class
 * digit, a unit and skill numbers, and `skill_list` puts their results together, calling itself
 * for lists that contain others. The order of the ids is part of the result, which is why two
 * lists can hold the same ids in a different order.
 */
#include "code/config/combat/effects/skill_lists.h"

#include "code/core/tables.h"

namespace sablecrest::effects {
namespace {

// The first digit of a class's skill ids.
enum ClassDigit { flame = 1, thunder, frozen, luoli };

// Both ends are included: 900001 to 900003 gives three ids.
Value id_range(int first, int last) {
    return ladder(1, last - first + 1, [&](int n) { return first + n - 1; });
}

Value joined(Cells lists) {
    Value all = list();
    for (const ValueView ids : lists)
        for (const Value& id : ids.items()) all.push(id);
    return all;
}

// Class by class, the ids that are its digit times `unit` plus each of the numbers.
Value class_ids(std::initializer_list<int> digits, int unit, std::initializer_list<int> numbers) {
    Value ids = list();
    for (const int digit : digits)
        for (const int number : numbers) ids.push(digit * unit + number);
    return ids;
}

Value skills_of(std::initializer_list<int> digits, std::initializer_list<int> numbers) {
    return class_ids(digits, 1000, numbers);
}

Value basic_attacks_of(std::initializer_list<int> digits) {
    return class_ids(digits, 1000000, {1, 2, 3});
}

// Goes skill by skill across the classes, an order `class_ids` can't give because it finishes one
// class before the next.
Value active_skills_but_luoli() {
    return list({1001, 2001, 3001, 1002, 2002, 3002, 1003, 2003, 3003, 1004, 2004, 3004});
}

Value luoli_skills() {
    return skills_of({luoli}, {1, 2, 3, 4});
}

// Flame gives 1006, 1007, 1008 and then 1001 to 1004; skill 5 is absent.
Value own_skills(ClassDigit digit) {
    return skills_of({digit}, {6, 7, 8, 1, 2, 3, 4});
}

}  // namespace

Value skill_list(Skills skills) {
    using enum Skills;
    switch (skills) {
        case none: break;
        case class_skills: return joined({skill_list(class_skills_but_luoli), luoli_skills()});
        case class_skills_but_luoli:
            return joined({skills_of({flame, thunder, frozen}, {5, 6, 7}), active_skills_but_luoli()});
        case fourth_skills: return skills_of({flame, thunder, frozen, luoli}, {4});
        case flight_ultimates: return skills_of({flame, thunder, frozen}, {9});
        case basic_attacks: return basic_attacks_of({flame, luoli, thunder, frozen});
        case basic_attacks_sorted: return basic_attacks_of({flame, thunder, frozen, luoli});
        case basic_and_class_skills: return joined({skill_list(basic_attacks), skill_list(class_skills)});
        case all_attacks:
            // That is 37 ids, then 3, then 50, so 90 in all, with those of `first_mecha_skills`
            // among the last 50.
            return joined({skill_list(basic_and_class_skills), id_range(900001, 900003), id_range(900011, 900060)});
        case ground_and_flight:
            return joined({skills_of({flame, thunder, frozen}, {8, 6, 7}), active_skills_but_luoli(), luoli_skills(),
                           skill_list(basic_attacks_sorted),
                           class_ids({flame, thunder, frozen}, 1000000, {5001, 5002, 5003})});
        case flame_skills: return own_skills(flame);
        case thunder_skills: return own_skills(thunder);
        case frozen_skills: return own_skills(frozen);
        case first_mecha_skills: return id_range(900011, 900020);
        case steel_charge: return list({88002});
    }
    // Reached by `none`, for which the list is empty. The switch has no default, so a compiler can
    // warn of an enumerator without a case.
    return list();
}

}  // namespace sablecrest::effects
