// The rows that depend only on a daily quota, a score or opening hours. They use no tickets and choose no stage.
#include "code/common/bonuses.h"
#include "code/config/activity/cfg_feast.h"
#include "code/config/activity/cfg_hquest.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"
#include "code/hud/sweep/rows.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

// The guard's record also counts the runs of the gold and experience dungeons and of the battleground.
Value quotas() {
    return Sdata["pshouhu"];
}

// By the player's record of the activity and the runs that are left today.
RowState state_by_runs(ValueView progress, double runs_left) {
    // Without a record the player has not entered the activity's data yet, so the row is `cond`
    // whatever the number says. With one, 0 runs or fewer mean `end`.
    if (!progress.is_table()) return RowState::cond;
    return runs_left > 0 ? RowState::sweep : RowState::end;
}

// A use count that is absent is taken as 0, so a quota of 3 with no entry leaves 3. The result can
// fall below 0 when extra runs were used, which is why the callers add their bonuses before
// comparing with 0.
double quota_left(const Global& feast, Literal used) {
    return feast["quota"].number() - quotas()[used].number_or();
}

bool has_flying_wing() {
    return Sdata["pflywing"].count() > 0;
}

// The row needs the activity open and a least score before runs matter at all. The click repeats
// these checks in the same order, so that it can name the first obstacle.
class GuardRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    RowState btntypecheck() const override {
        // The runs are computed only after both conditions hold; a closed activity or a low score
        // gives `cond` even when runs are left.
        return JB->isopen("sh") && has_score() ? state_by_runs(quotas(), runs_left()) : RowState::cond;
    }

    void yjsd() override {
        play_click_sound();
        // A closed activity ends the click without a message; the score and the runs have their
        // own refusals.
        if (!JB->isopen("sh")) return;
        if (!has_score()) return refuse(format(__("请至少获得%s分"), least_score()));
        runs_left() > 0 ? assistant_.send_sweep("_shouhu_saodang") : refuse(__("扫荡完毕"));
    }

private:
    static double least_score() { return LB["SH_SAODANG_JF"].number(); }
    static bool has_score() { return quotas()["score"].number_or() >= least_score(); }
    // Added runs raise the limit and do not lower the use count: a quota of 2 with 2 used and 1
    // added leaves 1.
    static double runs_left() { return quota_left(ShouhuFeast, "times") + quotas()["added_times"].number_or(); }
};

// A sweep forgoes the rewards for playing in a team, so the player is asked first and the sweep-all leaves it out.
struct TeamDungeon {
    Literal key;
    Literal request;
    // A function and not a number, because the table is constant while the count has to be read
    // again at each question.
    double (*runs_left)();
    Literal confirmation;
};

// Both bonuses come on top of the quota, so a quota of 2 with 2 used and a bonus of 1 still leaves
// 1 run.
double gold_runs_left() {
    return quota_left(CoinFeast, "coinquota") + gettaluo_SpecialNum("jbfb") + getjitan_SpecialNum("jbfb");
}

double experience_runs_left() {
    return quota_left(ExpFeast, "expquota");
}

// clang-format off
constexpr TeamDungeon team_dungeons[] = {
    {"coinfeast", "coinfeastAllSweep", gold_runs_left,       "是否一键扫荡金币副本？无多人匹配奖励，有VIP额外加成。"},
    {"expfeast",  "expfeastAllSweep",  experience_runs_left, "是否一键扫荡经验副本？无多人匹配、特定时间奖励。"},
};
// clang-format on

class TeamDungeonRow : public AssistantRow {
public:
    // Only a reference is kept, so the dungeon must outlive the row; the entries of the static
    // table do.
    TeamDungeonRow(SweepAssistant& assistant, const TeamDungeon& dungeon)
        : AssistantRow(assistant), dungeon_(dungeon) {}

    // Both dungeons take the guard's record as their progress, since their use counts are stored
    // there. A missing record therefore makes both rows `cond`.
    RowState btntypecheck() const override { return state_by_runs(quotas(), dungeon_.runs_left()); }

    void yjsd() override {
        play_click_sound();
        // In `cond` and `end` the click stops here, without a dialog or a refusal.
        if (btntypecheck() != RowState::sweep) return;
        // The request is sent only when the dialog calls `onSure`. The action holds a pointer to
        // this row, so the row must live as long as the dialog can call it.
        const Value sweep = action([this] { assistant_.send_sweep(dungeon_.request); });
        open_dialog("new_tip", record({{"content1", __(dungeon_.confirmation)}, {"onSure", sweep}}));
    }

    // An empty optional leaves the row out altogether, unlike an `AllSweep` with `iscan` false,
    // which is a row that cannot take part now.
    std::optional<AllSweep> qbsdcheck() const override { return {}; }

private:
    const TeamDungeon& dungeon_;
};

// The state follows the progress along a line of numbered stops, where `at` is the current one.
// Rewards that wait on the way come before both a new sweep and the end of the day.
class ExpeditionRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    RowState btntypecheck() const override {
        if (!JB->isopen("yuanzheng") || !is_cleared()) return RowState::cond;
        // Either sign is enough: a position past 1, or `num` below 10. At position 1 with `num` 10
        // or absent the expedition has not set out, while at position 1 with `num` 7 it has.
        const bool has_set_out = position() > 1 || progress()["num"].number_or() < 10;
        if (!has_set_out) return RowState::sweep;
        // This test must precede the one for the day, or a reward still to be collected would be
        // hidden behind `end` or `sweep`.
        if (has_waiting_award()) return RowState::go;
        // An expedition that carries an earlier day's mark no longer blocks today's sweep.
        return progress()["day"] == getDay() ? RowState::end : RowState::sweep;
    }

    void yjsd() override {
        is_cleared() ? assistant_.send_sweep("yzSECSweep") : UiTop->showTiShi(__("通关开启扫荡！"));
    }
    void go() override { open_dialog("yuanzheng"); }

private:
    static Value progress() { return Sdata["pyuanzheng"]; }
    static double position() { return progress()["at"].number_or(); }
    // In either of its two modes.
    static bool is_cleared() { return progress()["issweep"][1] || progress()["issweep"][2]; }

    static bool has_waiting_award() {
        for (const auto& [place, stop] : progress()["enemy"].pairs()) {
            // Keys that are not numbers are no stops and are skipped. With `at` 4, an award at
            // stop 3 counts and one at stop 5 does not yet.
            const bool is_reached = place.is_number() && place.number() <= position();
            if (is_reached && stop["caty"] == "award" && stop["currNum"] == 1) return true;
        }
        return false;
    }
};

RowState battleground_state() {
    const Value schedule = CCC["icefire"];
    // The day and the hours are tested first, so outside them the row is `close` even for a player
    // without a record or runs.
    if (!is_today_among(schedule["days"]) || !in_window(schedule)) return RowState::close;
    return state_by_runs(quotas(), quota_left(IcefireFeast, "icefirequota"));
}

// A window lies within the weekday of its opening.
bool is_fallen_battlefield_open() {
    const auto seconds = [](ValueView moment) { return moment["h"].integer() * HOUR + moment["m"].integer() * MINUTE; };
    const std::int64_t time = time_of_day();
    // An opening and its closing time are matched by the same key in `opens` and `offs`, so both
    // tables must keep the same keys.
    for (const auto& [window, start] : cfg_ylzc["opens"].pairs()) {
        // The opening moment is included and the closing one is not. Only the opening carries a
        // weekday, so a window from 23:00 to 01:00 would match no time at all.
        if (start["w"] == getWeek() && seconds(start) <= time && time < seconds(cfg_ylzc["offs"][window])) return true;
    }
    return false;
}

RowState fallen_battlefield_state() {
    if (!is_fallen_battlefield_open()) return RowState::close;
    // The wing is asked for only within the hours; outside them the row shows `close` to everyone.
    if (!has_flying_wing()) return RowState::cond;
    const Value pp = Sdata["pp"];
    return state_by_runs(pp, pp["buyylzctimes"].number_or() + cfg_ylzc["canyutimes"].number() +
                                 pp["ylzctimes"].number_or() - pp["ylzcdaytimes"].number_or());
}

RowState rings_state(ValueView progress, const Global& quest) {
    if (!progress.is_table()) return RowState::cond;
    // The comparison is strict: with a maximum of 10, `hnn` 10 can still be swept and 11 is the
    // end. An absent `hnn` counts as 0 and leaves the row at `sweep`.
    return progress["hnn"].number_or() > quest["huanMaxNum"].number() ? RowState::end : RowState::sweep;
}

RowState ring_state() {
    return rings_state(Sdata["pmubiao"], cfg_hquest);
}

RowState flying_ring_state() {
    return has_flying_wing() ? rings_state(Sdata["pflyhuan"], cfg_flyquest) : RowState::cond;
}

// A click sends the request whatever the row's state, and the server decides.
struct PlainSweep {
    Literal key;
    Literal request;
    RowState (*state)();
    Literal without_wing;  // the refusal, where a flying wing is needed
};

// clang-format off
constexpr PlainSweep plain_sweeps[] = {
    {"icefire", "icefireAllSweep", battleground_state},
    {"fall",    "fallAllSweep",    fallen_battlefield_state, "未激活飞翼无法参与陨落战场"},
    {"ring",    "ringAllSweep",    ring_state},
    {"flyring", "flyringAllSweep", flying_ring_state,        "未激活飞翼无法参与飞行环任务"},
};
// clang-format on

class PlainRow : public AssistantRow {
public:
    PlainRow(SweepAssistant& assistant, const PlainSweep& sweep) : AssistantRow(assistant), sweep_(sweep) {}

    RowState btntypecheck() const override { return sweep_.state(); }

    void yjsd() override {
        // The text doubles as the switch for the check: a table entry that gives none is never
        // held back for a missing wing.
        if (!sweep_.without_wing.empty() && !has_flying_wing()) return refuse(__(sweep_.without_wing));
        assistant_.send_sweep(sweep_.request);
    }

private:
    const PlainSweep& sweep_;
};

}  // namespace

// The assistant takes ownership of each row. The loops must bind the table entries by reference,
// because the rows keep references to them and a loop copy would be gone after its turn.
void add_quota_rows(SweepAssistant& assistant) {
    assistant.add_row("shouhu", std::make_unique<GuardRow>(assistant));
    assistant.add_row("yuanzheng", std::make_unique<ExpeditionRow>(assistant));
    for (const TeamDungeon& dungeon : team_dungeons) {
        assistant.add_row(dungeon.key, std::make_unique<TeamDungeonRow>(assistant, dungeon));
    }
    for (const PlainSweep& sweep : plain_sweeps) {
        assistant.add_row(sweep.key, std::make_unique<PlainRow>(assistant, sweep));
    }
}

}  // namespace sablecrest
