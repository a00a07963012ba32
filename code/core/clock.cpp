/*
 * Turns counts of time since the start of 2000 into calendar fields and back, reads and writes
 * them as text, and answers questions about days. A count is in units whose length in seconds the
 * caller names. serverNow takes the device's clock and shifts it by USECDIFF, on which the
 * functions that ask for the current time thus depend. DateRecord stands between count and text:
 * date_of and time_of work on the one side, read_date and formatDate on the other. The day
 * functions rest on day0time.
 */
#include "code/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "code/core/ascii.h"
#include "code/core/format.h"
#include "code/core/math_ext.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

constexpr std::int64_t second_in_microseconds = 1'000'000;
constexpr std::int64_t day_in_microseconds = DAY * second_in_microseconds;
constexpr std::chrono::sys_days epoch_day = std::chrono::year(2000) / 1 / 1;
// Times come from servers; those beyond 20,000 years either way are held there rather than overflow.
constexpr std::int64_t farthest_microseconds = 20'000 * 365 * day_in_microseconds;

// Never below 1, since the result is used as a divisor: a unit shorter than a microsecond counts
// as one.
std::int64_t unit_in_microseconds(double unit) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(unit * second_in_microseconds));
}

// Eats the text from the front, and the && chains stop at the first part that does not fit. It
// checks the number of digits but not their range: month 13 is read as it stands, and time_of
// carries it into the next January.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest_(text) {}

    bool date(DateRecord& date) {
        return digits(date.year, 4, 4) && mark('-') && digits(date.month, 1, 2) && mark('-') && digits(date.day, 1, 2);
    }
    bool time(DateRecord& date) { return digits(date.hour, 1, 2) && mark(':') && digits(date.min, 1, 2); }
    bool at_end() const { return rest_.empty(); }

    bool mark(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

private:
    bool digits(int& field, int fewest, int most) {
        int read = 0;
        for (field = 0; read < most && !rest_.empty() && ascii::is_digit(rest_[0]); ++read) {
            field = field * 10 + (rest_[0] - '0');
            rest_.remove_prefix(1);
        }
        return read >= fewest;
    }

    std::string_view rest_;
};

}  // namespace

// With `plan`, the device's own time comes back in microseconds, without USECDIFF and whatever the
// unit.
std::int64_t serverNow(double unit, bool plan) {
    const std::int64_t device = engine::platform().clock.unix_microseconds() - __1970 * second_in_microseconds;
    return plan ? device : (device + USECDIFF) / unit_in_microseconds(unit);
}

DateRecord date_of(std::int64_t time, double unit) {
    const std::int64_t size = unit_in_microseconds(unit);
    // Clamped while still in units, because the multiplication is what could overflow.
    const std::int64_t microseconds =
        std::clamp(time, -farthest_microseconds / size, farthest_microseconds / size) * size;
    // Rounds down so that times before 2000 work: -1 microsecond is day -1 with the rest at
    // 23:59:59, where plain division would give day 0 and a negative rest.
    const std::int64_t days = math::floor_divide(microseconds, day_in_microseconds);
    const std::int64_t into_day = microseconds - days * day_in_microseconds;
    const int seconds = static_cast<int>(into_day / second_in_microseconds);
    const std::chrono::sys_days day = epoch_day + std::chrono::days(days);
    const std::chrono::year_month_day calendar = day;
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .hour = seconds / HOUR,
            .min = seconds % HOUR / MINUTE,
            .sec = seconds % MINUTE,
            .usec = static_cast<int>(into_day % second_in_microseconds),
            .wday = static_cast<int>(std::chrono::weekday(day).c_encoding())};
}

std::int64_t time_of(const DateRecord& date, double unit) {
    // Months and days are added as counts, so values past the end carry over: 32 January becomes 1
    // February.
    const std::chrono::sys_days month_start =
        std::chrono::year(date.year) / 1 / 1 + std::chrono::months(date.month - 1);
    const std::int64_t days = (month_start - epoch_day).count() + date.day - 1;
    const std::int64_t seconds = days * DAY + day_seconds(date.hour, date.min) + date.sec;
    return math::floor_divide(seconds * second_in_microseconds + date.usec, unit_in_microseconds(unit));
}

int getDay() {
    return date_of(serverNow()).day;
}

int getMonth() {
    return date_of(serverNow()).month;
}

int getWeek(std::optional<std::int64_t> time, double unit) {
    return date_of(time ? *time : serverNow(unit), unit).wday;
}

std::int64_t formatDate(std::string_view mode, std::string_view text, double unit) {
    return time_of(read_date(mode, text), unit);
}

DateRecord read_date(std::string_view mode, std::string_view text) {
    DateReader read(text);
    DateRecord date;
    if (mode.empty()) {
        if (!(read.date(date) && read.mark(' ') && read.time(date) && read.at_end())) {
            fail_with("invalid datetime {#1}", {text});
        }
    } else if (mode == "date") {
        if (!(read.date(date) && read.at_end())) fail_with("invalid date {#1}", {text});
    } else if (mode == "time") {
        if (!read.time(date)) fail_with("invalid time {#1}", {text});
    } else {
        fail_with("invalid format {#1}", {mode});
    }
    return date;
}

std::string formatDate(std::string_view mode, std::int64_t time, double unit) {
    return formatDate(mode, date_of(time, unit));
}

std::string formatDate(std::string_view mode, const DateRecord& date) {
    if (mode == "date") return format("%04d-%02d-%02d", date.year, date.month, date.day);
    if (mode == "time") return format("%02d:%02d:%02d", date.hour, date.min, date.sec);
    if (mode.empty()) mode = "%04d-%02d-%02d %02d:%02d:%02d:%06d";
    // A pattern of the caller's gets all seven values in this order, so it must take them from the
    // year on.
    return format(mode, date.year, date.month, date.day, date.hour, date.min, date.sec, date.usec);
}

GameTime day0time(std::optional<GameTime> time) {
    return math::floor_divide(time ? *time : serverNow(unit::seconds), DAY) * DAY;
}

// Today counts as 1 and yesterday as 2.
std::int64_t get_nday(GameTime time) {
    return (day0time() - day0time(time)) / DAY + 1;
}

std::int64_t day_by_day(std::optional<GameTime> first, std::optional<GameTime> second) {
    return std::abs(day0time(first) - day0time(second)) / DAY;
}

// From an earlier to a later time, counts full spans of 24 hours wherever midnight falls: from
// 23:59 to 00:01 is 0, while day_by_day gives 1.
std::int64_t secs_by_secs(GameTime from, GameTime to) {
    return std::abs(math::floor_divide(to - from, DAY));
}

bool sameDay(GameTime first, GameTime second) {
    return day0time(first) == day0time(second);
}

// Runs from DAY at midnight exactly down to 1, and so never gives 0.
std::int64_t getDaojishiTime() {
    const GameTime now = serverNow(unit::seconds);
    return day0time(now + DAY) - now;
}

}  // namespace sablecrest
