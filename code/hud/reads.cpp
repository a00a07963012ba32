/*
 * Turns the player's records and the server clock into plain values for the HUD's rules, with
 * defaults in place of missing entries.
 */
#include "code/hud/reads.h"

#include "code/core/table_ext.h"

namespace sablecrest {

std::int64_t player(Literal field) {
    return Sdata["pinfo"][field].integer_or();
}

Value activity_data(std::string_view activity) {
    return Sdata["riches"][activity]["data"];
}

double condition_answer(ValueView answer) {
    return answer == true ? 1 : answer.number_or();
}

// For the list 10, 20, 50, position 2 gives 20 and position 7 gives 50; an empty list gives 0.
std::int64_t entry_or_last(ValueView list, std::int64_t position) {
    return list[position].integer_or(list[list.length()].integer_or());
}

GameTime now() {
    return serverNow(unit::seconds);
}

std::int64_t time_of_day() {
    const GameTime time = now();
    return time - day0time(time);
}

// The start belongs to the window, the end does not.
bool in_window(ValueView schedule) {
    const std::int64_t time = time_of_day();
    for (const auto& [window, start] : schedule["opens"].pairs()) {
        if (start.is_number() && start.integer() <= time && time < schedule["offs"][window].integer_or()) return true;
    }
    return false;
}

bool is_today_among(ValueView weekdays) {
    return table::inarray(getWeek(), weekdays);
}

}  // namespace sablecrest
