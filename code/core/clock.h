// The game clock and its calendar. Times count from 2000-01-01 00:00 UTC+8, whatever the device's zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sablecrest {

using GameTime = std::int64_t;  // whole seconds since the game epoch

inline constexpr int DAY = 86400;
inline constexpr int HOUR = 3600;
inline constexpr int MINUTE = 60;
inline constexpr std::int64_t __1970 = 946656000;  // the game epoch in Unix seconds

// A time of day as DaySeconds, the unit of every schedule.
constexpr int day_seconds(int hour, int minute = 0) {
    return hour * HOUR + minute * MINUTE;
}

// A unit is a length in seconds that chooses the scale of a time.
namespace unit {
inline constexpr double microseconds = 0;
inline constexpr double milliseconds = 0.001;
inline constexpr double seconds = 1;
}  // namespace unit

// The server's clock minus the device's, in microseconds; set by whoever learns the server's time.
inline constinit std::int64_t USECDIFF = 0;

// The server's time. With `plan`, the device's own microseconds, uncorrected.
std::int64_t serverNow(double unit = unit::milliseconds, bool plan = false);

struct DateRecord {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    int usec = 0;
    int wday = 6;  // 0 is Sunday
};

DateRecord date_of(std::int64_t time, double unit = unit::milliseconds);
// Fields out of range carry over: month 13 is January of the next year.
std::int64_t time_of(const DateRecord& date, double unit = unit::milliseconds);

int getDay();
int getMonth();
int getWeek(std::optional<std::int64_t> time = {}, double unit = unit::milliseconds);

// The mode is "date", "time" or "" for both. When writing, any other mode is a printf-style format of the fields.
std::int64_t formatDate(std::string_view mode, std::string_view text, double unit = unit::milliseconds);
// The fields of a text as `formatDate` reads it, where they are not tested against the calendar (2024-02-30 is read).
DateRecord read_date(std::string_view mode, std::string_view text);
std::string formatDate(std::string_view mode, std::int64_t time, double unit = unit::milliseconds);
std::string formatDate(std::string_view mode, const DateRecord& date);

// Day arithmetic, in seconds. A missing time means now.
GameTime day0time(std::optional<GameTime> time = {});
std::int64_t get_nday(GameTime time);  // today's number, the day of `time` being 1
std::int64_t day_by_day(std::optional<GameTime> first = {}, std::optional<GameTime> second = {});
std::int64_t secs_by_secs(GameTime from, GameTime to);  // whole days; going back, a part day counts as one
bool sameDay(GameTime first, GameTime second);
std::int64_t getDaojishiTime();  // daojishi: countdown; the seconds to the next day's start

}  // namespace sablecrest
