// The record of a treasure-palace task, which two tables share.
#pragma once

#include "code/config/builders.h"

namespace sablecrest {

// The palaces that have rewards: all of CCC.cbdgname but the last, the cross-server one.
inline constexpr int palace_count = 7;

// What a task counts, and the caption that says so.
struct TaskStyle {
    Literal key;
    Literal caption;
};

struct PalaceTask {
    int id;
    Literal kind;  // "daily" or "once"
    bool club;
    TaskStyle style;
    int n;
    Value awards;  // by palace
};

inline Value palace_task_record(const PalaceTask& task) {
    return record({
        {"id", task.id},
        {"kind", task.kind},
        {"club", when(task.club, true)},
        {"style", task.style.key},
        {"n", task.n},
        {"name", __(task.style.caption)},
        {"awards", task.awards},
    });
}

}  // namespace sablecrest
