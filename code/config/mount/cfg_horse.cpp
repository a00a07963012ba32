/*
 * Publishes the mount tables, put together from builders that live elsewhere, and answers
 * questions about them. The loader has to run first, because the rules look up the published
 * tables on each call. The rules keep nothing between calls: the player's stages, levels, bag and
 * points come in as arguments. A lookup that finds no record yields an empty value, which the
 * rules pass on or turn into 0 or false.
 */
#include "code/config/mount/cfg_horse.h"

#include "code/config/global/cfg_attr.h"
#include "code/config/mount/horse/families.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// Only the name goes through __ when the record is built; tag and icon are stored unchanged.
struct Tab {
    Literal tag;
    Literal name;
    Literal icon;
};

// clang-format off
constexpr Tab tabs[] = {
    // tag         name    icon
    {"sj",         "升级", "jiebai_shengji"},
    {"jj",         "进阶", "jiebai_xuyuan"},
    {"tj",         "图鉴", "jiebai_tujian"},
    {"horseequip", "装甲", "jiebai_zhuangjia"},
    {"evolve",     "异变", "jiebai_yibian"},
    {"jx",         "觉醒", "hd_menu_zuoqijuexing"},
};

// clang-format on

Value tab_record(const Tab& tab) {
    return record({{"icon", tab.icon}, {"isopen", true}, {"tag", tab.tag}, {"name", __(tab.name)}});
}

// guangbo: broadcast, by mutation level.
Value mutation_broadcasts() {
    return record({
        {15, __("挣扎吧！%s的%s已经突变到新的一层境界。")},
        {25, __("脱胎换骨！%s的%s似乎已经成长到无与伦比的地步！")},
    });
}

// Counts the thresholds at or below the value, so their order does not matter. With 15 and 25,
// level 14 gives 0, level 15 gives 1 and level 25 gives 2.
int thresholds_reached(ValueView thresholds, int value) {
    int reached = 0;
    for (const Value& threshold : thresholds.items())
        if (threshold.number() <= value) ++reached;
    return reached;
}

// Each condition pairs a mount's id with the lowest stage, jie, that it needs. A mount absent from
// the stages counts as stage 0, and an empty list of conditions holds.
bool conditions_hold(ValueView conditions, ValueView stages) {
    for (const Value& condition : conditions.items())
        if (stages[condition["id"]].number_or(0) < condition["jie"].number()) return false;
    return true;
}

}  // namespace

void load_cfg_horse() {
    cfg_horse.publish(record({
        {"shengji_costitemid", 300007},
        {"funs", list_of(tabs, tab_record)},
        {"info", mount_catalogue()},
        {"shengji_attr", mount_level_attributes()},
        {"shengji_basecost", mount_level_costs()},
        {"shengji_addition", mount_level_milestones()},
        {"jinjie_cost", mount_stage_costs()},
        {"jinjie_addition", mount_stage_tables()},
        {"percentAdd", reper_as_the_key_before(global_percentage_keys())},
        {"connect", mount_codex()},
        {"evolve_limit", list({4})},
        {"evolve_color", list({15, 25})},
        {"evolve_guangbo", list({mutation_broadcasts()})},
        {"evolve", mount_mutation_levels()},
        {"evolve_addtion", mount_mutation_milestones()},  // sic: the servers spell it so
    }));
    cfg_horsetianfu.publish(mount_talent_tree());
}

bool is_mount_percentage(ValueView key) {
    return table::inarray(key, cfg_horse["percentAdd"]);
}

int mount_effect_grade(int id, int stage) {
    return thresholds_reached(cfg_horse["info"][id]["pfxquality"], stage);
}

Value mount_level_bonus(int id, int level) {
    const Value growth = cfg_horse["shengji_attr"][id];
    if (!growth || level < 1) return {};
    Value bonus = Value::table();
    // The base already covers level 1, so growth counts from level 2: base 100 and up 10 give 140
    // at level 5. Attributes are taken from the base alone, and no upper limit is put on the
    // level.
    for (const auto& [key, base] : growth["base"].pairs())
        bonus.set(key, base.number() + (level - 1) * growth["up"][key].number());
    return bonus;
}

Value mount_milestone(int id, int level) {
    return milestone_in_force(cfg_horse["shengji_addition"][id], level);
}

Value codex_tier(int position, ValueView stages) {
    const Value combination = cfg_horse["connect"][position];
    // The weakest member decides the tier: stages 7, 4 and 9 select the record for 4. A mount that
    // the player lacks counts as 0 and drags the whole combination down to 0.
    std::int64_t lowest = top_stage;
    for (const Value& id : combination["ids"].items()) lowest = std::min(lowest, stages[id].integer_or(0));
    return combination["info"][lowest];
}

std::vector<int> codex_combinations_of(int id) {
    const Value codex = cfg_horse["connect"];
    std::vector<int> positions;
    // Positions count from 1 and come out ascending, ready to be passed to codex_tier.
    for (int position = 1; position <= codex.length(); ++position)
        if (table::inarray(id, codex[position]["ids"])) positions.push_back(position);
    return positions;
}

Value mutation_bonus(int id, int level) {
    return cfg_horse["evolve"][id][1][level]["attr"];
}

Value mutation_milestone(int id, int level) {
    return milestone_in_force(cfg_horse["evolve_addtion"][id][1], level);
}

int mutation_addition(int id, int level) {
    return static_cast<int>(mutation_milestone(id, level)["addition"].integer_or(0));
}

Value mutation_step_cost(int id, int level) {
    // A level's record holds the cost of reaching it, so a mount at level 0 reads record 1 and one
    // at the last level gets nothing.
    return cfg_horse["evolve"][id][1][level + 1]["cost"];
}

bool can_mutate(int id, int level, ValueView bag) {
    const Value cost = mutation_step_cost(id, level);
    for (const auto& [item, count] : cost.pairs())
        if (bag[item].number_or(0) < count.number()) return false;
    // Past the last level there is no cost and the loop has nothing to refuse; without this test
    // such a mount would seem able to mutate.
    return cost.is_table();
}

int mutation_colour_stage(int level) {
    return thresholds_reached(cfg_horse["evolve_color"], level);
}

Value mutation_broadcast(int level, ValueView owner, ValueView mount) {
    // The texts sit one list deep, hence the index 1. The level must match exactly, 15 or 25, and
    // the owner fills the first placeholder, the mount the second.
    const Value text = cfg_horse["evolve_guangbo"][1][level];
    return text ? Value(format(text, owner, mount)) : Value();
}

bool is_mount_talent_open(int talent, ValueView stages) {
    const Value conditions = cfg_horsetianfu["tianfu"][talent]["con"];
    // An unknown talent has no conditions and must stay closed, so their presence is tested before
    // they are checked.
    return conditions && conditions_hold(conditions, stages);
}

bool can_raise_mount_talent(int talent, int rank, int points, ValueView stages) {
    const Value next = cfg_horsetianfu["tianfu"][talent]["attrs"][rank + 1];
    // The talent's own conditions and those of the next rank must both hold. After the last rank
    // there is no next record, which ends the test before its limit or cost is read. The points
    // are only compared, not spent.
    return next && is_mount_talent_open(talent, stages) && conditions_hold(next["limit"], stages) &&
           points >= next["cost"].number();
}

Value mount_talent_bonus(int talent, int rank) {
    return cfg_horsetianfu["tianfu"][talent]["attrs"][rank]["attr"];
}

}  // namespace sablecrest
