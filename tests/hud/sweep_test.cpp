/*
 * Checks the rows of the sweep assistant against player states written as text. A test lays a
 * state into Sdata, asks a row for its button state, and lets it sweep, plan a sweep-all or reset.
 * What the row did lands in the fakes for toasts, requests and dialogs, and noticed() empties
 * these into one line to compare. Requests get no reply unless a test calls their callback, so the
 * tests compare what is asked for, not what a server would make of it.
 */
#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/hud/biz.h"
#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

// The fields in key order, and an action as "action".
std::string spelled(ValueView fields) {
    std::string text;
    // The space stands before a field, so a request without parameters spells as its bare name and
    // one with them reads "sweepOnce caty=shilian n=1".
    for (const auto& [key, value] : kpairs(fields))
        text += concat(" ", key, "=", value.is_function() ? "action" : value);
    return text;
}

// Turns what a row does into text, so that a whole case fits in one table line. The fakes keep
// their entries until noticed() or a test empties them, so leftovers of one step would show up in
// the next comparison.
class SweepTest : public ClientTest {
protected:
    SweepTest() {
        // A level set later with gating.open still counts: a gate at 71 locks its row for the
        // player of level 70.
        gating.all_open = true;
        assistant.gettiaozhancfg();
    }

    void start_with(std::string_view state) {
        // Records that the given state doesn't name keep these values. One that names pinfo or
        // pbag has to bring the fields its case depends on.
        Sdata = parse("{pinfo = {level = 70, vip = 8, diamond = 300, energy = 6}, pbag = {[50] = 4}}");
        set_state(state);
        // Dialogs alone are dropped here; requests and toasts of an earlier step stay until they
        // are taken or cleared.
        world.dialogs.clear();
    }

    // The requests, toasts and dialogs since the last call.
    std::string noticed() {
        // The exchanges leave the lists empty. The text goes by kind and not by time: toasts
        // first, then requests, then dialogs, whichever came first in the run.
        Log all = std::exchange(tips.toasts, {});
        for (const Request& request : std::exchange(server.requests, {}))
            all.push_back(request.rpc + spelled(request.param));
        for (const FakeDialog& dialog : std::exchange(world.dialogs, {})) {
            all.push_back(concat("[", dialog.name, "]", spelled(dialog.data), dialog.flag ? " flag" : Literal()));
        }
        std::string text;
        for (const std::string& one : all) text += (text.empty() ? "" : "; ") + one;
        return text;
    }

    // The row's state, what a one-key sweep does, and the tickets, energy and parameters of its sweep-all if it has
    // one.
    struct Case {
        std::string_view state;
        std::string_view row_state;
        // Spelled as noticed() gives it. A case that leaves it out expects the sweep to do nothing
        // that can be noticed.
        std::string_view sweep;
        // Tickets, then energy, then the parameters: "3 18 caty=grhy missionid=6013 times=3" costs
        // 3 tickets and 18 energy. Left out, it expects that no sweep-all is possible.
        std::string_view sweep_all;
    };
    // Runs the cases in order, each on a fresh state. The row is asked for its state before it
    // sweeps, and for its sweep-all after that; no reply is played in between.
    void expect_cases(std::string_view key, std::initializer_list<Case> cases) {
        for (const Case& one : cases) {
            SCOPED_TRACE(concat(key, " with ", one.state));
            start_with(one.state);
            SweepRow& row = assistant.row(key);
            EXPECT_EQ(state_name(row.btntypecheck()), one.row_state);
            row.yjsd();
            EXPECT_EQ(noticed(), one.sweep);
            // A row without a sweep-all gives no value, and the default plan has iscan false, so
            // both kinds of "no" compare as the empty text.
            const AllSweep plan = row.qbsdcheck().value_or(AllSweep{});
            EXPECT_EQ(plan.iscan ? concat(plan.saodangquan, " ", plan.energy, spelled(plan.saodanginfo)) : "",
                      one.sweep_all);
        }
    }

    // Gives what the reset did and keeps the data of the dialog it opened, so that a test can
    // press its buttons by calling the actions in it.
    std::string reset(std::string_view key, std::string_view state) {
        start_with(state);
        assistant.row(key).reset();
        // Taken before noticed() empties the dialogs. Without a dialog it becomes nil, so that no
        // earlier one is confirmed by mistake.
        data = world.dialogs.empty() ? Value() : world.dialogs.back().data;
        return noticed();
    }

    // Bound before the constructor's body runs, which already calls it.
    SweepAssistant& assistant = provide<Business>(BIZ).tinySEC;
    Value data;  // of the dialog that the last reset opened
};

// For the ring row, hnn = 30 can still be swept and 31 is the end. The button shines in the state
// sweep alone, and at the end it has neither style nor caption.
TEST_F(SweepTest, ButtonsFollowTheStateAndTheUnlockLevel) {
    const auto button = [&] {
        const RowButton info = assistant.getBtnInfo("ring", "huan");
        return concat(state_name(info.state), "|", info.style, "|", info.shine, "|", info.caption);
    };
    start_with("{}");
    EXPECT_EQ(button(), "cond|blue_btn|false|一键扫荡");
    set_state("{pmubiao = {hnn = 30}}");
    EXPECT_EQ(button(), "sweep|blue_btn|true|一键扫荡");
    set_state("{pmubiao = {hnn = 31}}");
    EXPECT_EQ(button(), "end||false|");
    // The gate goes before the record: hnn is still 31, yet the button now names the missing
    // level.
    gating.open("huan", 71);
    EXPECT_EQ(button(), "level|text|false|<font color=\"#ff0000\">71级开启</font>");
}

// The sweep sends three requests: a sweep, the free reset and a sweep again. The reply {0} comes
// before the dialog is open and is dropped. Of the three replies {1} that follow, the reset's is
// not passed on, which leaves two.
TEST_F(SweepTest, OnlySweepRepliesReachTheDialogAndOnlyWhileItIsOpen) {
    start_with("{pshilian = {{}}}");
    assistant.row("shilian").yjsd();
    server.requests[0].callback("{0}");
    world.popDialog("xiaomishu", {}, {}, false);
    for (const Request& request : server.requests) request.callback("{1}");
    EXPECT_TRUE(holds(list_of(world.dialogs[0].sweep_replies), "{{1}, {1}}"));
}

TEST_F(SweepTest, RecordsThatAreMissingOrOddCountAsNotStarted) {
    set_time({.year = 2024, .month = 5, .day = 11, .hour = 20});  // both battlegrounds are open
    // Nil, a number, a text and a boolean stand in turn where a table belongs, pinfo included, and
    // must give the same result without an error.
    for (const Value& odd : {Value(), Value(7), Value("x"), Value(true)}) {
        Sdata = Value::table();
        for (const char* name : {"pinfo", "pshilian", "pshilians", "pzzfb", "pjcfb", "pjingying", "ptiaozhan", "pyssl",
                                 "pgrhy", "pshouhu", "pyuanzheng", "pflywing", "pp", "pmubiao", "pflyhuan"}) {
            Sdata.set(name, odd);
        }
        sound.played.clear();
        for (const std::string_view key : SweepAssistant::keys) {
            SweepRow& row = assistant.row(key);
            EXPECT_EQ(row.btntypecheck(), RowState::cond) << key;
            // The two feasts have no sweep-all at all; the other rows give a plan that cannot be
            // carried out.
            EXPECT_EQ(row.qbsdcheck().has_value(), key != "coinfeast" && key != "expfeast");
            EXPECT_FALSE(row.qbsdcheck().value_or(AllSweep{}).iscan) << key;
            row.yjsd();
            row.reset();
        }
        EXPECT_EQ(sound.played.size(), 11u + 6u);
        // The state cond does not keep a row from sending: icefire and ring send their requests,
        // while others answer with a toast. The requests stand last because noticed() puts toasts
        // first.
        EXPECT_EQ(
            noticed(),
            "Danger: 您还未通关任何关卡; Danger: 请先打通普通关卡110层; Danger: 您还未通关任何关卡; "
            "Danger: 没有可以扫荡的副本; Danger: 没有可以扫荡的秘境!; Danger: 没有可扫荡的关卡; "
            "Danger: 没有可扫荡的关卡; Danger: 请至少获得1000分; 通关开启扫荡！; "
            "Danger: 未激活飞翼无法参与陨落战场; Danger: 未激活飞翼无法参与飞行环任务; icefireAllSweep; ringAllSweep");
    }
}

TEST_F(SweepTest, Towers) {
    // The first reset is free and part of the sweep: an unfinished run with resettimes = 0 is
    // swept, reset and swept again, n = 2. A finished run needs the reset first and gives n = 1.
    // After the free reset, VIP 8 is offered one more and VIP 7 none.
    expect_cases(
        "shilian",
        {
            {"{pshilian = {{passed = true}, {}, resettimes = 0}}", "sweep",
             "sweepOnce caty=shilian n=1; _Reset_Shilian; sweepOnce caty=shilian n=1", "0 0 caty=shilian n=2"},
            {"{pshilian = {{passed = true}}}", "sweep", "_Reset_Shilian; sweepOnce caty=shilian n=1",
             "0 0 caty=shilian n=1"},
            {"{pshilian = {{}, resettimes = 2}}", "sweep", "sweepOnce caty=shilian n=1", "0 0 caty=shilian n=1"},
            {"{pshilian = {{passed = true}, resettimes = 1}}", "reset"},
            {"{pshilian = {{passed = true}, resettimes = 2}}", "end"},
            {"{pshilian = {{passed = true}, resettimes = 1}, pinfo = {vip = 7}}", "end"},
        });
    // The condition is read from the other tower's record: max_lv in pshilian must reach 110.
    expect_cases("shilians",
                 {
                     {"{pshilian = {max_lv = 109}, pshilians = {{}}}", "cond", "Danger: 请先打通普通关卡110层"},
                     {"{pshilian = {max_lv = 110}, pshilians = {{passed = true}}}", "sweep",
                      "_Reset_Shilians; sweepOnce caty=shilians n=1", "0 0 caty=shilians n=1"},
                 });
    // The button says reset even at 9 resets and VIP 0; reset() itself looks at the count and the
    // VIP level, as the next test shows.
    expect_cases("zzfb", {{"{pzzfb = {{passed = true}, resettimes = 9}, pinfo = {vip = 0}}", "reset"}});

    const std::pair<std::string_view, Log> all_sweeps[] = {
        {"{pzzfb = {{}}}", {"sweepOnce", "_Reset_zzfb", "sweepOnce"}},
        {"{pzzfb = {{}, resettimes = 1}}", {"sweepOnce"}},
        {"{pzzfb = {{passed = true}}}", {"_Reset_zzfb", "sweepOnce"}},
    };
    for (const auto& [state, requests] : all_sweeps) {
        start_with(state);
        // start_with() leaves requests alone, and names() would list those of the round before as
        // well.
        server.requests.clear();
        assistant.row("zzfb").qbsd(*assistant.row("zzfb").qbsdcheck());
        EXPECT_EQ(server.names(), requests) << state;
    }
}

TEST_F(SweepTest, ATowerResetIsConfirmedAndPaidFor) {
    EXPECT_EQ(reset("shilian", "{pshilian = {{passed = true}, resettimes = 1}}"),
              "[club_tip] caty=1 content1=是否花费300钻石重置永恒之塔？ onSure=action");
    data["onSure"]();
    EXPECT_EQ(noticed(), "_Reset_Shilian; sweepOnce caty=shilian n=1");
    // The dialog is still the one opened with 300 diamonds. Its action looks at the purse when it
    // is pressed, so 299 gives a toast and no request.
    set_state("{pinfo = {diamond = 299}}");
    data["onSure"]();
    EXPECT_EQ(noticed(), "Danger: 钻石不足");

    // No dialog opens when the resets are used up, while the free one is still unused, or below
    // the VIP level. The price follows the count: 200 after two resets, 300 after five.
    EXPECT_EQ(reset("shilian", "{pshilian = {{passed = true}, resettimes = 2}}"), "");
    EXPECT_EQ(reset("zzfb", "{pzzfb = {{passed = true}, resettimes = 0}}"), "");
    EXPECT_EQ(reset("zzfb", "{pzzfb = {{passed = true}, resettimes = 1}, pinfo = {vip = 7}}"), "");
    reset("zzfb", "{pzzfb = {{passed = true}, resettimes = 2}}");
    EXPECT_EQ(data["content1"], "是否花费200钻石重置登天？");
    reset("zzfb", "{pzzfb = {{passed = true}, resettimes = 5}}");
    EXPECT_EQ(data["content1"], "是否花费300钻石重置登天？");
}

TEST_F(SweepTest, SpecialDungeonsAndEliteStages) {
    expect_cases("jingcai", {{"{pjcfb = {endmissions = {7021}}}", "cond", "Danger: 没有可扫荡的副本"}});
    set_time({.year = 2024, .month = 5, .day = 5});  // on a Sunday all three are open, with 3 runs at VIP 8
    // The list holds the runs used. {0, 3} leaves 3 + 0 = 3 for the sweep-all, while the one-key
    // sweep takes one run per dungeon and gets by with 1 of item 50. {0, 1} leaves 3 + 2 = 5 in
    // two dungeons, for which 1 is too few.
    expect_cases("jingcai", {
                                {"{pjcfb = {0, 3, endmissions = {7012, 7021}}, pbag = {[50] = 1}}", "sweep",
                                 "jcfbYiJianSweep allsweep=false", "3 0 allsweep=true"},
                                {"{pjcfb = {0, 1, endmissions = {7012, 7021}}, pbag = {[50] = 1}}", "cond",
                                 "[item] itemid=50", "5 0 allsweep=true"},
                                {"{pjcfb = {3, endmissions = {7011}}}", "end", "Danger: 扫荡完毕"},
                                {"{pjcfb = {endmissions = {7011}}, pinfo = {level = 64}}", "cond"},
                            });
    // The index is what stands between 111 and the last two digits of the key: 111203 gives 2,
    // 1112015 gives 20. The highest index alone counts: with 111201 used up, the untouched 111101
    // does not keep the row from its end.
    expect_cases("jingying",
                 {
                     {"{pjingying = {[111101] = {}, [111201] = {times = 1}, [111203] = {}}}", "sweep",
                      "jingyingAllSweep index=2", "1 0 index=2"},
                     {"{pjingying = {[111101] = {}}, pbag = {}}", "cond", "[item] itemid=50", "1 0 index=1"},
                     {"{pjingying = {[111101] = {}, [111201] = {times = 1}}}", "end", "Danger: 扫荡完毕!"},
                     {"{pjingying = {[111101] = {times = 1}, [1112015] = {}}}", "sweep", "jingyingAllSweep index=20",
                      "1 0 index=20"},
                 });
}

TEST_F(SweepTest, RuneRealmSweepsTheBestStageOfTheHighestGroup) {
    // Stage 1 is always there, played with 12 points, so a case adds what competes with it from
    // entry 2 on.
    const auto with = [](std::string_view more, std::string_view others = "") {
        return concat("{ptiaozhan = {{isplayed = true, max_score = 12}, ", more, "}, ", others, "}");
    };
    const std::string best = "{isplayed = true, max_score = 15}";
    // Entries 4 and 5 tie at 15 and the later one wins; entry 6 has 20 but was not played. 11
    // points are too few, 12 are enough. An entry 5 behind a gap is not reached, so stage 1 is
    // swept.
    expect_cases("tiaozhan",
                 {
                     {with("{}, {}, " + best + ", " + best + ", {max_score = 20}, " + best), "sweep",
                      "fwmjSweep index=5", "4 0 index=5"},
                     {with("[4] = {isplayed = true, max_score = 11}"), "sweep", "fwmjSweep index=1", "4 0 index=1"},
                     {with("[5] = " + best, "pbag = {[50] = 3}"), "cond", "[item] itemid=50", "4 0 index=1"},
                     {with("times = 1", "pinfo = {level = 70}"), "reset", "Danger: 剩余扫荡次数不足!"},
                     {with("times = 2, added_times = 1, buy_times = 1", "pinfo = {level = 70}"), "end",
                      "Danger: 剩余扫荡次数不足!"},
                     {with("", "pinfo = {level = 64}"), "cond", "Danger: 没有可以扫荡的秘境!"},
                     {"{ptiaozhan = {{isplayed = true, max_score = 11}}}", "cond", "Danger: 没有可以扫荡的秘境!"},
                 });
    gating.open("tz", 71);
    expect_cases("tiaozhan", {{with(""), "cond", "Danger: 没有可以扫荡的秘境!"}});
    // Takes the gate at 71 away again, so that the reset below finds stage 1 open.
    gating.features = Value::table();
    EXPECT_EQ(reset("tiaozhan", with("")),
              "[new_limit] caty=tiaozhan from=tiaozhan id=8003 index1=1 name=fwmjsweep reset_fwmjsweep_cb=action");
    data["reset_fwmjsweep_cb"]();
    EXPECT_EQ(noticed(), "fwmjSweep index=1");
}

TEST_F(SweepTest, TrialAndIllusionRealmSweepTheFurthestMission) {
    // The furthest mission within the player's level is taken: at level 25 that is 5023, not 5041.
    // Without 5011 nothing counts. Three runs are free, so totaltimes = 1 leaves 2, and 99 runs
    // with 96 bought are the end, 3 + 96 = 99.
    expect_cases(
        "fuben",
        {
            {"{pyssl = {[5011] = {}, [5021] = {}, [5023] = {}, [5041] = {}, totaltimes = 1}, pinfo = {level = 25}}",
             "sweep", "sweepOnce caty=yssl index=2 index2=3 missionid=5023 n=1",
             "2 0 caty=yssl index=2 index2=3 missionid=5023 times=2"},
            {"{pyssl = {[5011] = {}, [5041] = {}}, pbag = {}}", "cond", "[item] itemid=50",
             "3 0 caty=yssl index=4 index2=1 missionid=5041 times=3"},
            {"{pyssl = {[5011] = {}, totaltimes = 3}}", "reset"},
            {"{pyssl = {[5011] = {}, totaltimes = 99, totalbuy_times = 96}}", "end"},
            {"{pyssl = {[5021] = {}}}", "cond", "Danger: 没有可扫荡的关卡"},
        });
    EXPECT_EQ(reset("fuben", "{pyssl = {[5011] = {}, [5012] = {}, totaltimes = 3}}"),
              "[new_limit] caty=yssl from=yssl id=8002 index1=1 index2=2 missionid=5012 n=1 name=sweepFuben");
    EXPECT_EQ(reset("fuben", "{pyssl = {[5011] = {}}}"), "");

    // A run costs 6 energy. The player's 6 allow the one-key sweep, though all three runs would
    // take 18. With 3 used and 1 bought, 3 + 1 - 3 = 1 run is left, and 5 energy are too few for
    // it.
    expect_cases("grhy", {
                             {"{pgrhy = {[6011] = {}, [6013] = {}}}", "sweep", "sweepOnce caty=grhy missionid=6013",
                              "3 18 caty=grhy missionid=6013 times=3"},
                             {"{pgrhy = {[6011] = {}, times = 3, buy_times = 1}, pinfo = {level = 70, energy = 5}}",
                              "cond", "[buyenergy] flag", "1 6 caty=grhy missionid=6011 times=1"},
                             {"{pgrhy = {[6011] = {}, times = 3}}", "reset"},
                         });
    EXPECT_EQ(reset("grhy", "{pgrhy = {[6011] = {}, times = 3}}"),
              "[new_limit] caty=grhy from=grhy name=grhy reset_grhy_cb=action");
    EXPECT_EQ(reset("grhy", "{pgrhy = {[6011] = {}}, pinfo = {energy = 5}}"), "[buyenergy] flag");
}

TEST_F(SweepTest, QuotaRows) {
    expect_cases("shouhu",
                 {
                     {"{pshouhu = {score = 999}}", "cond", "Danger: 请至少获得1000分"},
                     {"{pshouhu = {score = 1000, times = 1, added_times = 1}}", "sweep", "_shouhu_saodang", "0 0"},
                     {"{pshouhu = {score = 1000, times = 1}}", "end", "Danger: 扫荡完毕"},
                 });
    // Altar level 1 now adds one coin run. A coinquota of 1 is the end without the altar and can
    // be swept with it.
    cfg_taluo.publish(parse("{altarlevel = {{reward = {1}}}, rewards = {{kind = 'jbfb', num = 1}}}"));
    expect_cases("coinfeast",
                 {
                     {"{pshouhu = {coinquota = 1}}", "end"},
                     {"{pshouhu = {coinquota = 1}, ptaluo = {lv = 1}}", "sweep",
                      "[new_tip] content1=是否一键扫荡金币副本？无多人匹配奖励，有VIP额外加成。 onSure=action"},
                 });
    expect_cases("expfeast", {{"{pshouhu = {expquota = 2}}", "end"}});
    start_with("{pshouhu = {expquota = 1}}");
    assistant.row("expfeast").yjsd();
    world.dialogs.at(0).data["onSure"]();
    EXPECT_EQ(server.names(), Log{"expfeastAllSweep"});
    // Drops the request and the dialog of the feast, which the first case below would otherwise
    // report as its own.
    noticed();

    // The request goes out in the states go and end too; the state decides the button and whether
    // there is a sweep-all. An award at 2, behind at = 3, gives go, and one at 4 gives end.
    expect_cases(
        "yuanzheng",
        {
            {"{pyuanzheng = {issweep = {false, false}}}", "cond", "通关开启扫荡！"},
            {"{pyuanzheng = {issweep = {false, true}, at = 1, num = 10, day = 6}}", "sweep", "yzSECSweep", "0 0"},
            {"{pyuanzheng = {issweep = {true}, at = 3, day = 5}}", "sweep", "yzSECSweep", "0 0"},
            {"{pyuanzheng = {issweep = {true}, at = 3, enemy = {[2] = {caty = 'award', currNum = 1}}}}", "go",
             "yzSECSweep"},
            {"{pyuanzheng = {issweep = {true}, at = 3, day = 6, enemy = {[4] = {caty = 'award', currNum = 1}}}}", "end",
             "yzSECSweep"},
        });
    assistant.row("yuanzheng").go();
    EXPECT_EQ(noticed(), "[yuanzheng]");
    expect_cases("flyring", {
                                {"{pflywing = {{}}, pflyhuan = {hnn = 10}}", "sweep", "flyringAllSweep", "0 0"},
                                {"{pflywing = {{}}, pflyhuan = {hnn = 11}}", "end", "flyringAllSweep"},
                                {"{pflywing = {}, pflyhuan = {}}", "cond", "Danger: 未激活飞翼无法参与飞行环任务"},
                            });
}

TEST_F(SweepTest, BattlegroundsKeepTheirHours) {
    // Moves the clock alone; the player's records stay as the test last set them.
    const auto state_at = [&](std::string_view key, int day, int hour, int min = 0, int sec = 0) {
        set_time({.year = 2024, .month = 5, .day = day, .hour = hour, .min = min, .sec = sec});
        return state_name(assistant.row(key).btntypecheck());
    };
    constexpr int tuesday = 7, wednesday = 8, saturday = 11;
    start_with(
        "{pshouhu = {icefirequota = 1}, pflywing = {{}}, pp = {ylzcdaytimes = 2, buyylzctimes = 1, ylzctimes = 1}}");
    // The opening second belongs to the hours and the closing one does not: 18:00 is open, 20:30
    // is closed. The weekday counts as well, as both grounds show.
    EXPECT_EQ(state_at("icefire", tuesday, 17, 59, 59), "close");
    EXPECT_EQ(state_at("icefire", tuesday, 18), "sweep");
    EXPECT_EQ(state_at("icefire", wednesday, 19), "close");
    EXPECT_EQ(state_at("fall", saturday, 20, 29, 59), "sweep");
    EXPECT_EQ(state_at("fall", saturday, 20, 30), "close");
    EXPECT_EQ(state_at("fall", tuesday, 20), "close");
    // Both grounds are open on Saturday at 20:00, so that the used-up runs show and not the hours.
    // For fall, ylzcdaytimes = 2 could be swept beside buyylzctimes and ylzctimes; without these
    // two, 1 is the end.
    set_state("{pshouhu = {icefirequota = 2}, pp = {ylzcdaytimes = 1}}");
    EXPECT_EQ(state_at("icefire", saturday, 20), "end");
    EXPECT_EQ(state_at("fall", saturday, 20), "end");
}

}  // namespace
}  // namespace sablecrest
