// Forging the wedding ring: a hundred levels, with a percentage bonus at every fifth.
// Provisional: forging levels 16 to 100, which continue the rule of the first fifteen.
#include "code/config/activity/hunjie/families.h"

namespace sablecrest::hunjie {
namespace {

constexpr int top_level = 100;
constexpr int forging_ore = 301100;
constexpr int reroll_stone = 42;

// The milestones' texts take turns, and each round raises their figures by `step`. They don't follow the bonuses.
struct Headline {
    Literal text;
    int step;
};
constexpr Headline headlines[] = {
    {"生命上限+%s%%", 2}, {"基础防御+%s%%", 2}, {"元素攻击+%s%%", 1}, {"基础攻击+%s%%", 1}, {"全属性+%s%%", 1},
};

// The whole bonus at a milestone, in percent.
struct Bonus {
    ValueView hp;
    ValueView defence;
    ValueView element_attack;
    ValueView attack;
    ValueView resistance;
};

// clang-format off
constexpr Bonus bonuses[top_level / group_size] = {
    // hp def elem att res    level
    { 2, {}, {}, {}, {}},  // 5
    { 2,  2, {}, {}, {}},  // 10
    { 2,  2,  1, {}, {}},  // 15
    { 2,  2,  1,  1, {}},  // 20
    { 3,  2,  2,  2,  1},  // 25
    { 7,  3,  2,  2,  1},  // 30
    { 7,  7,  2,  2,  1},  // 35
    { 7,  7,  4,  4,  1},  // 40
    { 7,  7,  4,  4,  1},  // 45
    { 9,  7,  6,  6,  3},  // 50
    {15,  9,  6,  6,  3},  // 55
    {15, 15,  6,  6,  3},  // 60
    {15, 15,  9,  9,  3},  // 65
    {15, 15,  9,  9,  3},  // 70
    {18, 15, 12, 12,  6},  // 75
    {26, 18, 12, 12,  6},  // 80
    {26, 26, 12, 12,  6},  // 85
    {26, 26, 16, 12,  6},  // 90
    {26, 26, 16, 16,  6},  // 95
    {30, 30, 20, 20, 10},  // 100
};
// clang-format on

Value forging_level(int level) {
    const int units = cost_units(level);
    return level_record({{forging_ore, 2 * units}, {reroll_stone, 20 * units}}, grown(1000, level),
                        grown(300000, level), grown(600, level));
}

Value milestone(int position) {
    const Bonus& bonus = bonuses[position - 1];
    const Value attr = record({
        {"hpper", bonus.hp},
        {"magdefper", bonus.defence},
        {"phydefper", bonus.defence},
        {"attelementper", bonus.element_attack},
        {"attbasicper", bonus.attack},
        {"flamedefper", bonus.resistance},
        {"frozendefper", bonus.resistance},
        {"thunderdefper", bonus.resistance},
    });
    const Headline& headline = headlines[(position - 1) % std::ssize(headlines)];
    const auto round = (position - 1) / std::ssize(headlines) + 1;
    return record(
        {{"level", position * group_size}, {"attr", attr}, {"desc", format(__(headline.text), headline.step * round)}});
}

}  // namespace

Value forging() {
    return record({
        {"shengji", ladder(1, top_level, forging_level)},
        {"addition", ladder(1, std::ssize(bonuses), milestone)},
    });
}

}  // namespace sablecrest::hunjie
