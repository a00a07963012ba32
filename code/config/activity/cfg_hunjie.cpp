/*
 * Publishes the wedding ring's table and answers lookups in it. Both bonus lookups use the number
 * of bonuses reached as a position counted from 1.
 */
#include "code/config/activity/cfg_hunjie.h"

#include "code/config/activity/hunjie/families.h"
#include "code/core/tables.h"

namespace sablecrest {
namespace {

int bonuses_reached(ValueView bonuses, int level) {
    int reached = 0;
    // The list must be in ascending order of `level`, as the count serves as a position: with
    // levels 5, 10 and 20, level 12 gives 2.
    for (const Value& bonus : bonuses.items()) {
        if (bonus["level"].number() <= level) ++reached;
    }
    return reached;
}

}  // namespace

void load_cfg_hunjie() {
    cfg_hunjie.publish(record({{"shenzhu", hunjie::forging()}, {"jieling", hunjie::spirits()}}));
}

Value ring_bonus_in_force(ValueView bonuses, int level) {
    return bonuses[bonuses_reached(bonuses, level)];
}

Value next_ring_bonus(ValueView bonuses, int level) {
    return bonuses[bonuses_reached(bonuses, level) + 1];
}

bool ring_spirit_is_open(int spirit, const std::array<int, 3>& levels) {
    const Value condition = cfg_hunjie["jieling"][spirit]["condition"];
    // A spirit without a condition is open. `index` counts from 1, the array from 0.
    return !condition || levels.at(condition["index"].integer() - 1) >= condition["level"].number();
}

double ring_reward_chance(ValueView talent, int multiplier) {
    return talent["xiangqing"][multiplier].number_or(0);
}

}  // namespace sablecrest
