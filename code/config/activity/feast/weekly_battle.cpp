/*
 * Turns a few weekdays and a start time into a battle's table and its prize periods, both of which
 * rest on the gap from each battle day to the next.
 */
#include "code/config/activity/feast/weekly_battle.h"

#include <algorithm>

#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr int week = 7;
constexpr Literal weekday_names[week] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

int days_to_next(std::initializer_list<int> days, int day) {
    // Starts at 1, so a lone day finds itself again after 7. In {2, 4, 6}, day 6 wraps round to 2
    // with a gap of 3. `days` must hold a day from 0 to 6, or the search has no end.
    int gap = 1;
    while (std::find(days.begin(), days.end(), (day + gap) % week) == days.end()) ++gap;
    return gap;
}

}  // namespace

Value WeeklyBattle::table(Fields rules) const {
    const Value next_days = Value::table();
    for (const int day : days) next_days.set(day, __(weekday_names[(day + days_to_next(days, day)) % week]));
    const int start = day_seconds(hour, min);
    const Value schedule = record({
        {"days", list_of(days)},
        {"daysshow", next_days},
        {"hour", hour},
        {"min", min},
        {"opens", list({start})},
        {"offs", list({start + bmtime + limittime})},
        {"bmtime", bmtime},
        {"limittime", limittime},
    });
    return with(schedule, rules);
}

Value WeeklyBattle::prize_times(int delay) const {
    return list_of(days, [&](int day) { return days_to_next(days, day) * DAY - delay; });
}

}  // namespace sablecrest
