/*
 * Fills the top group in layers, each able to change the one before. Two fixed tables come first,
 * then the activities that the configuration describes, then the configured states, and last the
 * rule families, which work on the finished lists. The free functions are the actions of buttons
 * that do more than open one fixed dialog. After construction, the shell's calls only pop up the
 * daily gift, ask for a battle reminder or redraw the toggle.
 */
#include "code/hud/groups/cityrighttop.h"

#include "code/config/names.h"
#include "code/hud/answers.h"
#include "code/hud/groups/rules.h"
#include "code/hud/groups/sworn_battle.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/services/main_ui.h"
#include "code/services/user_state.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using enum ShownIn;

// Differs from an empty string in the dialog column, which leaves the button to its slot records
// or its own action.
constexpr Literal menu;  // no dialog: the shell opens its second-level menu
// Gives the bare `true` of the glows column a readable name. Rows that need a later column have to
// spell out `false` instead of leaving it out.
constexpr bool glows = true;

// One button serves two dialogs. Which one fits is asked at each click, not when the table is
// built, so the answer may change while the button stands.
void open_targets() {
    open_dialog(has_old_targets() ? "qirimubiao" : "qirimubiao_new");
}

// tongxingzheng: the pass introduces itself once.
void open_pass() {
    // The first click finds no flag and gets `txz_index`; later clicks leave here with `txz_main`.
    if (Udata->get("txzopened")) return open_dialog("txz_main", record());
    // Set before the dialog opens, so the introduction counts as given however the player leaves
    // it.
    Udata->set("txzopened", true);
    // The empty record holds the place of the dialog's data, so that the display options arrive as
    // the third argument.
    open_dialog("txz_index", record(), record({{"mask_alpha", 80}}));
}

// Leaves the present scene instead of opening a dialog over it, which is why the row of `dafuweng`
// has an empty dialog column.
void enter_tycoon_game() {
    mainui->replaceScene(record({{"name", "dafuweng"}}));
}

// The address is read from `CCC` at each click, so the table holds none and a changed setting
// takes effect without rebuilding the group.
void open_vote_page() {
    engine::platform().network->open_in_browser(std::string(CCC["VOTE_URL"].text()));
}

// A button with neither a dialog nor a menu is a slot, or has an action of its own.
// clang-format off
constexpr ButtonRow upper_row[] = {
    // name        icon                           dialog        feature     shown in   glows  own
    {"djl",        "u2jiangli",                   "gift",       "",         expanded},
    {"maoxian",    "u6maoxian",                   menu,         "sl",       expanded},
    {"hyzj",       "menu_maoxian_hyzj",           menu,         "hyzj",     expanded},
    {"jingji",     "u5jingji",                    menu,         "jjc",      expanded},
    {"xiuxian",    "u3xiuxian",                   menu,         "jk",       expanded},
    {"zhushou",    "u4richang",                   "zhushou",    "zhushou",  collapsed},
    {"daojushop",  "u8djsc",                      menu,         "sc",       expanded},
    {"trans",      "menu_huodong_shenbing",       "transfeast", "trans",    expanded},
    {"newfeast",   "menu_huodong_kaifukuanghuan", "newfeast",   "newfeast", expanded,  glows},
    {"shenshi",    "menu_huodong_lianshenshi",    "shenshi",    "shenshi",  collapsed},
    {"xffl",       "menu_huodong_xffl",           "xffl",       "xffl",     collapsed},
    {"jchd",       "menu_huodong_jchd",           menu,         "jchd",     collapsed},
    {"fmsy",       "menu_huodong_fmsy",           "fmsy",       "fmsy",     collapsed},
    {"bbyl",       "menu_huodong_bbyl",           "bbyl",       "bbyl",     collapsed},
    {"xiaozhouka", "menu_huodong_xiaozhouka",     "xiaozhouka", "",         collapsed, glows},
    {"yuejijin",   "menu_huodong_yuejijin",       "yuejijin",   "",         collapsed, glows},
    {"zhoujijin",  "menu_huodong_cljj",           "zhoujijin",  "",         collapsed, glows},
    {"wjdc",       "menu_xitong_wjdc",            "wjdc",       "wjdc",     collapsed, glows},
    {"ganen",      "menu_huodong_hjkp",           "ganen",      "ganen",    both,      glows},
    {"bssy",       "menu_huodong_bssy",           "bssy",       "bssy",     collapsed},
    {"qrmb",       "menu_huodong_7day",           "",           "qrmb",     both,      false, {.onclick = open_targets}},
};

// The name is the key of a button and of its rules, so it must be unique, while icons and dialogs
// may repeat: `lcdny`, `chaozhizk2` and `chaozhizk3` share an icon, and `lyhl` opens the dialog of
// `xyyy` with a parameter that tells them apart. `tqyg` and `txhd` have neither icon nor dialog
// because they are slots, drawn from the records in `hintCfg`. The order of the rows is the order
// on screen, and the combined activities follow after the last row.
constexpr ButtonRow lower_row[] = {
    // name            icon                          dialog               feature           shown in   glows  own
    {"tqyg",           "",                           "",                  "",               both},
    {"fxlp",           "menu_huodong_fxzp",          "turnplate",         "fxlp",           expanded},
    {"dafuweng",       "menu_huodong_dafuweng",      "",                  "dafuweng",       expanded,  glows, {.onclick = enter_tycoon_game}},
    {"lunpan",         "menu_huodong_lunpan",        "lunpan",            "lunpan",         expanded,  glows},
    {"mybz",           "menu_huodong_mybz",          menu,                "mybz",           expanded,  glows},
    {"leichong",       "menu_huodong_ssc",           "leichong",          "leichong",       expanded,  glows},
    {"jijin",          "menu_huodong_jijin",         "jijin",             "jijin",          expanded,  glows},
    {"tomorrow",       "u10mrlq",                    "lingqu_tomorro",    "mrlq",           collapsed, glows},
    {"shouchong",      "zhanlihaoli",                "shouchonghaoli",    "shouc",          both,      glows},
    {"bsth",           "menu_huodong_bsth",          "bsth",              "bsth",           both},
    {"bskh",           "menu_huodong_bskh",          "bskh",              "bskh",           collapsed},
    {"zshg",           "menu_huodong_zshg",          "zshg",              "",               expanded},
    {"czhl",           "menu_huodong_czhl",          "czhl",              "",               expanded},
    {"xinfukuanghuan", "menu_huodong_xfkh",          "xinfukuanghuan",    "xinfukuanghuan", collapsed, glows},
    {"qingrenjie",     "menu_huodong_htjc",          "qingrenjie",        "",               both},
    {"yurenjie",       "menu_huodong_yrj",           "yurenjie",          "",               both},
    {"jrhd",           "menu_huodong_jieri",         "holiday_activity",  "",               both,      glows},
    {"activities",     "menu_huodong_jieri",         "activities",        "",               both,      glows},
    {"guimeng",        "menu_huodong_cyj",           "guimeng",           "",               both,      glows},
    {"qixiqrj",        "menu_huodong_wwfs",          "qixiqrj",           "",               both,      glows},
    {"qingrenjhd",     "menu_huodong_kiss",          "qingrenjhd",        "",               both,      glows},
    {"shuangshikh",    "menu_huodong_qrj",           "shuangshikh",       "",               both,      glows},
    {"shengdanj",      "menu_huodong_chrismas",      "shengdanj",         "",               both,      glows},
    {"feiyiqd",        "menu_huodong_fxqd",          "feiyiqd",           "",               both,      glows},
    {"hlfb",           "menu_huodong_hlfb",          "hlfb",              "",               both,      glows},
    {"znq",            "menu_huodong_znq",           "znq",               "",               both,      glows},
    {"jiaoshijie",     "menu_huodong_jieri",         "jiaoshijie",        "",               collapsed, glows},
    {"czfl",           "menu_huodong_czfl",          "czfl",              "czfl",           expanded},
    {"meirigift",      "u9mryl",                     "meiri_gift",        "",               collapsed},
    {"xfmd",           "menu_huodong_xfmd",          "miandan",           "xfmd",           expanded},
    {"txhd",           "",                           "",                  "",               both},
    {"yybfeast",       "menu_huodong_yyb",           "yybfeast",          "",               expanded},
    {"yybqiandao",     "menu_huodong_qdhl",          "yybqiandao",        "",               expanded},
    {"yybxrhk",        "menu_huodong_xrhk",          "yybxrhk",           "",               collapsed},
    {"zydh",           "menu_huodong_zydh",          "ziyuandaheng",      "",               expanded},
    {"zydhall",        "menu_huodong_qfdh",          "ziyuandahengall",   "",               expanded},
    {"yiji",           "menu_maoxian_smyj",          "relic",             "",               both},
    {"zhekou",         "menu_huodong_zkkh",          "zhekou",            "",               expanded,  false},
    {"xyyy",           "menu_huodong_xyyy",          "xyyy",              "",               both},
    {"lyhl",           "menu_huodong_6yhl",          "xyyy",              "",               both,      false, {.param = {{"lyhl", true}}}},
    {"hlg",            "menu_huodong_hlg",           "exchange_cheap",    "hlg",            expanded,  glows},
    {"bf_tgkh",        "menu_huodong_tuangou",       "bf_tgkh",           "",               expanded,  glows},
    {"lcdny",          "menu_huodong_xslc",          "lcdny",             "lcdny",          expanded,  glows},
    {"chaozhizk2",     "menu_huodong_xslc",          "chaozhizk2",        "chaozhizk2",     expanded,  glows},
    {"chaozhizk3",     "menu_huodong_xslc",          "chaozhizk3",        "chaozhizk3",     expanded,  glows},
    {"sdcj",           "menu_huodong_hhlb",          "christmas_lottery", "sdcj",           expanded,  glows},
    {"zsfl",           "menu_huodong_czfz",          "zsfl",              "zsfl",           both,      glows},
    {"fyjc",           "menu_huodong_jcjl",          "fyjc_main",         "",               collapsed},
    {"xiarikh",        "menu_huodong_xrkh",          "xiarikh",           "",               both},
    {"kuanghuansd",    "menu_huodong_kuanghuansd",   "kuanghuansd",       "",               both},
    {"bingxuej",       "menu_huodong_wcj",           "bingxuej",          "",               both},
    {"xiaofeimexzk",   "menu_huodong_zxzk",          "xiaofeimexzk",      "",               both},
    {"rexuezr",        "menu_huodong_rxzr",          "rexuezr",           "",               both,      false},
    {"longchaofd",     "menu_xiuxian_lcfd",          "longchaofd",        "",               both},
    {"blackfriday",    "menu_huodong_blackfriday",   "blackfriday",       "blackfriday",    both},
    {"veskznq",        "menu_huodong_vesk",          "veskznq",           "",               both},
    {"mjj",            "menu_huodong_meijiujie",     "mjj_main",          "",               both},
    {"wanshengjie",    "menu_huodong_gej",           "wanshengjie",       "",               both},
    {"yuandanyw",      "menu_huodong_ydyw",          "yuandanyw",         "",               both},
    {"chunjiehd",      "menu_huodong_googlechuijin", "chunjiehd",         "",               both,      glows},
    {"point21",        "menu_huodong_point21",       "hd_point21",        "",               collapsed, false, {.hd_iid = "point21"}},
    {"dahuawang",      "menu_huodong_dahuawang",     "dahuawang",         "",               both},
    {"jfkl",           "menu_huodong_jfkl",          "jfkl",              "jfkl",           collapsed},
    {"auction",        "menu_shangcheng_sgpmh",      "auction_main",      "auction",        collapsed},
    {"qmcz",           "menu_huodong_qmcz",          "qmcz",              "",               collapsed},
    {"smhk",           "menu_huodong_smhk",          "smhk",              "",               both},
    {"acbuy",          "menu_huodong_ckbns",         "acbuy",             "",               collapsed, false, {.hd_iid = "acbuy"}},
    {"znqd",           "menu_huodong_znqd",          "znqd",              "",               collapsed},
    {"zsj",            "menu_huodong_zsj",           "zsj",               "",               collapsed},
    {"ronglu",         "menu_huodong_ronglu",        "ronglu",            "",               collapsed, false, {.hd_iid = "ronglu"}},
    {"luckystar",      "menu_huodong_txsd",          "luckystar",         "",               expanded,  glows},
    {"txz",            "menu_huodong_zzzl",          "",                  "",               collapsed, false, {.onclick = open_pass}},
    {"xbvote",         "menu_huodong_xbtp",          "",                  "",               both,      false, {.onclick = open_vote_page}},
};
// clang-format on

// The tables spell it true, false or -1.
ShownIn shown_in(ValueView state) {
    // The kind of the value is tested before its truth. A flag picks one state, and whatever is
    // not a flag, such as -1, gives `both`. A caller for whom a missing value means something else
    // must test for that first.
    return !state.is_flag() ? both : state ? expanded : collapsed;
}

// Turns one configured activity into the same kind of entry that the tables yield, so the base
// class need not tell them apart. Only the name is read without a fallback, since the rules are
// stored under it; the other texts may be left out.
ButtonEntry combined_entry(ValueView activity) {
    ButtonEntry entry{.name = std::string(activity["name"].text()),
                      .icon = std::string(activity["icon"].text_or()),
                      .pname = std::string(activity["pname"].text_or()),
                      .fname = std::string(activity["fname"].text_or()),
                      .state = shown_in(activity["state"]),
                      .ise = static_cast<bool>(activity["ise"]),
                      .isSaoguang = static_cast<bool>(activity["isSaoguang"]),
                      .hd_iid = std::string(activity["hd_iid"].text_or()),
                      .param = activity["param"],
                      .param2 = activity["param2"],
                      .param3 = static_cast<bool>(activity["param3"])};
    // Taken over only if it is a function. Otherwise the entry keeps its default, and a stray
    // value in the configuration is not mistaken for an action.
    if (activity["onclick"].is_function()) entry.onclick = activity["onclick"];
    return entry;
}

}  // namespace

// The order of the steps matters here: lists, combined activities, configured states, rule
// families. A new step has to be placed by what it reads and what it may replace.
CityRightTop::CityRightTop() : CityButtonGroup("top") {
    buttons_a = entries_of(upper_row);
    buttons_b = entries_of(lower_row);
    // A vertical space of 0 keeps each row level, and the bases 85, 175 and 265 set the rows 90
    // apart. The third visible button of the first row stands at x = -220 - 2 * 80 = -380 and y =
    // 85.
    axy = {-220, 80, 85, 0};
    bxy = {-140, 80, 175, 0};
    cxy = {-140, 80, 265, 0};
    // Appends to `buttons_b`, so it must follow the assignment above, which would throw the
    // appended entries away.
    zuhehuodong();
    // Comes after the combined activities so that the configured states reach their entries too.
    iconState();
    // These come last, to replace the general rules of a combined activity of the same name.
    for (const auto add_family : {add_simple_rules, add_computed_rules, add_timed_rules, add_daily_gift,
                                  add_activity_slot, add_preview_slot, add_weapon_reward}) {
        // The rules of a name are replaced kind by kind through `define`. If a family gives a
        // combined activity only a badge, its general `shown` rule stays in force.
        add_family(*this);
    }
}

void CityRightTop::checkpopdaygift() {
    // A full refresh and not just one of the badges, because activating the gift may change which
    // buttons pass. If nothing popped up, the lists are left alone.
    if (pop_up_daily_gift()) refresh();
}

// Static because it reads and changes nothing of the group: no button is refreshed, and members
// who do not fit leave no trace.
void CityRightTop::jbkftip(ValueView members) {
    if (is_fit_for_sworn_battle(members)) Udata->checkShowJbkfTip(1);
}

// Draws from the present state, so it has to run after a toggle has changed it. `container` must
// already hold the clip, as it is dereferenced without a test.
void CityRightTop::gear() {
    (*container)["mgr"]["arrow"].gotoAndStop(is_expanded() ? "up" : "down");
}

// The combined activities are buttons that the configuration alone describes.
void CityRightTop::zuhehuodong() {
    for (const Value& activity : cfg_zuhehuodong.get().items()) {
        // The reference points into the list and need only last until the next append, which may
        // move the entries. The rules below are stored under a copy of the name.
        const std::string& name = buttons_b.emplace_back(combined_entry(activity)).name;
        // Assigns both kinds at once, so nothing stored earlier under this name survives. An
        // activity marked `islonely` gets the badge test of its own name, the others the shared
        // one.
        rules[name] = {.shown = rule::join(name), .badge = activity["islonely"] ? rule::jb(name) : rule::shared(name)};
    }
}

// Lets the configuration move a button between the states without a change to the tables. If
// `city_icon_state` has false for `djl`, that button turns from `expanded` to `collapsed`; with -1
// it shows in both.
void CityRightTop::iconState() {
    // Pointers, because an initializer list of the lists themselves would hold copies and the new
    // states would be lost with them.
    for (ButtonEntries* list : {&buttons_a, &buttons_b, &buttons_c}) {
        for (ButtonEntry& entry : *list) {
            const Value state = CCC["city_icon_state"][entry.name];
            // Without this test an unlisted button would end up in both states, since `shown_in`
            // answers `both` for whatever is not a flag.
            if (!state.is_nothing()) entry.state = shown_in(state);
        }
    }
}

}  // namespace sablecrest
