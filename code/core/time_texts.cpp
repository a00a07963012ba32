#include "code/core/time_texts.h"

#include "code/core/format.h"
#include "code/core/math_ext.h"
#include "code/core/translate.h"

namespace sablecrest {
namespace {

void append_unit(std::string& out, std::int64_t number, ValueView after, bool leading_zero = true) {
    if (leading_zero && number < 10) out += '0';
    append_plain(out, number);
    append_plain(out, after);
}

Countdown split_duration(std::int64_t seconds) {
    const std::int64_t days = math::floor_divide(seconds, DAY);
    const int rest = static_cast<int>(seconds - days * DAY);
    return {.day = days, .hour = rest / HOUR, .min = rest % HOUR / MINUTE, .sec = rest % MINUTE};
}

}  // namespace

std::string getShowTimer(std::int64_t seconds, const std::optional<TimerRule>& rule) {
    if (!rule) return "err";
    const std::pair<std::optional<std::string_view>, int> units[] = {
        {rule->y, 360 * DAY}, {rule->n, 30 * DAY}, {rule->d, DAY}, {rule->h, HOUR}, {rule->m, MINUTE}, {rule->s, 1},
    };
    std::string out;
    seconds = std::max<std::int64_t>(seconds, 0);
    for (const auto& [after, length] : units) {
        if (!after) continue;
        append_unit(out, seconds / length, after);
        seconds %= length;
    }
    return out;
}

std::string getCountdown(std::int64_t seconds, bool leading_zeros) {
    const Countdown left = split_duration(std::max<std::int64_t>(seconds, 0));
    std::string out;
    if (left.day > 0) {
        append_unit(out, left.day, __("天"), leading_zeros);
        if (left.hour > 0) append_unit(out, left.hour, __("小时"), leading_zeros);
        if (left.min > 0) append_unit(out, left.min, __("分"), leading_zeros);
        append_unit(out, left.sec, __("秒"), leading_zeros);
    } else {
        if (left.hour > 0) append_unit(out, left.hour, ":", leading_zeros);
        // Minutes stand whenever hours do, so that an hour reads 01:00:00 and never as 01:00, a minute.
        if (left.hour > 0 || left.min > 0) append_unit(out, left.min, ":", leading_zeros);
        append_unit(out, left.sec, "", leading_zeros);
    }
    return out;
}

Countdown formatCountdown(std::int64_t seconds, CountdownOptions options) {
    Countdown left = split_duration(seconds);
    const auto piece = [&](bool reached, std::int64_t number, ValueView word) {
        return reached && !(options.isno0 && number == 0) ? concat(number, word) : std::string();
    };
    const std::string day = piece(seconds >= DAY, left.day, __("天"));
    const std::string hour = piece(seconds >= HOUR, left.hour, __("小时"));
    const std::string min = piece(seconds >= MINUTE, left.min, __("分钟"));
    if (options.nohour) {
        left.str = day;
    } else if (options.nomin) {
        left.str = concat(day, hour.empty() ? __("1小时") : hour);
    } else if (options.nosec) {
        left.str = concat(day, hour, min.empty() ? __("1分钟") : min);
    } else {
        left.str = concat(day, hour, min, piece(true, left.sec, __("秒")));
    }
    return left;
}

std::string formatTimeText(GameTime time, TimeTextFields fields) {
    const DateRecord date = date_of(time, unit::seconds);
    std::string out;
    if (fields.year) append_unit(out, date.year, "/");
    if (fields.month) append_unit(out, date.month, "/");
    if (fields.day) append_unit(out, date.day, " ");
    if (fields.hour) append_unit(out, date.hour, ":");
    if (fields.min) append_unit(out, date.min, "");
    if (fields.sec) append_unit(out += ':', date.sec, "");
    return out;
}

std::string getLastTime(GameTime time) {
    const std::int64_t ago = serverNow(unit::seconds) - time;
    const auto rounded_up = [ago](int length) { return (ago + length - 1) / length; };
    if (ago < MINUTE) return concat(ago, __("秒"));
    if (ago < HOUR) return concat(rounded_up(MINUTE), __("分钟"));
    if (ago < DAY) return concat(rounded_up(HOUR), __("小时"));
    return concat(rounded_up(DAY), __("天"));
}

}  // namespace sablecrest
