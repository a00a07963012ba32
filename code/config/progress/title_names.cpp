/*
 * Looks up a title's name and head-board image by id in a table fixed at compile time, so no
 * loader has to run first. Both public look-ups go through find_title, which treats an unknown id
 * as a failure instead of returning an empty result. The leading title is found by its flag, not
 * by its id, so moving the flag to another row changes the answer without touching the functions.
 */
#include "code/config/progress/title_names.h"

#include <algorithm>

#include "code/core/format.h"

namespace sablecrest {
namespace {

// Provisional: the names of 10201 to 10301, 10601 to 11601, 11743 to 11749, 11803 to 11807, 12151, 12152 and 12171 to
// 17003; the images of those (but 15101 to 15103) and of 10062 to 10102, 11730 to 11733, 11750 to 11761, 11903, 12001,
// 12002 and 12153 to 12163.
struct TitleName {
    // The key of the look-ups, so it must be unique: the search stops at the first match, and a
    // second row with the same id would never be reached. The rows stand in ascending order, but
    // the linear search does not depend on it.
    int id;
    // Not unique: 12101 to 12103 share one name and one image, as do 15101 to 15103, so neither
    // field can stand in for the id.
    Literal name;
    // Stored in full because it cannot be derived from the name: 10501 has title_club, for
    // example.
    Literal icon;
    // Defaults to false, so ordinary rows leave it out. Exactly one row may set it, at present
    // 10501; to move the lead, clear it there in the same change.
    bool leads = false;  // shown in a slot of its own on the head board, before any other
};

// clang-format off
constexpr TitleName titles[] = {
    // id   name            icon
    {10057, "霸之魂",       "title_bzh"},
    {10058, "傲之魂",       "title_azh"},
    {10059, "英之魂",       "title_yzh"},
    {10060, "湮灭之主",     "title_ymzz"},
    {10061, "纵横无界",     "title_zhwj"},
    {10062, "统御天下",     "title_tytx"},
    {10063, "傲世之尊",     "title_aszz"},
    {10101, "PK之王",       "title_pkzw"},
    {10102, "壮志凌云",     "title_zzly"},
    {10201, "竞技之王",     "title_jjzw"},
    {10202, "竞技宗师",     "title_jjzs"},
    {10203, "竞技大师",     "title_jjds"},
    {10301, "至尊贵族",     "title_zzgz"},
    {10501, "最强公会",     "title_club", true},
    {10601, "屠魔勇士",     "title_tmys"},
    {10701, "永恒之巅",     "title_yhzd"},
    {10801, "寻宝达人",     "title_xbdr"},
    {10901, "冰火战神",     "title_bhzs"},
    {11001, "万翼之主",     "title_wyzz"},
    {11101, "驯宠大师",     "title_xcds"},
    {11301, "风雨同行",     "title_fytx"},
    {11501, "地宫杀神",     "title_dgss"},
    {11601, "挥金如土",     "title_hjrt"},
    {11701, "狂无极限",     "title_tbxx"},
    {11708, "觅心猎手",     "title_mxls"},
    {11716, "烽火守护",     "title_fhsh"},
    {11717, "极道先锋",     "title_jdxf"},
    {11730, "翼先行",       "title_yxx"},
    {11731, "赛天高",       "title_stg"},
    {11732, "出头鸟",       "title_ctn"},
    {11733, "啄木鸟",       "title_zmn"},
    {11743, "狂欢之王",     "title_khzw"},
    {11744, "一骑绝尘",     "title_yqjc"},
    {11745, "怒翼凌空",     "title_nylk"},
    {11746, "万宠之王",     "title_wczw"},
    {11747, "独孤求败",     "title_dgqb"},
    {11748, "众志成城",     "title_zzcc"},
    {11749, "神骑天降",     "title_sqtj"},
    {11750, "极致之魅",     "title_jzzm"},
    {11751, "风华绝代",     "title_fhjd"},
    {11752, "风流倜傥",     "title_fltt"},
    {11753, "新婚燕尔",     "title_xhye"},
    {11754, "天仙之配",     "title_txzp"},
    {11755, "新郎",         "title_xl"},
    {11756, "新娘",         "title_xn"},
    {11760, "无敌幸运星",   "title_wdxyx"},
    {11761, "神器守护者",   "title_sqshz"},
    {11764, "神坛·血战",    "title_stxz"},
    {11765, "神坛·不屈",    "title_stbq"},
    {11766, "神坛·夺旗",    "title_stdq"},
    {11767, "耀金之位",     "title_yjzw"},
    {11768, "秘银之位",     "title_myzw"},
    {11769, "亮铜之位",     "title_ltzw"},
    {11801, "万物清明",     "title_wwqm"},
    {11803, "梦境·苏醒",    "title_mjsx"},
    {11804, "梦境·幻蝶",    "title_mjhd"},
    {11805, "梦境·晨曦",    "title_mjcx"},
    {11806, "梦境·花落",    "title_mjhl"},
    {11807, "梦境·破幻",    "title_mjph"},
    {11901, "整蛊之王",     "title_zgzw"},
    {11902, "至尊榮耀",     "title_zzry"},
    {11903, "狂龙舞天",     "title_klwt"},
    {11904, "狂战百士",     "title_nyfs"},
    {11905, "末日守卫团",   "title_mrswt"},
    {11906, "弃天绝地",     "title_qtjd"},
    {12001, "御風神者",     "title_yfsz"},
    {12002, "暗黑女神團",   "title_ahnst"},
    {12101, "凤舞九天称号", "title_fwjt"},
    {12102, "凤舞九天称号", "title_fwjt"},
    {12103, "凤舞九天称号", "title_fwjt"},
    {12111, "死亡旋律",     "title_swxl"},
    {12112, "幽冥舞步",     "title_ymwb"},
    {12113, "幽冥气息",     "title_ymqx"},
    {12151, "周年相伴",     "title_znxb"},
    {12152, "周年盛典",     "title_znsd"},
    {12153, "求生之王",     "title_qszw"},
    {12161, "天堂之醉",     "title_ttzz"},
    {12162, "炼狱之醉",     "title_lyzz"},
    {12163, "地狱之醉",     "title_dyzz"},
    {12171, "圣光卫士",     "title_sgws"},
    {12172, "圣光骑士",     "title_sgqs"},
    {12173, "圣光统帅",     "title_sgts"},
    {12181, "情有独钟",     "title_qydz"},
    {12182, "此生不渝",     "title_csby"},
    {12191, "绿茵新星",     "title_lyxx"},
    {12192, "绿茵之王",     "title_lyzw"},
    {12193, "大智若愚",     "title_dzry"},
    {12194, "愚乐天王",     "title_yltw"},
    {13001, "机甲先锋",     "title_jjxf"},
    {13002, "机甲核心",     "title_jjhx"},
    {14001, "百鬼夜行",     "title_bgyx"},
    {14002, "魑魅之主",     "title_cmzz"},
    {15101, "惊世莲华",     "title_jslh"},
    {15102, "惊世莲华",     "title_jslh"},
    {15103, "惊世莲华",     "title_jslh"},
    {16001, "万象更新",     "title_wxgx"},
    {16002, "包罗万象",     "title_blwx"},
    {16003, "两载同辉",     "title_lzth"},
    {17001, "战令先锋",     "title_zlxf"},
    {17002, "战令统帅",     "title_zlts"},
    {17003, "举世无双",     "title_jsws"},
};
// clang-format on

const TitleName& find_title(int title_id) {
    // Compares the id member of each row in turn and yields a pointer into the table, or its end
    // when nothing matches.
    const TitleName* title = std::ranges::find(titles, title_id, &TitleName::id);
    // For an unknown id the pointer is one past the last row, so the dereference below depends on
    // fail_with not returning.
    if (title == std::end(titles)) fail_with("no title {#1}", {title_id});
    return *title;
}

}  // namespace

// Fails on an id without a row, so it cannot serve to test whether a title exists.
Literal title_name(int title_id) {
    return find_title(title_id).name;
}

Literal title_icon(int title_id) {
    return find_title(title_id).icon;
}

// Scans the flags on every call and returns the id of the flagged row, 10501 with the table as it
// stands.
int leading_title() {
    const auto leading = [](const TitleName& title) { return title.leads; };
    // Counting first makes the dereference below valid: with no flagged row, find_if would return
    // the end of the table. With two, it would quietly pick whichever stands first.
    require(std::ranges::count_if(titles, leading) == 1, "one title leads on the head board");
    return std::ranges::find_if(titles, leading)->id;
}

}  // namespace sablecrest
