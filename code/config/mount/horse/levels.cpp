// Levelling (shengji) a mount: the attributes of each level, the material it costs and the milestone bonuses.
#include <algorithm>
#include <array>

#include "code/config/mount/horse/families.h"

namespace sablecrest {
namespace {

// The attributes of level 1. Each further level adds a tenth of them, but for `hp_per_level`.
struct Growth {
    int hp;
    int hp_per_level;
    int attack;  // basic and element
    int rating;
    Cells rating_keys;
};

// clang-format off
//                                 hp  a level  attack rating
// Provisional: the rows of `cfg_horse.shengji_attr` of 400012 and up, which follow the earlier mounts of their quality,
// and the values of quality 7.
constexpr Growth quality4   = {150000,    1500,   1000,  1000, {"phydef", "magdef"}};
constexpr Growth quality5   = {300000,   30000,   2000,  1200, {"block", "antiblock"}};
constexpr Growth quality6   = {500000,   50000,   4000,  2000, {"critical", "tough"}};
constexpr Growth nimble6    = {500000,   50000,   4000,  2000, {"hit", "dodge"}};
constexpr Growth two_rider6 = {750000,    7500,   5000,  5000, {"phydef", "magdef"}};
constexpr Growth quality7   = {900000,   90000,   6000,  3000, {"critical", "tough"}};
// clang-format on

const Growth& growth_of(const Mount& mount) {
    if (mount.quality == 4) return quality4;
    if (mount.quality == 5) return quality5;
    if (mount.quality == 7) return quality7;
    if (carries_two(mount.id)) return two_rider6;
    return mount.own.nimble ? nimble6 : quality6;
}

Value growth_record(const Growth& growth) {
    const auto attributes = [&](int hp, int divisor) {
        const int attack = growth.attack / divisor;
        return with(attr_map(growth.rating_keys, growth.rating / divisor),
                    {{"hp", hp}, {"attbasic", attack}, {"attelement", attack}});
    };
    return record({{"base", attributes(growth.hp, 1)}, {"up", attributes(growth.hp_per_level, 10)}});
}

// What the five milestones of a cycle add, each to its own keys.
struct Cycle {
    int rating;
    int life;  // and both defences
    int attack;
    int resistance;
};

using Cycles = std::array<Cycle, 7>;
using MilestoneTexts = std::array<Literal, 5>;

// clang-format off
constexpr Cycles standard_cycles = {{
    // rating life attack resistance
    { 200,   1,   1,      2},
    { 300,   1,   1,      2},
    { 400,   1,   1,      2},
    { 600,   2,   1,      4},
    { 900,   2,   1,      4},
    {1250,   3,   1,      6},
    {1875,   5,   1,     10},
}};

constexpr Cycles gold_cycles = {{
    { 300,   2,   1,      3},
    { 450,   2,   1,      3},
    { 600,   2,   1,      3},
    { 900,   3,   2,      6},
    {1350,   3,   2,      6},
    {1250,   4,   2,      9},
    {1875,   4,   2,     12},
}};
// clang-format on

// The milestone texts of the first twenty-eight mounts say 攻击 where `attelementper` rises and 元素攻击 where
// `attbasicper` does. The twenty mounts that came after them say each attack as the attribute catalogue names it. The
// values agree either way, since both attacks rise by the same amount in a cycle; so do the block words, which stand
// the same in both (破挡 where `block` rises, 格挡 where `antiblock` does). Each wording is a translation key of its
// own, so each mount keeps the words it came with.
constexpr MilestoneTexts standard_texts = {"生命+%s%%, 命中+%s, ", "攻击+%s%%, 闪避+%s, ", "元素攻击+%s%%, 破挡+%s, ",
                                           "防御+%s%%, 格挡+%s, ", "元素抗性+%s%%, 暴击+%s, 韧性+%s, "};
constexpr MilestoneTexts gold_texts = {"生命+%s%%,命中+%s,", "攻击+%s%%,闪避+%s,", "元素攻击+%s%%,破挡+%s,",
                                       "防御+%s%%,格挡+%s,", "元素抗性+%s%%,暴击+%s,韧性+%s,"};
constexpr MilestoneTexts later_standard_texts = {standard_texts[0], "元素攻击+%s%%, 闪避+%s, ", "攻击+%s%%, 破挡+%s, ",
                                                 standard_texts[3], standard_texts[4]};
constexpr MilestoneTexts later_gold_texts = {gold_texts[0], "元素攻击+%s%%,闪避+%s,", "攻击+%s%%,破挡+%s,",
                                             gold_texts[3], gold_texts[4]};

Value milestone_table(const Cycles& cycles, const MilestoneTexts& texts) {
    Milestones milestones({"antiblock", "attbasicper", "attelementper", "block", "critical", "dodge", "flamedefper",
                           "frozendefper", "hit", "hpper", "magdefper", "phydefper", "thunderdefper", "tough"});
    int level = 0;
    for (const auto [rating, life, attack, resistance] : cycles) {
        const auto add = [&, rating = rating](Literal text, int percent, Fields gains) {
            level += level < 60 ? 4 : 2;
            milestones.add(level, gains, format(__(text), percent, rating, rating));
        };
        add(texts[0], life, {{"hpper", life}, {"hit", rating}});
        add(texts[1], attack, {{"attelementper", attack}, {"dodge", rating}});
        add(texts[2], attack, {{"attbasicper", attack}, {"block", rating}});
        add(texts[3], life, {{"phydefper", life}, {"magdefper", life}, {"antiblock", rating}});
        add(texts[4], resistance,
            {{"flamedefper", resistance},
             {"frozendefper", resistance},
             {"thunderdefper", resistance},
             {"critical", rating},
             {"tough", rating}});
    }
    return milestones.table();
}

}  // namespace

Value mount_level_attributes() {
    return per_mount([](const Mount& mount) { return growth_record(growth_of(mount)); });
}

// Every ten levels have a unit of their own and climb through the same multiples of it.
Value mount_level_costs() {
    constexpr int units[] = {2, 4, 8, 16, 32, 64, 128, 192, 288, 432};
    constexpr double multiples[] = {1, 1, 2, 2, 4, 4, 5, 5, 7.5, 7.5};
    return ladder(1, 100, [&](int step) { return units[(step - 1) / 10] * multiples[(step - 1) % 10]; });
}

Value mount_level_milestones() {
    const Value standard = milestone_table(standard_cycles, standard_texts);
    const Value of_gold = milestone_table(gold_cycles, gold_texts);
    const Value later_standard = milestone_table(standard_cycles, later_standard_texts);
    const Value later_of_gold = milestone_table(gold_cycles, later_gold_texts);
    return per_mount([&](const Mount& mount) {
        if (mount.own.later_milestone_words) return mount.quality == 7 ? later_of_gold : later_standard;
        return mount.quality == 7 ? of_gold : standard;
    });
}

}  // namespace sablecrest
