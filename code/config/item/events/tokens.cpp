// The currencies, props and keys of activities and festivals. Their dates and daily limits are kept by the servers.
// Provisional: the wording of the descriptions, the green spans of 13001 to 13003, 14006 to 14008, 14012, 620007 and
// 620008, the materials and pets of the chests 14006 to 14008, and which descriptions end with a line feed beyond those
// whose forms end with one: 70, 77, 11002 to 11004, 13001, 13002, 14001, 14002, 14009, 14010, 14013, 14014, 341062,
// 341063 and 341066.
#include "code/config/item/events/families.h"
#include "code/config/item/plain_items.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Traits offering(Literal bln) { return {.bln = bln, .quality2 = glow, .usedf = ""}; }
// Fills the traits shared by the three chests 14006 to 14008, leaving the row to give what differs
// otherwise, such as quality (4, 5 and 6), icon and text. It has to be constexpr and stand above
// `tokens`, since that table is itself built at compile time. `grade` lands in `bln` alone and is
// not derived from the name: 14006 passes "普通", the same word that key 14003 carries, and the
// pairs 14004 with 14007 and 14005 with 14008 match likewise. Change the word in both rows of a
// pair, or key and chest no longer carry the same label.
constexpr Traits dig_chest(Literal grade) { return {.bln = grade, .usable = true, .screen = "xxwb", .accent = colour::amber}; }

// Those without an `lv` take the number of the run over their id, among the packs and boxes of events and festivals.
constexpr PlainItem tokens[] = {
    // id     name            icon                   quality  lv  price   sort  traits
    //        use and sources
    {    19, "生死币",       "item_huobi_shengsidian",    6,   1,     0, 20000, {.usable = true},
             "生死与共，情比金坚。\n可在[【结拜商城】]购买道具，参与[【结拜跨服战】]获得。"},
    {    51, "古铜魔币",     "item_huobi_gutongmobi",     6,  13,   100, 20000, {.screen = "shop_redstone"},
             "可在[【跨服商城】]购买道具，参与[【跨服争霸赛】]获得。"},
    {    66, "冷藏火鸡",     "item_gnj_shj1",             4,   1,   100, 20000, {.modelid = pack_model},
             "刚捉到的火鸡，[烤熟之后]才能食用。"},
    {    67, "黄金火鸡",     "item_gnj_shj",              5,   1,   100, 20000, {.modelid = pack_model},
             "烤得金黄的火鸡，[可卖给商人]。"},
    {    70, "怪兽攻击券",   "item_hd_gsq",               3,   1,   100,  2000, {.modelid = stone_model},
             "节日期间由主线战役掉落，每天最多掉落1000张。\n"},
    {    74, "圣诞贺卡",     "item_mc_card",              5,  19,   100, 20000, {.usable = true, .screen = "shengdanheka", .screen_args = {{"tab1", "sdhk"}}},
             "写满圣诞祝福的贺卡。活动期间可购买，每天限购100张。"},
    {    77, "春节贺卡",     "item_mc_card",              5,  20,   100, 20000, {.usable = true, .screen = "shengdanheka", .screen_args = {{"tab1", "cjhk"}}},
             "写满鸡年祝福的贺卡。活动期间可购买，每天限购300张。\n"},
    { 11002, "百年檀木",     "item_qm_bntm",              5,   2,  5000,  9999, offering("檀木"),
             "百年檀木，焚香以告先人。\n"},
    { 11003, "黄昏菊",       "item_qm_xjh",               4,   3,  2500,  9999, offering("菊花"),
             "黄昏时绽放的菊花，献于墓前以寄哀思。\n"},
    { 11004, "先祖之牌",     "item_qm_xzzp",              6,   4, 10000,  9999, offering("先祖"),
             "刻着先祖名讳的牌位，受后人供奉。\n"},
    { 13001, "机灵宝盒",     "item_yurenjie1",            4,  {},   100,    80, {.modelid = stone_model, .usedf = ""},
             "整蛊活动期间可赠送给其他玩家。\n赠送后自己的[整蛊值+3]，对方的[惊吓值+1]。\n"},
    { 13002, "惊喜宝盒",     "item_yurenjie2",            5,  {},   100,    80, {.modelid = stone_model, .usedf = ""},
             "整蛊活动期间可赠送给其他玩家。\n赠送后自己的[整蛊值+36]，对方的[惊吓值+12]。\n"},
    { 13051, "愚人宝箱钥匙", "yntl_key",                  6,  {}, 10000,    80, {.bln = "钥匙", .modelid = stone_model},
             "在愚人节活动中开启宝箱时使用，可获得[双倍奖励]。"},
    { 13055, "整蛊盒",       "item_hd_ehxhx",             6,  {},     0,    80, {.modelid = stone_model},
             "在[愚人节活动]中用于制作高级整蛊盒。"},
    { 14001, "青叶钱",       "item_huobi_shu",            6,  {},  1000,   999, {}, "可在[植树商城]购买道具。\n"},
    { 14002, "水桶",         "item_huobi_st",             5,  {},  1000,   999, {}, "可用来[给树苗浇水]。\n"},
    { 14003, "普通钥匙",     "item_huobi_ys_1",           4,  {},  2500,   999, {.bln = "普通"}, "可在挖宝先锋活动中免费开启青铜宝箱。"},
    { 14004, "稀世钥匙",     "item_huobi_ys_2",           5,  {},  5000,   999, {.bln = "稀世"}, "可在挖宝先锋活动中免费开启白银宝箱。"},
    { 14005, "传奇钥匙",     "item_huobi_ys_3",           6,  {}, 10000,   999, {.bln = "传奇"}, "可在挖宝先锋活动中免费开启黄金宝箱。"},
    { 14006, "普通宝箱",     "qiandao_2",                 4,  {},     0,   999, dig_chest("普通"),
             "开启可获得随机数量的[洗炼石]、[升星石]、[怒魂]。\n有几率获得{荒漠蝎、幽冥豹、裂地龙、噬魂兽、戮魂兽}碎片。"},
    { 14007, "稀世宝箱",     "qiandao_3",                 5,  {},     0,   999, dig_chest("稀世"),
             "开启可获得随机数量的[星芒石]、[进阶精华]、[怒魂]。\n有几率获得{幽白虎、重踏怪、岩海兽、火战犀}碎片。"},
    { 14008, "传奇宝箱",     "qiandao_5",                 6,  {},     0,   999, dig_chest("传奇"),
             "开启可获得随机数量的[星魂石]、[加护灵石]、[圣羽]。\n有几率获得{双头龙、圣天使、霸王龙、狱女王、冰妮娅、影魄兽}碎片。"},
    { 14009, "芦苇叶",       "item_hd_zzy",               6,  {},  1000,   999, {}, "可在[端午商城]购买道具。\n"},
    { 14010, "粽子",         "item_hd_zz",                6,  {},  1000,   999, {}, "香喷喷的粽子，[可以食用]。\n"},
    { 14011, "钥匙宝箱",     "item_baoxiang1",            6,  {},  1000,   999, {.bln = "宝箱钥匙", .itemcaty = "libao", .usable = true,
                                                                                 .usedf = "adddj", .param = {{"drop", 82394}}},
             "使用可获得[稀世钥匙*1]，有几率获得[传奇钥匙]。"},
    { 14012, "至尊钥匙礼包", "item_baoxiang5",            6,  {},  1000,    80, {.bln = "宝箱钥匙", .itemcaty = "libao", .quality2 = glow, .usable = true,
                                                                                 .usedf = "adddj", .param = {{"drop", 82395}}},
             "使用可获得[稀世钥匙*2]、[传奇钥匙*2]。"},
    { 14013, "食材",         "item_food",                 6,  {},  1000,   999, {}, "可在烹饪节的活动场景中烹饪。]\n"},
    { 14014, "烹饪币",       "item_pengren",              5,  {},  1000,   999, {}, "可在烹饪节商城购买道具。]\n"},
    { 14015, "鬼火之灵",     "item_guihuo",               6,  {},  1000,   999, {}, "孕育鬼怪的地狱火种，可在百鬼夜行的场景中使用。]"},
    { 14016, "鬼神之心",     "item_huobi_gszx",           6,  {},  1000,   999, {}, "鬼神的心脏，可在百鬼夜行商城兑换道具。]"},
    { 14017, "翼之魂",       "item_huobi_hzzl",           6,  {},  1000,   999, {.bln = "翼之灵"},
             "翼之魂是远古众神羽翼的精华，圣城的商人以它易物。可在幸运摇摇乐商城兑换稀有道具。]"},
    { 14018, "雪球",         "item_hd_snowball",          6,  {},  1000,   999, {.accent = colour::amber},
             "{滚得圆圆的雪球。}\n可在雪地场景中[堆雪人]，雪人越高，奖励越多。"},
    { 14019, "雪花",         "item_huodong_xuehua",       5,  {},  1000,   999, {.accent = colour::amber},
             "{永不融化的雪花。}\n堆雪人获得，可在[雪人商城]购买道具。"},
    { 14020, "玫瑰花",       "ac_rose1",                  6,  {},  1000,   999, {.sources_under = origin_heading},
             "[献给爱之女神]，可获得女神之吻。", "情人节场景、情人节商城、充值"},
    { 14021, "女神之吻",     "item_hd_kiss",              5,  {},  1000,   999, {.sources_under = origin_heading},
             "可在[情人节商城]购买道具。", "在情人节场景中向女神献上玫瑰花"},
    { 14023, "小丑",         "item_xiaochou",             6,  {},  1000,   999, {}, "收集小丑头像，可在愚人节场景中堆出更大的小丑。]"},
    { 14024, "小丑帽",       "item_xiaochoumao",          5,  {},  1000,   999, {}, "可在愚人节商城购买道具。]"},
    { 15157, "星之精华",     "item_fhjbz_xingxing",       4,  {},   100,    80, {}, "繁星点点，落入掌心。用于水晶秘宝活动。"},
    { 15158, "月之精华",     "item_fhjbz_yueliang",       5,  {},   100,    80, {}, "月华如水，凝而成珠。用于水晶秘宝活动。"},
    { 15159, "日之精华",     "item_fhjbz_taiyang",        6,  {},   100,    80, {}, "旭日初升，光耀万里。用于水晶秘宝活动。"},
    {310001, "情谊币",       "item_huobi_qyb",            5,  46,   100,  9999, {.usable = true, .screen = "horse", .highlight = "#20ff02"},
             "[可在坐骑商城购买坐骑装备的材料。]", "结拜副本"},
    {310002, "顽鬼硬币",     "item_huobi_wanguiyingbi",   5,  47,  2500,  9999, {}, "[大话王]活动的专属道具，可在商城购买丰厚的奖励。"},
    {310006, "龙凤币",       "item_huobi_lfb",            5,  48,  5000,  9999, {.modelid = stone_model, .stack = 99999},
             "情侣专用的货币，在[喜蛋迎新]、[种下幸福]、[早生贵子]、[浪漫满屋]活动中获得，"
             "可在[“浪漫殿堂-才貌商城”]使用。活动结束后会被系统回收。"},
    {310007, "甜米",         "item_hd_tianmi",            5,  49,   100,  9999, {}, "香甜的米粒，是[酿酒]的原料。"},
    {310008, "精米",         "item_hd_jingmi",            6,  50,   100,  9999, {.quality2 = glow}, "精挑细选的米粒，是[酿酒]的原料。"},
    {341062, "祝福币",       "item_heart",                5,  {},   100,    78, {.modelid = stone_model, .stack = 99999, .sources_under = origin_heading},
             "可在祝福节商城购买道具。", "向其他玩家赠送玫瑰花\n"},
    {341063, "玫瑰花",       "item_rose",                 4,  {}, 10000,    78, {.modelid = stone_model, .sources_under = origin_heading},
             "祝福节期间可赠送给其他玩家。每赠送1朵，自己获得10个祝福币，对方获得1点祝福节积分。", "在祝福节界面免费领取，或在祝福节商城购买\n"},
    {341066, "功勋币",       "item_huobi_gxb",            4,  {},   100,  9999, {.modelid = stone_model, .stack = 99999, .usedf = ""},
             "可在功勋商城购买与爵位相符的道具。功勋商城70级开启。", "参与竞技活动]\n"},
    {341181, "蓝色妖姬",     "item_bluerose",             4,  {},  1000,  9999, {.modelid = stone_model},
             "赠送后对方魅力+1，赠送给伴侣则幸福值+1。赠送超过一定数量有特殊效果。\n"},
    {341182, "恺丝特玫瑰",   "item_rose",                 5,  {},  5000,  9999, {.modelid = stone_model},
             "赠送后对方魅力+10，赠送给伴侣则幸福值+10。赠送超过一定数量有特殊效果。"},
    {341220, "兽皮",         "item_hd_shoupi",            5,  {},  1000,  9999, {.modelid = stone_model, .stack = 99999}, "可在[雪山狩猎]的集市购买道具。"},
    {341223, "七彩碎片",     "item_baoshi_caise1",        6,  {},   100,  9999, {.usable = true}, "可在[幸运气球]的集市购买道具。"},
    {345001, "铁手环",       "item_hd_tieshouhuan",       4,   1,     0,  9999, {.modelid = pack_model, .usable = true}, "在周年庆[狩猎节]中狩猎的必需道具。"},
    {345002, "部落兽皮",     "item_hd_shoupi2",           5,   1,  1000,  9999, {.modelid = stone_model}, "可在周年庆[狩猎节]中兑换指定的奖励。"},
    {400000, "蓝晶果",       "item_lanjingguo",           6,   1,  1000,  9999, {}, "魔法树结出的果实，可在飞翼宝藏的蓝晶果商店购买道具。"},
    {620007, "黄金钥匙",     "item_key",                  6,   1,   100,  4000, {.quality2 = glow, .whereget = {1}},
             "通关[国家宝藏]后用黄金钥匙开启宝箱，奖励和积分提升至[3倍]。"},
    {620008, "秘境蓝金",     "item_maoxian_lj",           6,   1,   100,  4000, {.sources_under = origin_heading},
             "可在[国家宝藏商城]购买道具。", "通关[国家宝藏]"},
    {620011, "宠之灵",       "item_hd_czl",               6,   1,  1000,  4000, {.quality2 = glow}, "可在[神宠降临商城]界面购买想要的道具。"},
};
// clang-format on

}  // namespace

// Adds the rows whose id lies from `ids.first` to `ids.last`, both ends included, in table order.
// A range of 14003 to 14005 takes the three keys. Gaps raise no error: 14022 to 14022 takes
// nothing, because trimming the front stops at 14023 and trimming the back then removes that too.
// One table serves stretches that lie far apart, from 19 to 620011, so a new row goes in at the
// place its id demands, not at the end of its festival. Ranges that overlap between two calls hand
// the shared rows on twice.
void add_event_tokens(const Catalogue& page, IdRange ids) {
    // The table is a template argument, which lets `rows_in` check its order at compile time: a
    // row out of place, or an id that stands twice, stops the build. The check matters because the
    // trimming looks at the two ends alone and would leave a stray id in the middle. No row is
    // copied; the result is a view of `tokens`. As a temporary it lives until this call returns,
    // which its iterators need, since they point back at it to record the row reached last for
    // failure messages.
    add_plain_items(page, rows_in<tokens>(ids));
}

}  // namespace sablecrest
