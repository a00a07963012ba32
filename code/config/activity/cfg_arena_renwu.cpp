// The arena's tasks (renwu): rewards for reaching so many points (jifen).
#include "code/config/activity/arena.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr Global cfg_arena_renwu{"cfg_arena_renwu"};

constexpr int task_count = 15;

struct Reward {
    int wing_souls;
    int honour;
};
// Position 6 starts over at the first entry, so tasks 5, 10 and 15 pay the larger {20, 100}.
constexpr Reward reward_cycle[] = {{10, 60}, {10, 60}, {10, 80}, {10, 80}, {20, 100}};

// Positions count from 1. The first task needs 1 point, the others twice their position: 4, 6, 8
// and so on up to 30.
Value task(int position) {
    const Reward& reward = reward_cycle[(position - 1) % std::size(reward_cycle)];
    return record({
        {"jifen", position == 1 ? 1 : 2 * position},
        {"award", count_map({{86, reward.wing_souls}, {"rongyu", reward.honour}})},
    });
}

}  // namespace

void load_cfg_arena_renwu() {
    cfg_arena_renwu.publish(ladder(1, task_count, task));
}

// With 7 points the tasks for 1, 4 and 6 are returned; below 1 point the list is empty.
Value arena_tasks_reached(int points) {
    const Value reached = list();
    for (const Value& entry : cfg_arena_renwu.get().items()) {
        if (entry["jifen"].number() <= points) reached.push(entry);
    }
    return reached;
}

}  // namespace sablecrest
