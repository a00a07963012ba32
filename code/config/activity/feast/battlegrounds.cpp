// The fight to the end, the weekend guild battle, and the rewards of two battlegrounds whose rules lie elsewhere.
#include "code/config/activity/feast/families.h"
#include "code/config/activity/feast/weekly_battle.h"
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Weekday 0 is Sunday. The 180 seconds of `bmtime` and the 17 minutes of `limittime` make 20
// minutes together.
constexpr WeeklyBattle blood = {.days = {1, 3, 5, 0}, .hour = 20, .min = 30, .bmtime = 180, .limittime = 17 * MINUTE};
constexpr int blood_title = 10101;

// One for each band between two neighbours of `scores`.
constexpr Amounts blood_score_awards[] = {
    {{1833, 1}, {863, 2}},
    {{1833, 2}, {863, 2}},
    {{1833, 3}, {863, 3}},
    {{1833, 4}, {863, 3}},
};

struct GuildRound {
    int weekday;
    int start;
};
// Saturday at 21:00 and 21:30, then Sunday at 21:00. Two rounds share a weekday, so each carries
// its own day and start.
constexpr GuildRound guild_rounds[] = {{6, day_seconds(21)}, {6, day_seconds(21, 30)}, {0, day_seconds(21)}};
constexpr int guild_entry_time = 180;
constexpr int guild_battle_time = 17 * MINUTE;

// The four grades of what a supporter (zhichi) gets.
struct Support {
    Amounts win;
    Amounts lose;
};

// clang-format off
constexpr Support supports[] = {
    // the guild wins               it loses
    {{{36,  2}, {"coin",  100000}}, {{36,  1}, {"coin",  70000}}},
    {{{36,  6}, {"coin",  180000}}, {{36,  3}, {"coin", 150000}}},
    {{{36, 12}, {"coin",  250000}}, {{36,  6}, {"coin", 200000}}},
    {{{36, 50}, {"coin", 1000000}}, {{36, 25}, {"coin", 500000}}},
};
// clang-format on

Value guild_round_times(int after_start) {
    // Called with 0 for the openings and with 180 + 1020 = 1200 seconds for the closings, so the
    // rounds end at 21:20, 21:50 and 21:20. The two lists match by position. The weekday is not
    // adjusted, so a round has to end before midnight, and one longer than 30 minutes would run
    // into the next on Saturday.
    return list_of(guild_rounds, [&](const GuildRound& round) {
        return record({{"w", round.weekday}, {"time", round.start + after_start}});
    });
}

}  // namespace

// The five bounds in `scores` make four bands, one for each entry of `blood_score_awards`. A new
// bound needs a new award at the same place.
Value fight_to_the_end() {
    return blood.table({
        {"transtime", blood.prize_times(23 * MINUTE)},
        {"transId", 200},  // the winner's weapon appearance
        {"chenghaoid", blood_title},
        {"gloryId", blood_title},
        {"joinaward", count_map({{854, 1}, {863, 1}})},
        {"scores", list({1, 6, 11, 16, 9999})},
        {"scoreaward", list_of(blood_score_awards, [](Amounts award) { return count_map(award); })},
        {"winaward", count_map({{861, 1}})},
        {"items", list({20071, 861, 854})},
        {"markers", markers({{"p", 38, 45}, {"p", 45, 53}})},  // p45 twice
        {"player9", 300},
        {"bufft", 15},
        {"missionid", 99999},
    });
}

// Entry and battle times are published on their own and also added up in `offs`, all from the same
// constants, so the closing times follow when either changes. The win and lose lists for
// supporters come from one array and stay matched by grade.
Value guild_battle() {
    return record({
        {"opens", guild_round_times(0)},
        {"offs", guild_round_times(guild_entry_time + guild_battle_time)},
        {"bmtime", guild_entry_time},
        {"limittime", guild_battle_time},
        {"joinaward", count_map({{36, 4}, {864, 1}})},
        {"winaward", count_map({{864, 1}})},
        {"items", list({20081, 864, 36})},
        {"zcwinaward", list_of(supports, [](const Support& grade) { return count_map(grade.win); })},
        {"zcloseaward", list_of(supports, [](const Support& grade) { return count_map(grade.lose); })},
        {"zccoin", list({50000, 100000, 150000})},
        {"missionid", 99998},
    });
}

// Here `winaward` and `loseaward` are plain amounts, while in the two battles above `winaward` is
// a table of items. The daily total of 3000 equals three wins or six losses.
Value icefire_rewards() {
    return record({
        {"quota", 2},  // the sweep's bound; CCC.icefire.quota is another setting
        {"winaward", 1000},
        {"loseaward", 500},
        {"totaldailyaward", 3000},
        {"itemaward", list({0})},
        {"award", count_map({{320000, 4000}, {341066, 48}})},
        {"happiness", 2},
    });
}

// Has the `happiness` and `award` keys of the ice-and-fire rewards, but no quota, no win or loss
// amounts and no daily total.
Value fall_rewards() {
    return record({{"happiness", 12}, {"award", count_map({{302000, 80}, {341066, 30}, {"coin", 100000}})}});
}

}  // namespace sablecrest
