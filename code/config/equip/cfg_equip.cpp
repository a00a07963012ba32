// The names of the equipment pieces by class, slot and name step: the step's word, then the slot's.
#include "code/config/equip/equipment.h"
#include "code/config/equip/jobs.h"

namespace sablecrest {
namespace {

// clang-format off
//                               weapon   head    shoulder  coat  trousers  shoes   ring   necklace
constexpr Literal slot_words[] = {"之刃", "之盔", "肩甲", "铠甲", "腿甲", "之靴", "之戒", "之链"};

// A class's word for each name step, and its own word for a slot where it has one (empty: the slot's word).
struct ClassWords { Literal steps[12]; Literal own_slot_words[std::size(slot_words)]; };
constexpr ClassWords class_words[] = {
    {{"灼热", "烈火", "烈焰", "炉石", "炉爆", "赤炎", "赤金", "赤龙", "炼魂", "炼魔", "炼狱", "泰坦"}, {}},  // flame
    {{"疾风", "电光", "电芒", "暗黑", "暗夜", "灾鸣", "灾难", "灾变", "雷霆", "雷暴", "雷神", "恶魔"}, {}},  // thunder
    {{"寒冰", "霜冷", "霜冻", "凛风", "凛冬", "冰晶", "冰原", "冰封", "极寒", "极空", "极光", "天使"},    // frozen
     {"魔镜"}},
};
// clang-format on
static_assert(std::size(slot_words) == std::size(equipment_slots), "a word for every slot");

Value piece_names(int job) {
    const ClassWords& words = class_words[job];
    Value pieces = Value::table();
    for (int place = 0; place < std::ssize(equipment_slots); ++place) {
        const Literal own = words.own_slot_words[place];
        const Literal word = own.empty() ? slot_words[place] : own;
        const Value names = list_of(words.steps, [&](Literal step_word) { return __(concat(step_word, word)); });
        pieces.set(equipment_slots[place], record({{"name", names}}));
    }
    return pieces;
}

}  // namespace

void load_cfg_equip() {
    publish("cfg_equip", by_job(piece_names));
}

}  // namespace sablecrest
