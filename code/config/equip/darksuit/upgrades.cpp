// The hundred upgrade levels of the dark suit's pieces, and the percentage that every fifth adds.
// Provisional: the upgrade costs of levels 22 to 100 (25 talismans and 10000 coin more a level), and the attributes
// beyond those given for each slot, which run to level 16 (shoulder 17; weapon, ring and necklace 20; head 21) and
// follow the same rule from there.
#include <algorithm>

#include "code/config/equip/darksuit/tables.h"
#include "code/config/equip/materials.h"

namespace sablecrest {
namespace {

constexpr int top_level = 100;
constexpr int levels_per_milestone = 5;

// clang-format off
constexpr int first_talismans[] = {2, 3, 5, 8, 12, 18, 26, 35, 40, 50, 60, 70, 80, 90, 100, 115, 130, 145, 160, 175, 200};
constexpr int more_talismans_per_further_level = 25;

// The values of level 1. The head has `shortfall` less than its rule at the levels 1, 4, 7 and so on.
struct Growth { Cells slots; Fields attr; int shortfall = 0; };
constexpr Growth growths[] = {
    {{"weapon", "ring", "necklace"}, {{"attbasic", 10500}, {"attelement", 10500}}},
    {{"head"},                       {{"magdef", 7000}, {"phydef", 7000}}, 7},
    {{"shoulder"},                   {{"attbasic", 8400}, {"attelement", 8400}, {"hp", 84000}}},
    {{"coat"},                       {{"flamedef",   6300}, {"hp", 105000}, {"magdef", 4200}, {"phydef", 4200}}},
    {{"trousers"},                   {{"thunderdef", 6300}, {"hp", 105000}, {"magdef", 4200}, {"phydef", 4200}}},
    {{"shoes"},                      {{"frozendef",  6300}, {"hp", 105000}, {"magdef", 4200}, {"phydef", 4200}}},
};

struct Percentage { Cells slots; Cells keys; Literal text; };
constexpr Percentage percentages[] = {
    {{"weapon", "shoulder"}, {"attbasicper"},            "%s级激活:攻击+%s%%"},
    {{"head", "shoes"},      {"magdefper", "phydefper"}, "%s级激活:物防+%s%%,魔防+%s%%"},
    {{"coat", "trousers"},   {"hpper"},                  "%s级激活:生命上限+%s%%"},
    {{"ring", "necklace"},   {"attelementper"},          "%s级激活:元素攻击+%s%%"},
};
// clang-format on

Value level_cost(int level) {
    const int listed = std::min<int>(level, std::ssize(first_talismans));
    const int talismans = first_talismans[listed - 1] + (level - listed) * more_talismans_per_further_level;
    return count_map({{demon_talisman, talismans}, {"coin", level <= 5 ? 5000 * (level + 1) : 10000 * (level - 2)}});
}

Value level_attr(const Growth& growth, int level) {
    const int shortfall = level % 3 == 1 ? growth.shortfall : 0;
    return keyed_by(growth.attr, &Field::key,
                    [&](const Field& first) { return first.value.integer() * level * (level + 7) / 8 - shortfall; });
}

// The gains run 1, 1, 2, 2, 3, 3 ...; the text shows the gain and `attr` the total.
Value milestones_of(const Percentage& percentage) {
    const Value text = __(percentage.text);
    Value milestones = Value::table();
    int total = 0;
    for (int level = levels_per_milestone; level <= top_level; level += levels_per_milestone) {
        const int gain = (level / levels_per_milestone + 1) / 2;
        total += gain;
        milestones.set(level,
                       record({{"attr", attr_map(percentage.keys, total)}, {"desc", format(text, level, gain, gain)}}));
    }
    return milestones;
}

}  // namespace

void add_dark_upgrades(ValueView pieces) {
    const Value costs = ladder(1, top_level, level_cost);
    for (const Growth& growth : growths) {
        const Value levels = ladder(1, top_level, [&](int level) {
            return record({{"cost", costs[level]}, {"attr", level_attr(growth, level)}});
        });
        for (const ValueView slot : growth.slots) record_named(pieces, slot, "dark suit piece").set("upgrade", levels);
    }
    for (const Percentage& percentage : percentages) {
        const Value milestones = milestones_of(percentage);
        for (const ValueView slot : percentage.slots) {
            record_named(pieces, slot, "dark suit piece").set("upgrade_add", milestones);
        }
    }
}

}  // namespace sablecrest
