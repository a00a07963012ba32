/*
 * Builds the bottom group: fixed tables give its buttons, and one rule table says when they show
 * and which badge they carry. The constructor only stores all this. The helper tests are handed
 * over as functions, to be asked when a button's rule is used, so they read the player's data as
 * it stands then. Buttons and rules meet by name alone: a renamed row needs its rule renamed too.
 */
#include "code/hud/groups/cityrightbottom.h"

#include "code/config/equip/cfg_duanzao.h"
#include "code/config/names.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/core/format.h"
#include "code/hud/answers.h"
#include "code/hud/groups/rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

using enum ShownIn;
using namespace rule;

// Stands in the dialog column, where an empty string means something else: `club` has "" there
// because it brings its own `onclick`.
constexpr Literal menu;  // no dialog: the shell opens its second-level menu

// Both records must agree before the player counts as a member: with a `clubid` of 5 but a `level`
// of 0, the click still leads to the list of clubs. The choice is made at each click, so joining
// or leaving needs no rebuilt button.
void open_guild() {
    play_click_sound();
    const bool is_member = Sdata["club"]["level"].number_or() > 0 && Sdata["pclub"]["clubid"].number_or() > 0;
    open_dialog(is_member ? "club" : "club_list");
}

// clang-format off
constexpr ButtonRow lower_row[] = {
    // name          icon               dialog       feature    shown in
    {"chongwu",      "d6chongwu",       "pet",       "pet",     expanded},
    {"nuyi",         "d5nuyi",          "wing",      "ny",      expanded},
    {"zhuangbei",    "d3zhuangbei",     "equip",     "duanzao", expanded},
    {"jineng",       "d4jineng",        "skill",     "jn",      expanded},
    {"beibao",       "d2beibao",        "backpack",  "",        expanded},
    {"juese",        "d1juese",         "role",      "",        expanded},
    {"gaojipeiyang", "d22gaojipeiyang", menu,        "",        collapsed},
    {"shengling",    "d39shengling",    "shengling", "",        collapsed},
    {"courtyard",    "menu_huodong_jy", "courtyard", "",        collapsed},
};

// If all pass, the visible order is `other`, `club`, `yulan` when expanded and `shejiao`, `club`,
// `yulan` when collapsed. The first two rows take turns at the head, so toggling does not move the
// lasting two.
constexpr ButtonRow column[] = {
    // name     icon               dialog       feature shown in glows own
    {"other",   "r5qita",          menu,        "",     expanded},
    {"shejiao", "r2shejiao",       menu,        "hy",   collapsed},
    {"club",    "menu_shejiao_gh", "",          "gh",   both, false, {.onclick = open_guild}},
    {"yulan",   "r4taozhuang",     "equipshow", "mybz", both, false, {.isSaoguang = true}},
};

// The order of the rows is the order on screen, counted over visible buttons only. While
// collapsed, `xiaomishu` stands first although four rows precede it.
constexpr ButtonRow upper_row[] = {
    // name          icon                     dialog           feature         shown in
    {"donkey",       "d44zhanqi",             "donkey",        "donkey",       expanded},
    {"horse",        "d10zuoqi",              "horse",         "horse",        expanded},
    {"bianshen",     "d23bianshen",           "bianshen_main", "bianshen",     expanded},
    {"divineweapon", "d27tianjiangshenbing",  "divine_weapon", "divineweapon", expanded},
    {"xiaomishu",    "d25xiaomishu",          "xiaomishu",     "xiaomishu",    collapsed},
    {"shield",       "d36nenglianghudun",     "shield",        "shield",       expanded},
    {"outfit",       "d43kuangbaoshenzhuang", "outfit",        "outfit",       expanded},
    {"luoli",        "d30luoli",              "luoli",         "",             collapsed},
    {"tishen",       "d41tishenshizhe",       "tishen",        "",             collapsed},
};
// clang-format on

// Before its level it can be bought.
bool has_transformation() {
    // Either condition is enough, and reaching the level exactly counts. The rule of `bianshen`
    // also asks `open`, so a purchase alone does not bring up a button whose feature is closed.
    return Sdata["pp"]["isbuyac"] || player("level") >= cfg_bianshen["bianshenlv"].integer();
}

// Both calls answer with a table, and a key in it proves nothing: only an entry whose value holds
// counts. The first such entry ends the search, and an empty table adds nothing.
bool has_glyph_to_set() {
    for (const std::string_view function : {"wingDiaowen", "wingDiaowenSpe"}) {
        for (const Entry& glyph : JB->call(function).pairs()) {
            if (glyph.value) return true;
        }
    }
    return false;
}

// Asks two hints for each configured weapon and stops at the first that holds. The costly case is
// the one without a hint: five weapons then take ten calls.
bool has_divine_weapon_to_raise() {
    for (const Entry& weapon : cfg_divine_weapon["infos"].pairs()) {
        if (JB->call("divine_weapon_upgrade", {weapon.key}) || JB->call("divine_weapon_soul", {weapon.key}))
            return true;
    }
    return false;
}

// Goes from the item to the ids of its sources, and from each id to its record. Sources of other
// kinds than "bigmap" are passed over, so an item that is only bought or won elsewhere gives
// false.
bool drops_in_reached_stage(ValueView item_id) {
    for (const Value& source_id : cfg_item[item_id]["whereget"].items()) {
        const Value source = cfg_itemfrom[source_id];
        // The stage's presence in `pmiss` is enough; its record is not read.
        if (source["caty"] == "bigmap" && Sdata["pmiss"].has(source["id"][1])) return true;
    }
    return false;
}

// A material for the next advancement of a worn piece drops in a main-line stage that the player can play now.
bool has_material_to_farm() {
    constexpr int first_hinted_level = 17;
    // These cheap checks come before the walk over the slots. Level 17 itself passes, and the
    // energy must cover at least one `mission_energy`, or the badge would send the player to a
    // stage that cannot be started.
    if (player("level") < first_hinted_level || player("energy") < CCC["mission_energy"].integer()) return false;
    for (const auto& [slot, stage] : Sdata["pduanzao"].pairs()) {
        // `pduanzao` may hold more than slots with their stages, so other keys and values are
        // skipped, as are slots with nothing worn in them.
        if (!slot.is_text() || !stage.is_number() || Sdata["pclothes"][slot].number_or() <= 0) continue;
        // The stage has to be below the slot's `pqianghua` value. With 4 there, stage 3 goes on
        // and stage 4 is skipped, since its next step is not yet allowed whatever materials are at
        // hand.
        if (stage.number() >= Sdata["pqianghua"][slot].number_or()) continue;
        // The costs are those of the step to come: a piece at stage 3 asks for the items of step
        // 4. One item that drops in a reached stage is enough.
        for (const Value& cost : refinement_step_items(slot, stage.number() + 1).items()) {
            if (drops_in_reached_stage(cost["itemid"])) return true;
        }
    }
    return false;
}

// clang-format off
void add_rules(CityButtonGroup& group) {
    // Shared by `gaojipeiyang` and `holy`, so that the button and the entry in its menu cannot
    // disagree about the relics.
    const Test relics = check({"holy", "holyjj", "holycl", "holyjl"});
    // While this holds, the farming hint of `zhuangbei` stays silent. It does not touch that
    // button's other badge, the one for improvements.
    const Test more_urgent_fight = jb("bigmap") || check({"sl", "yssl", "tz", "sh", "jbfb", "jyfb", "jjc"});
    // Names without `.shown` get only a badge rule here. The two kinds are separate and may ask
    // different things: `luoli` shows by `open("luoli")`, but its badge also needs
    // `open("chgluoli")`, so it can stand there without one. `shengling` and `tishen` repeat their
    // `open` in the badge, which keeps the badge off even where it is asked for by itself.
    group.define({
        {"chongwu",        {.badge = tanhao(jb_lists("pet") || jb("zhuzhen") || jb("zhuzhenQh") || jb("petjx") || jb("pokemon"))}},
        {"nuyi",           {.badge = either(tisheng(Test(has_glyph_to_set) || jb_lists("wing") || jb("wingUpTotal")),
                                            tanhao(jb("xyb")))}},
        {"zhuangbei",      {.badge = either(tisheng(check({"duanzao", "zbjj", "shengxing", "xilian", "fumo", "xiangqian"})),
                                            tanhao(!more_urgent_fight && Test(has_material_to_farm)))}},
        {"jineng",         {.badge = tisheng(check({"jn", "tt", "jnfw", "jnwh"}))}},
        {"beibao",         {.badge = either(xin(jb("bag_new")),
                                            tanhao(jb("isbag_libao") || jb("isHaveHechengHint") || jb("isHechengEquip") ||
                                                   jb("isbag_zhuangbei_better") || jb("ishaveEquip")))}},
        {"juese",          {.badge = tanhao(check({"jj", "shenbing"}))}},
        {"gaojipeiyang",   {.shown = open("gaojipeiyang"),
                            .badge = tanhao(check({"lightbar", "hunjie", "chgjob", "dianfengdengji", "flywing", "equipawaken"}) ||
                                            jb("juling") || relics)}},
        {"shengling",      {.shown = open("shengling"),
                            .badge = tanhao(open("shengling") && (jb("shengling") || jb("shenglingyszh") || jb("shenglingxq")))}},
        {"courtyard",      {.shown = open("courtyard"), .badge = tanhao(jb("courtyard_furniture"))}},

        {"other",          {.badge = tanhao(check({"chengjiu"}))}},
        {"shejiao",        {.badge = tanhao(check({"wzdt", "hy", "jiebai", "shejiao_jiehun"}))}},
        {"club",           {.badge = tanhao(check({"gh"}))}},
        {"yulan",          {.badge = tanhao(open("mybz") && jb("ishaveEquip"))}},

        {"donkey",         {.shown = open("donkey"), .badge = tanhao(jb("donkey"))}},
        {"horse",          {.badge = tisheng(jb_lists("horse") || jb("horsetianfu") || jb("horsejx"))}},
        {"bianshen",       {.shown = open("bianshen") && Test(has_transformation),
                            .badge = tanhao(jb_lists("bianshen") || jb_lists("bianshenequip"))}},
        {"divineweapon",   {.shown = open("divineweapon"),
                            .badge = either(tanhao(jb("hyzq")), tisheng(Test(has_divine_weapon_to_raise)))}},
        {"xiaomishu",      {.shown = open("xiaomishu"), .badge = tanhao(jb("xiaomishu"))}},
        {"shield",         {.badge = tanhao(jb("shield_main"))}},
        {"outfit",         {.badge = tanhao(jb("outfit"))}},
        {"luoli",          {.shown = open("luoli"),
                            .badge = tanhao(open("chgluoli") && check({"luoli_activate", "luoli_task", "luoli_jijia"}))}},
        {"tishen",         {.shown = open("tishen"),
                            .badge = tanhao(open("tishen") && (jb("tishen_shizhe") || jb("tishen_shengji") || jb("tishen_shengxing")))}},

        // In no list: the second-level menus look these up.
        {"badge",          {.shown = open("badge"), .badge = tanhao(jb("badge"))}},
        {"holy",           {.badge = tisheng(relics)}},
        {"chengjiu",       {.badge = tanhao(check({"chengjiu"}))}},
        {"qiling",         {.shown = open("qiling") && open("yiji")}},
        {"dianfengdengji", {.shown = open("dianfenglv"), .badge = tanhao(check({"dianfengdengji", "tianfu"}))}},
    });
}
// clang-format on

}  // namespace

// Each list goes with the layout of the same letter. The lists must keep matching names with
// `add_rules`, but the order of the two steps is free, because rules are kept by name and not in
// the entries.
CityRightBottom::CityRightBottom() : CityButtonGroup("bottom") {
    buttons_a = entries_of(lower_row);
    buttons_b = entries_of(column);
    buttons_c = entries_of(upper_row);
    // The third visible button of the lower row stands at x = -100 - 2 * 90 = -280 and y = 0. In
    // the column it is y that moves, so the third stands at x = 0 and y = -280.
    axy = {-100, 90, 0, 0};
    bxy = {0, 0, -100, 90};
    cxy = {-100, 90, -84, 0};
    dxy = {-100, 90, -168, 0};
    add_rules(*this);
}

void CityRightBottom::force2packup() {
    // `onclick_mgr` is a toggle, so without this test a call on a collapsed group would expand it.
    if (is_expanded()) onclick_mgr();
}

}  // namespace sablecrest
