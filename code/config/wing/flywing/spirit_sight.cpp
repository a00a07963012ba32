// The flying spirit (feiling): wings of a high star rank earn spirit sight, which sets a level with a bonus.
#include "code/config/global/cfg_attr.h"
#include "code/config/wing/flywing/tables.h"

namespace sablecrest::flywing {
namespace {

constexpr int top_level = 48;

// The first step earns `first`, and each step earns `growth` more than the one before.
struct Tier {
    int star;
    int first;
    int growth;
};
constexpr Tier tiers[] = {{3, 10, 2}, {4, 12, 3}, {5, 15, 5}, {6, 18, 6}};

// The number of wings that each step takes.
constexpr int step_limits[] = {2, 5, 8, 10, 12, 15, 18, 20, 22, 25, 28, 30, 32, 35, 38, 40, 42, 45, 48, 50};

// An increment is shown by the attribute catalogue's label of its key and its percent, unless it has a text of its own.
struct Increment {
    Cells keys;
    int percent;
    int flyspeed;
    Literal own_text = {};
};

// clang-format off
constexpr Increment cycle[] = {
    // keys                            percent  flyspeed  own text
    {{"hpper"},                        2,       0},
    {{"magdefper", "phydefper"},       2,       0,        "基础防御+2%"},
    {{"flamedefper", "thunderdefper"}, 8,       0,        "元素防御+8%"},
    {{"attelementper"},                1,       0},
    {{"attbasicper"},                  1,       0},
    {{},                               0,       3,        "飞行速度+6%"},
};
// clang-format on

constexpr Literal help_text =
    "1、激活各个<font color='#21ff00'>星级</font>怒翼的数量达到条件后即可<font color='#21ff00'>增加灵视</font>，"
    "提升怒翼星级不会减少已达成条件的怒翼数量。<br/>"
    "2、飞翼的灵视可用于增加<font color='#21ff00'>飞灵等级</font>。<br/>"
    "3、提升飞灵等级可以<font color='#21ff00'>增加角色属性</font>，"
    "达到指定阶段还会提升<font color='#21ff00'>百分比属性</font>。<br/>"
    "4、飞灵等级达到一定阶段可以提升<font color='#21ff00'>飞翼的移动速度</font>。";

Value tier_record(const Tier& tier) {
    const Value steps = ladder(1, std::size(step_limits), [&](int n) {
        return record({{"limit", step_limits[n - 1]}, {"score", tier.first * n + tier.growth * n * (n - 1) / 2}});
    });
    return record({{"star", tier.star}, {"score", steps}});
}

int sight_needed(int level) {
    if (level <= 4) return 25 * level;
    if (level <= 12) return 100 + 50 * (level - 4);
    return 500 + 100 * (level - 12);
}

std::string text_of(const Increment& increment) {
    if (!increment.own_text.empty()) return std::string(increment.own_text);
    return concat(attr_label(increment.keys.begin()->text()), "+", increment.percent, "%");
}

Value bonuses() {
    AttrTotal total(
        {"attbasicper", "attelementper", "flamedefper", "hpper", "magdefper", "phydefper", "thunderdefper"});
    int flyspeed = 0;
    return ladder(1, top_level, [&](int level) {
        const Increment& increment = cycle[(level - 1) % std::size(cycle)];
        for (const ValueView key : increment.keys) total.add(key, increment.percent);
        flyspeed += increment.flyspeed;
        return record({{"flyspeed", flyspeed}, {"attr", total.map()}, {"desc", __(text_of(increment))}});
    });
}

}  // namespace

void add_spirit_sight(ValueView table) {
    const auto threshold = [](int level) { return record({{"score", sight_needed(level)}}); };
    table.set("feiling", record({
                             {"desc", __(help_text)},
                             {"task", list_of(tiers, tier_record)},
                             {"lvs", ladder(1, top_level, threshold)},
                             {"addition", bonuses()},
                         }));
}

}  // namespace sablecrest::flywing
