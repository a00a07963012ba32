// Dark power, the experience that dark enchantments earn and its forty levels, and the addition tiers.
#include "code/config/equip/darkfm/tables.h"

namespace sablecrest {
namespace {

constexpr int experience_by_quality[dark_qualities] = {2, 10, 25, 100, 1000};

// The levels come in blocks of five, and each level raises one key to its block's percentage.
constexpr Literal raise_order[] = {"phydefper", "magdefper", "hpper", "attelementper", "attbasicper"};
constexpr int block_percents[] = {1, 2, 4, 6, 9, 12, 16, 20};

// A level costs so many units more than the one before.
constexpr int cost_unit = 150;
constexpr int first_cost_steps[] = {1, 3, 5, 8, 12, 16};

constexpr int cost_step(int level) {
    return level <= std::ssize(first_cost_steps) ? first_cost_steps[level - 1] : 5 * (level - 3);
}

// clang-format off
struct Tier { int num; int value; };
constexpr Tier addition_tiers[] = {{2, 1000}, {5, 2000}, {10, 5000}, {15, 8000}, {20, 12000}, {25, 16000}, {30, 20000}};
// clang-format on

Value dark_power_levels() {
    Value levels = Value::table();
    Value attr = Value::table();
    int cost = 0;
    for (const int percent : block_percents) {
        for (const Literal key : raise_order) {
            cost += cost_unit * cost_step(levels.length() + 1);
            attr = with(attr, {{key, percent}});
            levels.push(record({{"cost", cost}, {"attr", attr}}));
        }
    }
    return levels;
}

Value tier_record(const Tier& tier) {
    return record({{"num", tier.num}, {"attr", attr_map(secondary_attributes, tier.value)}});
}

}  // namespace

void add_dark_power(ValueView config) {
    const Value experience = by_dark_quality([](int column) { return experience_by_quality[column]; });
    assign(config, {{"darkpower", attr_map({"qianzhui", "normal", "special"}, experience)},
                    {"darkpower_attr", dark_power_levels()},
                    {"addition", list_of(addition_tiers, tier_record)}});
}

}  // namespace sablecrest
