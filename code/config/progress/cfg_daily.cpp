// Provisional: the wording of `desc`, but for tasks 1 and 25.
#include "code/config/progress/cfg_daily.h"

#include "code/config/builders.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// Where a task's button leads.
struct GoTo {
    // "popDialog", "replaceScene" or "share". Task 99 uses "share" with nothing else set, so the
    // other fields must be able to stay empty.
    Literal jump_type;
    ValueView pname = {};
    ValueView fname = {};  // the feature that must be open
    // Written to the record as `data`, not as a page. Few tasks set it, such as 17 with
    // "haoyoufuli".
    ValueView page = {};
};

constexpr GoTo dialog(Literal name, Literal feature, ValueView page = {}) {
    return {"popDialog", name, feature, page};
}

// Unlike `dialog`, it takes the feature as a value that may be nothing, because task 1 leads to
// "bigmap" without needing an open feature.
constexpr GoTo scene(Literal name, ValueView feature, ValueView page = {}) {
    return {"replaceScene", name, feature, page};
}

// The rows are listed in the order they are published, which is not the order of the ids: 99 comes
// first and 25 last.
struct Task {
    int id;
    // Also the key into `times_by_act`, so the two spellings must agree or the task gets no time.
    Literal act;
    int num;
    // The points the task is worth towards the chests. All 22 tasks together give 200, while the
    // last chest asks for 120, so a player can skip some.
    int score;
    Literal name;
    Literal desc;  // "%s" is `num`
    Amounts items;
    GoTo go_to;
};

// clang-format off
constexpr Task tasks[] = {
    // id act        num score  name          desc                          items                                             go to
    { 99, "share",     1,   15, "分享",       "进行%s次任意分享",           {{320000, 100}, {"diamond", 50}},                 {"share"}},
    { 28, "rihuan",    1,   10, "日环任务",   "在野外完成当天全部日环任务", {{"coin", 20000}, {"diamond", 200}, {"wld", 10}}, dialog("htarget", "yewai")},
    {  1, "zx",       10,   10, "主线冒险",   "通关%s次主线关卡",           {{"coin", 10000}, {"exp", 1500}},                 scene("bigmap", {}, "main")},
    {  7, "mybz",      3,    5, "命运抽奖",   "进行%s次命运宝藏抽奖",       {{"diamond", 20}, {"exp", 1500}},                 dialog("10l", "mybz")},
    { 17, "zstl",      5,    5, "赠送体力",   "向好友赠送%s次体力",         {{"coin", 10000}, {"exp", 1500}},                 dialog("friend", "hy", "haoyoufuli")},
    { 19, "ghqd",      1,    5, "公会签到",   "进行%s次公会签到",           {{"exp", 1500}, {"liquan", 10}},                  dialog("club", "gh", "fuli")},
    { 20, "mb",        1,    5, "膜拜王者",   "在王者殿堂膜拜%s次",         {{"coin", 10000}, {"exp", 1500}},                 scene("king", "wzdt")},
    {  8, "jjc",       3,   15, "竞技挑战",   "进行%s次竞技场挑战",         {{"exp", 1500}, {"rongyu", 20}},                  dialog("pk_select", "jjc")},
    { 10, "tzmw",      2,    5, "永恒之塔",   "进入%s次永恒之塔",           {{11200, 2}, {"exp", 1500}},                      dialog("shilian", "sl")},
    { 22, "jkkx",      3,    5, "开启金库",   "开启%s次金库",               {{"coin", 20000}, {"exp", 1500}},                 dialog("coinstore", "jk")},
    {  9, "dg",        1,   15, "藏宝地宫",   "进入%s次藏宝地宫",           {{"exp", 1500}, {"rongyu", 50}},                  dialog("dig", "cbdg")},
    { 21, "dy",        3,    5, "休闲钓鱼",   "进行%s次钓鱼",               {{"energy", 10}, {"exp", 1500}},                  dialog("fish_rule", "dy")},
    { 14, "jbfb",      1,   10, "组队刷金币", "组队完成%s次金币副本",       {{"coin", 30000}, {"exp", 1200}},                 dialog("coinfeast", "jbfb")},
    { 23, "dt",        1,    5, "智力答题",   "完成%s次智力答题",           {{"coin", 10000}, {"exp", 1200}},                 dialog("exam", "dt")},
    { 12, "shzc",      1,   10, "守护主城",   "组队完成%s次守护主城",       {{42, 1}, {"exp", 1200}},                         dialog("shouhu", "sh")},
    { 15, "jyfb",      1,   10, "组队刷经验", "组队完成%s次经验副本",       {{"energy", 10}, {"exp", 1200}},                  dialog("expfeast", "jyfb")},
    { 11, "yssl",      2,    5, "角色试练",   "进入%s次角色试练",           {{80, 5}, {"exp", 1200}},                         dialog("fuben", "yssl")},
    { 13, "klmj",      1,    5, "符文秘境",   "进入%s次符文秘境",           {{"coin", 20000}, {"exp", 1200}},                 dialog("tiaozhan", "tz")},
    { 27, "xzdd",      1,   15, "血战到底",   "参加%s次血战到底",           {{"exp", 1200}, {"rongyu", 50}},                  dialog("xuezhan", "xzdd")},
    { 29, "hyzz",      1,   10, "幻翼之战",   "参加%s次幻翼之战",           {{"exp", 1200}, {"rongyu", 50}},                  dialog("hyzz", "hyzz")},
    {  2, "gmtl",      1,   15, "购买体力",   "购买%s次体力",               {{50, 10}, {"exp", 1200}},                        dialog("buyenergy", "cz")},
    { 25, "shangjin",  1,   15, "发布赏金",   "发布%s次赏金任务",           {{20, 200}, {"coin", 50000}},                     dialog("task_reward", "shangjin")},
};
// clang-format on

// Shown as they stand; they do not follow the activities' schedules.
constexpr Fields times_by_act = {
    {"dg", "13:00-14:00 20:00-21:00"},
    {"jyfb", "12:00-12:30  19:30-20:00"},
    {"xzdd", "20:30-20:50"},
    {"hyzz", "20:30-20:50"},
};

Value task_records() {
    // Built once, outside the lambda, which borrows it by reference while `list_of` runs.
    const Value times = record(times_by_act);
    return list_of(tasks, [&](const Task& task) {
        // For task 1 the text becomes "通关10次主线关卡" before `__` sees it. `time` has an entry for
        // four acts only, such as "dg"; `count_map` turns the pairs of item and amount into a
        // table.
        return record({
            {"id", task.id},
            {"act", task.act},
            {"num", task.num},
            {"score", task.score},
            {"name", __(task.name)},
            {"desc", __(format(task.desc, task.num))},
            {"items", count_map(task.items)},
            {"jumpType", task.go_to.jump_type},
            {"pname", task.go_to.pname},
            {"fname", task.go_to.fname},
            {"data", task.go_to.page},
            {"time", times[task.act]},
        });
    });
}

struct Chest {
    Amounts items;
    Amounts items1;
};

// clang-format off
constexpr Chest chests[] = {
    {.items  = {{310002, 5}, {42, 20}, {1, 1}, {"coin", 20000}, {"diamond", 20}, {"exp", 1200}},
     .items1 = {{50, 15}, {"coin", 20000}, {"diamond", 20}}},
    {.items  = {{310002, 10}, {42, 30}, {5, 5}, {1, 2}, {"diamond", 30}, {"exp", 1200}},
     .items1 = {{5, 5}, {50, 20}, {"diamond", 30}}},
    {.items  = {{310002, 15}, {42, 40}, {50, 15}, {1, 3}, {"diamond", 50}, {"exp", 1500}},
     .items1 = {{50, 30}, {1, 1}, {"diamond", 50}}},
    {.items  = {{310002, 20}, {42, 60}, {1, 5}, {"coin", 50000}, {"diamond", 100}, {"exp", 1500}},
     .items1 = {{2, 5}, {"coin", 50000}, {"diamond", 100}}},
};
// clang-format on

Value chest_record(int id) {
    // Ids count from 1 and the array from 0. There is no range check, so the id must lie between 1
    // and the number of chests, which the `ladder` call below ensures.
    const Chest& chest = chests[id - 1];
    // The score needed comes from the id and not from the row: 30, 60, 90 and 120. Moving a row in
    // `chests` therefore changes what it costs to reach.
    return record(
        {{"id", id}, {"score", 30 * id}, {"items", count_map(chest.items)}, {"items1", count_map(chest.items1)}});
}

}  // namespace

void load_cfg_daily() {
    // The number of chests is taken from the array, so a fifth row would be published by itself,
    // with a score of 150.
    cfg_daily.publish(record({{"tasks", task_records()}, {"bx", ladder(1, std::ssize(chests), chest_record)}}));
}

Value daily_task(int id) {
    // Searches by `id`, since the place in the list says nothing about it: task 1 stands third.
    return table::ifind(cfg_daily["tasks"], id, 1, "id").value;
}

int daily_chests_in_reach(int points) {
    int reached = 0;
    // Each comparison adds 1 or 0, and a score met exactly counts: 75 points reach the chests at
    // 30 and 60 and give 2, 29 points give 0, and 120 or more give 4. As scores rise with the id,
    // the count is also the id of the highest chest in reach.
    for (const Value& chest : cfg_daily["bx"].items()) reached += chest["score"].number() <= points;
    return reached;
}

}  // namespace sablecrest
