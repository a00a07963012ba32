// What activity scenes are written and read with. A marker is a named point of a scene file, such as "b5".
#pragma once

#include "code/core/tables.h"

namespace sablecrest {

// The markers of one series from `first` to `last`, both included.
struct MarkerRun {
    Literal series;
    int first;
    int last = first;
};
using MarkerRuns = std::initializer_list<MarkerRun>;

// markers({{"b", 1, 3}, {"c", 7}}) is the list "b1", "b2", "b3", "c7".
Value markers(MarkerRuns runs);

// A side's spawn markers as a list: a scene with only one may give its name alone.
Value spawn_markers(ValueView bornpoints);

// The times of day ({h, m}) at which a boss entry spawns on a weekday, 0 being Sunday.
Value boss_spawn_times(ValueView boss, int weekday);

}  // namespace sablecrest
