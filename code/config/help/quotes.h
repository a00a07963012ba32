// Fills the times, limits and prices that a help line quotes from the configuration, so that the two never disagree.
//
// "$(path)" gives the value as it is, and "$(path:unit)" gives
//     minutes, hours, days     a number of seconds in that unit
//     seconds                  a number of milliseconds in seconds
//     percent                  a fraction times 100
//     clock                    seconds since midnight as 20:30
//     start, end, end_words    when an activity's record begins or ends, as 19:00, 19:20 or 19点20分
//     weekdays                 a weekday or a list of them, as 周二、周四
//     count                    the number of a table's entries
#pragma once

#include "code/core/value.h"

namespace sablecrest::help {

// Appends the text with its quotes filled from `tables`, in the language in which the lines are written: weekdays and
// times in words stay Chinese, so that the filled line is the translation key. A quote that leads to no fitting value
// stays as written.
void append_quoted(std::string& out, std::string_view text, ValueView tables);

}  // namespace sablecrest::help
