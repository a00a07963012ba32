// Provisional: the labels of missing icons; an icon's file under `res/icon/` takes the place of its label.
#include "shell/looks/icon_labels.h"

#include <algorithm>

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/translate.h"

namespace sablecrest {
namespace {

// One row of `labels`: an icon's bare file name, without folder or extension, and the words drawn
// in its place. The search takes the first row whose name matches in full, so a second row for the
// same icon would never be read.
struct IconLabel {
    std::string_view icon;
    // Kept as a literal so that the table can be constexpr; `icon_label` passes it through `__` at
    // each lookup.
    Literal label;
};

// clang-format off
constexpr IconLabel labels[] = {
    // The city's bottom group.
    {"d1juese", "角色"},                            {"d2beibao", "背包"},
    {"d3zhuangbei", "装备"},                        {"d4jineng", "技能"},
    {"d5nuyi", "怒翼"},                             {"d6chongwu", "宠物"},
    {"d10zuoqi", "坐骑"},                           {"d22gaojipeiyang", "高级培养"},
    {"d23bianshen", "变身"},                        {"d25xiaomishu", "小秘书"},
    {"d27tianjiangshenbing", "天降神兵"},           {"d30luoli", "萝莉"},
    {"d36nenglianghudun", "能量护盾"},              {"d39shengling", "圣灵"},
    {"d41tishenshizhe", "替身使者"},                {"d43kuangbaoshenzhuang", "狂暴神装"},
    {"d44zhanqi", "战骑"},                          {"r2shejiao", "社交"},
    {"r4taozhuang", "套装"},                        {"r5qita", "其他"},
    {"menu_shejiao_gh", "公会"},                    {"menu_huodong_jy", "家园"},
    // The guild territory's.
    {"icon_club_dragon", "公会神龙"},               {"icon_club_power", "公会实力"},
    {"icon_club_map", "领地地图"},                  {"icon_club_baodian", "公会宝典"},
    {"icon_club_artifact", "公会神器"},             {"icon_club_fire", "篝火"},
    // The top group's features and slots.
    {"u2jiangli", "奖励"},                          {"u3xiuxian", "休闲"},
    {"u4richang", "日常"},                          {"u5jingji", "竞技"},
    {"u6maoxian", "冒险"},                          {"u8djsc", "商城"},
    {"u9mryl", "每日有礼"},                         {"u10mrlq", "明日领取"},
    {"u12ghz", "公会战"},                           {"u13jyhl", "经验副本"},
    {"zhanlihaoli", "首充豪礼"},                    {"menu_maoxian_hyzj", "幻域之境"},
    {"menu_maoxian_smyj", "神秘遗迹"},              {"menu_jingji_db", "夺宝"},
    {"menu_jingji_xzdd", "血战到底"},               {"menu_jingji_hyzz", "幻翼之战"},
    {"menu_jingji_sgmk", "上古魔窟"},               {"menu_jingji_bhzc", "冰火战场"},
    {"menu_jiebai_jbqc", "结拜战"},                 {"menu_shangcheng_sgpmh", "拍卖会"},
    {"menu_xitong_wjdc", "问卷调查"},               {"menu_huodong_sgbwz", "圣光保卫"},
    {"menu_huodong_yszz", "元素之战"},              {"menu_huodong_rysb", "荣耀神兵"},
    {"menu_huodong_shenbing", "神兵"},
    // Its activities.
    {"menu_huodong_kaifukuanghuan", "开服狂欢"},    {"menu_huodong_lianshenshi", "炼神石"},
    {"menu_huodong_xffl", "消费返利"},              {"menu_huodong_jchd", "精彩活动"},
    {"menu_huodong_xiaozhouka", "周卡"},            {"menu_huodong_yuejijin", "月基金"},
    {"menu_huodong_cljj", "周基金"},                {"menu_huodong_jijin", "基金"},
    {"menu_huodong_7day", "七日目标"},              {"menu_huodong_fxzp", "转盘"},
    {"menu_huodong_dafuweng", "大富翁"},            {"menu_huodong_lunpan", "幸运轮盘"},
    {"menu_huodong_mybz", "宝藏"},                  {"menu_huodong_leichong", "累计充值"},
    {"menu_huodong_ssc", "充值有礼"},               {"menu_huodong_czhl", "充值豪礼"},
    {"menu_huodong_czfl", "充值返利"},              {"menu_huodong_xfkh", "新服狂欢"},
    {"menu_huodong_jieri", "节日活动"},             {"menu_huodong_znq", "周年庆"},
    {"menu_huodong_xfmd", "消费免单"},              {"menu_huodong_zydh", "资源大亨"},
    {"menu_huodong_zkkh", "折扣狂欢"},              {"menu_huodong_tuangou", "团购"},
    {"menu_huodong_xslc", "限时累充"},              {"menu_huodong_point21", "21点"},
    {"menu_huodong_dahuawang", "大话王"},           {"menu_huodong_qmcz", "全民充值"},
    {"menu_huodong_ronglu", "熔炉"},                {"menu_huodong_zzzl", "通行证"},
    {"menu_huodong_xbtp", "投票"},
};
// clang-format on

}  // namespace

// Searches `labels` from the top and falls back on the name itself, so an icon without a row still
// gets a label. `Placeholders::image` asks `title_with_icon` first, so the icon of a named title
// does not get here from there.
std::string icon_label(std::string_view icon) {
    const auto found = std::ranges::find(labels, icon, &IconLabel::icon);
    if (found != std::end(labels)) return tostring(__(found->label));
    // All flags share one word. Otherwise the part after the last underscore is left:
    // "menu_huodong_abc" gives "abc". Without an underscore, `rfind` returns npos and adding 1
    // wraps to 0, which keeps the whole name; a name that ends in an underscore gives an empty
    // label.
    return icon.starts_with("flag_") ? tostring(__("旗")) : std::string(icon.substr(icon.rfind('_') + 1));
}

// Walks the rows of `LB["CHENGHAO"]` on each call and stops at the first whose `path` equals the
// icon's whole name.
Value title_with_icon(std::string_view icon) {
    for (const auto& [id, title] : LB["CHENGHAO"].pairs()) {
        // The name comes back as the table holds it, without `__`.
        if (title["path"] == icon) return title["name"];
    }
    // An empty `Value` tests as false, which is how `Placeholders::image` knows to draw a tile
    // instead.
    return {};
}

}  // namespace sablecrest
