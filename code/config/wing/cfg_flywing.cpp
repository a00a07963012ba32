/*
 * Lets six functions fill one table in turn, publishes it, and then reads its `feiling` part. The
 * readers form a chain: spirit_sight turns a player's wings into a sum, spirit_level turns that
 * sum into a level, and spirit_bonus looks up what the level adds.
 */
#include "code/config/wing/cfg_flywing.h"

#include "code/config/builders.h"
#include "code/config/names.h"
#include "code/config/wing/flywing/tables.h"

namespace sablecrest {
namespace {

Value feiling() {
    return cfg_flywing.get()["feiling"];
}

int tier_sight(ValueView tier, ValueView wings) {
    const double star = tier["star"].number();
    int count = 0;
    // A wing without a star counts as star 0.
    for (const Entry& wing : wings.pairs()) count += wing.value["star"].number_or(0) >= star ? 1 : 0;

    int sight = 0;
    for (const Value& step : tier["score"].items()) {
        // The last step reached replaces those before it, so the steps must ascend by `limit`.
        if (step["limit"].number() <= count) sight = static_cast<int>(step["score"].integer());
    }
    return sight;
}

}  // namespace

void load_cfg_flywing() {
    const Value table = Value::table();
    flywing::add_catalogue(table);
    flywing::add_challenge(table);
    flywing::add_levelling(table);
    flywing::add_advancement(table);
    flywing::add_percentage_keys(table);
    flywing::add_spirit_sight(table);
    cfg_flywing.publish(table);
}

int spirit_sight(ValueView wings) {
    int sight = 0;
    for (const Value& tier : feiling()["task"].items()) sight += tier_sight(tier, wings);
    return sight;
}

int spirit_level(int sight) {
    int level = 0;
    // Counts the thresholds reached, so a sight below all of them gives level 0.
    for (const Value& threshold : feiling()["lvs"].items()) level += threshold["score"].number() <= sight ? 1 : 0;
    return level;
}

Value spirit_bonus(int level) {
    return feiling()["addition"][level];
}

}  // namespace sablecrest
