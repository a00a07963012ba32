// The flying ring quest: the day's rings (huan) of kill and gather tasks in the flight scene, and their awards.
#include "code/config/activity/cfg_hquest.h"
#include "code/config/builders.h"
#include "code/config/equip/equipment.h"
#include "code/config/names.h"
#include "code/config/wing/materials.h"

namespace sablecrest {
namespace {

constexpr int rings = 10;
constexpr int blue_rose = 341181;
constexpr int kester_rose = 341182;

// clang-format off
constexpr RingTask tasks[] = {
    // id  act          target num desc
    {2001, "killmonster", 5001,  3, "消灭毒刺兽*3"},
    {2002, "killmonster", 5002,  3, "消灭毒蜂恶兽*3"},
    {2003, "killmonster", 5003,  3, "消灭地狱飞蝇*3"},
    {2004, "killmonster", 5004,  5, "消灭邪眼蝙蝠*5"},
    {2005, "killmonster", 5005,  5, "消灭多节行者*5"},
    {2006, "killmonster", 5006,  5, "消灭地狱破坏者*5"},
    {2007, "killmonster", 5007,  5, "消灭堕落暗魔*5"},
    {3001, "gather",        41,  3, "采集3块槐荫星石"},
    {3002, "gather",        42,  5, "采集5块星宿星石"},
    {3003, "gather",        43,  3, "采集3块科咖星石"},
    {3004, "gather",        44,  5, "采集5块骸落印飞石"},
};
// clang-format on

Value grade_award(int grade) {
    return record({
        {refinement_stone, grade + 1},
        {wing_material::rage_soul, grade + 1},
        {blue_rose, when(grade >= 3, grade - 2)},
        {"coin", 15000 + 5000 * grade},
    });
}

}  // namespace

void load_cfg_flyquest() {
    const Value by_grade = ladder(1, 5, grade_award);
    const Value last_ring_award = record(
        {{refinement_stone, 30}, {wing_material::rage_soul, 30}, {wing_material::gold_thread, 20}, {kester_rose, 5}});
    const Value by_ring = ladder(1, rings, [&](int) -> const Value& { return by_grade; });
    cfg_flyquest.publish(ring_quest(tasks, by_ring, record({{rings, last_ring_award}})));
}

}  // namespace sablecrest
