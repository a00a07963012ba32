// The special dungeons (jingcai fuben) and the elite (jingying) stages, which sweep several stages with one request.
#include <algorithm>

#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/core/table_ext.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"
#include "code/hud/sweep/rows.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

constexpr int special_dungeons = 3;
constexpr std::string_view special_features[] = {"jcfbpet", "jcfb", "jcfbfm"};

// The list doubles as the sign that the player has started: callers test it with is_table.
Value finished_missions() {
    return Sdata["pjcfb"]["endmissions"];
}

bool opencheck_jingcai() {
    return std::ranges::any_of(special_features, is_open_at_own_level) && finished_missions().is_table() &&
           player("level") >= late_sweep_level;
}

// One finished mission is enough for the whole dungeon to count as cleared.
bool is_cleared(ValueView dungeon) {
    for (const Value& mission : dungeon["missions"].items()) {
        if (table::inarray(mission["id"], finished_missions())) return true;
    }
    return false;
}

// Over the dungeons that are open today and have been cleared.
struct SpecialRuns {
    bool any_dungeon = false;
    std::int64_t one_each = 0;
    std::int64_t all = 0;
};

// `any_dungeon` is set before the runs are counted, so callers can tell "nothing to sweep" from
// "all used up". Two dungeons with 3 runs allowed, of which 1 and 3 are used, give `one_each` = 1
// and `all` = 2.
SpecialRuns jingcai_info() {
    SpecialRuns runs;
    for (int number = 1; number <= special_dungeons; ++number) {
        const Value dungeon = cfg_jcfb[number];
        if (!is_today_among(dungeon["opentime"]) || !is_cleared(dungeon)) continue;
        runs.any_dungeon = true;
        // The allowance is looked up by VIP level; a missing entry counts as 0 runs.
        const std::int64_t left = dungeon["viptimes"][player("vip")].integer_or() - Sdata["pjcfb"][number].integer_or();
        if (left <= 0) continue;
        ++runs.one_each;
        runs.all += left;
    }
    return runs;
}

class SpecialDungeonsRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    // The order matters: a player who does not qualify must get `cond`, not the `end` that zero
    // runs would give. Tickets are asked for last.
    RowState btntypecheck() const override {
        const SpecialRuns runs = jingcai_info();
        if (!opencheck_jingcai() || !runs.any_dungeon) return RowState::cond;
        if (runs.one_each == 0) return RowState::end;
        return has_tickets(runs.one_each) ? RowState::sweep : RowState::cond;
    }

    // Repeats the row's conditions, each with its own message, and sends only when there are
    // tickets for one run in each dungeon that has runs left.
    void yjsd() override {
        play_click_sound();
        if (!finished_missions().is_table()) return refuse(__("没有可以扫荡的副本"));
        if (player("level") < late_sweep_level) return;
        const SpecialRuns runs = jingcai_info();
        if (!runs.any_dungeon) return refuse(__("没有可扫荡的副本"));
        if (runs.one_each == 0) return refuse(__("扫荡完毕"));
        if (!has_tickets(runs.one_each)) return offer_tickets();
        assistant_.send_sweep("jcfbYiJianSweep", {{"allsweep", false}});
    }

    // Counts all the remaining runs, not one per dungeon, so it asks for 2 tickets in the example
    // above jingcai_info, where yjsd needs 1.
    std::optional<AllSweep> qbsdcheck() const override {
        const std::int64_t runs = jingcai_info().all;
        if (player("level") < late_sweep_level || runs == 0) return AllSweep{};
        return AllSweep{.iscan = true, .saodangquan = runs, .saodanginfo = record({{"allsweep", true}})};
    }
};

// The last chapter in which the player has played a stage; 0 for none.
struct EliteChapter {
    int number = 0;
    bool has_runs = false;
};

// Goes from the last chapter back and stops after the first one with a played stage. The inner
// loop still finishes that chapter, so `has_runs` is true if even one of its played stages is
// below JINGYING_TIMES. Earlier chapters are not looked at, even if they have runs left.
EliteChapter jingying_info() {
    EliteChapter chapter;
    for (int number = cfg_jingying.get().length(); number >= 1 && chapter.number == 0; --number) {
        for (const Value& stage : cfg_jingying[number]["miss"].items()) {
            const Value played = Sdata["pjingying"][stage["missionid"]];
            if (!played.is_table()) continue;
            chapter.number = number;
            chapter.has_runs |= played["times"].integer_or() < JINGYING_TIMES.get().integer();
        }
    }
    return chapter;
}

class EliteRow : public AssistantRow {
public:
    using AssistantRow::AssistantRow;

    RowState btntypecheck() const override {
        if (!is_started()) return RowState::cond;
        if (!jingying_info().has_runs) return RowState::end;
        return has_tickets(1) ? RowState::sweep : RowState::cond;
    }

    // Without a played stage `has_runs` stays false, so the request never carries chapter 0.
    void yjsd() override {
        play_click_sound();
        if (!is_started()) return;
        const EliteChapter chapter = jingying_info();
        if (!chapter.has_runs) return refuse(__("扫荡完毕!"));
        if (!has_tickets(1)) return offer_tickets();
        assistant_.send_sweep("jingyingAllSweep", {{"index", chapter.number}});
    }

    std::optional<AllSweep> qbsdcheck() const override {
        if (!is_started()) return AllSweep{};
        const EliteChapter chapter = jingying_info();
        // The chapter goes as one request for one ticket, however many stages it has, in line with
        // has_tickets(1) above.
        return AllSweep{
            .iscan = chapter.has_runs, .saodangquan = 1, .saodanginfo = record({{"index", chapter.number}})};
    }

private:
    static bool is_started() { return Sdata["pjingying"].is_table(); }
};

}  // namespace

// The names must be among SweepAssistant::keys, as the rows are looked up by them.
void add_dungeon_rows(SweepAssistant& assistant) {
    assistant.add_row("jingcai", std::make_unique<SpecialDungeonsRow>(assistant));
    assistant.add_row("jingying", std::make_unique<EliteRow>(assistant));
}

}  // namespace sablecrest
