// The evolution steps: one ladder of costs for every wing, its bonus scaled by the wing's grade.
// Provisional: `cfg_change.evolution` but steps 1 to 8 of 10100. Every wing has 60 steps, ten a star rank, scaled by
// grade.
#include <vector>

#include "code/config/builders.h"
#include "code/config/wing/materials.h"
#include "code/config/wing/nuyi/tables.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest::nuyi {
namespace {

constexpr int step_count = 60;
constexpr int steps_per_star = 10;
constexpr int exp_per_fragment = 25;

struct Step {
    int fragments;
    int feathers;
    int attack;  // with `hp`, the whole bonus of a grade-1 wing
    int hp;
};

// clang-format off
constexpr Step first_steps[] = {
    // fragments  feathers  attack     hp
    {          1,        0,    170,  5100},
    {          1,        0,    341, 10250},
    {          1,        0,    514, 15450},
    {          1,        2,    689, 20700},
    {          5,        5,   1145, 34400},
    {          2,        3,   1330, 39960},
    {          2,        3,   1517, 45570},
    {          2,        3,   1705, 51230},
};
// clang-format on

// The steps go on in blocks of five, the fifth being a large one.
Step later_step(int number, const Step& before) {
    const int block = (number + 4) / 5;
    const bool large = number % 5 == 0;
    const int gain = 175 + 5 * number / 3;
    const int attack = before.attack + (large ? 5 * gain / 2 : gain);
    return {.fragments = large ? 5 * block : block,
            .feathers = large ? 5 * block : block + 1,
            .attack = attack,
            .hp = attack * 601 / 20};
}

std::vector<Step> all_steps() {
    std::vector<Step> steps(std::begin(first_steps), std::end(first_steps));
    for (int number = std::size(first_steps) + 1; number <= step_count; ++number)
        steps.push_back(later_step(number, steps.back()));
    return steps;
}

// Each grade adds half of the grade-1 bonus.
Value bonuses_of_grade(const std::vector<Step>& steps, int grade) {
    return list_of(steps, [&](const Step& step) {
        return record({{"attbasic", step.attack * (grade + 1) / 2}, {"hp", step.hp * (grade + 1) / 2}});
    });
}

Value steps_of_wing(const std::vector<Step>& steps, int wing_id, ValueView bonuses) {
    int exp = 0;
    Value cost;
    return ladder(1, step_count, [&](int number) {
        const Step& step = steps[number - 1];
        const Value feathers = when(step.feathers > 0, step.feathers);
        const bool same_cost = cost[wing_id] == step.fragments && cost[wing_material::holy_feather] == feathers;
        if (!same_cost) cost = record({{wing_id, step.fragments}, {wing_material::holy_feather, feathers}});
        exp += exp_per_fragment * step.fragments;
        return record({
            {"exp", exp},
            {"limitstar", (number - 1) / steps_per_star + 1},
            {"cost", cost},
            {"attr", bonuses[number]},
        });
    });
}

}  // namespace

Value evolution() {
    const std::vector<Step> steps = all_steps();
    const Value bonuses = ladder(1, 12, [&](int grade) { return bonuses_of_grade(steps, grade); });
    return keyed_by(all_wings(), &WingInfo::id,
                    [&](const WingInfo& wing) { return steps_of_wing(steps, wing.id, bonuses[wing.grade]); });
}

}  // namespace sablecrest::nuyi
