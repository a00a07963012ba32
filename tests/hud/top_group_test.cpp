/*
 * Drives the city HUD's CityRightTop button group through a faked client and checks what a player
 * would see or trigger. A test first sets the clock, the gating, the calendar and the player's
 * records in Sdata, then refreshes the group and reads back icons, texts, colours, badges, dialogs
 * and server requests. Tests that wait instead of refreshing check the timers that the group set
 * for itself, so an extra refresh in them would hide a timer that fails to wake. A few tests call
 * a rule directly, and some build a second group because they change the activity configuration
 * first.
 */
#include "code/config/names.h"
#include "code/hud/groups/cityrighttop.h"
#include "code/hud/reads.h"
#include "tests/hud/group_test.h"

namespace sablecrest {
namespace {

class TopGroupTest : public GroupTest<CityRightTop> {
protected:
    // Days of May 2024, the month that refresh_at uses: the 6th is a Monday, the 8th a Wednesday
    // and the 11th a Saturday. They hold for that month only, so changing it there means changing
    // them here.
    static constexpr int monday = 6, wednesday = 8, saturday = 11;

    // The clock is set before the refresh, so the group is judged as if it had just been refreshed
    // at that moment, not as if it had counted down to it.
    void refresh_at(int day, int hour, int min, int sec = 0) {
        set_time({.year = 2024, .month = 5, .day = day, .hour = hour, .min = min, .sec = sec});
        group.refresh();
    }

    // What the timed-activity slot shows.
    std::string slot() const {
        // An empty icon means that the slot is free, and the rest is not read. Otherwise the
        // result is icon, text, colour and glow in one string; every colour except 0xFF0000 is
        // reported as green.
        if (icon("txhd").empty()) return "";
        return concat(icon("txhd"), " ", text("txhd"), colour("txhd") == 0xFF0000 ? " red" : Literal(" green"),
                      glows("txhd") ? " glowing" : Literal());
    }

    // Asks the rule itself, without a refresh, so a button's place in the lists plays no part. The
    // clip of wjdc and a blank entry only fill the parameters, whichever rule is asked; a name
    // without a rule makes at() throw.
    bool is_shown(const std::string& name) {
        ButtonEntry entry;
        return group.rules.at(name).shown(clip("wjdc"), entry).shown;
    }
    bool is_lit(const std::string& name) { return group.rules.at(name).badge().lit; }
};

TEST_F(TopGroupTest, ListsAndCombinedActivities) {
    // The configuration is published before the second group is built, and that group's list_b is
    // the one counted: 73 buttons plus these four activities.
    cfg_zuhehuodong.publish(parse(R"({{name = "zczy", state = true}, {name = "alone", islonely = true, state = false},
                                         {name = "xylunpan", state = -1}, {name = "wsj", state = -1}})"));
    CityRightTop other;
    EXPECT_EQ(other.buttons_a.size(), 21u);
    EXPECT_EQ(other.buttons_b.size(), 73u + 4);
    EXPECT_EQ(entry_named(other.buttons_b, "sdcj").state, ShownIn::collapsed);
    EXPECT_EQ(entry_named(other.buttons_b, "zczy").state, ShownIn::both);

    gating.joinable = {"zczy", "alone", "xylunpan", "wsj"};
    gating.shared_badges = gating.joinable;
    Log passed, lit;
    // The expected lists are in alphabetical order, which is how joinable hands out its names. All
    // four are joinable and have a shared badge, yet wsj is lit without being shown and alone is
    // shown without being lit, so the two rules of a button have to be checked separately.
    for (const std::string& name : gating.joinable) {
        if (other.rules[name].shown(clip("wjdc"), other.buttons_a[0]).shown) passed.push_back(name);
        if (other.rules[name].badge().lit) lit.push_back(name);
    }
    EXPECT_EQ(passed, (Log{"alone", "zczy"}));
    EXPECT_EQ(lit, (Log{"wsj", "zczy"})) << "only the rules that the group has of its own are replaced";
}

TEST_F(TopGroupTest, ACombinedActivityOpensItsDialogAsAListedButtonDoes) {
    cfg_zuhehuodong.publish(parse(R"({{name = "jbhd", pname = "jb_main", state = -1}})"));
    gating.all_open = true;
    gating.joinable = {"jbhd"};
    CityRightTop other;
    // This group is made by the test, so it is mounted and refreshed by hand before its container
    // is searched for the jbhd button.
    mount(other);
    other.refresh();
    engine::Clip& button = (*other.container)["menuList"]["jbhd"]["btn"];
    button.click(button);
    // The click asks the server for the group list, and no dialog is open while that request is
    // unanswered.
    EXPECT_EQ(server.names(), Log{"Group_getgrouplist"});
    EXPECT_TRUE(world.dialogs.empty());
}

TEST_F(TopGroupTest, WithoutRecordsOrActivitiesOnlyFeaturesShow) {
    gating.all_open = true;
    // Each round puts nil, a number, a string or a boolean where the rules look for a record. A
    // rule that indexes such a value without checking its type would fail here.
    for (const Value& odd : {Value(), Value(7), Value("x"), Value(true)}) {
        for (const char* name : {"pinfo", "pp", "penergy", "pmubiao", "riches", "relic", "pshenshi", "transfeast"}) {
            Sdata.set(name, odd);
        }
        group.refresh();
        EXPECT_EQ(shown(), "zhushou shenshi jchd auction");
        Log lit;
        for (const auto& [name, rules] : group.rules) {
            // A rule set may have no badge, so its presence is tested before it is called.
            if (rules.badge && rules.badge().lit) lit.push_back(name);
        }
        EXPECT_EQ(lit, (Log{"bssy", "xbvote"})) << "the two that are lit until something is done";
    }
}

TEST_F(TopGroupTest, RefreshesAddNoTimers) {
    provide<OpenGating>(JB).functions.set("getT_dacan", 600);
    provide<FullCalendar>(activity_calendar);
    set_time({.year = 2024, .month = 5, .day = monday, .hour = 19});
    // Both times are the present moment, so the daily gift and the relic countdowns are running,
    // as is the wait for the meal 600 seconds away. Without running countdowns, the timer counts
    // below would prove little.
    set_state(format("{penergy = {mryl_activate = %d}, relic = {time = %d}}", now(), now()));
    for (int round = 0; round < 5; ++round) {
        group.refresh();
        group.delay_refresh_jb();
        // The count stays at seven through five rounds, so a refresh restarts its timers instead
        // of adding more. The platform runs the same number, so no timer is left running outside
        // main_ui.
        EXPECT_EQ(main_ui.timer_count(), 7u);
        EXPECT_EQ(platform.timers.running(), 7u);
        wait_seconds(1);
    }
    for (const char* hidden : {"fyjc", "ganen", "longchaofd", "mjj", "xiarikh", "xyyy"}) EXPECT_EQ(icon(hidden), "");
    EXPECT_EQ(press("lyhl"), "xyyy");
    EXPECT_TRUE(holds(world.dialogs[0].data, "{lyhl = true}"));
    // On this channel the two buttons change places: lyhl, which opened the xyyy dialog with a
    // flag, gives way to xyyy itself.
    login.channel = 2151;
    EXPECT_TRUE(is_shown("xyyy"));
    EXPECT_FALSE(is_shown("lyhl"));
}

TEST_F(TopGroupTest, ClickActions) {
    gating.all_open = true;
    gating.joinable = {"txz", "xbvote"};
    user.tycoon_turns = 1;
    set_state(format("{pinfo = {regtime = %d}}", now()));
    group.refresh();
    group.onclick_mgr();
    EXPECT_EQ((*group.container)["mgr"]["arrow"].frame_label(), "up");
    // The same button opens a different dialog the second time, so the order of these two presses
    // matters.
    EXPECT_EQ(press("txz"), "txz_index");
    EXPECT_EQ(press("txz"), "txz_main");
    press("dafuweng");
    press("xbvote");
    EXPECT_EQ(main_ui.scenes, Log{"dafuweng"});
    EXPECT_EQ(network.opened, Log{tostring(CCC["VOTE_URL"])});
    // regtime is kept with __1970 subtracted, hence the conversion. The two values are one second
    // apart, on either side of the limit: 1511292600 still gets the new dialog, 1511292599 the old
    // one.
    Sdata["pinfo"].set("regtime", 1511292600 - __1970);
    EXPECT_EQ(press("qrmb"), "qirimubiao_new");
    Sdata["pinfo"].set("regtime", 1511292599 - __1970);
    EXPECT_EQ(press("qrmb"), "qirimubiao");

    set_state("{igroup = {lv = 3}, pgroup = {jointime = 0}}");
    // Two calls, with one entry and then with two, leave a single reminder between them.
    group.jbkftip(list({1}));
    group.jbkftip(list({1, 2}));
    EXPECT_EQ(user.reminders, Log{"jbkf"});
}

TEST_F(TopGroupTest, RowsSayHowTheirDialogsOpenAndWhichActivityShowsThem) {
    gating.all_open = true;
    gating.joinable = {"zhekou", "rexuezr"};
    // A row's lvlt is the lowest level at which its button shows: the three gated ones are missing
    // at level 39 and present at 40.
    calendar.activities =
        parse("{zhekou = {}, rexuezr = {}, point21 = {lvlt = 40}, acbuy = {lvlt = 40}, ronglu = {lvlt = 40}}");
    set_state("{pinfo = {level = 39}, riches = {zhekou = {}}, rexuezrgroup = {teamid = 4}}");
    group.refresh();
    for (const char* gated : {"point21", "acbuy", "ronglu"}) EXPECT_EQ(icon(gated), "") << gated;
    EXPECT_EQ(press("zhekou"), "") << "before the discounts have their data";
    EXPECT_EQ(press("rexuezr"), "rexuezr_award");

    Sdata["pinfo"].set("level", 40);
    group.refresh();
    for (const char* gated : {"point21", "acbuy", "ronglu"}) EXPECT_NE(icon(gated), "") << gated;
}

TEST_F(TopGroupTest, TheDailyGiftPopsUpOnceAndCountsDown) {
    gating.open("mryl");
    set_state("{pinfo = {vip = 3, level = 50}}");
    refresh_at(monday, 0, 0, 30);
    // Nothing is sent by this call, nor by the next, where leaveAt is set but another dialog is
    // open. The gift pops up only in the third call, with leaveAt still set and that dialog
    // removed.
    group.checkpopdaygift();
    user.set("leaveAt", "to_maoxian");
    world.popDialog("other", {}, {}, false);
    group.checkpopdaygift();
    EXPECT_TRUE(server.requests.empty());

    world.removeDialog();
    group.checkpopdaygift();
    ASSERT_EQ(server.names(), Log{"mrylsave"});
    EXPECT_TRUE(same_content(server.requests[0].param, Sdata["penergy"]));
    // mryl_iix is overwritten with 1 before the comparison, so its real value is not checked; the
    // other three fields are.
    EXPECT_TRUE(holds(with(Sdata["penergy"], {{"mryl_iix", 1}}),
                      format("{mryl_activate = %d, mryl_vip = 2, mryl_igi = 2, mryl_iix = 1}", now())));
    wait_seconds(1);
    EXPECT_EQ(text("meirigift"), "01:59:59");
    // The gift lasts two hours. With the second already waited this makes 7,200, when the dialog
    // is still open; the next second takes away both the button and the dialog.
    wait_seconds(7199);
    EXPECT_TRUE(world.getDialog("meiri_gift"));
    wait_seconds(1);
    EXPECT_FALSE(clip("meirigift").visible());
    group.checkpopdaygift();
    EXPECT_TRUE(world.dialogs.empty()) << "not twice, though it was activated in the day's first minute";

    // Midnight cuts the two hours short: activated at 23:00, the gift has 00:59:59 left after one
    // second, not 01:59:59. That it pops up again also shows that the earlier activation counts
    // only for its own day.
    refresh_at(wednesday, 23, 0);
    group.checkpopdaygift();
    wait_seconds(1);
    EXPECT_EQ(text("meirigift"), "00:59:59");
    Sdata["penergy"].set("mryl_goted", now());
    group.refresh();
    EXPECT_FALSE(clip("meirigift").visible());
}

TEST_F(TopGroupTest, TheSlotWakesCountsDownAndGoes) {
    gating.open("xzdd");
    refresh_at(monday, 19, 50);
    // Seconds to wait and the slot after them, counted from 19:50. The first 1,800 reach 20:20,
    // ten minutes before the start at 20:30. After 1,800 + 1 + 540 + 59 = 2,400 it is 20:30:00 and
    // the slot still says that it is about to open; the text turns a second later. The end lags
    // likewise: the slot is still filled at 20:33:00. A refresh at exactly those seconds would
    // already show the new state, as the table of all activities below checks.
    const std::pair<int, std::string_view> steps[] = {
        {1799, ""},
        {1, "menu_jingji_xzdd 10分钟后\n开启活动 red"},
        {1, "menu_jingji_xzdd 9分钟后\n开启活动 red"},
        {540, "menu_jingji_xzdd 即将开启 red"},
        {59, "menu_jingji_xzdd 即将开启 red"},
        {1, "menu_jingji_xzdd 正在报名中 green glowing"},
        {179, "menu_jingji_xzdd 正在报名中 green glowing"},
        {1, ""},
    };
    for (const auto& [seconds, expected] : steps) {
        wait_seconds(seconds);
        EXPECT_EQ(slot(), expected) << formatDate("time", serverNow());
    }
    EXPECT_EQ(user.reminders.at(0), "xzdd");

    int refreshes = 0;
    // Takes the place of djl's rule to count refreshes, since each refresh asks it once. It
    // returns true every time because the counter is raised before the comparison.
    group.rules["djl"].shown = [&](engine::Clip&, ButtonEntry&) { return ++refreshes > 0; };
    // With the activity over, the group leaves itself alone for 24 days and then refreshes once.
    // The two steps stop one second before that moment and exactly on it.
    advance(1000.0 * (24 * DAY - 1));
    EXPECT_EQ(refreshes, 0);
    advance(1000);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(TopGroupTest, TheLastActivityThatIsDueTakesTheSlot) {
    // Where two activities are due, the later one in the group's order wins: at 19:50 jyfb is
    // still running until 20:00, yet cbdg, only in its lead-in, takes the slot. The lead-in can
    // differ by time of day: cbdg has 30 minutes before 13:00 but 10 before 20:00, so 19:49 shows
    // nothing. The guild battle has a second start on Saturday at 21:30, which is why 21:25 reads
    // five minutes.
    const struct {
        std::string_view features;
        int day, hour, min;
        std::string_view slot;
    } cases[] = {
        {"{jyfb = 0}", monday, 12, 15, "u13jyhl 15分钟后\n结束活动 green glowing"},
        {"{jyfb = 0}", monday, 19, 20, "u13jyhl 10分钟后\n开启活动 red"},
        {"{cbdg = 0}", monday, 12, 30, "menu_jingji_db 30分钟后\n开启活动 red glowing"},
        {"{cbdg = 0}", monday, 19, 49, ""},
        {"{cbdg = 0, jyfb = 0}", monday, 19, 50, "menu_jingji_db 10分钟后\n开启活动 red glowing"},
        {"{cbdg = 0}", monday, 20, 0, ""},
        {"{xzdd = 0, hyzz = 0}", saturday, 20, 30, "menu_jingji_hyzz 正在报名中 green glowing"},
        {"{gh = 0}", saturday, 21, 25, "u12ghz 5分钟后\n开启活动 red"},
        {"{gh = 0}", monday, 21, 0, ""},
        {"{moku = 0}", wednesday, 22, 19, "menu_jingji_sgmk 大军来袭... green glowing"},
        {"{moku = 0}", monday, 22, 19, ""},
    };
    for (const auto& one : cases) {
        gating.features = parse(one.features);
        refresh_at(one.day, one.hour, one.min);
        EXPECT_EQ(slot(), one.slot) << one.features << formatDate("time", serverNow());
    }

    gating.features = parse("{cbdg = 0}");
    // The hour alone does not make cbdg run. At 20:00 in the table above the slot was empty with
    // this flag unset; with it set, 20:01 shows the activity as running.
    cbdgOpen = true;
    refresh_at(monday, 20, 1);
    EXPECT_EQ(slot(), "menu_jingji_db 活动进行中 green glowing");
    gating.joinable = {"holylight"};
    refresh_at(monday, 18, 55);
    EXPECT_EQ(press("txhd"), "holylight");
    // At 19:01 holylight is running too, but yuansuzz takes the slot and so gets the press. That
    // press sends the first request of the whole test, hence index 0.
    gating.joinable.insert("yuansuzz");
    refresh_at(monday, 19, 1);
    EXPECT_EQ(slot(), "menu_huodong_yszz 进行中... green glowing");
    press("txhd");
    EXPECT_TRUE(holds(server.requests.at(0).param, "{iid = 'yuansuzz', mustopen = true}"));
}

// Each row at the second before its lead-in, the first and last seconds of its lead-in, the first and last of its
// window, and the second after.
TEST_F(TopGroupTest, EveryActivityIsDueFromTheFirstSecondOfItsLeadInToTheLastOfItsWindow) {
    constexpr int tuesday = 7;
    // Without this the cbdg rows would show an empty slot from the start of their windows.
    cbdgOpen = true;
    const struct {
        std::string_view features, joinable;
        int day, start, end, lead;  // the window in DaySeconds, the lead in minutes
        std::string_view icon, lead_in, soon, running, last, reminder;
    } rows[] = {
        {"{jyfb = 0}", "", monday, day_seconds(12), day_seconds(12, 30), 10, "u13jyhl", "10分钟后\n开启活动 red",
         "即将开启 red", "30分钟后\n结束活动 green glowing", "即将结束 green glowing", "jyfb"},
        {"{jyfb = 0}", "", monday, day_seconds(19, 30), day_seconds(20), 10, "u13jyhl", "10分钟后\n开启活动 red",
         "即将开启 red", "30分钟后\n结束活动 green glowing", "即将结束 green glowing", "jyfb"},
        {"{xzdd = 0}", "", monday, day_seconds(20, 30), day_seconds(20, 33), 10, "menu_jingji_xzdd",
         "10分钟后\n开启活动 red", "即将开启 red", "正在报名中 green glowing", "正在报名中 green glowing", "xzdd"},
        {"{hyzz = 0}", "", tuesday, day_seconds(20, 30), day_seconds(20, 33), 10, "menu_jingji_hyzz",
         "10分钟后\n开启活动 red", "即将开启 red", "正在报名中 green glowing", "正在报名中 green glowing", "hyzz"},
        {"{cbdg = 0}", "", monday, day_seconds(13), day_seconds(14), 30, "menu_jingji_db",
         "30分钟后\n开启活动 red glowing", "即将开启 red glowing", "活动进行中 green glowing",
         "活动进行中 green glowing", ""},
        {"{cbdg = 0}", "", monday, day_seconds(20), day_seconds(21), 10, "menu_jingji_db",
         "10分钟后\n开启活动 red glowing", "即将开启 red glowing", "活动进行中 green glowing",
         "活动进行中 green glowing", ""},
        {"{gh = 0}", "", saturday, day_seconds(21), day_seconds(21, 3), 10, "u12ghz", "10分钟后\n开启活动 red",
         "即将开启 red", "正在准备中 red glowing", "正在准备中 red glowing", "club"},
        {"{}", "holylight", monday, day_seconds(19), day_seconds(19, 20), 5, "menu_huodong_sgbwz",
         "5分钟后\n开启活动 red", "即将开启 red", "大军来袭... green glowing", "大军来袭... green glowing",
         "holylight"},
        {"{moku = 0}", "", wednesday, day_seconds(15), day_seconds(15, 20), 5, "menu_jingji_sgmk",
         "5分钟后\n开启活动 red", "即将开启 red", "大军来袭... green glowing", "大军来袭... green glowing", ""},
        {"{}", "yuansuzz", monday, day_seconds(18), day_seconds(23), 5, "menu_huodong_yszz", "5分钟后\n开启活动 red",
         "即将开启 red", "进行中... green glowing", "进行中... green glowing", "yuansuzz"},
    };
    for (const auto& row : rows) {
        gating.features = parse(row.features);
        gating.joinable = {std::string(row.joinable)};
        // For the first row, 12:00 is second 43,200 and the lead is 600 seconds, so the lead-in
        // begins at 42,600, which is 11:50. The moments tested are then 11:49:59, 11:50:00,
        // 11:59:59, 12:00:00, 12:29:59 and 12:30:00. The start belongs to the window and the end
        // does not.
        const int lead_in = row.start - row.lead * MINUTE;
        const std::pair<int, std::string_view> moments[] = {{lead_in - 1, ""},         {lead_in, row.lead_in},
                                                            {row.start - 1, row.soon}, {row.start, row.running},
                                                            {row.end - 1, row.last},   {row.end, ""}};
        for (const auto& [moment, expected] : moments) {
            // Reminders pile up across refreshes, so they are cleared to judge each moment by
            // itself.
            user.reminders.clear();
            // Splits the second of the day into a clock time: 42,599 gives 11 hours, 2,999 / 60 =
            // 49 minutes and 59 seconds.
            refresh_at(row.day, moment / HOUR, moment % HOUR / MINUTE, moment % MINUTE);
            const std::string when = concat(row.icon, " ", formatDate("time", serverNow()));
            EXPECT_EQ(slot(), expected.empty() ? "" : concat(row.icon, " ", expected)) << when;
            // A reminder is due only inside the window, not in the lead-in. Rows with an empty
            // reminder expect none at any moment.
            const bool running = moment >= row.start && moment < row.end;
            EXPECT_EQ(user.reminders.empty() ? "" : user.reminders.back(), running ? row.reminder : "") << when;
        }
    }
}

TEST_F(TopGroupTest, TheGuildBattleWakesTheSlotOnlyAtItsStart) {
    gating.open("gh");
    refresh_at(saturday, 21, 5);
    // Brings the clock to 21:29:59. A refresh at 21:25 would show the countdown, as the table of
    // due activities has it, but this group was last refreshed at 21:05 and its timer wakes it
    // only at 21:30.
    wait_seconds(25 * MINUTE - 1);
    EXPECT_EQ(slot(), "");
    wait_seconds(1);
    EXPECT_EQ(slot(), "u12ghz 正在准备中 red glowing");
}

TEST_F(TopGroupTest, TheExperienceInstanceNeedsARun) {
    gating.open("jyfb");
    refresh_at(monday, 12, 1);
    EXPECT_EQ(press("txhd"), "expfeast");
    // The state changes without a refresh, so the press itself must look at the runs: with this
    // quota it opens no dialog and shows a toast instead.
    set_state("{pshouhu = {expquota = 2}}");
    EXPECT_EQ(press("txhd"), "");
    EXPECT_EQ(tips.toasts, Log{"Danger: 经验副本无剩余次数，无法参加本次活动。"});
}

TEST_F(TopGroupTest, ThePreviewAnnouncesTheNextFeature) {
    // Each feature with the level that opens it. The preview begins with ghzbts at 20 and is gone
    // at 45, when icefire opens. It does not simply take the next higher level: at 30 it announces
    // 45, although 35 and 38 come first.
    gating.features = parse("{ghzbts = 20, cbdg = 30, flyyg = 35, flylearn = 38, hyzj = 40, icefire = 45}");
    const std::pair<int, std::string_view> cases[] = {
        {19, ""},
        {20, "digfirst 30级开启\n千人团战 ff0000"},
        {30, "if_before 45级开启 ff0000"},
        {35, "hyzj 38级开启\n飞行体验 ff0000"},
        {38, "hyzj 38级开启\n飞行体验 00ff00"},
        {45, ""},
    };
    for (const auto& [level, expected] : cases) {
        set_state(format("{pinfo = {level = %d}}", level));
        group.refresh();
        // Joins the dialog that the preview opens, its text and its colour, padded to six hex
        // digits so that green reads 00ff00. The text for level 38 is red at 35 and green once 38
        // is reached.
        EXPECT_EQ(icon("tqyg").empty() ? "" : format("%s %s %06x", press("tqyg"), text("tqyg"), colour("tqyg")),
                  expected);
    }
}

TEST_F(TopGroupTest, TheWeaponRewardIsThePlayersOwnOrTheStandIn) {
    gating.open("trans");
    calendar.activities.set("rysb", record({{"endtime", now() + DAY}}));
    // Each call replaces the whole of Sdata, so a reward taken in one case does not carry over
    // into the next.
    const auto button_with = [&](double days_left, std::string_view state = "{}") {
        Sdata = with(parse(state), {{"transfeast", record({{"endtime", now() + days_left * DAY}})}});
        group.refresh();
        return icon("trans").empty() ? "" : concat(press("trans"), " ", text("trans"), " ", glows("trans"));
    };
    // The player's own offer ends now, so rysb, with one day left, takes the button. The text
    // counts whole days plus one: 1 day reads 2, and 6.5 days read 7.
    EXPECT_EQ(button_with(0), "rysb 还剩2天 false");
    EXPECT_EQ(button_with(0, "{riches = {rysb = {data = {goted = 1}}}}"), "");
    // An own offer that is not over keeps rysb away even when it shows nothing itself, be it with
    // 8 days left or, in the next case, already taken.
    EXPECT_EQ(button_with(8), "");
    EXPECT_EQ(button_with(6.5, "{recharge = {gotedtf = true}}"), "");
    EXPECT_EQ(button_with(6.5), "transfeast 还剩7天 true");
    EXPECT_FALSE(group.hintCfg.contains("trans"));
}

TEST_F(TopGroupTest, TheRechargeButtonEndsWithItsEarliestActivity) {
    gating.all_open = true;
    calendar.activities = parse(format("{songsc = {ons = {0, %d}, on = 2, ccf = {isequip = 1}}}", now() + 60));
    group.refresh();
    EXPECT_EQ(icon("leichong"), "menu_huodong_ssz");
    // This activity ends in 10 seconds and songsc in 60, so the button changes to the earlier one.
    // The dialog opened from it is closed by the 11th second.
    calendar.activities.set("leichong", record({{"ons", list({now() + 10})}, {"on", 1}}));
    group.refresh();
    EXPECT_EQ(icon("leichong"), "menu_huodong_leichong");
    press("leichong");
    wait_seconds(10);
    EXPECT_TRUE(tips.toasts.empty());
    wait_seconds(1);
    EXPECT_TRUE(world.dialogs.empty());
    press("leichong");
    // The calendar still lists the finished activity. The toast must nevertheless stand there once
    // after the second press and five more seconds of timers.
    wait_seconds(5);
    EXPECT_EQ(tips.toasts, Log{"Danger: 活动已结束，敬请期待下次开启"}) << "once, though the calendar lags";
}

TEST_F(TopGroupTest, TheRelicExpeditionCountsDownOrOffersItsReward) {
    // The expedition began 3,500 seconds ago and has 95 left, so it counts down from 3,595. The
    // button is still there after 94 seconds and gone after 95.
    set_state(format("{relic = {time = %d, gotList = {1, 0, -1}, passedList = {1, 0, 0}}}", now() - 3500));
    group.refresh();
    EXPECT_EQ(text("yiji"), "结束倒计时00:01:35");
    EXPECT_TRUE(holds(world.dialogs.at(0).options, "{isshade = true, mask_alpha = 50}"));
    EXPECT_EQ(server.names(), Log{"changeRelicFistOpen"});
    wait_seconds(94);
    EXPECT_EQ(shown(), "yiji");
    wait_seconds(1);
    EXPECT_EQ(shown(), "");
    // Lists count from 1, so this marks the second stage as passed while its entry in gotList is
    // 0. A stage passed but not collected brings the button back with its reward; the first stage,
    // passed and collected, did not.
    Sdata["relic"]["passedList"].set(2, 1);
    group.refresh();
    EXPECT_EQ(shown() + text("yiji"), "yiji可领取");
}

TEST_F(TopGroupTest, TheRewardBadgeWakesForTheNextMeal) {
    gating.open("djl");
    gating.functions.set("getT_dacan", 10);
    group.refresh();
    // Replaced only after the refresh, so the badge can light only if the group looks again by
    // itself. With a meal 10 seconds away that happens at the 12th second, not at the 11th.
    gating.functions = parse("{jiangli = true}");
    wait_seconds(11);
    EXPECT_EQ(badge("djl"), "");
    wait_seconds(1);
    EXPECT_EQ(badge("djl"), "tanhao");
}

TEST_F(TopGroupTest, ComputedRules) {
    provide<OpenGating>(JB);
    provide<FullCalendar>(activity_calendar);
    // Inside this test these enumerators hide the fixture's functions shown() and badge(), which
    // therefore cannot be called here by their plain names.
    enum Rule { shown, badge };
    const struct {
        std::string name;
        Rule rule;
        std::string holds_for, fails_for;
    } cases[] = {
        {"shouchong", shown, "riches = {shouchonghaoli = {data = {got = {[2] = 1}}}}",
         "riches = {shouchonghaoli = {data = {got = {1, 1}}}}"},
        {"lunpan", shown, "riches = {lunpan = {data = {got = 4}}}", "riches = {lunpan = {data = {got = 5}}}"},
        {"zsfl", shown, "riches = {zsfl = {data = {t = 3, diamond = 1}}}", "riches = {zsfl = {data = {t = 3}}}"},
        {"zshg", shown, format("pzshg = {isopen = 1, on0 = %d}", day0time() - 6 * DAY),
         format("pzshg = {isopen = 1, on0 = %d}", day0time() - 7 * DAY)},
        {"wjdc", shown, "pwjdc = {q1 = {1}, q2 = {}}", "pwjdc = {q2 = {1}}"},
        {"tomorrow", shown, "pmubiao = {tid = 20}, penergy = {mrlqopent = 1}",
         "pmubiao = {tid = 19}, penergy = {mrlqopent = 1}"},
        {"bsth", shown, "pp = {}", "pp = {bsth_award = 1}"},
        {"znqd", shown, "pinfo = {level = 10}", "pinfo = {level = 9}"},
        {"qrmb", shown, format("pinfo = {regtime = %d}", day0time() - 6 * DAY),
         format("pinfo = {regtime = %d}", day0time() - 6 * DAY - 1)},
        {"fxlp", badge, "riches = {fxlp = {}}", "riches = {fxlp = {data = {times = 1}}}"},
        {"fxlp", badge, "pinfo = {vip = 9}, riches = {fxlp = {data = {times = 3, oldfreetimes = 1}}}",
         "pinfo = {vip = 1}, riches = {fxlp = {data = {times = 2}}}"},
        {"bbyl", badge, "riches = {bbyl = {data = {goted = 5}}}", "riches = {bbyl = {data = {goted = 6}}}"},
        {"shenshi", badge, "pinfo = {vip = 9}, pshenshi = {times = 3}", "pinfo = {vip = 2}, pshenshi = {times = 3}"},
        {"point21", badge, "riches = {point21 = {data = {choujiang_jd = 4, fapai_cs = 1}}}",
         "riches = {point21 = {data = {choujiang_jd = 3, fapai_cs = 1}}}"},
    };
    // Each row runs twice, with the state that satisfies the rule and with one that just misses
    // it, often by a single step: a registration six days before today's midnight still shows
    // qrmb, one second earlier does not. The two strings of a row must differ, since comparing
    // with holds_for decides what is expected.
    for (const auto& one : cases) {
        for (const std::string& state : {one.holds_for, one.fails_for}) {
            Sdata = parse("{" + state + "}");
            EXPECT_EQ(one.rule == shown ? is_shown(one.name) : is_lit(one.name), state == one.holds_for) << state;
        }
    }
}

TEST_F(TopGroupTest, RulesThatAskTheServices) {
    gating.all_open = true;
    gating.joinable = {"clientupdate"};
    // wsj is open from second 36,000 of the day, 10:00:00, up to but not including 36,001. The
    // refresh at 10:00:01 below therefore closes it.
    calendar.activities = parse(R"({zydh = {ccf = {kinds = {"coin"}}}, zydhall = {ccf = {kinds = {"a", "b"}, b = 7}},
        wsj = {ccf = {opens = {36000}, offs = {36001}}}, clientupdate = {ccf = {android = {isopen = 1, clientversion = 12}}}})");
    EXPECT_TRUE(is_lit("zydh") && is_shown("wsj") && is_shown("clientupdate"));
    EXPECT_FALSE(is_lit("zydhall") || is_lit("clientupdate") || is_lit("jingji"));

    user.set("zytishi", true);
    // Answers true only for the arguments 7 and "b", so zydhall lights only if the rule passes the
    // amount listed under the kind b together with that kind.
    gating.functions.set("zydhall_jd",
                         function([](Arguments given) { return Value(given[0] == 7 && given[1] == "b"); }));
    // The stored version now equals the calendar's 12, which lights clientupdate. Collecting the
    // reward, goted = 1 further down, puts out the badge and hides the button.
    platform.store.set("clientversion", "12");
    refresh_at(saturday, 10, 0, 1);
    EXPECT_TRUE(is_lit("zydhall") && is_lit("clientupdate") && is_lit("jingji"));
    EXPECT_FALSE(is_lit("zydh") || is_shown("wsj"));

    gating.gonghuizhan_tishi = true;
    user.activity_data = parse("{clientupdate = {goted = 1}}");
    EXPECT_FALSE(is_lit("jingji") || is_lit("clientupdate") || is_shown("clientupdate"));
}

TEST_F(TopGroupTest, SevenDayTargetsCountFromTheirDay) {
    gating.badges = {"qrmb"};
    // An extra task with num = 2, added to the existing targets under key 8. It stays dark until
    // user.progress holds 2 for its id, 109, at the end of the test.
    const Value late_tasks = parse("{{tasks = {{id = 109, num = 2, isP = true}}}}");
    cfg_seven_new.publish(with(cfg_seven_new.get(), {{8, late_tasks}}));
    const auto lit_with = [&](std::int64_t age, int diamonds, std::string_view progress) {
        set_state(format("{pinfo = {regtime = %d, diamond = %d}, psevennew = {%s}}", now() - age, diamonds, progress));
        return is_lit("qrmb");
    };
    // Target 105 belongs to the fifth day, which begins only after four full days: an age of
    // exactly 4 * DAY is too early and one second more is enough.
    EXPECT_FALSE(lit_with(4 * DAY, 0, "[105] = {n = 5}"));
    EXPECT_TRUE(lit_with(4 * DAY + 1, 0, "[105] = {n = 5}"));
    EXPECT_FALSE(lit_with(4 * DAY + 1, 0, "[105] = {n = 5, goted = true}"));
    EXPECT_TRUE(lit_with(1, 100, ""));
    EXPECT_FALSE(lit_with(1, 100, "{1}"));
    user.progress.set(109, 2);
    EXPECT_TRUE(lit_with(1, 0, ""));
}

}  // namespace
}  // namespace sablecrest
