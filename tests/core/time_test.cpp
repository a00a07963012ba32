/*
 * Checks the game's clock, its dates and the texts made from durations against fixed moments. Game
 * time counts from 2000-01-01 00:00 in UTC+8, `__1970` seconds after the Unix epoch, and the
 * argument after a date or time picks the unit: 0 for microseconds, 1 for seconds, milliseconds by
 * default. The fixture's clock stands at 2024-05-06 20:20, a Monday, which the cases about "now"
 * rely on.
 */
#include "code/core/time_texts.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using Time = CoreTest;

TEST_F(Time, ServerNowCorrectsAndScalesTheDeviceClock) {
    platform.clock.set((__1970 + 119) * 1'000'000 + 600'000);
    EXPECT_EQ(serverNow(), 119'600);
    // The device clock reads 119.6 s, and 1.5 s of correction make 121.1 s: 121 whole seconds, or
    // 2 whole minutes. Passing true leaves the correction out and gives plain microseconds.
    USECDIFF = 1'500'000;
    EXPECT_EQ(serverNow(0), 121'100'000);
    EXPECT_EQ(serverNow(1), 121);
    EXPECT_EQ(serverNow(60), 2);
    EXPECT_EQ(serverNow(1, true), 119'600'000);
}

TEST_F(Time, DatesAreReadAndWrittenInUtcPlus8) {
    EXPECT_EQ(formatDate("date", "2018-2-8", 1) + __1970, 1518019200);
    // Seconds are accepted but dropped: 10 * 3600 + 30 * 60 is 37800.
    EXPECT_EQ(formatDate("time", "10:30:45", 1), 37800);
    EXPECT_EQ(formatDate("", formatDate("", "2024-2-29 7:08", 0) + 123, 0), "2024-02-29 07:08:00:000123");
    // Month 13 rolls into January 2024, and its day 32 into 1 February.
    EXPECT_EQ(formatDate("date", formatDate("date", "2023-13-32")), "2024-02-01");
    EXPECT_EQ(formatDate("time", -1000), "23:59:59");
    EXPECT_EQ(formatDate("%d年%d月", 0), "2000年1月");
    EXPECT_EQ(getWeek(0, 1), 6);
    EXPECT_EQ(std::tuple(getMonth(), getDay(), getWeek()), std::tuple(5, 6, 1));

    const std::string_view refused[][3] = {
        {"", "2024-05-06 07:08:00", "invalid datetime 2024-05-06 07:08:00"},
        {"", "24-05-06 07:08", "invalid datetime 24-05-06 07:08"},
        {"date", "2024-05-06 ", "invalid date 2024-05-06 "},
        {"time", "x9:05", "invalid time x9:05"},
        {"week", "9:05", "invalid format week"},
    };
    for (const auto& row : refused) EXPECT_EQ(error_of([&] { formatDate(row[0], row[1]); }), row[2]);
}

TEST_F(Time, DaysRunFromMidnight) {
    const GameTime now = serverNow(1);
    EXPECT_EQ(day0time(DAY - 1), 0);
    // Rounds down, not towards zero, so a moment before the epoch belongs to the day before.
    EXPECT_EQ(day0time(-1), -DAY);
    EXPECT_EQ(get_nday(now), 1);
    EXPECT_EQ(get_nday(day0time() - 1), 2);
    EXPECT_EQ(day_by_day(now + 4 * HOUR), 1);
    // The order of the arguments matters: a day and a half counts 1 forwards and 2 backwards.
    EXPECT_EQ(secs_by_secs(0, 129600), 1);
    EXPECT_EQ(secs_by_secs(129600, 0), 2);
    EXPECT_TRUE(sameDay(now, day0time()));
    // 31 days on is 6 June, the same day of the month but another day.
    EXPECT_FALSE(sameDay(now, now + 31 * DAY));
    set_now("2024-05-07 0:00");
    EXPECT_EQ(getDaojishiTime(), DAY);
}

TEST_F(Time, Texts) {
    const int all_ones = DAY + HOUR + MINUTE + 1;
    const GameTime now = serverNow(1);
    // A timer's year has 360 days and its month 30, so 400 days are 1, 1 and 10. Without seconds,
    // a countdown with no whole minute left over shows 1 minute, as 45 and 90000 do. The time
    // since a moment rounds up: 61 seconds are 2 minutes.
    const std::string cases[][2] = {
        {getShowTimer(all_ones, hours_minutes_seconds), "25:01:01"},
        {getShowTimer(all_ones, days_hours_minutes_seconds), "01:01:01:01"},
        {getShowTimer(400 * DAY, TimerRule{.y = "y", .n = "n", .d = "d"}), "01y01n10d"},
        {getShowTimer(-5, hours_minutes_seconds), "00:00:00"},
        {getShowTimer(1, std::nullopt), "err"},
        {getCountdown(5), "05"},
        {getCountdown(MINUTE), "01:00"},
        {getCountdown(HOUR), "01:00:00"},
        {getCountdown(HOUR + 5), "01:00:05"},
        {getCountdown(3725, false), "1:2:5"},
        {getCountdown(DAY), "01天00秒"},
        {getCountdown(all_ones), "01天01小时01分01秒"},
        {formatCountdown(3725).str, "1小时2分钟5秒"},
        {formatCountdown(3725, {.nosec = true, .nomin = true}).str, "1小时"},
        {formatCountdown(3725, {.nohour = true}).str, ""},
        {formatCountdown(45, {.nosec = true}).str, "1分钟"},
        {formatCountdown(90000, {.isno0 = true}).str, "1天1小时"},
        {formatCountdown(90000, {.nosec = true, .isno0 = true}).str, "1天1小时1分钟"},
        {formatTimeText(now, {true, true, true, true, true, true}), "2024/05/06 20:20:00"},
        {formatTimeText(now, {.day = true, .month = true}), "05/06 "},
        {getLastTime(now - 59), "59秒"},
        {getLastTime(now - 61), "2分钟"},
        {getLastTime(now - HOUR), "1小时"},
        {getLastTime(now - DAY - 1), "2天"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace sablecrest
