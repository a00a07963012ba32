// The schedule of a battle that is fought once a day on some days of the week.
#pragma once

#include "code/core/tables.h"

namespace sablecrest {

struct WeeklyBattle {
    std::initializer_list<int> days;  // 0 is Sunday
    int hour;
    int min;
    int bmtime;     // baoming: the seconds of entry, from the start
    int limittime;  // the seconds of battle, from the close of entry

    // The battle's table: this schedule, its window (`opens`, `offs`), each next day's name (`daysshow`) and the rules.
    Value table(Fields rules) const;

    // For each of `days`, the seconds from `delay` after its start to the next start: how long a prize is kept.
    Value prize_times(int delay) const;
};

}  // namespace sablecrest
