// The scene of the flight tutorial, a key of the constants: its flyers, tasks, gatherable objects and monsters.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr int boss_id = 5101;

// The markers of one letter from `first` to `last`, or the one at `first`.
struct MarkerRun {
    int first;
    int last = first;
};
using MarkerRuns = std::initializer_list<MarkerRun>;

struct Placement {
    int id;
    MarkerRuns runs;
};

struct Task {
    Literal caty;
    ValueView target;  // an object or a monster
    int num;
    int coin;
    Literal title;
    Literal desc;
};

// clang-format off
constexpr Placement objects[] = {
    {41, {{1, 5}, {11, 12}, {15, 16}}},
    {42, {{6, 10}, {13, 14}, {19, 20}}},
    {43, {{26, 30}, {17, 18}, {23}}},
    {44, {{31, 35}, {24, 25}, {21, 22}}},
};

constexpr Placement monsters[] = {
    {5001, {{1, 12}}},
    {5002, {{13, 20}, {24}}},
    {5003, {{21, 23}, {25, 28}, {33, 35}}},
    {5004, {{29, 32}, {36}}},
    {5005, {{37, 38}, {43, 45}, {50}, {54}, {57, 58}, {62}}},
    {5006, {{39, 41}, {46, 49}, {51, 52}, {56}}},
    {5007, {{42}, {53}, {55}, {59, 64}}},
};

constexpr Task tasks[] = {
    // caty          target  num    coin  title         desc
    {"movecamera",       {},   1, 100000, "第一环20%",  "旋转摄像机"},
    {"useskill",         {},   1, 100000, "第二环40%",  "使用飞行技能"},
    {"gather",           42,   5, 150000, "第三环60%",  "采集5块星宿星石"},
    {"killmonster",    5006,   5, 150000, "第四环80%",  "击杀5只地狱破坏者"},
    {"killmonster", boss_id,   1, 200000, "第五环100%", "击杀黑翼君王"},
};
// clang-format on

Value markers(Literal letter, MarkerRuns runs) {
    Value names = Value::table();
    for (const MarkerRun& run : runs) {
        for (int n = run.first; n <= run.last; ++n) names.push(concat(letter, n));
    }
    return names;
}

Value flyer(int modelid, MarkerRuns way) {
    return record({{"modelid", modelid}, {"scale", 2}, {"speed", 50}, {"way", markers("f", way)}});
}

Value task_record(const Task& task) {
    return record({
        {"caty", task.caty},
        {"id", task.target},
        {"num", task.num},
        {"title", __(task.title)},
        {"desc", __(task.desc)},
        {"award", record({{"coin", task.coin}})},
    });
}

Value boss() {
    const Value pickups = record({
        {"refreshtime", 20},
        {"num", 3},
        {"lasttime", 5},
        {"pos", markers("g", {{1, 5}})},
        {"id", list({8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009})},
    });
    return record({{"bosstype", "flyboss"}, {"hp", 100000}, {"pos", list({"b1"})}, {"buffs", pickups}});
}

Value monster_records() {
    Value by_id = keyed_by(monsters, &Placement::id, [](const Placement& monster) {
        return record({{"pos", markers("e", monster.runs)}});
    });
    by_id.set(boss_id, boss());
    return by_id;
}

}  // namespace

void load_cfg_fly_learn() {
    const Value scene = record({
        {"clsname", "FlyBattle"},
        {"sname", "fly"},
        {"mcfg", record({{"s_id", "feixingchangjing"}})},
        {"bornt1points", "a4"},
        {"getresourcetime", 3},
        {"monsterssummoncd", 10},
        {"reborntime", 20},
        {"rebornprice", 10},
        {"ghosts", list({flyer(200037, {{1, 18}}), flyer(200013, {{9, 18}, {1, 8}})})},
        {"tasks", list_of(tasks, task_record)},
        {"objects", keyed_by(objects, &Placement::id, [](const Placement& kind) { return markers("c", kind.runs); })},
        {"monster", monster_records()},
    });
    CCC.get().set("fly_learn", scene);
}

}  // namespace sablecrest
