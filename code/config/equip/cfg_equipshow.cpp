// The thirteen equipment stages, and the synthesis (hecheng) recipes that lead from each to the next.
#include "code/config/equip/equipment.h"
#include "code/config/equip/jobs.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr EquipmentStage stages[] = {
    // stage  baseid  grade  quality  flame   thunder frozen  luoli
    { 1,      11110,  1,     3,      {"剑士", "哨兵", "学徒", "作业"}},
    { 2,      11210,  2,     4,      {"斗兽", "疾风", "法师", "技工"}},
    { 3,      11220,  2,     4,      {"兽王", "狂风", "贤者", "名匠"}},
    { 4,      11310,  3,     5,      {"钢铁", "刺客", "预言", "支援"}},
    { 5,      11320,  3,     5,      {"玄铁", "斥候", "奇术", "工程"}},
    { 6,      11330,  4,     5,      {"翡翠", "幽魂", "咒术", "战术"}},
    { 7,      11340,  4,     5,      {"白金", "幽灵", "灵术", "精锐"}},
    { 8,      11350,  5,     5,      {"神铁", "夜王", "圣术", "特攻"}},
    { 9,      11360,  5,     5,      {"神焰", "夜魔", "神术", "尖兵"}},
    {10,      11410,  6,     6,      {"王者", "死神", "圣使", "堕落"}},
    {11,      11420,  6,     6,      {"战神", "冥主", "女神", "神性"}},
    {12,      11510,  9,     7,      {"创世", "冥王", "圣母", "使徒"}},
    {13,      11520,  9,     7,      {"神灵", "先圣", "神女", "乐园"}},
};

// What one piece of a stage is made from: `pieces` of the same slot one stage below, a material and coin.
struct Recipe { int stage; int pieces; Amount material; int coin; };
// Stage 1 has no row because nothing lies below it to be made from. Empty braces in the material
// column mean that the recipe takes no material.
constexpr Recipe recipes[] = {
    // stage  pieces  material       coin
    { 2,      2,      {},               20000},
    { 3,      2,      {},               50000},
    { 4,      3,      {11200,   10},   100000},
    { 5,      2,      {11200,   25},   200000},
    { 6,      2,      {11200,   60},   400000},
    { 7,      2,      {11200,  180},   800000},
    { 8,      2,      {11200,  540},  1600000},
    { 9,      2,      {11400,   10},  3200000},
    {10,      3,      {11400,   25},  6400000},
    {11,      2,      {11400,  100}, 12800000},
    {12,      1,      {11500,  300}, 25600000},
    {13,      1,      {11500, 1800}, 51200000},
};
// clang-format on

constexpr int skipped_display_id = 10;

// The display id skips 10, so stages 1 to 9 keep their number and stages 10 to 13 show as 11 to
// 14. Stage 10 thus gets the ids 11 and 1101. The record keeps `baseid` apart from this, and the
// recipes use only `baseid`.
Value stage_record(const EquipmentStage& row) {
    const int display_id = row.stage < skipped_display_id ? row.stage : row.stage + 1;
    const auto set_name = [&](int job) { return __(concat(row.set_names[job], "套装")); };
    return record({{"baseid", row.baseid},
                   {"grade", row.grade},
                   {"quality", row.quality},
                   {"name", by_job(set_name, std::size(job_columns))},
                   {"ids", list({display_id, 100 * display_id + 1})}});
}

// Keyed by the id of the finished piece, which is the stage's `baseid` plus the slot number from
// 1.
Value synthesis_recipes() {
    Value by_product = Value::table();
    for (const auto& [stage, pieces, material, coin] : recipes) {
        for (int slot = 1; slot <= std::ssize(equipment_slots); ++slot) {
            // A stage is found by position, so `stages` must stay in order without gaps. For stage
            // 2 and slot 1 the cost is two pieces of 11111 and 20000 coin, stored under 11211.
            const Value cost = count_map({{stages[stage - 2].baseid + slot, pieces}, {"coin", coin}});
            // An id of 0 marks a recipe without material, as for stages 2 and 3. Without this
            // check a cost entry for item 0 would be written.
            if (material.id) cost.set(material.id, material.num);
            by_product.set(stages[stage - 1].baseid + slot, cost);
        }
    }
    return by_product;
}

}  // namespace

// The span points at the constant table above, so it stays valid for the whole run and the caller
// owns nothing.
std::span<const EquipmentStage> equipment_stages() {
    return stages;
}

// The stages are published in table order, so a record's position is its stage number.
void load_cfg_equipshow() {
    cfg_equipshow.publish(list_of(stages, stage_record));
    publish("cfg_equiphc", synthesis_recipes());
}

}  // namespace sablecrest
