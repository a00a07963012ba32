/*
 * Turns the short forms in which scenes are written into plain lists.
 */
#include "code/config/activity/scene.h"

#include "code/core/format.h"

namespace sablecrest {

Value markers(MarkerRuns runs) {
    const Value names = list();
    for (const auto& [series, first, last] : runs) {
        for (int number = first; number <= last; ++number) names.push(concat(series, number));
    }
    return names;
}

Value spawn_markers(ValueView bornpoints) {
    return bornpoints.is_table() ? Value(bornpoints) : list({bornpoints});
}

Value boss_spawn_times(ValueView boss, int weekday) {
    // The weekday is the key as it stands, 0 to 6. Without a flag of 1 the result is an empty
    // list.
    return boss["refreshdate"][weekday] == 1 ? boss["refreshtime"] : list();
}

}  // namespace sablecrest
