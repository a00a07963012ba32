// Snow survival (exile), the weekend free-for-all in which everyone starts equal.
#pragma once

namespace sablecrest {

// Whether it is open at a time of day (DaySeconds) on a weekday, 0 being Sunday.
bool exile_is_open(int weekday, int time);

}  // namespace sablecrest
