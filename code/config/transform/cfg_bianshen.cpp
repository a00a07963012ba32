/*
 * Publishes the transformation settings as one global record and applies the talent rules to it.
 * The rules read prices, links and caps back from that record, so load_cfg_bianshen has to run
 * before them. A player's progress stays in the TalentState that the caller passes in, and only
 * activating and resetting change it.
 */
#include "code/config/transform/cfg_bianshen.h"

#include "code/config/transform/bianshen/families.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Literal percentage_keys[] = {
    "hpper", "hpreper", "attbasicper", "attbasicreper", "attelementper", "attelementreper",
    "phydefper", "phydefreper", "magdefper", "magdefreper",
    "criticalper", "toughper", "dodgeper", "hitper", "blockper", "antiblockper",
    "criticalage", "anticriticalage", "allupp", "alldownp", "jnallupp", "jnalldownp",
    "flamedefper", "flamedefreper", "frozendefper", "frozendefreper", "thunderdefper", "thunderdefreper",
};
// clang-format on

Value tree_of(int id) {
    return cfg_bianshen["wanlings"][id]["zj"];
}

// A position that the tree lacks costs 0.
int talent_cost(int id, int talent) {
    return static_cast<int>(tree_of(id)["tfs"][talent]["needp"].integer_or(0));
}

}  // namespace

void load_cfg_bianshen() {
    cfg_bianshen.publish(record({
        {"bianshenlv", transformation_unlock_level},
        {"bscd", transformation_base_cooldown},
        {"maxbsn", 2},     // transformations in a sequence
        {"nextbscd", 15},  // seconds, before the next of them
        {"bspfx", record({{12, "205_dc_bs.pfx"}, {6, "203_dc_bs.pfx"}, {7, "204_dc_bs.pfx"}})},
        {"percentAdd", transformation_percentage_keys()},
        {"skillinfo", transformation_skills()},
        {"zhenying", transformation_factions()},
        {"wanlings", transformation_catalogue()},
    }));
}

Value transformation_percentage_keys() {
    return list_of(percentage_keys);
}

// Entry level + 1 pays for the step up from `level`, so level 0 reads entry 1.
Value transformation_step_cost(int id, int level) {
    return cfg_bianshen["wanlings"][id]["upgrade"][level + 1]["items"];
}

int allocated_talent_points(int id, const TalentState& state) {
    int points = 0;
    for (int talent : state.active) points += talent_cost(id, talent);
    return points;
}

bool can_activate_talent(int id, const TalentState& state, int talent) {
    const Value tree = tree_of(id);
    const Value wanted = tree["tfs"][talent];
    // Refusing an active talent keeps it from being paid for twice.
    if (!wanted || state.active.contains(talent)) return false;
    for (const Value& before : wanted["lasti"].items()) {
        if (!state.active.contains(static_cast<int>(before.integer()))) return false;
    }
    const int cost = talent_cost(id, talent);
    // Free points alone aren't enough. With 1150 of 1200 allocated, a talent for 175 is refused
    // however many are free.
    return cost <= state.free_points && allocated_talent_points(id, state) + cost <= tree["maxp"].integer();
}

bool activate_talent(int id, TalentState& state, int talent) {
    if (!can_activate_talent(id, state, talent)) return false;
    state.free_points -= talent_cost(id, talent);
    state.active.insert(talent);
    return true;
}

void reset_talents(int id, TalentState& state) {
    // Must come before the clearing: the sum is taken from the active talents and would be 0
    // afterwards.
    state.free_points += allocated_talent_points(id, state);
    state.active.clear();
}

int talent_points_for(int id, int pieces) {
    const Value exchange = tree_of(id)["item"];
    if (!exchange) return 0;
    // Whole-number division comes first and drops the remainder: 7 pieces at 3 a point give 2
    // points.
    return static_cast<int>(pieces / exchange["itemnum"].integer() * exchange["dianshu"].integer());
}

}  // namespace sablecrest
