// The daily guild tasks of the treasure palace that pay merit coins, the same in every palace.
#include "code/config/activity/palace_task.h"

namespace sablecrest {
namespace {

constexpr int merit_coin = 341066;

void add_tasks(ValueView tasks, TaskStyle style, std::initializer_list<int> counts, Amounts pay) {
    const Value award = count_map(pay);
    const Value awards = ladder(1, palace_count, [&](int) -> const Value& { return award; });
    for (const int n : counts) {
        tasks.push(palace_task_record(
            {.id = tasks.length() + 1, .kind = "daily", .club = true, .style = style, .n = n, .awards = awards}));
    }
}

}  // namespace

void load_cfg_cbtentasks() {
    const Value tasks = list();
    add_tasks(tasks, {"killp", "杀人"}, {20, 50, 100, 200, 300, 400, 500, 650, 800, 1000},
              {{merit_coin, 20}, {"coin", 20000}});
    add_tasks(tasks, {"canyu", "参与"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{merit_coin, 10}, {"rongyu", 50}});
    publish("cfg_cbtentasks", tasks);
}

}  // namespace sablecrest
