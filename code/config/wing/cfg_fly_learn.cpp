// The scene of the flight tutorial, a key of the constants: its flyers, tasks, gatherable objects and monsters.
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Used both as the target of the last task and as the key of the boss among the monsters, which
// must agree.
constexpr int boss_id = 5101;

// An object or monster kind with the markers where it stands. A run is a marker letter with a
// first and a last number, or with a single number. The four object kinds divide c 1 to 35 among
// them without overlap.
struct Placement {
    int id;
    MarkerRuns runs;
};

struct Task {
    Literal caty;
    // A view and not a number, so that a task without a target can leave it empty, as the first
    // two do.
    ValueView target;  // an object or a monster
    int num;
    int coin;
    Literal title;
    Literal desc;
};

// clang-format off
constexpr Placement objects[] = {
    {41, {{"c", 1, 5}, {"c", 11, 12}, {"c", 15, 16}}},
    {42, {{"c", 6, 10}, {"c", 13, 14}, {"c", 19, 20}}},
    {43, {{"c", 26, 30}, {"c", 17, 18}, {"c", 23}}},
    {44, {{"c", 31, 35}, {"c", 24, 25}, {"c", 21, 22}}},
};

constexpr Placement monsters[] = {
    {5001, {{"e", 1, 12}}},
    {5002, {{"e", 13, 20}, {"e", 24}}},
    {5003, {{"e", 21, 23}, {"e", 25, 28}, {"e", 33, 35}}},
    {5004, {{"e", 29, 32}, {"e", 36}}},
    {5005, {{"e", 37, 38}, {"e", 43, 45}, {"e", 50}, {"e", 54}, {"e", 57, 58}, {"e", 62}}},
    {5006, {{"e", 39, 41}, {"e", 46, 49}, {"e", 51, 52}, {"e", 56}}},
    {5007, {{"e", 42}, {"e", 53}, {"e", 55}, {"e", 59, 64}}},
};

// The order matters, as the titles count the progress from 20% to 100%. A gather target has to be
// a key of `objects` and a kill target a key of the monster records: 42 is found in the first,
// 5006 and boss_id in the second.
constexpr Task tasks[] = {
    // caty          target  num    coin  title         desc
    {"movecamera",       {},   1, 100000, "第一环20%",  "旋转摄像机"},
    {"useskill",         {},   1, 100000, "第二环40%",  "使用飞行技能"},
    {"gather",           42,   5, 150000, "第三环60%",  "采集5块星宿星石"},
    {"killmonster",    5006,   5, 150000, "第四环80%",  "击杀5只地狱破坏者"},
    {"killmonster", boss_id,   1, 200000, "第五环100%", "击杀黑翼君王"},
};
// clang-format on

Value flyer(int modelid, MarkerRuns way) {
    // Flyers differ only in model and way; scale and speed are the same for both.
    return record({{"modelid", modelid}, {"scale", 2}, {"speed", 50}, {"way", markers(way)}});
}

// The target goes out as `id`, and the award is coins alone. Title and description are translated
// here, so the array keeps the source texts.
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

// The boss has a type, hit points and pickups besides its place, so it cannot be a Placement like
// the other monsters.
Value boss() {
    const Value pickups = record({
        {"refreshtime", 20},
        {"num", 3},
        {"lasttime", 5},
        {"pos", markers({{"g", 1, 5}})},
        {"id", list({8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009})},
    });
    return record({{"bosstype", "flyboss"}, {"hp", 100000}, {"pos", list({"b1"})}, {"buffs", pickups}});
}

Value monster_records() {
    // Each of these records holds nothing but `pos`, the markers of its kind.
    Value by_id = keyed_by(monsters, &Placement::id, [](const Placement& monster) {
        return record({{"pos", markers(monster.runs)}});
    });
    // Added after the others under an id that `monsters` does not use, so it replaces none of
    // them.
    by_id.set(boss_id, boss());
    return by_id;
}

}  // namespace

void load_cfg_fly_learn() {
    // The two ghosts share the markers f 1 to 18, but the second begins at 9 and goes on from 18
    // to 1, which puts it eight markers ahead of the first at the start.
    const Value scene = record({
        {"clsname", "FlyBattle"},
        {"sname", "fly"},
        {"mcfg", record({{"s_id", "feixingchangjing"}})},
        {"bornt1points", "a4"},
        {"getresourcetime", 3},
        {"monsterssummoncd", 10},
        {"reborntime", 20},
        {"rebornprice", 10},
        {"ghosts", list({flyer(200037, {{"f", 1, 18}}), flyer(200013, {{"f", 9, 18}, {"f", 1, 8}})})},
        {"tasks", list_of(tasks, task_record)},
        {"objects", keyed_by(objects, &Placement::id, [](const Placement& kind) { return markers(kind.runs); })},
        {"monster", monster_records()},
    });
    // Adds one key to the table of constants instead of publishing a global, so that table has to
    // exist before this runs.
    CCC.get().set("fly_learn", scene);
}

}  // namespace sablecrest
