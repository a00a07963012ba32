/*
 * Reads the numbers behind outfit conditions from the player's state and the item tables.
 * `outfit_cond_value` finds the judge by the condition's `fname`, hands it the condition's `vars`,
 * and turns the result into a number.
 */
#include "code/hud/business/business_outfit.h"

#include <algorithm>

#include "code/config/names.h"
#include "code/hud/reads.h"
#include "code/services/player_state.h"

namespace sablecrest {
namespace {

// qianghua jinjie: the best of a slot's enhancement advancements.
Value best_advancement(ValueView sdata, ValueView vars) {
    // Starting from 0 makes an empty slot give 0; entries of 2, 5 and 3 give 5.
    double best = 0;
    for (const Entry& entry : sdata["pqianghuajj"][vars[1]].pairs()) best = std::max(best, entry.value.number_or());
    return best;
}

Value worn_degree(ValueView sdata, ValueView vars) {
    // Two steps are needed: the worn item leads to its row in `cfg_item`, whose `equipid` is the
    // key into `cfg_zb`.
    const Value worn = cfg_item[sdata["pclothes"][vars[1]]];
    return cfg_zb[worn["param"]["equipid"]]["ziz"];
}

Value outfit_level(ValueView sdata, ValueView vars) {
    return sdata["poutfits"][vars[1]]["level"];
}

// How many of an outfit's washed attributes reach a quality.
Value washes_of_quality(ValueView sdata, ValueView vars) {
    if (!vars[2].is_number()) return 0;
    int count = 0;
    for (const auto& [attribute, quality] : sdata["poutfits"][vars[1]]["wash"]["q"].pairs()) {
        // With a threshold of 3, qualities 2, 3 and 5 count as 2.
        if (quality.is_number() && quality.number() >= vars[2].number()) ++count;
    }
    return count;
}

constexpr OutfitJudge judges[] = {
    {"qhjj", best_advancement},
    {"equip_degree", worn_degree},
    {"outfit_level", outfit_level},
    {"outfit_wash_quaily", washes_of_quality},
};

}  // namespace

std::span<const OutfitJudge> outfit_cond_judges() {
    return judges;
}

double outfit_cond_value(ValueView cond) {
    for (const OutfitJudge& judge : judges) {
        if (cond["fname"] == judge.name) return condition_answer(judge.value(Sdata, cond["vars"]));
    }
    return 0;
}

}  // namespace sablecrest
