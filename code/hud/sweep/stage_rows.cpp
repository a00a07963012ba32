// The rows that choose one stage to sweep and can buy further runs: the rune realm, the element trial and the
// personal illusion realm.
#include "code/config/names.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"
#include "code/hud/sweep/rows.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

// The state of a row whose runs are used up.
RowState reset_or_end(Literal activity, ValueView bought) {
    // The list starts with VIP 0 at entry 1, hence the added 1: VIP 3 reads entry 4. If that entry
    // is 5, a player who has bought 4 gets `reset` and one who has bought 5 gets `end`. A missing
    // entry allows no purchase.
    const std::int64_t purchasable = CCC["maoxian"][activity]["vipbuytimes"][player("vip") + 1].integer_or();
    return purchasable > bought.integer_or() ? RowState::reset : RowState::end;
}

// Each answer picks the stage anew through `tiaozhan_info`, so a better score or a higher level
// takes effect at the next question. Stage 0 stands for none throughout the class.
class RuneRealmRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    RowState btntypecheck() const override {
        if (!opencheck_tiaozhan() || tiaozhan_info() == 0) return RowState::cond;
        // Runs are tested before tickets: a player who lacks both is offered more runs, and the
        // tickets matter only once there is a run to spend them on.
        if (runs_left() <= 0) return reset_or_end("tiaozhan", progress()["buy_times"]);
        return has_tickets(tickets_per_run) ? RowState::sweep : RowState::cond;
    }

    void yjsd() override {
        play_click_sound();
        // The unlock is part of this condition so that a locked player does not hear about used-up
        // runs but falls through to the refusal below, which covers both a locked realm and a
        // missing stage.
        if (opencheck_tiaozhan() && runs_left() <= 0) return refuse(__("剩余扫荡次数不足!"));
        const int stage = tiaozhan_info();
        if (!opencheck_tiaozhan() || stage == 0) return refuse(__("没有可以扫荡的秘境!"));
        // Tickets come last, so their dialog opens only when nothing else stands in the way of the
        // sweep.
        if (!has_tickets(tickets_per_run)) return offer_tickets();
        assistant_.send_sweep("fwmjSweep", {{"index", stage}});
    }

    void reset() override {
        play_click_sound();
        const int stage = tiaozhan_info();
        if (!opencheck_tiaozhan() || stage == 0) return;
        // The callback is the ordinary click, so it goes through the checks for runs, stage and
        // tickets again and chooses the stage afresh, whatever was put into `index1`.
        open_dialog("new_limit", record({{"caty", "tiaozhan"},
                                         {"from", "tiaozhan"},
                                         {"id", 8003},
                                         {"name", "fwmjsweep"},
                                         {"index1", stage},
                                         {"reset_fwmjsweep_cb", action([this] { yjsd(); })}}));
    }

    std::optional<AllSweep> qbsdcheck() const override {
        const int stage = tiaozhan_info();
        // Tickets are not tested here, unlike in `btntypecheck`; the plan only states how many it
        // uses.
        if (!opencheck_tiaozhan() || runs_left() <= 0 || stage == 0) return AllSweep{};
        return AllSweep{.iscan = true, .saodangquan = tickets_per_run, .saodanginfo = record({{"index", stage}})};
    }

private:
    static constexpr int tickets_per_run = 4;
    static constexpr int least_score = 12;

    static Value progress() { return Sdata["ptiaozhan"]; }

    // Added runs extend the base number: a base of 2 with 3 played and 2 added leaves 1.
    static std::int64_t runs_left() {
        return TIAOZHAN_TIMES.get().integer() - progress()["times"].integer_or() +
               progress()["added_times"].integer_or();
    }

    static bool opencheck_tiaozhan() {
        // The general unlock is not enough: the player also needs a record and the level for late
        // sweeps.
        return is_open_at_own_level("tz") && progress().is_table() && player("level") >= late_sweep_level;
    }

    // The later stage wins among equal scores; 0 when none is good enough.
    static int best_scored(const std::vector<int>& group) {
        int best = 0;
        // The bar starts at the least score and rises to each stage that passes. Scores of 12, 15
        // and 15 give the third stage, because an equal score is not below the bar; a lone 11
        // gives 0.
        double to_reach = least_score;
        for (const int stage : group) {
            const Value played = progress()[stage];
            if (!played["isplayed"] || played["max_score"].number_or() < to_reach) continue;
            best = stage;
            to_reach = played["max_score"].number();
        }
        return best;
    }

    // The best stage of the highest group that has one, which pays the most for the same tickets; 0 for none.
    int tiaozhan_info() const {
        const auto& groups = assistant_.tiaozhancfg;
        // The groups are walked from the back, so their order in `tiaozhancfg` decides which one
        // counts as the highest.
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            // The first stage stands for its group in both the level and the progress test, so a
            // group must not be empty.
            const int first = group->front();
            if (cfg_tiaozhan[first]["level"].integer() > player("level") || !progress()[first].is_table()) continue;
            // A group without a good enough score does not end the search: if the highest has only
            // an 11 and the next one a 14, the stage with 14 is taken.
            if (const int stage = best_scored(*group)) return stage;
        }
        return 0;
    }
};

// The place of a mission in the tables, with stage and number both counted from 1, beside the id
// under which progress is stored.
struct Mission {
    Value id;
    int stage;
    int number;  // within the stage
};

// The first stage that the player is too low for, or the last when that is the first or there is none.
int scan_start(ValueView stages) {
    for (int stage = 1; stage <= stages.length(); ++stage) {
        // With stages for levels 1, 10 and 20, a player of level 12 starts at stage 3 and so does
        // one of level 25. The start may be a stage that is not begun yet, since
        // `furthest_mission` walks down past such stages.
        if (stages[stage]["lv"].integer_or() > player("level")) return stage >= 2 ? stage : stages.length();
    }
    return stages.length();
}

bool has_played(ValueView progress, ValueView stage, int mission) {
    // Progress is keyed by mission id, not by position. A table under the id is enough; its
    // contents are not looked at.
    return progress[stage["missions"][mission]["id"]].is_table();
}

// The last played mission of the last stage that the player has begun.
std::optional<Mission> furthest_mission(ValueView stages, ValueView progress, std::optional<int> missions_per_stage) {
    // With no stages the start is 0, the loop does not run and the result is empty.
    for (int number = scan_start(stages); number >= 1; --number) {
        const Value stage = stages[number];
        // Only a stage whose first mission was played gets past this line. That also ends the
        // countdown below, which can go no lower than mission 1.
        if (!has_played(progress, stage, 1)) continue;
        // The countdown starts at the given number, or at the stage's full list without one. With
        // 4 missions of which 1 and 2 were played, it goes from 4 to 2 and returns number 2.
        int mission = missions_per_stage.value_or(stage["missions"].length());
        while (!has_played(progress, stage, mission)) --mission;
        return Mission{stage["missions"][mission]["id"], number, mission};
    }
    return {};
}

// A run costs one ticket. The click sweeps a single run, while the sweep-all plans every run that
// is left.
class ElementTrialRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    RowState btntypecheck() const override {
        if (!opencheck_fuben() || !fuben_info()) return RowState::cond;
        // As in the rune realm, used-up runs are answered before the tickets are looked at.
        if (runs_left() <= 0) return reset_or_end("yssl", progress()["totalbuy_times"]);
        return has_tickets(1) ? RowState::sweep : RowState::cond;
    }

    void yjsd() override {
        play_click_sound();
        if (!opencheck_fuben()) return refuse(__("没有可扫荡的关卡"));
        const std::optional<Mission> mission = fuben_info();
        // Used-up runs end the click silently, as buying more belongs to `reset`.
        if (runs_left() <= 0 || !mission) return;
        if (!has_tickets(1)) return offer_tickets();
        assistant_.send_sweep("sweepOnce", {{"caty", "yssl"},
                                            {"n", 1},
                                            {"missionid", mission->id},
                                            {"index", mission->stage},
                                            {"index2", mission->number}});
    }

    void reset() override {
        play_click_sound();
        const std::optional<Mission> mission = fuben_info();
        // The purchase is offered only once no run is left, which matches the order of tests in
        // `btntypecheck`.
        if (!opencheck_fuben() || runs_left() > 0 || !mission) return;
        // The dialog gets the mission itself and no callback, so this row does nothing further
        // after opening it.
        open_dialog("new_limit", record({{"caty", "yssl"},
                                         {"from", "yssl"},
                                         {"id", 8002},
                                         {"n", 1},
                                         {"name", "sweepFuben"},
                                         {"missionid", mission->id},
                                         {"index1", mission->stage},
                                         {"index2", mission->number}}));
    }

    std::optional<AllSweep> qbsdcheck() const override {
        const std::optional<Mission> mission = fuben_info();
        if (!opencheck_fuben() || runs_left() <= 0 || !mission) return AllSweep{};
        // One ticket for each run makes the two numbers equal: 3 runs left give `saodangquan` 3
        // and `times` 3. The tickets that the player holds are not compared here.
        return AllSweep{.iscan = true,
                        .saodangquan = runs_left(),
                        .saodanginfo = record({{"missionid", mission->id},
                                               {"index", mission->stage},
                                               {"index2", mission->number},
                                               {"caty", "yssl"},
                                               {"times", runs_left()}})};
    }

private:
    static constexpr int missions_per_stage = 4;

    static Value progress() { return Sdata["pyssl"]; }
    // The very first mission must have been played, so that there is something behind the player
    // to sweep.
    static bool opencheck_fuben() { return is_open_at_own_level("yssl") && has_played(progress(), cfg_yssl[1], 1); }

    static std::optional<Mission> fuben_info() {
        return furthest_mission(cfg_yssl.get(), progress(), missions_per_stage);
    }

    static std::int64_t runs_left() {
        // Runs and purchases are totals over all missions of the trial: a base of 5 with 6 played
        // and 2 bought leaves 1.
        return FUBEN_TIMES.get().integer() - progress()["totaltimes"].integer_or() +
               progress()["totalbuy_times"].integer_or();
    }
};

// geren huanyu: its runs cost energy too, and can be bought without end.
class IllusionRealmRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    RowState btntypecheck() const override {
        if (!opencheck_grhy() || !grhy_info()) return RowState::cond;
        // No purchase limit is consulted, so used-up runs lead to `reset` and this row has no
        // `end`.
        if (runs_left() <= 0) return RowState::reset;
        return has_tickets(1) && has_energy() ? RowState::sweep : RowState::cond;
    }

    void yjsd() override {
        play_click_sound();
        if (!opencheck_grhy()) return refuse(__("没有可扫荡的关卡"));
        const std::optional<Mission> mission = grhy_info();
        if (runs_left() <= 0 || !mission) return;
        // Tickets go before energy: a player short of both sees the ticket dialog first and the
        // energy dialog at a later click.
        if (!has_tickets(1)) return offer_tickets();
        if (!has_energy()) return offer_energy();
        assistant_.send_sweep("sweepOnce", {{"caty", "grhy"}, {"missionid", mission->id}});
    }

    void reset() override {
        play_click_sound();
        if (!opencheck_grhy()) return;
        if (runs_left() == 0) {
            // The callback is the whole click, so tickets and energy are checked again before a
            // sweep is sent.
            const Value sweep = action([this] { yjsd(); });
            open_dialog("new_limit",
                        record({{"caty", "grhy"}, {"from", "grhy"}, {"name", "grhy"}, {"reset_grhy_cb", sweep}}));
        } else if (!has_energy()) {
            offer_energy();
        }
    }

    std::optional<AllSweep> qbsdcheck() const override {
        const std::optional<Mission> mission = grhy_info();
        if (!opencheck_grhy() || runs_left() <= 0 || !mission) return AllSweep{};
        // Both costs grow with the runs: 3 runs at 5 energy each give 3 tickets and 15 energy.
        // Neither is compared with what the player has.
        return AllSweep{.iscan = true,
                        .saodangquan = runs_left(),
                        .energy = energy_per_run() * runs_left(),
                        .saodanginfo = record({{"missionid", mission->id}, {"caty", "grhy"}, {"times", runs_left()}})};
    }

private:
    static Value progress() { return Sdata["pgrhy"]; }
    static Value stages() { return cfg_hy["grhy"]["info"]; }
    static bool opencheck_grhy() { return is_open_at_own_level("huanyu") && has_played(progress(), stages()[1], 1); }
    // Without a fixed number, each stage's own mission list gives its length.
    static std::optional<Mission> grhy_info() { return furthest_mission(stages(), progress(), std::nullopt); }

    static std::int64_t runs_left() {
        return cfg_hy["grhy"]["freetimes"].integer() + progress()["buy_times"].integer_or() -
               progress()["times"].integer_or();
    }

    static std::int64_t energy_per_run() { return cfg_hy["grhy"]["energy"].integer(); }
    static bool has_energy() { return player("energy") >= energy_per_run(); }
    static void offer_energy() { open_dialog("buyenergy", nothing, nothing, true); }
};

}  // namespace

void add_stage_rows(SweepAssistant& assistant) {
    assistant.add_row("tiaozhan", std::make_unique<RuneRealmRow>(assistant));
    assistant.add_row("fuben", std::make_unique<ElementTrialRow>(assistant));
    assistant.add_row("grhy", std::make_unique<IllusionRealmRow>(assistant));
}

}  // namespace sablecrest
