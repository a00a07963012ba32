// The personal and guild tasks of the treasure palace (cbdg).
#include "code/config/activity/palace_task.h"

namespace sablecrest {
namespace {

constexpr Literal daily = "daily";
constexpr Literal once = "once";

constexpr TaskStyle kills = {"kill", "杀人"};
constexpr TaskStyle deaths = {"die", "死亡次数"};
constexpr TaskStyle bosses = {"killb", "击杀BOSS"};
constexpr TaskStyle minions = {"killm", "击杀小怪"};
constexpr TaskStyle streak = {"combine", "连杀"};
constexpr TaskStyle chests = {"bx", "开启宝箱"};

constexpr int star_stone = 36;

struct Pay {
    int amount;  // gold for a personal task, star stones for a guild task
    int honour;
};

// One row of either table below. The table it stands in, not a field, decides whether it is a
// guild task and so what its amount is paid in.
struct Task {
    // Must be unique across both tables, since load_cfg_cbtasks uses it as the key in one shared
    // result.
    int id;
    Literal kind;
    TaskStyle style;
    int n;
    // Needs at least one entry, because task_record repeats the last one to fill up the palaces.
    std::initializer_list<Pay> pay;  // from palace 1; the last holds for all further palaces
};

// clang-format off
constexpr Task personal_tasks[] = {
    // id   kind   style        n  {gold, honour} by palace
    {   11, daily, kills,       1, {{ 1000,  10}, { 1000,   8}, { 1000,   6}}},
    {   12, daily, kills,       3, {{ 2000,  20}, { 2000,  16}, { 2000,  12}}},
    {   13, daily, kills,       5, {{ 3000,  30}, { 3000,  24}, { 3000,  18}}},
    {   14, daily, kills,      10, {{ 4000,  40}, { 4000,  32}, { 4000,  24}}},
    {   15, daily, deaths,      1, {{ 1000,   5}, { 1000,   4}, { 1000,   3}}},
    {   16, daily, deaths,      3, {{ 2000,  10}, { 2000,   8}, { 2000,   6}}},
    {   17, daily, deaths,      5, {{ 3000,  20}, { 3000,  16}, { 3000,  12}}},
    {   18, once,  kills,      50, {{ 2000,  50}}},
    {   19, once,  kills,     200, {{ 4000, 100}}},
    {10010, once,  kills,    1000, {{ 6000, 200}}},
    {10011, once,  kills,   10000, {{ 8000, 300}}},
    {10012, once,  bosses,     10, {{ 5000,  50}, { 2000,  50}}},
    {10013, once,  bosses,     50, {{10000, 100}, { 4000, 100}}},
    {10014, once,  bosses,    200, {{15000, 200}, { 6000, 200}}},
    {10015, once,  minions,    20, {{ 2000,  20}}},
    {10016, once,  minions,   200, {{ 4000,  50}}},
    {10017, once,  minions,  2000, {{ 6000, 100}}},
    {10018, once,  streak,      5, {{ 5000,  40}, { 2000,  50}}},
    {10019, once,  streak,     10, {{10000,  80}, { 4000,  80}}},
    {10020, once,  streak,     30, {{15000, 100}, { 6000, 100}}},
    {10021, once,  streak,     50, {{20000, 200}, { 8000, 200}}},
};

// The ids need not be consecutive: there is no 20018, for example. They are keys, so a row can
// move within the table without changing what is published.
constexpr Task guild_tasks[] = {
    // id   kind   style        n  {star stones, honour} by palace
    {   21, daily, kills,      10, {{ 2,  20}}},
    {   22, daily, kills,      20, {{ 2,  40}, { 4,  40}}},
    {   23, daily, kills,      30, {{ 3,  60}, { 6,  60}}},
    {   24, daily, kills,      50, {{ 3,  80}, { 8,  80}}},
    {   25, daily, chests,      5, {{ 2,  20}}},
    {   26, daily, chests,     10, {{ 2,  25}, { 4,  25}}},
    {   27, daily, chests,     20, {{ 3,  30}, { 6,  30}}},
    {   28, daily, chests,     40, {{ 3,  40}, { 8,  40}}},
    {   29, daily, chests,     60, {{ 4,  50}, {10,  50}}},
    {20010, daily, bosses,      3, {{ 4,  40}}},
    {20011, daily, bosses,      8, {{ 6,  80}}},
    {20012, daily, bosses,     15, {{ 8, 120}}},
    {20013, once,  chests,     50, {{ 5,  50}}},
    {20014, once,  chests,    200, {{10, 100}}},
    {20015, once,  chests,   1000, {{15, 200}}},
    {20016, once,  chests,   5000, {{20, 300}}},
    {20017, once,  chests,   9999, {{25, 400}}},
    {20019, once,  bosses,     20, {{ 5,  50}}},
    {20020, once,  bosses,     50, {{10, 100}}},
    {20021, once,  bosses,    200, {{15, 200}}},
    {20022, once,  bosses,   1000, {{20, 300}}},
};
// clang-format on

Value task_record(const Task& task, bool club) {
    // The means of payment doubles as the key in the award: the number 36 for a guild task, "coin"
    // for a personal one. Honour goes under "rongyu" in both cases.
    const Value paid_in = club ? Value(star_stone) : Value("coin");
    // Starts with the payments the row spells out, then grows until there is one for each palace.
    // Lists count from 1, so the entry at the current length is the last. Task 12 spells out
    // honour 20, 16 and 12, and any palace after the third pays 12 again; task 18 has a single
    // payment, which serves for all palaces.
    const Value awards = list_of(task.pay, [&](const Pay& pay) {
        return count_map({{paid_in, pay.amount}, {"rongyu", pay.honour}});
    });
    while (awards.length() < palace_count) awards.push(awards[awards.length()]);
    // The values are matched by position: id, kind, club, style, n, awards. Keep this order when
    // adding one.
    return palace_task_record({task.id, task.kind, club, task.style, task.n, awards});
}

}  // namespace

void load_cfg_cbtasks() {
    // Keyed by id and not a list: the ids start at 11 and jump from 19 to 10010, so counting up
    // from 1 would not find the tasks.
    const Value tasks = Value::table();
    // The flag passed here and in the next loop is what makes a row personal or guild, and with it
    // selects coin or star stones.
    for (const Task& task : personal_tasks) tasks.set(task.id, task_record(task, false));
    for (const Task& task : guild_tasks) tasks.set(task.id, task_record(task, true));
    publish("cfg_cbtasks", tasks);
}

}  // namespace sablecrest
