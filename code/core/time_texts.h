// Durations and dates as the player reads them. Unit words are translated each time a text is built.
#pragma once

#include "code/core/clock.h"

namespace sablecrest {

// The text written after each unit's number. A unit without one is left out, and the next smaller one counts its time.
struct TimerRule {
    std::optional<std::string_view> y, n, d, h, m, s;  // years of 360 days, months of 30 days, days ...
};

inline constexpr TimerRule hours_minutes_seconds{.h = ":", .m = ":", .s = ""};
inline constexpr TimerRule days_hours_minutes_seconds{.d = ":", .h = ":", .m = ":", .s = ""};

std::string getShowTimer(std::int64_t seconds, const std::optional<TimerRule>& rule);

// 01:02:05 under a day, and 01天01小时01分01秒 from a day up.
std::string getCountdown(std::int64_t seconds, bool leading_zeros = true);

struct Countdown {
    std::int64_t day;
    int hour;
    int min;
    int sec;
    std::string str;
};

struct CountdownOptions {
    bool nosec = false;   // end at the minutes, and never show less than "1分钟"
    bool nomin = false;   // end at the hours, and never show less than "1小时"
    bool nohour = false;  // the days alone
    bool noday = false;   // accepted, without effect
    bool isno0 = false;   // leave out every unit whose number is 0
};

Countdown formatCountdown(std::int64_t seconds, CountdownOptions options = {});

struct TimeTextFields {
    bool sec = false, min = false, hour = false, day = false, month = false, year = false;
};

// All six give 2024/05/06 07:08:09. Each field brings its own separator.
std::string formatTimeText(GameTime time, TimeTextFields fields);

// How long ago, in one unit, rounded up.
std::string getLastTime(GameTime time);

}  // namespace sablecrest
