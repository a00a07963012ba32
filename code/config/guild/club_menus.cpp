// The ways into the guild's features, and the menu that opens on a member's row.
#include "code/config/builders.h"
#include "code/config/guild/club_parts.h"

namespace sablecrest {
namespace {

struct Feature {
    Literal code;
    Literal icon;
    int openlv;
    ValueView limitday = {};  // days of membership
};

// clang-format off
constexpr Feature features[] = {
    // code  icon            openlv limitday
    {"ghdt", "club_dating",       1},
    {"ghqd", "club_qiandao",      1},
    {"ghst", "club_mobai",        1},
    {"ghhb", "club_hongbao",      1},
    {"ghsd", "club_shop",         2},
    {"ghss", "club_shenshou",     1},
    {"ghrw", "club_renwu",        1},
    {"ghyb", "club_husong",       1},
    {"ghzf", "club_zhufu",        3},
    {"ghfb", "club_fuben",        4},
    {"ghlm", "club_lianmeng",     5},
    {"ghsq", "club_shenqi",       3},
    {"ghld", "club_lingdi",       3,       3},
};
// clang-format on

// Icons and entrances take their gates from the feature that they lead to.
struct PanelIcon {
    Literal icon;
    Literal pname;
    Literal name;
    // The first two icons leave it out, as they belong to no row of `features`.
    Literal feature = {};
};

struct Entrance {
    Literal jumptype;
    Literal pname;
    Literal name;
    Literal feature;
};

// clang-format off
constexpr PanelIcon panel_icons[] = {
    // icon                   pname          name        feature
    {"jiebai_gonghuiliebiao", "club_list",   "公会列表"},
    {"jiebai_gonghuidongtai", "club_dt_sh",  "公会动态"},
    {"jiebai_fumo",           "club_daily",  "公会任务", "ghrw"},
    {"jiebai_gonghuihongbao", "club_hb",     "公会红包", "ghhb"},
    {"jiebai_gonghuihusong",  "yunbiao",     "公会护送", "ghyb"},
    {"jiebai_gonghuiqiandao", "club_qd",     "公会签到", "ghqd"},
    {"jiebai_qiecuo",         "club_shenqi", "公会神器", "ghsq"},
    {"jiebai_qiecuo",         "club_zf",     "公会祝福", "ghzf"},
};

constexpr Entrance entrances[] = {
    // jumptype      pname            name        feature
    {"popDialog",    "club_lm",       "公会联盟", "ghlm"},
    {"popDialog",    "club_dt",       "公会大厅", "ghdt"},
    {"popDialog",    "club_shop",     "公会商店", "ghsd"},
    {"replaceScene", "clubking",      "公会膜拜", "ghst"},
    {"popDialog",    "club_shenshou", "公会神兽", "ghss"},
    {"clubarea",     "clubarea",      "公会领地", "ghld"},
    {"popDialog",    "club_fb",       "公会副本", "ghfb"},
};
// clang-format on

Value gated(ValueView way_in, ValueView feature) {
    // The way in keeps its own fields and gains the feature's two gates: the entrance for `ghld`
    // gets an `openlv` of 3 and a `limitday` of 3. A feature without a `limitday` hands on its
    // empty default.
    return with(way_in, {{"openlv", feature["openlv"]}, {"limitday", feature["limitday"]}});
}

// The numbers are keys in the published menus and also ranks, which `may_expel` compares. A new
// position needs a number that fits this order, and a place in `positions`, or it gets no menus.
enum Position { member = 0, knight = 6, duke = 7, vice_president = 8, president = 9 };

constexpr Position positions[] = {president, vice_president, duke, knight, member};

constexpr bool always(Position /*own*/, Position /*target*/) {
    return true;
}

// With the president as target already turned away in `member_menu`, this leaves knights, dukes
// and vice presidents.
constexpr bool president_on_officer(Position own, Position target) {
    return own == president && target != member;
}

constexpr bool president_on_member(Position own, Position target) {
    return own == president && target == member;
}

constexpr bool president_on_anyone(Position own, Position /*target*/) {
    return own == president;
}

// A duke may expel plain members and no one else. Above duke, rank decides: a vice president (8)
// may expel a duke (7) but not another vice president, since 8 > 8 fails. Knights and members fail
// `own > duke`.
constexpr bool may_expel(Position own, Position target) {
    return own == duke ? target == member : own > duke && own > target;
}

// Offered to every rank below president, plain members included.
constexpr bool on_president(Position /*own*/, Position target) {
    return target == president;
}

struct Action {
    Literal key;
    Literal caption;
    // Sees the two positions and nothing else, so a rule that depends on other facts about the
    // players can't be expressed here.
    bool (*offered)(Position own, Position target);
};

// In menu order.
// clang-format off
constexpr Action actions[] = {
    // key                caption       offered
    {"chakanxinxi",       "查看信息",   always},
    {"fasongxinjian",     "发送信件",   always},
    {"jiechuguanzhi",     "解除官职",   president_on_officer},
    {"renmingfuhuizhang", "任命副会长", president_on_member},
    {"renminggongjue",    "任命公爵",   president_on_member},
    {"renmingqishi",      "任命骑士",   president_on_member},
    {"shouyuhuaming",     "授予花名",   president_on_member},
    {"chuanweihuizhang",  "传位会长",   president_on_anyone},
    {"tichugonghui",      "踢出公会",   may_expel},
    {"tanhehuizhang",     "弹劾会长",   on_president},
};
// clang-format on

Value member_menu(Position own, Position target) {
    // This pair gets no menu. Without the check, `president_on_anyone` and `on_president` would
    // offer a president actions on the president's own rank. Every other pair gets at least the
    // two actions that are `always` offered.
    if (own == president && target == president) return nothing;
    const Value captions = list();
    const Value keys = list();
    for (const Action& action : actions) {
        if (!action.offered(own, target)) continue;
        // Caption and key are pushed together, so they share an index in the two lists. A duke on
        // a member's row gets three entries: `chakanxinxi`, `fasongxinjian` and `tichugonghui`. A
        // president on the same row gets eight.
        captions.push(__(action.caption));
        keys.push(action.key);
    }
    return record({{"nameList", captions}, {"actList", keys}});
}

Value member_menus() {
    Value menus = record();
    for (const Position own : positions) {
        const Value by_target = record();
        // The outer key is the position of the one who opens the menu, the inner key that of the
        // row's member: `menus[7][0]` is what a duke sees on a plain member.
        for (const Position target : positions) by_target.set(int{target}, member_menu(own, target));
        menus.set(int{own}, by_target);
    }
    return menus;
}

}  // namespace

void add_guild_menus(ValueView club) {
    // Built before the icons and entrances, because both lambdas below look up their gates in it
    // by feature code. A code in those rows has to match one in `features`, or the way in finds no
    // gates.
    const Value funs = keyed_by(features, &Feature::code, [](const Feature& row) {
        return record({{"icon", row.icon}, {"openlv", row.openlv}, {"limitday", row.limitday}});
    });
    const auto icon_record = [&](const PanelIcon& row) {
        return gated(record({{"icon", row.icon}, {"pname", row.pname}, {"name", __(row.name)}}), funs[row.feature]);
    };
    const auto entrance_record = [&](const Entrance& row) {
        return gated(record({{"jumptype", row.jumptype}, {"pname", row.pname}, {"name", __(row.name)}}),
                     funs[row.feature]);
    };
    club.set("funs", funs);
    club.set("iconlist", list_of(panel_icons, icon_record));
    club.set("entrancelist", list_of(entrances, entrance_record));
    club.set("menus", member_menus());
}

}  // namespace sablecrest
