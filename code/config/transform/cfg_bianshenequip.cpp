/*
 * Builds and publishes the settings of the treasures that transformations wear, and answers
 * questions about slots, resonance and score from them. A treasure's id leads to its record, whose
 * slot and star select the resonance tiers. Scores are added up over the worn treasures, and the
 * best total picks a milestone that adjusts cooldown and duration. The queries need
 * load_cfg_bianshenequip to have run; the last two also read cfg_bianshen.
 */
#include "code/config/transform/cfg_bianshenequip.h"

#include "code/config/transform/cfg_bianshen.h"
#include "code/config/transform/treasure/families.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

struct Slot {
    Literal icon;
    Fields attr;  // of a star-1 treasure; each further star doubles it
};

// For each slot, entry k is the fragments that bring it to level k. A slot whose level 1 is free starts open.
using SlotCosts = Cells[treasure_slots];

// Gives a transformation its price table. The table is referred to and not copied, so several
// wearers share one.
struct Wearer {
    int transformation;
    const SlotCosts& costs;
};

// clang-format off
constexpr Slot slots[treasure_slots] = {
    {"ui_bsbw_shuijing", {{"attbasic", 1200}, {"hp", 30000}}},
    {"ui_bsbw_luopan",   {{"attelement", 1200}, {"hp", 30000}}},
    {"ui_bsbw_shengbei", {{"hp", 48000}, {"magdef", 1200}, {"phydef", 1200}}},
    {"ui_bsbw_fadian",   {{"attbasic", 3000}, {"attelement", 3000}}},
};

// Unlike the attributes, the score doesn't simply double: star 3 is worth 35, not 40. That is why
// it has a table of its own.
constexpr int star_scores[treasure_stars] = {10, 20, 35, 60, 100, 180, 320, 640};

// The first entry of a row is the price of opening the slot: 300 for the third, 900 for the
// fourth. Raising the third from level 1 to 2 then costs 150. Five entries make level 5 the
// highest.
constexpr SlotCosts up_to_three_stars = {
    {  0, 100, 200, 400, 600},
    {  0, 100, 200, 400, 600},
    {300, 150, 300, 480, 750},
    {900, 150, 300, 480, 750},
};
constexpr SlotCosts from_four_stars = {
    {  0, 50, 60, 75,  90, 120, 180},
    {  0, 50, 60, 75,  90, 120, 180},
    {  0, 60, 75, 90, 105, 160, 240},
    {150, 60, 75, 90, 105, 160, 240},
};

// The other transformations have no slots.
constexpr Wearer wearers[] = {
    {1, up_to_three_stars}, {2, up_to_three_stars}, { 3, up_to_three_stars}, { 4, from_four_stars},
    {5, up_to_three_stars}, {8, up_to_three_stars}, { 9, from_four_stars},   {13, up_to_three_stars},
    {14, from_four_stars},  {20, from_four_stars},
};
// clang-format on

Value wearer_record(const Wearer& wearer) {
    // A slot starts at level 1 if its first entry is 0, otherwise at 0. up_to_three_stars gives 1,
    // 1, 0, 0 and from_four_stars 1, 1, 1, 0.
    return record({{"itemid", transformation_name(wearer.transformation).fragment},
                   {"init_partlv", list_of(wearer.costs, [](Cells costs) { return *costs.begin() == 0 ? 1 : 0; })},
                   {"partcost", list_of(wearer.costs, list)}});
}

Value treasure_record(int slot, int star) {
    const Value attr = Value::table();
    // Shifting left by star - 1 doubles the base once for each star after the first: 1200 becomes
    // 1200 << 2 = 4800 at star 3.
    for (const Field& base : slots[slot - 1].attr) attr.set(base.key, base.value.integer() << (star - 1));
    return record({{"equiptype", slot},
                   {"itemid", treasure_id(slot, star)},
                   {"part", slot},
                   {"star", star},
                   {"score", star_scores[star - 1]},
                   {"attr", attr}});
}

Value all_treasures() {
    Value all = Value::table();
    for (int slot = 1; slot <= treasure_slots; ++slot) {
        for (int star = 1; star <= treasure_stars; ++star)
            all.set(treasure_id(slot, star), treasure_record(slot, star));
    }
    return all;
}

Value treasure_percentage_keys() {
    // The list is a new one on each call, so the two keys added here don't reach the
    // transformations' own list.
    Value keys = transformation_percentage_keys();
    keys.push("zuizhongallupp");
    keys.push("zuizhongalldownp");
    return keys;
}

// Goes through all tiers and keeps the last one that fits, so they must be listed from lowest to
// highest. The result is empty if none fits.
Value last_tier_reached(ValueView tiers, Literal level_field, int level, double star) {
    Value reached;
    for (const Value& tier : tiers.items()) {
        const Value needs = tier["relation"];
        // Both demands must be met: a high level doesn't make up for a treasure with too few
        // stars.
        if (needs[level_field].number() <= level && needs["equiplv"].number() <= star) reached = tier;
    }
    return reached;
}

int plus_milestone(ValueView seconds, Literal field, double best_score) {
    // The milestone's `n` is added for cooldown and duration alike, so a shorter cooldown needs a
    // negative `n`. Without an entry for the field the seconds stay as they are.
    return static_cast<int>(seconds.integer() + treasure_milestone(best_score)[field]["n"].integer_or(0));
}

}  // namespace

void load_cfg_bianshenequip() {
    cfg_bianshenequip.publish(record({
        {"caoweides1", __("穿戴宝物后可查看孔位共鸣属性")},
        {"caoweides2", __("共鸣之力")},
        {"caoweides3", __("穿戴高等级宝物，激活共鸣之力！根据孔位属性与宝物等级增加额外属性。")},
        {"percentAdd", treasure_percentage_keys()},
        {"openbianshen", keyed_by(wearers, &Wearer::transformation, wearer_record)},
        {"equip", all_treasures()},
        {"partname", list_of(treasure_slot_names, __)},
        {"particon", list_of(slots, [](const Slot& slot) { return slot.icon; })},
        {"connect", treasure_resonance_ladders()},
        {"score_addition", treasure_score_milestones()},
        // Filled when shown, with the current and the best score.
        {"score_desc", __("镶嵌宝物将获得评分，总评分越高，将激活更多特殊效果。"
                          "评分将记忆历史最高分！已激活的效果不会因当前总分下降而消除！"
                          "当前宝物评分：<font color = '#23ff00'>%s</font>"
                          "（历史最高评分：<font color = '#23ff00'>%s</font>）。")},
    }));
}

Value treasure_slot_cost(int transformation, int slot, int level) {
    const Value wearer = cfg_bianshenequip["openbianshen"][transformation];
    // Entry level + 1 is the price of the next level. After the last level there is no entry, and
    // the result is empty.
    const Value count = wearer["partcost"][slot][level + 1];
    return count ? record({{wearer["itemid"], count}}) : Value();
}

bool treasure_fits(ValueView treasure, int slot) {
    return cfg_bianshenequip["equip"][treasure]["part"] == slot;
}

Resonance treasure_resonance(ValueView treasure, int transformation_level, int slot_level) {
    const Value worn = cfg_bianshenequip["equip"][treasure];
    const Value ladders = cfg_bianshenequip["connect"][worn["part"]];
    // Without a star the treasure counts as star 0, so only a tier that asks for no stars could
    // fit.
    const double star = worn["star"].number_or(0);
    // The same star is tested on two ladders, one by the transformation's level and one by the
    // slot's. One can yield a tier while the other yields nothing.
    return {last_tier_reached(ladders["biansheninfo"], "bianshenlv", transformation_level, star),
            last_tier_reached(ladders["caoweiinfo"], "caoweilv", slot_level, star)};
}

int treasure_score(ValueView treasures) {
    const Value known = cfg_bianshenequip["equip"];
    int score = 0;
    // The ids are the values of the table, not its keys. One without a score adds 0.
    for (const Entry& worn : treasures.pairs()) score += static_cast<int>(known[worn.value]["score"].integer_or(0));
    return score;
}

// Takes the best score reached, not the current one, so that taking off a treasure doesn't cost a
// milestone.
Value treasure_milestone(double best_score) {
    const Value milestones = cfg_bianshenequip["score_addition"];
    return milestones[table::max_but_limit(milestones, best_score, "score")];
}

int transformation_cooldown(double best_score) {
    return plus_milestone(cfg_bianshen["bscd"], "bscd", best_score);
}

int transformation_duration(int id, double best_score) {
    // The duration is set for each transformation, while the cooldown above starts from one value
    // for them all.
    return plus_milestone(cfg_bianshen["wanlings"][id]["bstime"], "bstime", best_score);
}

}  // namespace sablecrest
