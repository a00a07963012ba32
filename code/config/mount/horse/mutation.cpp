// Mutating (evolve) a mount: the cost and bonus of each level, and the milestones. Each mount's entry stands under 1.
// Provisional: `cfg_horse.evolve` but levels 1 to 9 of 400001. All mounts have 30 levels at the same counts, and the
// qualities 5, 6 and 7 get two, three and four times the bonus of quality 4.
#include "code/config/mount/horse/families.h"

namespace sablecrest {
namespace {

constexpr int top_level = 30;
constexpr int milestone_every = 5;
constexpr int potion_item = 400101;

int fragments_for(int level) {
    constexpr int first_levels[] = {2, 4, 6, 9};
    constexpr int per_milestone_passed[] = {6, 12, 18, 30};
    const int milestones = level / milestone_every;
    const int place = level % milestone_every;
    if (place == 0) return 50 * milestones;
    return milestones == 0 ? first_levels[place - 1] : milestones * per_milestone_passed[place - 1];
}

Value level_bonuses(int quality) {
    int total = 0;
    return ladder(1, top_level, [&](int level) {
        total += (quality - 3) * (level == 1 ? 400 : 400 + 80 * level);
        return with(attr_map({"attbasic", "attelement", "magdef", "phydef"}, total), {{"hp", 25 * total}});
    });
}

struct Milestone {
    int level;
    int gains[4];     // in percent, for the qualities 4 to 7
    int advancement;  // the percent by which it raises all effects of advancement
    bool new_look;
};

// clang-format off
constexpr Milestone milestones[] = {
    // level  gains            advancement  new look
    { 5,      {2,  2,  4,  8},  0,          false},
    {10,      {2,  3,  7, 14},  4,          false},
    {15,      {3,  4, 10, 20},  0,          true},
    {20,      {4,  6, 13, 26},  8,          false},
    {25,      {4,  8, 16, 32},  0,          true},
    {30,      {5, 10, 19, 38}, 12,          false},
};
// clang-format on

Value milestone_text(const Milestone& milestone, int quality) {
    std::string text = concat(quality == 4 ? "生命+" : "全属性+", milestone.gains[quality - 4], "%");
    if (milestone.advancement != 0) text += format("，坐骑进阶被动效果+%s%%", milestone.advancement);
    if (milestone.new_look) text += quality == 4 ? "，外观变形超进化" : "，外观脱胎换骨换一番";
    return __(text);
}

Value milestone_table(int quality) {
    int total = 0;
    int addition = 0;
    return keyed_by(milestones, &Milestone::level, [&](const Milestone& milestone) {
        total += milestone.gains[quality - 4];
        addition += milestone.advancement;
        return record({
            {"addition", addition},
            {"attr", quality == 4 ? record({{"hpper", total}}) : all_attributes(total)},
            {"desc", milestone_text(milestone, quality)},
        });
    });
}

}  // namespace

Value mount_mutation_levels() {
    const Value bonuses = per_quality(level_bonuses);
    return per_mount([&](const Mount& mount) {
        return list({ladder(1, top_level, [&](int level) {
            const int fragments = fragments_for(level);
            const Value bonus = bonuses[mount.quality][level];
            const Value cost = count_map({{fragment_item(mount), fragments}, {potion_item, 2 * fragments}});
            return record({{"cost", cost}, {"attr", bonus}, {"desc", bonus}});
        })});
    });
}

Value mount_mutation_milestones() {
    const Value tables = per_quality([](int quality) { return list({milestone_table(quality)}); });
    return per_mount([&](const Mount& mount) { return tables[mount.quality]; });
}

}  // namespace sablecrest
