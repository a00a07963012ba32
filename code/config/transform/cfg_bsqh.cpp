/*
 * Builds the gem slot table from a constant array of ten enhancement levels and the two larger
 * parts made by gem_powers and holy_gem_levels, then answers questions about it. The three readers
 * go to the published table and not to the array, so load_cfg_bsqh has to run before them. Its
 * lists count from 1, which leaves position level 0 without a row.
 */
#include "code/config/transform/cfg_bsqh.h"

#include <cmath>

#include "code/config/transform/gem/families.h"

namespace sablecrest {
namespace {

constexpr int gem_essence = 6000;

struct Enhancement {
    int holy_gem_exp;
    double rate;
    int essence;
    int coin;
    // Both limits stay empty unless a row gives them, as the rows for levels 1 and 3 do.
    ValueView limit_level = {};
    ValueView limit_count = {};
};

// clang-format off
constexpr Enhancement enhancements[top_position_level] = {
    // exp rate essence coin     limits
    { 100, 0.1,   20,    100'000, 5, 4},
    { 200, 0.2,   50,    200'000},
    { 300, 0.3,  100,    500'000, 6, 4},
    { 400, 0.5,  200,  1'000'000},
    { 500, 0.7,  400,  1'500'000},
    { 750, 0.9, 1000,  2'000'000},
    {1000, 1.2, 2500,  3'000'000},
    {1200, 1.5, 4000,  5'000'000},
    {1500, 1.8, 6000,  8'000'000},
    {2000, 2.1, 8000, 12'000'000},
};
// clang-format on

Value enhancement_record(const Enhancement& level) {
    return record({{"exp", level.holy_gem_exp},
                   {"rate", level.rate},
                   {"cost", count_map({{gem_essence, level.essence}, {"coin", level.coin}})},
                   {"limitlv", level.limit_level},
                   {"limitnum", level.limit_count}});
}

}  // namespace

void load_cfg_bsqh() {
    cfg_bsqh.publish(record({
        {"showMoneyId", gem_essence},
        {"qianghua", list_of(enhancements, enhancement_record)},
        {"attrs", gem_powers()},
        {"ssbslv", holy_gem_levels()},
    }));
}

Value next_gem_enhancement(int position_level) {
    // Row n is the step up to level n: level 0 reads row 1, and level 10 asks for row 11, which
    // does not exist.
    return cfg_bsqh["qianghua"][position_level + 1];
}

Value gem_raise(int position_level, ValueView gem) {
    Value raise = Value::table();
    // At level 0 there is no row and so no rate, and the empty table goes back.
    const Value rate = cfg_bsqh["qianghua"][position_level]["rate"];
    if (!rate) return raise;
    // In whole percent, dividing last: 0.7 * 360 falls just short of 252.
    const double percent = std::round(rate.number() * 100);
    for (const Value& bonus : gem["param"]["attr"].items()) {
        const double amount = tonumber(bonus["v"]).value_or(0);  // a text of digits in some gems
        // At position level 5 the rate 0.7 becomes 70, so a bonus of 360 adds 360 * 70 / 100 =
        // 252.
        raise.set(bonus["k"], amount * percent / 100);
    }
    return raise;
}

Value gem_power(int position_level, int gem_kind, int gem_level, GemPowerSide side) {
    const Value sides = cfg_bsqh["attrs"][position_level][gem_kind][gem_level];
    return side == GemPowerSide::special ? sides["special"] : sides["normal"];
}

}  // namespace sablecrest
