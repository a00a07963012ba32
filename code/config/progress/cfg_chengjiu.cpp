// Provisional: the names but those of 101 and 201, most wordings of `desc`, and which of the four rewards each
// achievement gives (how many give each is live).
#include "code/config/progress/cfg_chengjiu.h"

#include "code/config/builders.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// An achievement's category is the hundreds of its id.
constexpr Literal categories[] = {"主角", "装备", "技能", "怒翼", "主线", "冒险", "休闲",
                                  "社交", "竞技", "战斗", "排行", "宠物", "其他"};

// Integer division drops the last two digits, so 101 gives 1, 1015 gives 10 and 1313 gives 13. The
// result counts from 1, as the published list does: category 1 is the first name in `categories`.
// Ids from 0 to 99 give 0, which names no category. It is constexpr because `in_categories` calls
// it at compile time.
constexpr int category_of(int id) {
    return id / 100;
}

// The kinds of condition.
constexpr Literal total = "leiji";
// Row 101 uses this for a power above 10000. It is the one kind whose `isP` depends on the metric,
// see `has_local_progress`.
constexpr Literal above = "chaoguo";
// Used both for an exact figure, as in 104 with a power of just 18888, and for a single feat with
// a target of 1, as in 601. The same metric can appear under another kind: 101 and 104 both watch
// "power".
constexpr Literal at = "dadao";
// Used by the five rows for entering a ranking, such as 1101. A smaller place is a better one
// there, so the target of 100 is an upper bound and not a figure to climb to.
constexpr Literal below = "xiaoyu";
// Row 612 alone has this kind. `has_local_progress` treats it like `at` and `below`, by falling
// through to its last line.
constexpr Literal equal = "dengyu";

// What an achievement pays out. Each row holds its own copy, so a row can also write a pair in
// place, as 704 does with 28 diamonds and 20 points.
struct Reward {
    int diamonds;
    // Written to the record as `dianshu`, apart from the diamonds. The two don't rise in step:
    // silver gives 10 of each, gold 15 diamonds but 20 points.
    int points;
};

// The four shared rewards are named here once, so changing a figure changes every row that names
// that reward. Row 704 has its own pair and stays as it is.
constexpr Reward bronze{5, 5};
constexpr Reward silver{10, 10};
constexpr Reward gold{15, 20};
// The highest points of all rows, 50, but not the most diamonds: 704 gives 28 against 25 here.
constexpr Reward crown{25, 50};

// One row of the table below, filled by position, so the order of these fields must match the
// columns. The two optional fields come last so that most rows can leave them out. A new field
// placed in the middle would shift the values of every row.
struct Achievement {
    // Must be unique, since `achievement` looks a row up by it and hands back a single record. Its
    // hundreds also fix the category, so a row can't change category and keep its id. Gaps are
    // allowed: 402 is followed by 406.
    int id;
    // One of the five constants above. It goes into the record as `a` and is also the first thing
    // that decides `isP` when the row doesn't set that itself.
    Literal kind;
    // What is measured, written as `m`. An amount gathered and an amount held are separate
    // metrics: 117 counts honour gained under "rongyu", while 118 looks at honour owned under
    // "yourongyu". Rows that share a metric, such as 201 to 204, differ in target and reward.
    Literal metric;
    // Used twice, as `num` and as the number shown in the text. Where the wording spells the
    // number out, as in 402 or 1202, a new target needs a new `desc` as well. Some texts hold a
    // different number: 629 speaks of 5 runs in a row, yet its target is 1.
    int target;
    // The number in the picture's file name, not the achievement's id. Rows share pictures, even
    // across categories: 107 serves 129 to 132 and also 1301 to 1303.
    int icon;
    Reward reward;
    Literal name;
    Literal desc;  // "%s" is the target
    // Set for 1205 to 1207 alone, with 4 for purple, 5 for orange and 6 for red, as their texts
    // say. It narrows the metric "cwjh", which 1201 to 1204 use for pets of any quality, and a
    // number here also makes `isP` true for the kind `at`.
    ValueView pet_quality = {};
    // Two rows need it. 310 is of the kind `total`, which would give true, and says false; 704 is
    // of the kind `at` without a pet quality, which would give false, and says true. Since fields
    // are filled by position, both rows pass an empty `{}` for the pet quality first.
    ValueView local_progress = {};  // `isP`, where the rule of its kind doesn't give it
};

// clang-format off
constexpr Achievement achievements[] = {
    // id  kind   metric          target icon  reward    name        desc, pet quality, local progress
    { 101, above, "power",         10000, 101, bronze,   "战力初成", "战力超过%s"},
    { 102, above, "power",         20000, 101, silver,   "战力小成", "战力超过%s"},
    { 103, above, "power",         50000, 101, gold,     "战力大成", "战力超过%s"},
    { 104, at,    "power",         18888, 101, silver,   "一路发发", "战力正好达到%s"},
    { 105, above, "power",        100000, 101, crown,    "战力无双", "战力超过%s"},
    { 106, at,    "power",         88888, 101, crown,    "战力长虹", "战力正好达到%s"},
    { 107, above, "attbasic",       1000, 102, bronze,   "初露锋芒", "基础攻击超过%s"},
    { 108, above, "attbasic",       5000, 102, silver,   "锐不可当", "基础攻击超过%s"},
    { 109, at,    "attbasic",       1888, 102, silver,   "恰到好处", "基础攻击正好达到%s"},
    { 110, above, "attbasic",      15000, 102, gold,     "无坚不摧", "基础攻击超过%s"},
    { 111, at,    "attbasic",       8888, 102, gold,     "分毫不差", "基础攻击正好达到%s"},
    { 112, above, "attelement",     1000, 103, bronze,   "元素学徒", "元素攻击超过%s"},
    { 113, above, "attelement",     5000, 103, silver,   "元素行者", "元素攻击超过%s"},
    { 114, at,    "attelement",     1888, 103, silver,   "元素共鸣", "元素攻击正好达到%s"},
    { 115, above, "attelement",    15000, 103, gold,     "元素主宰", "元素攻击超过%s"},
    { 116, at,    "attelement",     8888, 103, gold,     "元素天成", "元素攻击正好达到%s"},
    { 117, total, "rongyu",          500, 104, bronze,   "小有名气", "累计获得%s荣誉"},
    { 118, at,    "yourongyu",       888, 104, silver,   "荣誉加身", "正好拥有%s荣誉"},
    { 119, total, "rongyu",         5000, 104, silver,   "声名远扬", "累计获得%s荣誉"},
    { 120, total, "rongyu",        40000, 104, gold,     "誉满天下", "累计获得%s荣誉"},
    { 121, total, "coin",        1000000, 105, bronze,   "第一桶金", "累计获得%s金币"},
    { 122, at,    "youcoin",       88888, 105, silver,   "精打细算", "正好拥有%s金币"},
    { 123, total, "coin",        5000000, 105, silver,   "腰缠万贯", "累计获得%s金币"},
    { 124, total, "coin",       25000000, 105, gold,     "金山银海", "累计获得%s金币"},
    { 125, total, "liquan",         5000, 106, bronze,   "黑钻新贵", "累计获得%s黑钻"},
    { 126, at,    "youliquan",      8888, 106, gold,     "黑钻吉数", "正好拥有%s黑钻"},
    { 127, total, "liquan",        10000, 106, silver,   "黑钻藏家", "累计获得%s黑钻"},
    { 128, total, "liquan",        80000, 106, gold,     "黑钻大亨", "累计获得%s黑钻"},
    { 129, total, "diamond",        1000, 107, bronze,   "初见璀璨", "累计获得%s钻石"},
    { 130, at,    "youdiamond",     8888, 107, gold,     "钻石吉数", "正好拥有%s钻石"},
    { 131, total, "diamond",        8000, 107, silver,   "珠光宝气", "累计获得%s钻石"},
    { 132, total, "diamond",       40000, 107, gold,     "钻石王者", "累计获得%s钻石"},

    { 201, total, "zbdz",             18, 108, bronze,   "铁匠名徒", "累计装备强化操作%s次"},
    { 202, total, "zbdz",             88, 108, silver,   "铁匠能手", "累计装备强化操作%s次"},
    { 203, total, "zbdz",            588, 108, gold,     "铁匠大师", "累计装备强化操作%s次"},
    { 204, total, "zbdz",           1888, 108, crown,    "千锤百炼", "累计装备强化操作%s次"},
    { 205, total, "zbsx",             28, 108, bronze,   "星光初现", "累计装备升星操作%s次"},
    { 206, total, "zbsx",             88, 108, silver,   "繁星点点", "累计装备升星操作%s次"},
    { 207, total, "zbsx",            188, 108, gold,     "群星闪耀", "累计装备升星操作%s次"},
    { 208, total, "zbsx",            388, 108, crown,    "摘星之手", "累计装备升星操作%s次"},
    { 209, total, "zbxl",             28, 108, bronze,   "洗尽铅华", "累计装备洗炼操作%s次"},
    { 210, total, "zbxl",            188, 108, silver,   "去芜存菁", "累计装备洗炼操作%s次"},
    { 211, total, "zbxl",            888, 108, gold,     "精益求精", "累计装备洗炼操作%s次"},
    { 212, total, "zbxl",           3888, 108, crown,    "脱胎换骨", "累计装备洗炼操作%s次"},
    { 213, total, "zbxq",              1, 109, bronze,   "初试镶嵌", "累计装备镶嵌操作%s次"},
    { 214, total, "zbxq",             88, 109, silver,   "镶嵌巧匠", "累计装备镶嵌操作%s次"},
    { 215, at,    "xqbszl",           18, 109, gold,     "五光十色", "镶嵌%s种宝石"},
    { 216, at,    "xqbsgs",           32, 109, gold,     "满身珠玉", "镶嵌%s颗宝石"},
    { 217, total, "zbfm",             28, 108, bronze,   "附魔学徒", "累计装备附魔操作%s次"},
    { 218, total, "zbfm",            188, 108, silver,   "附魔能手", "累计装备附魔操作%s次"},
    { 219, total, "zbfm",            888, 108, gold,     "附魔大师", "累计装备附魔操作%s次"},
    { 220, total, "zbfm",           3888, 108, crown,    "附魔宗师", "累计装备附魔操作%s次"},

    { 301, total, "jnsj",             28, 110, bronze,   "勤学苦练", "累计升级技能%s次"},
    { 302, total, "jnsj",            188, 110, silver,   "炉火纯青", "累计升级技能%s次"},
    { 303, total, "ttsj",             18, 110, bronze,   "图腾信徒", "累计升级图腾%s次"},
    { 304, total, "ttsj",             88, 110, silver,   "图腾侍者", "累计升级图腾%s次"},
    { 305, total, "ttsj",            288, 110, silver,   "图腾祭司", "累计升级图腾%s次"},
    { 306, total, "ttsj",            488, 110, gold,     "图腾长老", "累计升级图腾%s次"},
    { 307, total, "ttsj",            688, 110, crown,    "图腾先知", "累计升级图腾%s次"},
    { 308, total, "jhtt",              3, 110, bronze,   "图腾苏醒", "累计激活%s个图腾"},
    { 309, total, "jhtt",              8, 110, silver,   "图腾林立", "累计激活%s个图腾"},
    { 310, total, "xqfw",              1, 111, bronze,   "初识符文", "镶嵌%s个符文", {}, false},
    { 311, at,    "xqfwlx",            8, 111, silver,   "符文博士", "镶嵌%s种符文"},
    { 312, at,    "xqfw",             16, 111, gold,     "符文满身", "镶嵌%s个符文"},

    { 401, total, "nybx",             18, 112, bronze,   "怒翼展翅", "累计在战斗中怒翼变身%s次"},
    { 402, total, "jhny",              2, 112, bronze,   "比翼双飞", "激活第二个怒翼"},
    { 406, total, "jhny",              5, 112, silver,   "羽翼渐丰", "激活第五个怒翼"},
    { 407, total, "jhny",              8, 112, gold,     "遮天蔽日", "激活第八个怒翼"},

    { 501, total, "tgzs_1_1",        188, 114, silver,   "不忘初心", "累计通关主线第一关%s次"},
    { 502, total, "tgzs",            188, 114, silver,   "南征北战", "累计通关主线关卡%s次"},
    { 503, total, "tgzs",           1888, 114, gold,     "身经百战", "累计通关主线关卡%s次"},
    { 504, total, "zxxs",             88, 115, bronze,   "披星戴月", "主线关卡累计获得%s颗星"},
    { 505, total, "zxxs",            288, 115, gold,     "星河灿烂", "主线关卡累计获得%s颗星"},
    { 506, total, "gmtl",              8, 116, bronze,   "再接再厉", "累计购买体力%s次"},
    { 507, total, "gmtl",             88, 116, silver,   "精力充沛", "累计购买体力%s次"},
    { 508, total, "gmtl",            188, 116, gold,     "不知疲倦", "累计购买体力%s次"},

    { 601, at,    "tg_1",              1, 114, bronze,   "初入深渊", "通关试炼深渊一"},
    { 602, at,    "tg_2",              1, 114, bronze,   "深渊访客", "通关试炼深渊二"},
    { 603, at,    "tg_4",              1, 114, bronze,   "深渊旅人", "通关试炼深渊三"},
    { 604, at,    "tg_5",              1, 114, silver,   "深渊斥候", "通关试炼深渊四"},
    { 605, at,    "tg_7",              1, 114, silver,   "深渊猎手", "通关试炼深渊五"},
    { 606, at,    "tg_8",              1, 114, silver,   "深渊勇士", "通关试炼深渊六"},
    { 607, at,    "tg_10",             1, 114, silver,   "深渊骑士", "通关试炼深渊七"},
    { 608, at,    "tg_11",             1, 114, gold,     "深渊统领", "通关试炼深渊八"},
    { 609, at,    "tg_13",             1, 114, gold,     "深渊克星", "通关试炼深渊九"},
    { 610, at,    "tg_14",             1, 114, gold,     "深渊霸主", "通关试炼深渊十"},
    { 611, at,    "tg_16",             1, 114, crown,    "深渊尽头", "通关试炼深渊十一"},
    { 612, equal, "tzmw",              1, 114, gold,     "一瞬永恒", "最后1秒通关永恒之塔"},
    { 613, above, "tzmwms",          100, 114, bronze,   "牛刀小试", "永恒之塔对魔王秒伤达到%s"},
    { 614, above, "tzmwms",          500, 114, bronze,   "略有小成", "永恒之塔对魔王秒伤达到%s"},
    { 615, above, "tzmwms",         1000, 114, bronze,   "势如破竹", "永恒之塔对魔王秒伤达到%s"},
    { 616, above, "tzmwms",         2000, 114, silver,   "疾风骤雨", "永恒之塔对魔王秒伤达到%s"},
    { 617, above, "tzmwms",         5000, 114, silver,   "雷霆万钧", "永恒之塔对魔王秒伤达到%s"},
    { 618, above, "tzmwms",        10000, 114, silver,   "排山倒海", "永恒之塔对魔王秒伤达到%s"},
    { 619, above, "tzmwms",        20000, 114, gold,     "摧枯拉朽", "永恒之塔对魔王秒伤达到%s"},
    { 620, above, "tzmwms",        50000, 114, gold,     "毁天灭地", "永恒之塔对魔王秒伤达到%s"},
    { 621, above, "tzmwms",       100000, 114, crown,    "魔王噩梦", "永恒之塔对魔王秒伤达到%s"},
    { 622, above, "shzcjf",           50, 114, bronze,   "主城民兵", "守护主城积分达到%s"},
    { 623, above, "shzcjf",          100, 114, silver,   "主城卫士", "守护主城积分达到%s"},
    { 624, above, "shzcjf",          200, 114, gold,     "主城栋梁", "守护主城积分达到%s"},
    { 625, above, "shzcjf",          500, 114, crown,    "主城之盾", "守护主城积分达到%s"},
    { 626, total, "shzc",             88, 114, silver,   "尽忠职守", "累计参加守护主城%s次"},
    { 627, total, "shzcgw",          888, 114, silver,   "一夫当关", "守护主城累计击杀%s个怪物"},
    { 628, total, "klmj",             88, 114, silver,   "秘境常客", "累计通关符文秘境%s次"},
    { 629, at,    "lxtz_1",            1, 114, bronze,   "秘境新秀", "连续5次通关符文秘境难度一"},
    { 630, at,    "lxtz_2",            1, 114, silver,   "秘境好手", "连续5次通关符文秘境难度二"},
    { 631, at,    "lxtz_3",            1, 114, silver,   "秘境精英", "连续5次通关符文秘境难度三"},
    { 632, at,    "lxtz_4",            1, 114, gold,     "秘境大师", "连续5次通关符文秘境难度四"},
    { 633, at,    "lxtz_5",            1, 114, crown,    "秘境之主", "连续5次通关符文秘境难度五"},

    { 701, total, "jkbx",            188, 117, silver,   "金库常客", "累计开启金库宝箱%s次"},
    { 702, at,    "jkbjyt",           18, 117, gold,     "财运亨通", "金库宝箱1天暴击超过%s次"},
    { 703, total, "jkbj",             50, 117, silver,   "财源滚滚", "金库宝箱累计暴击%s次"},
    { 704, at,    "jksb",             10, 117, {28, 20}, "一本万利", "金库出现%s倍暴击", {}, true},
    { 705, total, "dy",               88, 117, bronze,   "悠闲渔夫", "累计钓到%s条鱼"},
    { 706, total, "dy",              888, 117, gold,     "钓鱼宗师", "累计钓到%s条鱼"},
    { 707, total, "dy",              188, 117, silver,   "垂钓高手", "累计钓到%s条鱼"},
    { 708, total, "dbk",              88, 117, bronze,   "海边拾贝", "累计钓到%s个贝壳"},
    { 709, total, "dbk",             188, 117, silver,   "贝壳藏家", "累计钓到%s个贝壳"},
    { 710, total, "ddt",              88, 117, bronze,   "博闻强识", "累计答对%s道题"},
    { 711, total, "ddt",             288, 117, silver,   "学富五车", "累计答对%s道题"},
    { 712, total, "dct",              88, 117, bronze,   "粗心大意", "累计答错%s道题"},
    { 713, total, "dct",             288, 117, silver,   "屡败屡战", "累计答错%s道题"},
    { 714, total, "dtbx5",            18, 117, silver,   "品学兼优", "累计领取%s次答对12题的宝箱"},
    { 715, total, "dtbx6",            18, 117, gold,     "金榜题名", "累计领取%s次答对15题的宝箱"},
    { 716, at,    "dcsy",              1, 117, bronze,   "完美避开", "一次答题全部答错"},

    { 801, total, "sjpd",              8, 118, bronze,   "初来乍到", "累计在世界频道发言%s次"},
    { 802, total, "sjpd",             88, 118, silver,   "高谈阔论", "累计在世界频道发言%s次"},
    { 803, total, "hysl",              8, 118, bronze,   "窃窃私语", "累计与好友私聊%s次"},
    { 804, total, "hysl",             88, 118, silver,   "无话不谈", "累计与好友私聊%s次"},
    { 805, total, "dxmb",              8, 119, bronze,   "心怀敬意", "累计膜拜雕像%s次"},
    { 806, total, "dxmb",             88, 119, silver,   "顶礼膜拜", "累计膜拜雕像%s次"},
    { 807, at,    "sh",                1, 118, gold,     "抢占沙发", "本服当天第一个在世界频道发言"},
    { 808, at,    "sjsh",              1, 118, crown,    "闻鸡起舞", "在05:18:18于世界频道发言"},

    { 901, at,    "jjcph",             1, 120, crown,    "天下第一", "竞技场正好排行第%s"},
    { 902, at,    "jjcph",             8, 120, gold,     "八面威风", "竞技场正好排行第%s"},
    { 903, at,    "jjcph",            88, 120, silver,   "榜上有名", "竞技场正好排行第%s"},
    { 904, at,    "jjcph",           188, 120, bronze,   "崭露头角", "竞技场正好排行第%s"},
    { 905, total, "jjctz",            88, 120, bronze,   "好勇斗狠", "累计挑战竞技场%s次"},
    { 906, total, "jjctz",           188, 120, silver,   "越战越勇", "累计挑战竞技场%s次"},
    { 907, total, "jjchs",            88, 120, silver,   "连战连捷", "竞技场累计获胜%s次"},
    { 908, total, "jjchs",           888, 120, crown,    "常胜将军", "竞技场累计获胜%s次"},
    { 909, at,    "jjcss",            88, 120, silver,   "一飞冲天", "竞技场1次上升%s名"},
    { 910, at,    "jjcxj",            88, 120, bronze,   "一落千丈", "竞技场1次下降%s名"},
    { 911, total, "jbgs",              8, 120, bronze,   "以弱胜强", "累计战胜战力更高的玩家%s次"},
    { 912, total, "jbgs",             18, 120, silver,   "后来居上", "累计战胜战力更高的玩家%s次"},
    { 913, total, "jbgs",             88, 120, gold,     "巨人杀手", "累计战胜战力更高的玩家%s次"},
    { 914, total, "icefire",           1, 120, bronze,   "冰火新兵", "累计参加冰火战场%s次"},
    { 915, total, "icefire",          88, 120, silver,   "冰火老兵", "累计参加冰火战场%s次"},
    { 916, total, "icefire",         188, 120, gold,     "冰火宿将", "累计参加冰火战场%s次"},
    { 917, total, "icefirewin",        1, 120, bronze,   "旗开得胜", "冰火战场累计获胜%s次"},
    { 918, total, "icefirewin",       88, 120, gold,     "冰火勇士", "冰火战场累计获胜%s次"},
    { 919, total, "icefirewin",      188, 120, crown,    "冰火传奇", "冰火战场累计获胜%s次"},

    {1001, total, "ljsw",             18, 121, bronze,   "九死一生", "累计死亡%s次"},
    {1002, total, "ljsw",             88, 121, silver,   "视死如归", "累计死亡%s次"},
    {1003, total, "ljsw",            888, 121, gold,     "不死之魂", "累计死亡%s次"},
    {1004, total, "sy1",               8, 122, bronze,   "有备无患", "累计使用%s个血瓶"},
    {1005, total, "sy1",              88, 122, silver,   "药不能停", "累计使用%s个血瓶"},
    {1006, total, "sy1",             188, 122, gold,     "血瓶达人", "累计使用%s个血瓶"},
    {1007, total, "sy2",               8, 122, bronze,   "魔力补给", "累计使用%s个魔瓶"},
    {1008, total, "sy2",              88, 122, silver,   "法力无边", "累计使用%s个魔瓶"},
    {1009, total, "sy2",             888, 122, gold,     "魔瓶达人", "累计使用%s个魔瓶"},
    {1010, above, "lxsy1",            88, 122, gold,     "浴血奋战", "一场战斗使用%s个血瓶"},
    {1011, above, "lxsy2",            88, 122, gold,     "魔力狂潮", "一场战斗使用%s个魔瓶"},
    {1012, total, "ljbossss",        188, 121, gold,     "百折不挠", "累计被BOSS击杀%s次"},
    {1013, at,    "tgsj",              1, 124, gold,     "千钧一发", "最后1秒通关任意关卡"},
    {1014, at,    "fpdj",              1, 126, bronze,   "鸿运当头", "通关翻牌获得橙色及以上品质的道具"},

    {1101, below, "ph_power",        100, 125, silver,   "战力新星", "进入战力榜"},
    {1102, at,    "ph_power",          8, 125, crown,    "战力八强", "战力榜排行第%s"},
    {1103, at,    "ph_power",         88, 125, gold,     "战力吉位", "战力榜排行第%s"},
    {1104, below, "ph_level",        100, 125, silver,   "等级新星", "进入等级榜"},
    {1105, at,    "ph_level",          8, 125, crown,    "等级八强", "等级榜排行第%s"},
    {1106, at,    "ph_level",         88, 125, gold,     "等级吉位", "等级榜排行第%s"},
    {1107, below, "ph_e_t",          100, 125, silver,   "神装新星", "进入神装榜"},
    {1108, at,    "ph_e_t",            8, 125, crown,    "神装八强", "神装榜排名第%s"},
    {1109, at,    "ph_e_t",           88, 125, gold,     "神装吉位", "神装榜排名第%s"},
    {1110, below, "ph_huashen",      100, 125, silver,   "怒翼新星", "进入怒翼榜"},
    {1111, at,    "ph_huashen",        8, 125, crown,    "怒翼八强", "怒翼榜排名第%s"},
    {1112, at,    "ph_huashen",       88, 125, gold,     "怒翼吉位", "怒翼榜排名第%s"},
    {1113, below, "ph_skill",        100, 125, silver,   "技能新星", "进入技能榜"},
    {1114, at,    "ph_skill",          8, 125, crown,    "技能八强", "技能榜排名第%s"},
    {1115, at,    "ph_skill",         88, 125, gold,     "技能吉位", "技能榜排名第%s"},

    {1201, total, "cwjh",              1, 130, bronze,   "最初伙伴", "激活一个宠物"},
    {1202, total, "cwjh",              5, 130, silver,   "宠物之友", "激活五个宠物"},
    {1203, total, "cwjh",             10, 130, gold,     "宠物达人", "激活十个宠物"},
    {1204, total, "cwjh",             15, 130, crown,    "宠物大师", "激活十五个宠物"},
    {1205, at,    "cwjh",              1, 130, bronze,   "紫气东来", "激活一个紫色宠物",                 4},
    {1206, at,    "cwjh",              1, 130, silver,   "橙心相伴", "激活一个橙色宠物",                 5},
    {1207, at,    "cwjh",              1, 130, gold,     "红运相随", "激活一个红色宠物",                 6},

    {1301, total, "ljcz",          88888, 107, crown,    "慷慨解囊", "累计充值%s钻石"},
    {1302, total, "ljxh",         888888, 107, crown,    "一掷千金", "累计消耗%s钻石"},
    {1303, total, "ljxh",        8888888, 107, crown,    "富甲天下", "累计消耗%s钻石"},
    {1304, total, "ljrc",             80, 126, bronze,   "勤勤恳恳", "累计完成%s个日常任务"},
    {1305, total, "ljrc",            880, 126, gold,     "持之以恒", "累计完成%s个日常任务"},
    {1306, total, "lxdl",              8, 127, bronze,   "初次相识", "累计登录%s天"},
    {1307, total, "lxdl",             18, 127, silver,   "渐入佳境", "累计登录%s天"},
    {1308, total, "lxdl",             88, 127, silver,   "朝夕相伴", "累计登录%s天"},
    {1309, total, "lxdl",            188, 127, gold,     "不离不弃", "累计登录%s天"},
    {1310, total, "lxdl",            388, 127, crown,    "天长地久", "累计登录%s天"},
    {1311, total, "hc",                8, 129, bronze,   "合成学徒", "累计合成道具%s次"},
    {1312, total, "hc",               88, 129, silver,   "合成能手", "累计合成道具%s次"},
    {1313, total, "hc",              888, 129, gold,     "合成大师", "累计合成道具%s次"},
};
// clang-format on

// `isP`: the client works out the progress, where otherwise the server keeps a count for the achievement.
bool has_local_progress(const Achievement& row) {
    // The row's own word comes before any rule. The test is for nothing, not for false: if the
    // value itself were tested, the false of 310 would count as unset and the next line would turn
    // it into true.
    if (!row.local_progress.is_nothing()) return static_cast<bool>(row.local_progress);
    // Every `total` row without its own setting ends here, including 1201 to 1204, so the pet
    // quality below is not looked at for them.
    if (row.kind == total) return true;
    // Of the `above` rows only these three metrics have local progress: 101 on "power" gives true,
    // 613 on "tzmwms" gives false. A new `above` row with another metric gets false unless it is
    // added here or sets `local_progress`.
    if (row.kind == above) return row.metric == "power" || row.metric == "attbasic" || row.metric == "attelement";
    // Left for `at`, `below` and `equal`. 1205 has quality 4 and gives true; 104 has none and
    // gives false, although 101 with the same metric "power" gives true through the line above.
    return row.pet_quality.is_number();
}

// An achievement's id names its category, by its hundreds.
constexpr bool in_categories() {
    // Walks the whole table at compile time, which works because the rows and `category_of` are
    // constexpr. It checks the range of the category only; two rows with the same id would pass.
    for (const Achievement& row : achievements) {
        // With 13 names the accepted ids run from 100 to 1399: 99 fails with 0 and 1400 with 14.
        // `std::ssize` is signed, so the comparison with an int has no mixed signs.
        if (category_of(row.id) < 1 || category_of(row.id) > std::ssize(categories)) return false;
    }
    return true;
}
// Stops the build on a bad id, because `load_cfg_chengjiu` uses the category as an index without
// checking it. A new category needs its name at the end of `categories` before its first row will
// compile; a name put in the middle would rename the categories after it.
static_assert(in_categories(), "an achievement's hundreds must name one of the categories");

// Turns a row into the table that readers of `cfg_chengjiu` see. The keys are the interface:
// renaming a field of `Achievement` changes nothing for them, renaming a key does.
Value achievement_record(const Achievement& row) {
    // Row 101 becomes `a` "chaoguo", `m` "power", `num` 10000, `isP` true, 5 diamonds, 5 points
    // and the path "chengjiu101.png". The target is put into the wording before `__` is called, so
    // `__` receives "战力超过10000" and not the pattern with "%s"; each target makes a text of its
    // own.
    return record({
        {"id", row.id},
        {"a", row.kind},
        {"m", row.metric},
        {"num", row.target},
        {"q", row.pet_quality},
        {"isP", has_local_progress(row)},
        {"diamond", row.reward.diamonds},
        {"dianshu", row.reward.points},
        {"path", concat("chengjiu", row.icon, ".png")},
        {"name", __(row.name)},
        {"desc", __(format(row.desc, row.target))},
    });
}

}  // namespace

// Works in two passes, first the 13 categories with empty lists, then the rows. It must run before
// `achievement` is called, which reads the published table and not the array above.
void load_cfg_chengjiu() {
    // `list()` is called anew for each name, so every category gets a list of its own to be filled
    // below.
    const Value table = list_of(categories, [](Literal name) {
        return record({{"name", __(name)}, {"data", list()}});
    });
    // The index is the category itself, without subtracting 1, because the list counts from 1.
    // Pushing keeps the order of the rows, so the order in the array is the order within each
    // category: 705, 706, 707, though their targets are 88, 888, 188.
    for (const Achievement& row : achievements) table[category_of(row.id)]["data"].push(achievement_record(row));
    // Published last, once every row is in its category.
    cfg_chengjiu.publish(table);
}

// Goes to the category first and searches only its rows. A search by `id` is needed because the
// place in the list can't be worked out from the id: 406 is the third entry of category 4, as 403
// to 405 don't exist.
Value achievement(int id) {
    return table::ifind(cfg_chengjiu[category_of(id)]["data"], id, 1, "id").value;
}

}  // namespace sablecrest
