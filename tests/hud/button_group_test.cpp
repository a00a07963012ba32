/*
 * Drives button groups through refreshes, toggles and presses, and checks which buttons show,
 * where they stand, which badge they wear and what a press sets off. A test first arranges the
 * state in Sdata, gating, the calendar or the group's rules and then calls refresh(), which brings
 * visibility, icons and badges up to date. The toggle switches between the collapsed and expanded
 * sets from what that refresh found, without asking the rules again. A press, by contrast, reads
 * the state of its own moment.
 */
#include "code/core/function.h"
#include "code/hud/groups/cityrightbottom.h"
#include "code/hud/groups/clubrightbottom.h"
#include "code/hud/groups/rules.h"
#include "tests/hud/group_test.h"

namespace sablecrest {
namespace {

struct SampleGroup : CityButtonGroup {
    // Buttons without a state belong to both sets, while inner and outer take turns. Of axy, -100
    // is where the row starts and 90 the step away from it, which gives x = -100, -190, -280; bxy
    // holds the same pair for y, so the second list runs upward.
    SampleGroup() : CityButtonGroup("bottom") {
        buttons_a = {{.name = "one", .icon = "i1", .pname = "first", .param = 1, .param2 = 2, .param3 = true},
                     {.name = "gated", .fname = "feature"},
                     {.name = "menu", .ise = true},
                     {.name = "inner", .state = ShownIn::expanded},
                     {.name = "outer", .state = ShownIn::collapsed}};
        buttons_b = {{.name = "mjj", .icon = "listed", .pname = "listed"}, {.name = "event", .hd_iid = "event"}};
        axy = {-100, 90, 0, 0};
        bxy = {0, 0, -100, 90};
    }
};

using ButtonGroupTest = GroupTest<SampleGroup>;

TEST_F(ButtonGroupTest, VisibleButtonsCloseUpAndAToggleAsksNoRule) {
    int asked = 0;
    // The rule counts its calls, so the test can tell at the end how often it was asked.
    group.define({{"inner", {.shown = rule::Test([&] { return ++asked > 0; }), .badge = rule::xin(rule::always())}}});
    // Joins the list after the group was set up; the refresh has to pass over it, and it does not
    // appear in the row.
    group.buttons_a.push_back({.name = "late"});
    group.refresh();
    engine::Clip& toggle = (*group.container)["mgr"];
    // The closed gate leaves no gap: menu moves up to the second place. The toggle carries a mark
    // because inner, which has a badge, is hidden in this state.
    EXPECT_EQ(shown(true), "one -100,0 menu -190,0 outer -280,0");
    EXPECT_TRUE(toggle["tishi"].visible()) << "for the badge that it hides";
    EXPECT_EQ(clip("one").depth(), 2);
    EXPECT_TRUE(glows("menu"));

    // Inner now takes the place that outer had, and as its badge can be seen, the toggle's mark
    // goes out.
    toggle.click(toggle);
    EXPECT_EQ(shown(true), "one -100,0 menu -190,0 inner -280,0");
    EXPECT_EQ(badge("inner"), "xin");
    EXPECT_FALSE(toggle["tishi"].visible());
    EXPECT_EQ(guide.removed, 0);

    // With the group's guiding hand showing, a toggle ends that guide and shows the hand at the
    // top left instead. The first toggle had no hand to remove, hence the count of 0 above.
    main_ui.lefttopSwf = stage.root().create_empty("lefttop", 99).ref();
    main_ui.lefttopSwf->create_empty("hand", 1).set_visible(false);
    (*group.container)["hand"].set_visible(true);
    toggle.click(toggle);
    EXPECT_EQ(guide.removed, 1);
    EXPECT_TRUE((*main_ui.lefttopSwf)["hand"].visible());
    EXPECT_EQ(sound.played, (Log{"anniuzhankai", "anniushouqi"}));
    // One refresh and two toggles have asked the rule once.
    EXPECT_EQ(asked, 1);
}

TEST_F(ButtonGroupTest, GatesAndSlots) {
    gating.open("feature");
    calendar.activities = parse("{event = {lvlt = 40}}");
    // This rule would hide the button, yet it shows at level 40: for an activity in the calendar,
    // the level in lvlt decides.
    group.define({{"event", {.shown = !rule::always()}}});
    set_state("{pinfo = {level = 39}}");
    group.refresh();
    EXPECT_EQ(shown(), "one gated menu outer") << "mjj is on the hide list";

    set_state("{pinfo = {level = 40}}");
    // The bare index creates an empty entry, and its presence takes mjj off the hide list.
    group.hintCfg["mjj"];
    group.refresh();
    EXPECT_EQ(shown(), "one gated menu outer mjj event");
    EXPECT_EQ(press("mjj"), "listed");

    ButtonEntry slot{.name = "mjj", .icon = "picked", .pname = "picked", .state = ShownIn::expanded};
    // A rule may return another entry to fill the button, whose icon, dialog and gate then count.
    // The slot's state does not: it says expanded, yet the button shows in the collapsed group.
    // The pointer leads to a local, so no refresh may follow once the test body has ended.
    group.rules["mjj"].shown = [&](engine::Clip&, ButtonEntry&) { return &slot; };
    group.refresh();
    EXPECT_TRUE(clip("mjj").visible());
    EXPECT_NE(clip("mjj")["btn"]["icon"].field("imgText").htmlText().find("res/icon/picked.png"), std::string::npos);
    EXPECT_EQ(press("mjj"), "picked");
    slot.fname = "locked";
    group.refresh();
    EXPECT_FALSE(clip("mjj").visible());
}

TEST_F(ButtonGroupTest, ClicksOpenThreeDialogsInWaysOfTheirOwnByTheirNames) {
    const auto press_for = [&](const char* pname) {
        // The name is read from the entry, so one button can stand in for each dialog in turn.
        group.buttons_a[0].pname = pname;
        group.refresh();
        return press("one");
    };
    EXPECT_EQ(press_for("first"), "first");
    // The entry's three parameters arrive as the dialog's data, options and flag.
    EXPECT_TRUE(holds(list({world.dialogs[0].data, world.dialogs[0].options, world.dialogs[0].flag}), "{1, 2, true}"));
    press("menu");
    EXPECT_EQ(main_ui.menus, Log{"bottom/menu"});

    // The zhekou button needs its data record before it opens. For rexuezr a team id of 0 means no
    // team, while a record that lacks the id counts as one.
    set_state("{riches = {zhekou = {}}, rexuezrgroup = {teamid = 0}}");
    EXPECT_EQ(press_for("zhekou"), "");
    EXPECT_EQ(press_for("rexuezr"), "rexuezr");
    set_state("{riches = {zhekou = {data = {}}}, rexuezrgroup = {teamid = 4}}");
    EXPECT_EQ(press_for("zhekou"), "zhekou");
    EXPECT_EQ(press_for("rexuezr"), "rexuezr_award");
    Sdata.set("rexuezrgroup", record());
    EXPECT_EQ(press_for("rexuezr"), "rexuezr_award") << "a team without an id is still a team";
    Sdata.set("rexuezrgroup", nothing);
    EXPECT_EQ(press_for("rexuezr"), "rexuezr");
    // This name opens no dialog at first but asks the server for the group list; the next test
    // follows the reply.
    EXPECT_EQ(press_for("jb_main"), "");
    EXPECT_EQ(server.names(), Log{"Group_getgrouplist"});
}

TEST_F(ButtonGroupTest, TheSwornBattleChecksSeasonHoursAndMembers) {
    group.buttons_a[0].pname = "jb_main";
    group.refresh();
    press("one");
    ASSERT_EQ(server.names(), Log{"Group_getgrouplist"});
    // A copy, so it stays good when the last reply adds a request to the list it came from.
    // Calling it again and again replays the same answer against changed state.
    const ReplyCallback reply = server.requests[0].callback;

    // Each reply gets one check further than the one before: season, hours, then the members with
    // none, one and two of them, and then the level. The order of the toasts is the order of the
    // checks.
    reply("{1, 2}");
    calendar.activities = parse("{jbkf = {}}");
    reply("{1, 2}");
    // 21:00 is the first moment of the second window, so the start of a window is included.
    set_time({.year = 2024, .month = 5, .day = 6, .hour = 21});
    for (const char* members : {"not a literal", "{1}", "{1, 2}"}) reply(members);
    // Joined exactly a day ago is still too short; one second later the reply passes and
    // joinServer is sent.
    set_state(format("{igroup = {lv = 3}, pgroup = {jointime = %d}}", serverNow(unit::seconds) - DAY));
    reply("{1, 2}");
    EXPECT_EQ(tips.toasts, (Log{"Danger: 赛季未开启", "Danger: 跨服结拜战将于20时00分~20时30分、21时00分~21时30分开启",
                                "Danger: 您还未结拜", "Danger: 结拜不足两人", "Danger: 结拜等级不足",
                                "Danger: 加入结拜24小时后方可参与"}));
    wait_seconds(1);
    reply("{1, 2}");
    EXPECT_EQ(server.names(), (Log{"Group_getgrouplist", "joinServer"}));
    EXPECT_TRUE(holds(server.requests[1].param, "{jiebai = true}"));
}

TEST_F(ButtonGroupTest, ABurstOfRequestsCostsOneBadgeRefresh) {
    int asked = 0;
    group.refresh();
    // Set after the refresh, so that asked counts delayed refreshes alone.
    group.rules["one"].badge = [&] { return ++asked > 0; };
    group.delay_refresh_jb();
    advance(200);
    // The second request starts the wait of 300 ms anew: nothing happens at 499 ms, past the first
    // deadline, and the refresh comes at 500. The two seconds after that show that it does not
    // repeat.
    group.delay_refresh_jb();
    advance(299);
    EXPECT_EQ(asked, 0);
    advance(1);
    wait_seconds(2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(main_ui.timer_count(), 1u);
}

TEST_F(ButtonGroupTest, GroupAndClipsMayEndInEitherOrder) {
    {
        SampleGroup brief;
        mount(brief);
        // The group ends with a refresh still waiting, and its timer must go with it, or the
        // callback would reach a destroyed group.
        brief.delay_refresh_jb();
    }
    EXPECT_EQ(main_ui.timer_count(), 0u);

    group.define({{"one", {.badge = rule::always(), .glow = rule::always()}}});
    // The badge and glow clips may be gone although the rules ask for them; the refresh must do
    // without them.
    clip("one")["tishi"].remove();
    clip("one")["effect"].remove();
    group.refresh();
    group.delay_refresh_jb();
    // Now the clips end first. The waiting refresh fires on a group without a container and has to
    // find nothing to do.
    group.container->remove();
    wait_seconds(1);
    group.refresh();
    EXPECT_TRUE(group.btns().empty());
}

using CityBottomTest = GroupTest<CityRightBottom>;

TEST_F(CityBottomTest, TheToggleSwitchesBetweenTwoSets) {
    gating.all_open = true;
    set_state("{pinfo = {level = 55}}");
    group.refresh();
    EXPECT_EQ(icon("bianshen"), "");
    set_state("{pinfo = {level = 56}}");  // the shipped level of transformations
    group.refresh();
    EXPECT_EQ(icon("bianshen"), "d23bianshen");
    set_state("{pinfo = {level = 55}}");
    set_state("{pp = {isbuyac = true}}");
    group.refresh();
    // The group is collapsed already, so this call changes nothing and plays no sound; the two
    // sounds checked below come from the toggle and the later call.
    group.force2packup();
    // After three places in the row, the next buttons start a second one 84 higher. Club and yulan
    // are the two that belong to both sets.
    EXPECT_EQ(shown(true),
              "gaojipeiyang -100,0 shengling -190,0 courtyard -280,0 shejiao 0,-100 club 0,-190 yulan 0,-280 "
              "xiaomishu -100,-84 luoli -190,-84 tishen -280,-84");
    group.onclick_mgr();
    EXPECT_EQ(
        shown(),
        "chongwu nuyi zhuangbei jineng beibao juese other club yulan donkey horse bianshen divineweapon shield outfit");
    group.force2packup();
    EXPECT_EQ(sound.played, (Log{"anniuzhankai", "anniushouqi"}));

    EXPECT_TRUE(clip("yulan").child("saoguang") && !clip("club").child("saoguang")) << "a light sweeps over yulan";

    // No refresh comes between the change and the press: the club's level is read at the click,
    // and at level 0 the list opens even with a club id.
    set_state("{pclub = {clubid = 5}, club = {level = 0}}");
    EXPECT_EQ(press("club"), "club_list");
    set_state("{club = {level = 1}}");
    EXPECT_EQ(press("club"), "club");
}

TEST_F(CityBottomTest, TheFirstLitBadgeGivesTheFrame) {
    gating.all_open = true;
    // Where two badges are lit, the earlier check wins: bag_new goes before ishaveEquip, and hyzq
    // before divine_weapon_soul. Empty tables and lists of false light nothing.
    const std::string_view cases[][3] = {
        {"beibao", "{bag_new = true, ishaveEquip = true}", "xin"},
        {"beibao", "{ishaveEquip = true}", "tanhao"},
        {"nuyi", "{wingDiaowenSpe = {false, true}, xyb = true}", "tisheng"},
        {"nuyi", "{wingDiaowen = {false}, wing = {}, xyb = true}", "tanhao"},
        {"chongwu", "{pet = {}}", ""},
        {"chongwu", "{pet = {[7] = 1}}", "tanhao"},
        {"divineweapon", "{hyzq = true, divine_weapon_soul = true}", "tanhao"},
        {"divineweapon", "{divine_weapon_soul = true}", "tisheng"},
    };
    for (const auto& [name, functions, frame] : cases) {
        gating.functions = parse(functions);
        group.refresh();
        EXPECT_EQ(badge(name), frame) << functions;
    }
    // The walk reaches every weapon of the shipped table, the last one included.
    std::vector<std::int64_t> asked;
    gating.functions = parse("{}");
    // The answer is yes for 400 alone, so the walk cannot stop before it has asked the three
    // weapons ahead of it.
    gating.functions.set("divine_weapon_soul", function([&](Arguments weapon) {
                             asked.push_back(weapon[0].integer());
                             return Value(weapon[0] == 400);
                         }));
    group.refresh();
    EXPECT_EQ(badge("divineweapon"), "tisheng");
    EXPECT_EQ(asked, (std::vector<std::int64_t>{100, 150, 300, 400}));
}

TEST_F(CityBottomTest, TheEquipmentBadgePointsToAStageThatDropsAMaterial) {
    gating.open("duanzao");
    const auto badge_with = [&](std::string_view change) {
        // Starts from the same state each time, so a change does not carry over into the next
        // case. The values sit on the limits: level 17 and energy 5 are just enough.
        Sdata = parse(R"({pinfo = {level = 17, energy = 5}, pduanzao = {head = 1}, pqianghua = {head = 2},
                          pclothes = {head = 9}, pmiss = {[101] = {}}})");
        set_state(change);
        group.refresh();
        return badge("zhuangbei");
    };
    EXPECT_EQ(badge_with("{}"), "tanhao");
    // Each change takes away one condition, and that alone puts the badge out. With both values at
    // 1, for instance, the second is no longer above the first, as 2 was above 1.
    for (const char* change : {"{pinfo = {level = 16, energy = 5}}", "{pinfo = {level = 17, energy = 4}}",
                               "{pmiss = {}}", "{pqianghua = {head = 1}}", "{pclothes = {head = 0}}",
                               "{pduanzao = {head = 'x'}}", "{pduanzao = {head = 95}, pqianghua = {head = 99}}"}) {
        EXPECT_EQ(badge_with(change), "") << change;
    }
    // The search goes on past an item without a record, and past sources that are no stage.
    cfg_item.publish(parse("{[31101] = {whereget = {77, 5, 1}}}"));
    EXPECT_EQ(badge_with("{}"), "tanhao");
    EXPECT_EQ(badge_with("{pduanzao = {head = 5}, pqianghua = {head = 6}}"), "");  // the next band's material
    // The state is the one that gave tanhao before. Which badges are asked depends on this list:
    // with jjc alone nothing lights, and adding fumo gives tisheng.
    gating.badges = {"jjc"};
    EXPECT_EQ(badge_with("{}"), "");
    gating.badges = {"jjc", "fumo"};
    EXPECT_EQ(badge_with("{}"), "tisheng");
}

using TerritoryGroupTest = GroupTest<ClubRightBottom>;

TEST_F(TerritoryGroupTest, ShowsWhatIsUnlockedInBothStates) {
    for (const char* feature : {"club_dragon", "club_power", "club_shenqi", "clubarea_fire"}) gating.open(feature);
    gating.functions.set("clubshenqi", true);
    group.refresh();
    // The feature club_power is open, but its button stays away until clubpower is opened too, so
    // two differently named gates guard it.
    EXPECT_EQ(shown(true), "club_dragon -100,0 club_shenqi 0,-100 clubarea_fire 0,-190");
    EXPECT_EQ(badge("club_shenqi"), "tanhao");
    EXPECT_EQ(badge("clubarea_fire"), "");
    // This button opens no dialog and answers with a toast.
    EXPECT_EQ(press("club_dragon"), "");
    EXPECT_EQ(tips.toasts, Log{"公会领地建设中，敬请期待"});

    gating.open("clubpower");
    group.refresh();
    group.onclick_mgr();
    EXPECT_EQ(shown(), "club_dragon club_power club_shenqi clubarea_fire");
}

}  // namespace
}  // namespace sablecrest
