// The names of the equipment pieces by class, slot and name step: the step's word, then the slot's.
#include "code/config/equip/equipment.h"
#include "code/config/equip/jobs.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Literal step_words[][12] = {
    {"灼热", "烈火", "烈焰", "炉石", "炉爆", "赤炎", "赤金", "赤龙", "炼魂", "炼魔", "炼狱", "泰坦"},  // flame
    {"疾风", "电光", "电芒", "暗黑", "暗夜", "灾鸣", "灾难", "灾变", "雷霆", "雷暴", "雷神", "恶魔"},  // thunder
    {"寒冰", "霜冷", "霜冻", "凛风", "凛冬", "冰晶", "冰原", "冰封", "极寒", "极空", "极光", "天使"},  // frozen
};

//                               weapon   head    shoulder  coat  trousers  shoes   ring   necklace
constexpr Literal slot_words[] = {"之刃", "之盔", "肩甲", "铠甲", "腿甲", "之靴", "之戒", "之链"};
constexpr Literal frozen_weapon_word = "魔镜";
// clang-format on

Value piece_names(int job) {
    Value pieces = Value::table();
    for (int place = 0; place < std::ssize(equipment_slots); ++place) {
        const Literal slot = equipment_slots[place];
        const Literal word = job_columns[job] == "frozen" && slot == "weapon" ? frozen_weapon_word : slot_words[place];
        const Value names = list_of(step_words[job], [&](Literal step_word) { return __(concat(step_word, word)); });
        pieces.set(slot, record({{"name", names}}));
    }
    return pieces;
}

}  // namespace

void load_cfg_equip() {
    publish("cfg_equip", by_job(piece_names));
}

}  // namespace sablecrest
