/*
 * Copies a text to the output while it replaces each "$(path:unit)" with a value from the
 * configuration tables. `append_quoted` finds the quotes from left to right, `quoted` splits one
 * at its colon, looks up the path and hands the result to the unit's function in `units`. Those
 * functions share one convention: a value of the wrong kind gives an empty `Value`, which travels
 * back up and makes `append_quoted` keep the quote as written. Nothing is stored between calls.
 */
#include "code/config/help/quotes.h"

#include "code/core/clock.h"
#include "code/core/format.h"
#include "code/core/paths.h"

namespace sablecrest::help {
namespace {

// Indexed by the configured day, with 0 for Sunday: 2 and 4 give 周二 and 周四.
constexpr Literal weekday_names[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

// Works in doubles, so fractions survive: 5400 seconds in hours give 1.5.
Value scaled(ValueView number, double times, double divisor) {
    return number.is_number() ? Value(number.number() * times / divisor) : Value();
}

// 73800 gives 20:30. Leftover seconds are dropped, and hours do not wrap at 24.
Value clock_text(ValueView seconds) {
    if (!seconds.is_number()) return {};
    return format("%02d:%02d", seconds.integer() / HOUR, seconds.integer() % HOUR / MINUTE);
}

// Without zero padding: 69600 gives 19点20分, and 72000 gives 20点0分.
Value clock_words(ValueView seconds) {
    if (!seconds.is_number()) return {};
    return format("%d点%d分", seconds.integer() / HOUR, seconds.integer() % HOUR / MINUTE);
}

// Activities write their start as `hour` and `min`, or as `h` and `m`.
Value start_of(ValueView activity) {
    // The presence of `h` decides both fields, so a record with `h` takes its minutes from `m`
    // even if it has `min`.
    const bool is_short = activity.has("h");
    const Value hour = is_short ? activity["h"] : activity["hour"];
    // A missing hour voids the time, while a missing minute counts as 0.
    if (!hour.is_number()) return {};
    return hour.number() * HOUR + (is_short ? activity["m"] : activity["min"]).number_or(0) * MINUTE;
}

// `limittime` is in seconds: a start at 19:00 is 68400, and 1200 more give 69600, 19:20. Without
// it the end equals the start.
Value end_of(ValueView activity) {
    const Value start = start_of(activity);
    return start ? Value(start.number() + activity["limittime"].number_or(0)) : Value();
}

Value weekday_name(ValueView day) {
    // The default -1 sends anything that is no number into the range check below, which rejects
    // it.
    const std::int64_t index = day.integer_or(-1);
    return index >= 0 && index < std::ssize(weekday_names) ? Value(weekday_names[index]) : Value();
}

Value weekday_list(ValueView days) {
    if (!days.is_table()) return weekday_name(days);
    std::string text;
    for (const Value& day : days.items()) {
        const Value name = weekday_name(day);
        // One unknown day voids the whole list, so that no partial list is shown.
        if (!name) return {};
        if (!text.empty()) text += "、";
        append_plain(text, name);
    }
    return text;
}

Value as_it_is(ValueView value) {
    return when(value.is_number() || value.is_text(), value);
}

struct Unit {
    std::string_view name;
    Value (*show)(ValueView);
};

// clang-format off
constexpr Unit units[] = {
    {"",          as_it_is},
    {"minutes",   [](ValueView seconds) { return scaled(seconds, 1, MINUTE); }},
    {"hours",     [](ValueView seconds) { return scaled(seconds, 1, HOUR); }},
    {"days",      [](ValueView seconds) { return scaled(seconds, 1, DAY); }},
    {"seconds",   [](ValueView milliseconds) { return scaled(milliseconds, 1, 1000); }},
    {"percent",   [](ValueView fraction) { return scaled(fraction, 100, 1); }},
    {"clock",     clock_text},
    {"start",     [](ValueView activity) { return clock_text(start_of(activity)); }},
    {"end",       [](ValueView activity) { return clock_text(end_of(activity)); }},
    {"end_words", [](ValueView activity) { return clock_words(end_of(activity)); }},
    {"weekdays",  weekday_list},
    {"count",     [](ValueView values) { return when(values.is_table(), values.count()); }},
};
// clang-format on

Value quoted(std::string_view quote, ValueView tables) {
    const std::size_t colon = quote.find(':');
    // No colon means the empty unit, which is `as_it_is`.
    const std::string_view unit_name = colon == std::string_view::npos ? "" : quote.substr(colon + 1);
    for (const Unit& unit : units) {
        if (unit.name == unit_name) return unit.show(at_path(tables, quote.substr(0, colon)));
    }
    return {};
}

}  // namespace

void append_quoted(std::string& out, std::string_view text, ValueView tables) {
    for (;;) {
        const std::size_t opening = text.find("$(");
        // With no opening, the search starts at npos and finds nothing, so one test ends the loop
        // for both.
        const std::size_t closing = text.find(')', opening);
        if (closing == std::string_view::npos) break;
        if (const Value value = quoted(text.substr(opening + 2, closing - opening - 2), tables)) {
            out += text.substr(0, opening);
            append_plain(out, value);
        } else {
            out += text.substr(0, closing + 1);
        }
        // Goes past the quote, filled or not, so an inserted value is never searched for quotes
        // itself.
        text.remove_prefix(closing + 1);
    }
    out += text;
}

}  // namespace sablecrest::help
