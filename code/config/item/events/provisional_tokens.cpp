// The passes, props and prizes that the activities name, and whose live records the client does not have.
// Provisional: the wording of the descriptions.
#include "code/config/item/events/families.h"
#include "code/config/item/plain_items.h"

namespace sablecrest {
namespace {

// clang-format off
// It names no drop table: what it holds is known to the servers alone.
constexpr Traits pack(Literal bln) { return {.bln = bln, .itemcaty = "libao", .modelid = pack_model, .usable = true, .usedf = "adddj"}; }
// Spent inside its activity, not from the bag.
constexpr Traits prop = {.modelid = stone_model, .usedf = ""};

// A row's `traits` set how it behaves: `prop` for what is spent inside an activity, `pack(...)`
// for what is opened from the bag, and `{}` for a row with no traits of its own, such as 341276.
// `lv` numbers the rows that share a `sort`, even where their ids are far apart: those at 81 run
// from 13066 with 1, through 20001 with 2 and 341012 with 3, to 650323 with 9. A further row at 81
// would continue with 10. The source text may be left out, as it is for 8001.
constexpr PlainItem tokens[] = {
    // id    name              icon                  quality    lv  price   sort  traits
    //       use and sources
    {  8001, "竞技凭证",       "item_pingzheng_jingji",    4,    1,     0,  2000, prop,
             "可额外挑战一次[竞技场]。"},
    {  8002, "副本凭证",       "item_pingzheng_fuben",     4,    2,     0,  2000, prop,
             "可额外进入一次[副本]。"},
    {  8003, "挑战凭证",       "item_pingzheng_tiaozhan",  4,    3,     0,  2000, prop,
             "可额外进行一次[挑战]。"},
    {  8004, "试炼凭证",       "item_pingzheng_shilian",   4,    4,     0,  2000, prop,
             "可额外进行一次[试炼]。"},
    {  8005, "守护凭证",       "item_pingzheng_shouhu",    4,    5,     0,  2000, prop,
             "可额外参加一次[守护]。"},
    { 13066, "狩猎礼包",       "item_lihe1",               6,    1,     0,    81, pack("狩猎"),
             "为猎手备下的行囊，打开可获得[培养材料]。", "运营活动"},
    { 17011, "麦芽酒",         "item_club_jiu1",           3,    1,     0,  2001, prop,
             "清甜的麦芽酒，可在[公会晚会]上与大家分享。"},
    { 17012, "朗姆酒",         "item_club_jiu2",           4,    2,     0,  2001, prop,
             "醇厚的朗姆酒，可在[公会晚会]上与大家分享。"},
    { 17013, "威士忌",         "item_club_jiu3",           5,    3,     0,  2001, prop,
             "浓烈的威士忌，可在[公会晚会]上与大家分享。"},
    { 20001, "守护宝箱",       "item_baoxiang2",           4,    2,     0,    81, pack("守护"),
             "守护战中掉落的宝箱，打开可获得[洗炼石]。"},
    {151001, "四象水晶",       "item_sixiang_shuijing",    4,    1,     0,  2002, prop,
             "在[四象山谷]采集到的水晶。"},
    {151003, "超级四象宝箱",   "item_baoxiang1",           6,    2,     0,  2002, pack("超级宝箱"),
             "打开可获得四象山谷的[珍稀奖励]。", "四象山谷BOSS"},
    {151004, "四象宝箱",       "item_baoxiang3",           5,    3,     0,  2002, pack("宝箱"),
             "打开可获得四象山谷的[随机奖励]。", "四象山谷BOSS、黄金宝箱"},
    {151005, "先知药剂",       "item_yaoji_teshu",         4,    4,     0,  2002, prop,
             "在四象山谷中使用，[60秒内小地图视野增强]。"},
    {151007, "加速药剂",       "item_yaoji_gongji",        4,    5,     0,  2002, prop,
             "在四象山谷中使用，[移速增加30%，持续10秒]。"},
    {151008, "防御药剂",       "item_yaoji_fangyu",        4,    6,     0,  2002, prop,
             "在四象山谷中使用，[最大伤血降低到5%，持续5秒]。"},
    {151009, "初级传送卷轴",   "item_sixiang_cjcsjz",      4,    7,     0,  2002, prop,
             "在四象山谷中使用，传送到[当前地图]的随机位置。"},
    {151010, "高级传送卷轴",   "item_sixiang_gjcsjz",      5,    8,     0,  2002, prop,
             "在四象山谷中使用，传送到[所选地图]的随机位置。"},
    {151011, "四象令",         "item_sixiang_ling",        5,    9,     0,  2002, prop,
             "进入[四象山谷]所需的令牌。"},
    {151012, "四象币",         "item_huobi_sixiang",       4,   10,     0,  2002, prop,
             "四象山谷中流通的钱币，可用于兑换奖励。", "四象山谷的怪物和宝箱"},
    {324001, "号角",           "item_holylight_haojiao",   5,   66,     0,  9999, prop,
             "在圣光保卫战中吹响，[全队的移速和攻速大幅提升]。"},
    {324002, "坦克",           "item_holylight_tank",      5,   67,     0,  9999, prop,
             "在圣光保卫战中使用，[变身为坦克]。"},
    {341012, "一级符文宝箱",   "item_baoxiang2",           4,    3,     0,    81, pack("一级符文"),
             "打开可随机获得一枚[1级符文]。"},
    {341015, "公会初级宝箱",   "item_baoxiang5",           4,    4,     0,    81, pack("初级宝箱"),
             "打开可随机获得[普通的培养材料]。", "战争祭坛免费祭祀"},
    {341016, "公会中级宝箱",   "item_baoxiang3",           5,    5,     0,    81, pack("中级宝箱"),
             "打开可随机获得[精良的培养材料]。", "战争祭坛钻石祭祀"},
    {341017, "公会高级宝箱",   "item_baoxiang1",           6,    6,     0,    81, pack("高级宝箱"),
             "打开可随机获得[稀有的培养材料]。", "野外BOSS、公会助力"},
    {341276, "冰棍",           "item_hd_binggun",          5,    1,     0, 20000, {},
             "消暑的冰棍，可在[夏日活动]中兑换奖励。", "运营活动"},
    {341282, "艾草香囊",       "item_hd_xiangnang",        5,    2,     0, 20000, {},
             "驱邪避瘟的香囊，可在[端午活动]中兑换奖励。", "端午节BOSS"},
    {360004, "四级宝石典藏",   "item_baoxiang3",           6,    7,     0,    81, pack("四级宝石"),
             "打开可获得[4级宝石]。", "排行榜奖励"},
    {620012, "封龙令",         "item_hd_fenglongling",     6,    2,     0,  4000, {},
             "封印巨龙的凭据，可在[活动商店]购买道具。"},
    {650132, "情人节礼盒",     "item_lihe5",               6,    8,     0,    81, pack("情人节"),
             "装满心意的礼盒，打开可获得[情人节奖励]。", "情人节活动"},
    {650323, "复活节礼盒",     "item_lihe6",               6,    9,     0,    81, pack("复活节"),
             "藏着彩蛋的礼盒，打开可获得[复活节奖励]。", "复活节活动"},
};
// clang-format on

}  // namespace

// The table gathers ids from 8001 to 650323, which belong to many pages, so each call writes only
// the rows within `ids`. A call whose range covers 17011 to 17013 and no other row writes the
// three drinks. A new row appears in the catalogue only if some call's range covers its id;
// nothing here reports one that is left over. Two calls with overlapping ranges would store the
// shared rows twice.
void add_provisional_tokens(const Catalogue& page, IdRange ids) {
    // The rows are handed over as they stand. Turning them into items, with their traits and
    // texts, is left to `add_plain_items`, so a change to one token belongs in the table, and a
    // change to the form of them all does not belong here. The page's own defaults go along with
    // `page`.
    add_plain_items(page, rows_in<tokens>(ids));
}

}  // namespace sablecrest
