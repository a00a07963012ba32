/*
 * Publishes the rules of the exile match as one record and answers from it whether the match is
 * open. Small helpers turn the constant rows into the nested parts: opening windows, modes, peace
 * periods and kill announcements. The opening check reads the published record and not the
 * constants, so load_cfg_exile has to run before it. It looks at "times" alone; the mode times
 * under "opentime" do not affect its answer.
 */
#include "code/config/activity/cfg_exile.h"

#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr Global cfg_exile{"cfg_exile"};

// Provisional: the live table has further rule fields.
constexpr int open_days[] = {6, 0};

// Seconds into a match.
constexpr int peace_starts[] = {0, 360, 540};
// In seconds. With the starts above it gives peace from 0 to 30, 360 to 390 and 540 to 570.
constexpr int peace_length = 30;

struct Announcement {
    // Becomes the key of the published entry, so it must be unique within its table; the record
    // itself does not hold it.
    int kills;
    Literal music;
    Literal desc;
};

// clang-format off
constexpr Announcement streaks[] = {
    {1,  "kill",         "击杀"},
    {2,  "doublekill",   "双杀"},
    {3,  "triplekill",   "三杀"},
    {4,  "quadrakill",   "四杀"},
    {5,  "pentakill",    "五杀"},
};

// Only these exact counts have an entry; 11 to 14 kills, for example, have none. The count 1 is
// also in the streaks, so the two tables cannot share one set of keys.
constexpr Announcement kill_counts[] = {
    {1,  "firstblood",   "第一滴血！"},
    {10, "killingspree", "大杀特杀！10杀！"},
    {15, "rampage",      "已经暴走！15杀！"},
    {20, "unstoppable",  "无人能挡！20杀！"},
    {25, "dominating",   "比赛主宰！25杀！"},
    {30, "godlike",      "近乎超神！30杀！"},
    {40, "legendary",    "天神降临！40杀！"},
};

constexpr Literal consolations[] = {
    "显露锋芒，一起来狂！",
    "没吃幸运饼干，结果只差一点点！",
    "天有不测风云，下次也许你是个幸运儿。",
    "不可能人人都得第一名，开心点~",
    "再多练练吧！伙计！也许和运气无关！",
};
// clang-format on

Value window(int weekday) {
    // exile_is_open reads these by position, counting from 1: start, end, weekday. Both times
    // belong to the same day, as the check there cannot span midnight.
    return list({day_seconds(19), day_seconds(23), weekday});
}

Value mode(Literal kind, int time) {
    return record({{"kind", kind}, {"t", time}});
}

Value peace_period(int start) {
    return record({{"t0", start}, {"t9", start + peace_length}});
}

// The streaks go under "person" and the kill counts under "all".
Value announcements() {
    const auto entry = [](const Announcement& row) { return record({{"music", row.music}, {"desc", __(row.desc)}}); };
    return record({
        {"person", keyed_by(streaks, &Announcement::kills, entry)},
        {"all", keyed_by(kill_counts, &Announcement::kills, entry)},
    });
}

}  // namespace

void load_cfg_exile() {
    cfg_exile.publish(record({
        {"times", list_of(open_days, window)},
        {"opentime", list({mode("death", day_seconds(21, 30)), mode("revive", day_seconds(22))})},
        {"bmtime", 60},
        {"peacetime", list_of(peace_starts, peace_period)},
        {"battlequota", 5},
        {"joinnum", 30},
        {"player9", 40},
        {"missionid", 97777},

        {"chushipower", 4380000},  // everyone's starting power
        {"allatk", list({"attbasic"})},
        {"alldef", list({"phydef", "magdef"})},
        {"rebirthtime", 10},
        {"ObjGatherTime", 3000},
        {"bag0", 2},
        {"bag9", 12},
        {"anquanqumarker", "p"},  // anquanqu: the safe zone
        {"anquanqur", 1400},
        {"anquanquhurtt", 2000},

        {"assistjifen", 20},
        {"diejifen", -20},
        {"zhugongt", 25},  // the seconds for which a hit counts as an assist

        {"baoxianglv", list({30, 20, 10})},
        {"baoxiangawardgroup", list({81974, 81973, 81972})},
        {"baoxiangjifen", list({30, 50, 70})},
        {"baoxiangexp", list({30, 50, 70})},

        {"chenghaom", "exile"},
        {"chenghaon", 20},
        {"chitemid", 30089},

        {"chusheng", markers({{"b", 1, 54}, {"c", 1, 184}, {"c", 186, 202}, {"c", 205, 257}})},
        {"desctext", list_of(consolations, __)},
        {"killguangbo", announcements()},
    }));
}

// The start counts as open and the end does not: on a Saturday 19:00 is open and 23:00 is closed.
// Sunday has to come as 0, since 7 matches no window.
bool exile_is_open(int weekday, int time) {
    for (const Value& open : cfg_exile["times"].items()) {
        if (open[3] == weekday && open[1].number() <= time && time < open[2].number()) return true;
    }
    return false;
}

}  // namespace sablecrest
