// The flying ring quest: the day's rings (huan) of kill and gather tasks in the flight scene, and their awards.
#include "code/config/builders.h"
#include "code/config/equip/equipment.h"
#include "code/config/wing/materials.h"

namespace sablecrest {
namespace {

constexpr int rings = 10;
constexpr int blue_rose = 341181;
constexpr int kester_rose = 341182;

struct Task {
    int id;
    int target;
    int num;
    Literal name;
};

// clang-format off
constexpr Task kills[] = {
    // id  monster  num
    {2001, 5001,    3, "毒刺兽"},
    {2002, 5002,    3, "毒蜂恶兽"},
    {2003, 5003,    3, "地狱飞蝇"},
    {2004, 5004,    5, "邪眼蝙蝠"},
    {2005, 5005,    5, "多节行者"},
    {2006, 5006,    5, "地狱破坏者"},
    {2007, 5007,    5, "堕落暗魔"},
};

constexpr Task gatherings[] = {
    // id  object   num
    {3001, 41,      3, "槐荫星石"},
    {3002, 42,      5, "星宿星石"},
    {3003, 43,      3, "科咖星石"},
    {3004, 44,      5, "骸落印飞石"},
};
// clang-format on

Value task_pool() {
    Value pool = Value::table();
    const auto add = [&](const Task& task, Literal act, const std::string& text) {
        pool.set(task.id, record({{"id", task.id},
                                  {"act", act},
                                  {"arg", task.target},
                                  {"num", task.num},
                                  {"levellimit", 100},
                                  {"desc", __(text)}}));
    };
    for (const Task& task : kills) add(task, "killmonster", concat("消灭", task.name, "*", task.num));
    for (const Task& task : gatherings) add(task, "gather", concat("采集", task.num, "块", task.name));
    return pool;
}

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
    publish("cfg_flyquest", record({
                                {"huanMaxNum", rings},
                                {"huan1Price", 20},
                                {"star1Price", 10},
                                {"doublerewardcost", 150},
                                {"doubleviplimit", 8},
                                {"vip", record({{"lv", 2}, {"num", 30}, {"price", 5}})},
                                {"list", task_pool()},
                                {"huanaward", ladder(1, rings, [&](int) -> const Value& { return by_grade; })},
                                {"huanextraaward", record({{rings, last_ring_award}})},
                            }));
}

}  // namespace sablecrest
