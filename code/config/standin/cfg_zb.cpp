// Stand-in: the equipment (zhuangbei) that the item catalogue links to, its awakening (juexing) and the fashions.
// Provisional: the names, model levels, degrees and awakening of the 144 pieces of `cfg_zb` and `cfg_zbjx` that the
// catalogue links to, and the fashions of `LB.SHIZHUANG`.
#include "code/config/equip/equipment.h"
#include "code/config/equip/jobs.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

struct Tier {
    int degree;
    Literal prefix;
    int weapon_equipid;
    int weapon_itemid;
    int model_level;
    bool awakens;
};

// clang-format off
constexpr Tier tiers[] = {
    // degree  prefix    equipid  itemid  model  awakens
    { 1,       "一阶",   2201,    115221, 1,     false},
    { 2,       "二阶",   3201,    115321, 2,     false},
    { 3,       "三阶",   3401,    115341, 3,     false},
    { 4,       "四阶",   3601,    115361, 4,     false},
    { 5,       "五阶",   4201,    115421, 5,     false},
    {12,       "十二阶", 5101,     11511, 6,     true},
    {13,       "十三阶", 5201,     11521, 6,     true},
};
// clang-format on

constexpr int fashions = 21;  // in sets of three: the whole outfit, its clothes and its weapon

Value for_every_job(ValueView value) {
    return attr_map({"flame", "thunder", "frozen", "luoli"}, value);
}

Value fashion(int id) {
    return record({{"kind", id % 3 == 0 ? Literal("weapon") : Literal("body")},
                   {"modelid", id},
                   {"icon", for_every_job(concat("shizhuang_", id))},
                   {"name", for_every_job(concat(__("时装"), id))}});
}

// A stage's piece is named for the set of each class.
void add_stage_pieces(ValueView equipment, const EquipmentStage& stage) {
    for (int slot = 1; slot <= std::ssize(equipment_slots); ++slot) {
        const auto name = [&](int job) { return __(concat(stage.set_names[job], equipment_slot_words[slot - 1])); };
        equipment.set(provisional_equipid(stage.stage, slot), record({{"name", by_job(name, std::size(job_columns))},
                                                                      {"icon", tostring(stage.grade)},
                                                                      {"ziz", stage.stage},
                                                                      {"itemid", stage.baseid + slot}}));
    }
}

}  // namespace

void load_cfg_zb() {
    const Value equipment = Value::table();
    const Value awake = Value::table();
    for (const Tier& tier : tiers) {
        for (int slot = 0; slot < std::ssize(equipment_slots); ++slot) {
            const int id = tier.weapon_equipid + slot;
            equipment.set(id, record({{"name", for_every_job(__(concat(tier.prefix, equipment_slot_words[slot])))},
                                      {"icon", tostring(tier.model_level)},
                                      {"ziz", tier.degree},
                                      {"itemid", tier.weapon_itemid + slot}}));
            if (tier.awakens) awake.set(id, record({{"juexing", true}}));
        }
    }
    for (const EquipmentStage& stage : equipment_stages().first(last_provisional_stage)) {
        add_stage_pieces(equipment, stage);
    }
    cfg_zb.publish(equipment);
    cfg_zbjx.publish(record({{"awake", awake}}));
    LB.get().set("SHIZHUANG", record({{"info", ladder(1, fashions, fashion)}}));
}

}  // namespace sablecrest
