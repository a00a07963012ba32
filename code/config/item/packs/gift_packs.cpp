// The gift packs and boxes 15001 to 15224. The older ones name a drop table, the later ones hold their contents.
// Provisional: the explanatory lines of 15146 and 15182, which of 15140 to 15169 list their contents in green, and the
// full stops of 15137 to 15139.
#include "code/config/item/base/families.h"
#include "code/config/item/packs/pack.h"
#include "code/config/mount/cfg_horseequip.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// How the description of a drop pack lists what it promises.
enum class Promise {
    used,               // 使用后可获得：<list in green>
    opened,             // 开启礼包可获得<list in green> 。
    each_random,        // 开启礼包可随机获得<each entry in green> 、...。
    one_and_maybe_one,  // one of the promise for certain, and by chance one of `maybe`
};

// Rows name in `own` just what differs from the usual 使用后可获得 wording. `promise` and `maybe` serve
// the description; what is really drawn is up to the drop table the row names, so the two have to
// be edited together.
struct GiftDrop : DropPack {
    struct Own {
        Promise promise = Promise::used;
        Goods maybe = {};
        ValueView itemcaty = {};
    } own = {};
};

// What a fixed pack's description says besides 开启礼包可获得<contents>, and what else its record has of its own.
struct GiftPack : Pack {
    // These settings are not free to combine: auctioned, random_diamonds and wing_choice_inside
    // each make fixed_text return early, so `heading` and `closing` have no effect beside them.
    struct Own {
        ValueView heading = {};  // a line of its own before, in green
        Literal lead = "开启礼包可获得";
        Literal separator = "、";
        // Takes precedence over `separator`, which contents_list then leaves unread. For 15147 the
        // first entry is followed by ，、 and the second.
        bool comma_after_first = false;  // 甲，、乙、丙
        ValueView closing = {};          // lines after
        bool random_diamonds = false;  // 开启礼包可随机获得钻石*<least>~<most>, of the first and the last entry
        bool auctioned = false;        // 特殊礼包，使用后可获得<the first entry>, all in green
        bool wing_choice_inside = false;  // closes with how the wing choice box among the contents is used
        ValueView modelid = {};
        ValueView price = {};
        // Zero means no preview. 15166 grants 200031 and shows pet 100031, 15174 grants 200049 and
        // shows 100049: the two numbers share their last digits, but the row has to give both.
        int previewed_pet = 0;
    } own = {};
};

// How the description of a choice box puts its options.
enum class Choice {
    brewed,         // 使用可从：<each in green> / ...中选择一个, then where the box comes from
    rising_shades,  // 使用可从：<in near-greens>中选择一个
    shuffled_shades,
    names,        // 开启宝箱可选择<names in green> 。
    green_names,  // 开启礼包可从<each name in green> 、... 中选择一个。
    wing_packs,   // 开启礼包可从<the flying-wing packs> 中选择一个, and what they hold
    listed,       // 使用可从<list in green>, and on a new line 中选择一个。
};

// The defaults fit the boxes 15209 to 15212, which give no `own` at all. 15182 keeps the wording
// and names another source.
struct GiftBox : Pack {
    struct Own {
        Choice choice = Choice::brewed;
        Literal source = "美酒节“酿酒”出窖";
    } own = {};
};

// Stands below the contents of 15203, the pack that holds three skill items; 15204 and 15213 use
// the next constant, which puts the cage skill on a line above this sentence.
constexpr Literal ultimate_skill = "启动后可佩戴蓝雪飞翼必杀技能。";
constexpr Literal cage_and_ultimate_skill = "牢笼技能书\n启动后可佩戴蓝雪飞翼必杀技能。";

// clang-format off
constexpr GiftDrop drop_packs[] = {
    // id   name            bln           icon                        quality  drop   promise, own
    {15001, "精炼强化礼包", "精炼材料",   "item_duanzaoshi",          5, {},   82307,
     {{"精炼石", 20}, {"扫荡券", 3}, {"金币礼包", 1}}},
    {15002, "宠物助力礼包", "宠物材料",   "item_huobi_cwq",           5, {},   82308,
     {{"宠物兑换券", 1}, {"初级宠物石", 20}, {"中级宠物石", 20}}},
    {15003, "怒翼升级礼包", "怒翼材料",   "item_huobi_nyq1",          5, {},   82309,
     {{"中级怒翼兑换券", 1}, {"圣羽", 2}, {"怒魂", 5}}},
    {15004, "星芒璀璨礼包", "升星材料",   "item_zhongjishengxingshi", 5, {},   82310, {{"升星石", 1}, {"星芒石", 1}}},
    {15005, "传奇圣物礼包", "圣物材料",   "item_shengwu_wq3",         5, {},   82311,
     {{"灵物圣物宝箱", 1}, {"魔眼", 20}, {"琥珀", 20}}},
    {15006, "铭刻雕文礼包", "雕文材料",   "item_diaowen_shengming",   5, {},   82312, {{"初级雕文宝箱", 1}, {"藏宝图", 2}}},
    {15007, "至尊附魔礼包", "附魔材料",   "item_fumoshi",             5, {},   82313, {{"高级附魔石", 1}, {"至尊附魔券", 1}}},
    {15101, "聚灵点礼包",   "聚灵点",     "item_julingdian",          6, glow, 82315, {{"聚灵点", 200}}},
    {15102, "天赋石礼包",   "天赋石",     "item_zb_tianfushi",        6, glow, 82316, {{"天赋石", 100}}},
    {15103, "笙茉莉妤礼包", "欢乐购礼包", "item_hlg.libao3",          6, glow, 82386,
     {{"星魂石", 20}, {"星芒石", 20}, {"升星石", 40}, {"高级附魔石", 10}, {"中级附魔石", 15}}, {.promise = Promise::opened}},
    {15104, "星语心愿礼包", "欢乐购礼包", "item_hlg.libao1",          6, glow, 82387,
     {{"高级宠物石", 50}, {"高级神炼石", 20}, {"聚灵点", 500}, {"神印", 500}, {"进阶精华", 30}}, {.promise = Promise::opened}},
    {15105, "灵歌菀舞礼包", "欢乐购礼包", "item_hlg.libao2",          6, glow, 82388,
     {{"圣羽", 20}, {"怒魂", 200}, {"魔眼", 50}, {"琥珀", 50}, {"红石", 500}}, {.promise = Promise::opened}},
    {15108, "笙茉莉妤礼包", "欢乐购礼包", "item_hlg.libao3",          6, glow, 82425,
     {{"星魂石", 20}, {"天赋石", 20}, {"升星石", 60}, {"钢炼符", 50}, {"精炼石", 100}}, {.promise = Promise::opened}},
    {15109, "星语心愿礼包", "欢乐购礼包", "item_hlg.libao1",          6, glow, 82427,
     {{"圣羽", 50}, {"怒魂", 200}, {"魔眼", 50}, {"琥珀", 50}, {"红石", 500}}, {.promise = Promise::opened}},
    {15112, "精炼强化礼包", "精炼材料",   "item_zhuangbei_glf",       5, {},   82440,
     {{"精炼石", 20}, {"钢炼符", 20}, {"金币礼包", 1}}},
    {15113, "宠物助力礼包", "宠物材料",   "item_juexing",             5, {},   82441,
     {{"高级宠物石", 10}, {"高级神炼石", 10}, {"加护灵石", 20}}},
    {15114, "怒翼升级礼包", "怒翼材料",   "item_zhanyi_sy",           5, {},   82442, {{"圣羽", 30}, {"怒魂", 50}}},
    {15115, "星芒璀璨礼包", "装备材料",   "item_zb_tianfushi",        5, {},   82443, {{"天赋石", 20}, {"精铁矿", 10}}},
    {15116, "千寂暮垂礼包", "欢乐购礼包", "item_hlg.libao3",          6, glow, 82444,
     {{"天賦石", 30}, {"附魔石", 10}, {"1级宝石宝箱", 10}}},
    {15117, "海棠花雨礼包", "欢乐购礼包", "item_hlg.libao1",          6, glow, 82445,
     {{"特殊装甲", 2}, {"普通装甲", 2}, {"升腾圣剂", 50}}},
    {15118, "细雨纷纷礼包", "欢乐购礼包", "item_hlg.libao2",          6, glow, 82446,
     {{"圣羽", 80}, {"1级雕文魔盒", 5}, {"怒魂", 200}}},
    {15119, "灵歌菀舞礼包", "欢乐购礼包", "item_1111.libao3",         6, glow, 82447,
     {{"加護靈石", 75}, {"高级宠物石", 30}, {"高级神炼石", 20}}},
    {15120, "星语心愿礼包", "欢乐购礼包", "item_1111.libao1",         6, glow, 82448,
     {{"鋼煉符", 50}, {"升星石", 60}, {"精炼石", 100}, {"洗炼石", 100}}},
    {15121, "宝石精华礼包", "宝石精华",   "item_huobi_bsjh",          6, glow, 82453, {{"宝石精华", 30}}},
    {15122, "星耀传说礼包", "升星材料",   "item_gaojishengxingshi",   5, {},   82552,
     {{"升星石", 50}, {"星芒石", 20}, {"星魂石", 10}}},
    {15123, "灵修白狮礼包", "灵修白狮",   "mount_lxbh",               6, glow, 82556, {{"灵修白狮碎片", 80}}},
    {15124, "盛瑞麒麟礼包", "盛瑞麒麟",   "mount_srql",               6, glow, 82557, {{"盛瑞麒麟碎片", 80}}},
    {15131, "雷霆飞翼礼包", "雷霆飞翼",   "feiyi_91001",              6, glow, 82569, {{"雷霆飞翼碎片", 100}},
     {.promise = Promise::opened, .itemcaty = "libao"}},
    {15132, "神凰飞翼礼包", "神凰飞翼",   "feiyi_91002",              6, glow, 82570, {{"神凰飞翼碎片", 100}},
     {.promise = Promise::opened, .itemcaty = "libao"}},
    {15133, "蓝雪飞翼礼包", "蓝雪飞翼",   "feiyi_91003",              6, glow, 82571, {{"蓝雪飞翼碎片", 100}},
     {.promise = Promise::opened, .itemcaty = "libao"}},
    {15135, "飞翼碎片宝箱", "飞翼",       "item_baoxiang3",           6, glow, 82577, flying_wing_fragments,
     {.promise = Promise::each_random, .itemcaty = "libao"}},
    {15208, "美酒大礼包",   "礼包",       "item_baoxiang3",           6, glow, 82605,
     {{"怒魂", 2}, {"高级宠物石", 1}, {"高级神炼石", 1}},
     {.promise = Promise::one_and_maybe_one, .maybe = {{"高级藏宝图"}, {"秘境之钥"}, {"黑暗凭证"}}}},
};

// The table a row stands in settles its colour: add_gift has these listed in green and those of
// plainly_listed without a span, so moving a row across changes how its list looks and not what it
// grants.
constexpr GiftPack fixed_packs[] = {
    // id   name                    bln                     icon                     quality  contents, own
    {15140, "魂灵落雪礼包",         "礼包",                 "item_1111.libao1",      6, glow,
     {{303000, 50}, {300900, 50}, {86, 500}}},
    {15141, "天赋至尊礼包",         "礼包",                 "item_1111.libao1",      6, glow,
     {{300300, 100}, {30001, 200}, {300600, 100}, {341276, 50}}, {.comma_after_first = true}},
    {15142, "宝石精华礼包",         "礼包",                 "item_1111.libao3",      6, glow, {{6000, 100}, {776, 10}}},
    {15143, "野望守候礼包",         "礼包",                 "item_1111.libao2",      6, glow,
     {{23, 150}, {301000, 100}, {300007, 100}}},
    {15191, "锦鸿之翼礼包",         "锦鸿之翼",             "nuyi_c6",               6, glow, {{40500, 80}, {740500, 200}}},
    {15192, "秋生旺礼包",           "秋生旺",               "pet_60",                6, glow,
     {{200059, 50}, {300003, 50}, {300006, 50}}},
    {15193, "红晶角兽培养礼包",     "红晶角兽",             "mount_hjjs",            6, glow,
     {{400009, 100}, {300007, 300}, {15125, 3}}, {.modelid = 200050}},
    {15194, "海王之翼培养礼包",     "海王之翼",             "nuyi_d13",              6, glow,
     {{40410, 100}, {86, 500}, {620000, 10}}, {.modelid = 200050}},
    {15195, "秘钥礼包",             "秘钥礼包",             "item_1111.libao3",      6, glow, {{75, 1}, {345001, 20}}},
    {15196, "雪孩礼包",             "雪孩",                 "face_bianshen_snowman", 6, glow, {{50009, 100}, {302500, 50}}},
    {15197, "指引之杖礼包",         "指引之杖",             "gz_model_30069",        6, glow, {{80001, 100}}},
    {15198, "先知之杖礼包",         "先知之杖",             "gz_model_30070",        6, glow, {{80002, 100}}},
    {15199, "战神之翼礼包",         "战神之翼",             "nuyia_d7",              6, glow, {{40310, 80}}},
    {15200, "双头龙礼包",           "双头龙",               "pet_13",                6, glow,
     {{200013, 100}, {310010, 300}, {300003, 1000}, {300006, 500}}},
    {15201, "护佑之翼礼包",         "护佑之翼",             "nuyi_d15",              6, glow,
     {{40430, 80}, {86, 500}, {301500, 100}}},
    {15202, "羊头法师礼包",         "羊头法师",             "face_bianshen_ytfs",    6, glow, {{50001, 100}, {302500, 200}}},
    {15203, "飞翼觉醒技能礼包",     "3级",                  "item_hd_jns4",          6, glow,
     {{3240103, 1}, {3240102, 1}, {3240101, 1}, {303000, 500}}, {.closing = ultimate_skill}},
    {15204, "飞翼觉醒技能礼包",     "2级",                  "item_hd_jns4",          6, glow,
     {{3240102, 1}, {3240101, 1}, {303000, 400}}, {.closing = cage_and_ultimate_skill}},
    {15205, "诅咒大礼包",           "诅咒",                 "item_baoxiang3",        6, glow, {{62, 100}, {61, 500, "捏魔符"}}},
    {15206, "升星大礼包",           "升星",                 "item_baoxiang3",        6, glow, {{38, 20}, {37, 100}, {36, 500}}},
    {15207, "宠物培养大礼包",       "宠物",                 "item_baoxiang3",        6, glow,
     {{300100, 300}, {300003, 500}, {300006, 250}}},
    {15213, "飞翼觉醒技能礼包",     "1级",                  "item_hd_jns4",          6, glow, {{303000, 300}, {3240101, 1}},
     {.closing = cage_and_ultimate_skill}},
    {15214, "火焰蜘蛛礼包",         "火焰蜘蛛",             "face_bianshen_hyzz",    6, glow, {{50002, 100}, {302500, 200}}},
    {15222, "钢铁傀儡礼包",         "钢铁傀儡",             "face_bianshen_gtkl",    6, glow, {{50003, 100}, {302500, 200}}},
};

// Their contents stand in no colour span.
constexpr GiftPack plainly_listed[] = {
    // id   name                    bln                     icon                     quality  contents, own
    {15144, "星辰之力礼包",         "星辰之力",             "item_baoxiang3",        6, glow, {{305000, 20}}},
    {15145, "星辰之力礼包",         "星辰之力",             "item_baoxiang3",        6, glow, {{305000, 100}}},
    {15146, "飞翼豪华礼包",         "飞翼",                 "item_baoxiang3",        6, glow, {{303000, 100}, {15134, 1}},
     {.wing_choice_inside = true}},
    {15147, "魔焱怪礼包",           "魔焱怪",               "item_baoxiang3",        6, glow, {{200031, 75}, {300100, 1000}},
     {.comma_after_first = true}},
    {15148, "魔光蛟礼包",           "魔光蛟",               "item_baoxiang3",        6, glow, {{200024, 75}, {300100, 1000}},
     {.comma_after_first = true}},
    {15149, "闇女皇礼包",           "闇女皇",               "item_baoxiang3",        6, glow, {{200049, 75}, {300100, 1000}},
     {.comma_after_first = true}},
    {15152, "不灭之尘礼包",         "天马之翼",             "item_diaowen_d_c",      6, glow, {{740340, 200}}},
    {15153, "岩守卫礼包",           "岩守卫",               "item_baoxiang3",        6, glow, {{200053, 75}, {300100, 1000}},
     {.comma_after_first = true}},
    {15154, "不灭之尘礼包",         "冰凰之翼",             "item_diaowen_d_c",      6, glow, {{740220, 200}}},
    {15155, "不灭之尘礼包",         "冰蝠之翼",             "item_diaowen_d_c",      6, glow, {{740230, 200}}},
    {15156, "钻石礼包",             "礼包",                 "item_huobi_zuanshi",    6, glow,
     {{"diamond", 10}, {"diamond", 11}, {"diamond", 12}, {"diamond", 13}, {"diamond", 14}, {"diamond", 15}, {"diamond", 16}, {"diamond", 17}, {"diamond", 18}},
      {.random_diamonds = true}},
    {15160, "牌神宝箱",             "礼包",                 "item_baoxiang3",        6, glow,
     {{303000, 5}, {300300, 5}, {301500, 5, "碎魂"}, {62, 5, {}, unlisted}, {6000, 5}, {61, 10}, {300100, 50}},
     {.heading = "我就是21点之神", .lead = "开启宝箱可获得", .price = 100}},
    {15161, "淘气鬼礼包",           "淘气鬼",               "item_baoxiang3",        6, glow, {{200056, 75}, {300100, 1000}},
     {.comma_after_first = true}},
    {15162, "丘比特礼包",           "丘比特",               "item_baoxiang3",        6, glow, {{200057, 75}, {300100, 1000}},
     {.comma_after_first = true}},
    {15163, "宝石强化礼包",         "礼包",                 "item_1111.libao1",      6, glow,
     {{6000, 200}, {776, 20, "1级宝石宝箱"}, {310006, 40}}},
    {15164, "天赋至尊礼包",         "礼包",                 "item_1111.libao2",      6, glow,
     {{300300, 100}, {30001, 200}, {300600, 100}, {310006, 20}}},
    {15165, "神魔天石礼包",         "礼包",                 "item_1111.libao3",      6, glow,
     {{62, 30}, {61, 300}, {310006, 50}}},
    {15166, "魔焱怪礼包",           "魔焱怪",               "pet_31",                6, glow, {{200031, 75}},
     {.modelid = 200031, .previewed_pet = 100031}},
    {15167, "不灭之尘礼包",         "火蝠之翼",             "item_diaowen_d_c",      6, glow, {{740360, 200}}},
    {15168, "诅咒之石礼包",         "礼包",                 "item_hlg.libao3",       6, glow, {{62, 30}, {61, 300}}},
    {15169, "灵羽狂怒礼包",         "礼包",                 "item_1111.libao2",      6, glow,
     {{300100, 350}, {300003, 100}, {300200, 350}, {86, 500}}},
    {15170, "宝石强化礼包",         "礼包",                 "item_1111.libao1",      6, glow, {{6000, 200}, {776, 20}}},
    {15171, "不灭之尘礼包",         "魅羽之翼",             "item_diaowen_d_c",      6, glow, {{740380, 200}}},
    {15172, "宠物升级大礼包",       "宠物",                 "item_1111.libao1",      6, glow, {{300003, 200}, {300006, 100}},
     {.heading = "新手超值礼包", .separator = "，"}},
    {15173, "原力觉醒礼包",         "原力觉醒",             "item_lihe6",            6, glow, {{310011, 10}},
     {.heading = "宠物觉醒启动材料"}},
    {15174, "闇女皇礼包",           "闇女皇",               "pet_49",                6, glow, {{200049, 75}},
     {.modelid = 200050, .previewed_pet = 100049}},
    {15175, "神魔天石礼包",         "礼包",                 "item_1111.libao3",      6, glow, {{62, 50}, {61, 300}}},
    {15176, "不灭之尘礼包",         "福恩之翼",             "item_diaowen_d_c",      6, glow, {{740390, 200}}},
    {15177, "不灭之尘礼包",         "雄鹰之翼",             "item_diaowen_d_c",      6, glow, {{740250, 200}}},
    {15178, "不灭之尘礼包",         "心跳之翼",             "item_diaowen_d_c",      6, glow, {{730600, 200}}},
    {15179, "宠物觉醒礼包",         "原力觉醒",             "item_1111.libao1",      6, glow,
     {{310011, 1}, {310010, 3}, {310009, 3}}},
    {15180, "不灭之尘礼包",         "良缘之翼",             "item_diaowen_d_c",      6, glow, {{740480, 200}}},
    {15181, "不灭之尘礼包",         "重铸之翼",             "item_diaowen_d_c",      6, glow, {{740490, 200}}},
    {15183, "雪球大礼包",           "雪球",                 "item_hd_snowball",      6, glow, {{14018, 50}}},
    {15184, "玫瑰花大礼包",         "玫瑰花",               "ac_rose1",              6, glow, {{14020, 50}},
     {.lead = "开启礼包可获得情人节活动道具："}},
    {15185, "不灭之尘礼包",         "银星之翼",             "item_diaowen_d_c",      6, glow, {{740210, 200}}},
    {15186, "拍卖行怒魂礼包",       "拍卖行怒魂礼包",       "item_hlg.libao2",       6, glow, {{86, 500}}, {.auctioned = true}},
    {15187, "拍卖行高级宠物石礼包", "拍卖行高级宠物石礼包", "item_hlg.libao2",       6, glow, {{300003, 100}}, {.auctioned = true}},
    {15188, "拍卖行升星石礼包",     "拍卖行升星石礼包",     "item_hlg.libao2",       6, glow, {{36, 200}}, {.auctioned = true}},
    {15189, "拍卖行精炼石礼包",     "拍卖行精炼石礼包",     "item_hlg.libao2",       6, glow, {{30001, 300}}, {.auctioned = true}},
    {15190, "不灭之尘礼包",         "光速之翼",             "item_diaowen_d_c",      6, glow, {{740440, 200}}},
    {15221, "小魔女礼包",           "小魔女",               "item_baoxiang3",        6, glow, {{200064, 75}, {300100, 1000}}},
};

// 15134 offers the packs 15131 to 15133, themselves rows of drop_packs that each promise 100
// fragments of one wing, while 15136 offers the fragments directly. That makes 15134 a box of
// packs, opened in two steps.
constexpr GiftBox choice_boxes[] = {
    // id   name               bln         icon               quality  contents, own
    {15106, "火焰怒魂宝箱",    "礼包",     "item_baoxiang3",  5, {},   common_materials, {.choice = Choice::rising_shades}},
    {15107, "冰封星芒宝箱",    "礼包",     "item_baoxiang3",  5, {},   rare_materials, {.choice = Choice::shuffled_shades}},
    {15110, "1星普通装甲宝箱", "装甲宝箱", "item_baoxiang3",  6, glow, {{16011}, {16012}}, {.choice = Choice::names}},
    {15111, "1星特殊装甲宝箱", "装甲宝箱", "item_baoxiang3",  6, glow, {{16013}, {16014}}, {.choice = Choice::names}},
    {15134, "飞翼可选礼包",    "飞翼",     "item_baoxiang3",  6, glow, {{15131}, {15132}, {15133}},
     {.choice = Choice::wing_packs}},
    {15136, "飞翼碎片魔盒",    "飞翼",     "item_baoxiang3",  6, glow, flying_wing_fragments, {.choice = Choice::green_names}},
    {15182, "高级宝藏宝箱",    "高级宝箱", "item_baoxiang3",  6, glow,
     {{11500, 1}, {300300, 5, {}, 3}, {62, 10}, {73, 50}, {63, 1}, {53, 5}}, {.source = "使用高级藏宝图有几率获得"}},
    {15209, "天神之暮",        "高级宝箱", "item_baoxiang3",  6, glow, {{64, 1}, {300300, 1}}},
    {15210, "天神之·星",       "1级",      "item_hlg.libao1", 6, glow, {{64, 150}, {300300, 150}, {12007, 1}}},
    {15211, "天神之·极",       "2级",      "item_hlg.libao2", 6, glow, {{64, 180}, {300300, 180}, {12007, 2}}},
    {15212, "天神之·狂",       "3级",      "item_hlg.libao3", 6, glow, {{64, 200}, {300300, 200}, {12007, 3}}},
    {15223, "神翼魔盒",        "12段",     "item_baoxiang3",  6, glow, {{40460, 1}, {40520, 1}}, {.choice = Choice::listed}},
    {15224, "幻尘魔盒",        "不灭之尘", "item_baoxiang3",  6, glow, {{740460, 1}, {740520, 1}}, {.choice = Choice::listed}},
};

struct DarkPack { int id; Literal name; int diamonds; Rolls rolls; };
// The same item may stand twice with different chances: 15150 holds one 62 in its first entry and
// two more at 60'000 in the next, so it can come up twice in the text. It can also yield 15151,
// the other pack of this table, at 5'000.
constexpr DarkPack dark_packs[] = {
    {15150, "黑暗降临礼包", 198,
     {{{62}, 1}, {{62}, 2, 60'000}, {{61}, 5}, {{305000}, 5}, {{6000}, 5}, {{12001}, 1, 50'000}, {{12003}, 1, 50'000},
      {{15151}, 1, 5'000}}},
    {15151, "黑暗超级礼包", 588,
     {{{62}, 10}, {{62}, 20, 50'000}, {{61}, 50}, {{305000}, 45}, {{6000}, 45}, {{12001}, 5, 50'000},
      {{12003}, 5, 50'000}}},
};
// clang-format on

constexpr IdRange gem_chests = {15137, 15139};            // levels 7 to 9
constexpr IdRange random_armour_chests = {15215, 15220};  // by star
// The drop tables of the armour chests follow one another by star, so star 1 uses 82563 and star 3
// uses 82565. Tables put in another order would break armour_chest.
constexpr int first_armour_drop = 82563;

// Puts the shared model on the family and then places it by the id; rows with another model, such
// as 15193 with 200050, hand it over with the item. in_run needs the id, hence a new series for
// each.
Catalogue numbered(const Catalogue& page, int id) {
    return in_run(page.family({.modelid = material_model}), id);
}

// Colours each name by itself, so the separator between them stays plain. Callers pass the
// separator because 15146 joins the names with 、 and 15134 with a blank before it.
std::string flying_wing_pack_names(Literal separator) {
    return joined(flying_wing_ids, separator, [](int wing) { return green(concat(flying_wing_name(wing), "礼包")); });
}

std::string drop_text(const GiftDrop& pack) {
    switch (pack.own.promise) {
        case Promise::opened: return opening_gives(pack.promise, " 。");
        case Promise::each_random: return concat("开启礼包可随机获得", each_green(pack.promise, " 、"), "。");
        case Promise::one_and_maybe_one:
            // Two separate lists, one for the sure draw and one for the chance draw, each in its
            // own green span with the line break between. With an empty `maybe` the second
            // sentence would name nothing, so a row of this kind has to fill it.
            return concat("开启礼包可从", green(listed(pack.promise)), "中随机获得一个\n并有一定几率从",
                          green(listed(pack.own.maybe)), "中随机获得一个");
        case Promise::used: break;
    }
    return use_gives(pack.promise);
}

std::string contents_list(const GiftPack& pack) {
    const GoodsView all = pack.contents;
    // Needs at least one entry, since all[0] is read before anything is checked. With exactly one
    // entry the rest is empty and the marks would trail at the end, so the flag belongs on rows of
    // two or more, such as 15141 with four.
    if (pack.own.comma_after_first) return concat(entry_text(all[0]), "，、", listed(all.subspan(1)));
    return listed(all, pack.own.separator);
}

// Goes from the most special wording to the general one. The first two tests return before
// `plain`, `lead` or contents_list come into play, which is why the auctioned packs are green
// although they stand in plainly_listed.
std::string fixed_text(const GiftPack& pack, bool plain) {
    const GoodsView all = pack.contents;
    const GiftPack::Own& own = pack.own;
    // One entry, amount first and without an asterisk: 15186 reads 500 and then the name of 86.
    if (own.auctioned) return green(concat("特殊礼包，使用后可获得", all[0].num, goods_name(all[0].id)));
    // Depends on the order of the contents: 15156 runs from 10 to 18, so the text ends in 10~18.
    // Unsorted entries would give a false span, as nothing here looks for the least or the
    // greatest.
    if (own.random_diamonds) return concat("开启礼包可随机获得钻石*", all.front().num, "~", all.back().num);
    const std::string text = concat(own.lead, plain ? contents_list(pack) : green(contents_list(pack)));
    // Explains the box 15134 inside 15146. The 100 is written into the sentence and has to match
    // what 15131 to 15133 promise.
    if (own.wing_choice_inside) {
        return lines({text, concat("飞翼可选礼包可从", flying_wing_pack_names("、"),
                                   "中选择一个，开启后可获得对应的飞翼碎片*100。")});
    }
    // The test comes before the colouring: green() around an unset heading would make a string of
    // it, and lines() could no longer tell that there is none.
    const Value heading = own.heading.is_nothing() ? Value{} : Value(green(own.heading));
    return lines({heading, text, own.closing});
}

Item fixed_rest(const GiftPack& pack, bool plain) {
    const GiftPack::Own& own = pack.own;
    // Built only for a pet id other than zero, and the same test below decides whether a param is
    // given at all. With one, granting takes the contents and the preview under spop; without, the
    // param stays unset like that of other fixed packs.
    const Value spop = own.previewed_pet ? preview("pet", own.previewed_pet) : Value{};
    return {.desc = purpose(fixed_text(pack, plain)),
            .modelid = own.modelid,
            .price = own.price,
            .param = own.previewed_pet ? granting(pack.contents, {{"spop", spop}}) : Value{}};
}

std::string choice_text(const GiftBox& box) {
    // Two ways to name an option without its count: `name` for a list coloured as a whole,
    // `green_name` for one where each name has its own span and the separators stay plain.
    const auto name = [](const Good& good) { return goods_name(good.id); };
    const auto green_name = [](const Good& good) { return green(goods_name(good.id)); };
    switch (box.own.choice) {
        case Choice::rising_shades: return pick_one(in_shades(box.contents, rising_shades));
        case Choice::shuffled_shades: return pick_one(in_shades(box.contents, shuffled_shades));
        case Choice::names: return concat("开启宝箱可选择", green(joined(box.contents, "、", name)), " 。");
        // Does not look at `box.contents`: the names come from flying_wing_ids. The options of
        // 15134 therefore have to be the packs of just those wings, or the text and the choice
        // part ways.
        case Choice::wing_packs:
            return concat("开启礼包可从", flying_wing_pack_names(" 、"),
                          " 中选择一个\n开启礼包可获得对应的飞翼碎片*100。");
        case Choice::green_names:
            return concat("开启礼包可从", joined(box.contents, " 、", green_name), " 中选择一个。");
        case Choice::listed: return concat("使用可从", green(listed(box.contents)), "\n中选择一个。");
        case Choice::brewed: break;
    }
    // Reached through `brewed`, the default. Each option has its own green, parted by a plain
    // slash, and the source goes on a line below.
    return lines({pick_one(each_green(box.contents, " / ")), source(box.own.source)});
}

// Looks the id up among the dark packs themselves, so a third pack added to the table is
// recognised with no change here. rolls_text calls it to pick out a pack nested in another, as
// 15151 is in 15150.
bool is_dark_pack(ValueView id) {
    for (const DarkPack& pack : dark_packs) {
        if (id == pack.id) return true;
    }
    return false;
}

// The certain entries, or the others. A dark pack among them is named in green.
std::string rolls_text(Rolls rolls, bool certain) {
    // The return type is spelled out because the lambda returns a plain literal on one path and a
    // concat result on the other, which could not be deduced as one type.
    return joined(rolls, "、", [certain](const Roll& roll) -> std::string {
        // Sorts by whether `p` equals certain_chance, so over the two calls each entry is taken
        // once. An entry for the other call yields an empty text, as joined visits every roll.
        if ((roll.p == certain_chance) != certain) return "";
        // Names the first id alone. The dark packs give one id to each entry; an entry with
        // several would need a wording of its own, and one with none cannot be read here.
        const ValueView id = *roll.ids.begin();
        const std::string name = goods_name(id);
        return concat(is_dark_pack(id) ? green(name) : name, "*", roll.n);
    });
}

// Calls rolls_text twice over the same rolls, for the sure entries and then the chance ones, so a
// changed chance moves an entry from one line to the other by itself. panduan2 goes into the param
// beside the rolls, and opened_for gets the same cost that the first line names.
void add_dark_pack(const Catalogue& chests, const DarkPack& pack) {
    opened_for(chests, pack.diamonds)
        .add({.id = pack.id,
              .name = pack.name,
              .bln = "礼包",
              .desc = purpose(lines({concat("消耗", pack.diamonds, "钻石可以开启"),
                                     "礼包开启后可获得" + rolls_text(pack.rolls, true),
                                     "有概率额外获得：" + rolls_text(pack.rolls, false)})),
              .param = rolls_param(pack.rolls, {{"panduan2", true}})});
}

// Everything follows from the star, counted from the first id of armour_chests: the third id is
// star 3, lists pieces of star 3 and uses drop table 82565. Its `usedf` is adddj, in place of the
// addgqdl that the chests family carries, because it names a drop table and no rolls.
Item armour_chest(int id) {
    const int star = id - armour_chests.first + 1;
    const auto piece = [star](int slot) { return Good{armour_item_id(slot, star)}; };
    return {
        .id = id,
        .name = goods_name(id),
        .bln = concat(star, "星装甲"),
        .desc = purpose(concat("开启宝箱可获得", green(listed(Goods{piece(1), piece(2), piece(3), piece(4)})), " 。")),
        .usedf = "adddj",
        .param = drop_param(first_armour_drop + star - 1)};
}

// Like armour_chest but with its rolls in the param, so it keeps the family's addgqdl. 15217 is
// star 3. The five weights go with the five ids by position, and slot 5 has half the weight of any
// other.
Item random_armour_chest(int id) {
    const int star = id - random_armour_chests.first + 1;
    const auto piece = [star](int slot) { return armour_item_id(slot, star); };
    return {.id = id,
            .name = concat(star, "星装甲随机宝箱"),
            .bln = concat(star, "星装甲"),
            .desc = purpose(concat("开启宝箱可随机获得", green(concat(star, "星装甲*1")), " 。")),
            .param =
                rolls_param({{.ids = {piece(1), piece(2), piece(3), piece(4), piece(5)}, .weights = {2, 2, 2, 2, 1}}})};
}

// Level 7 belongs to the first id, so 15138 is level 8 and 15139 level 9. The 7 is tied to the
// start of gem_chests and has to move with it.
Item gem_chest(int id) {
    const int level = 7 + id - gem_chests.first;
    // Feeds one roll of five ids without weights. The indices 0 to 4 are read below, so main_gems
    // must give at least five gems for the level.
    const auto gems = main_gems(level);
    return {.id = id,
            .name = concat(level, "级宝石宝箱"),
            .bln = concat(level, "级宝石"),
            .desc = purpose(concat("开启宝箱可随机获得", green(concat(level, "级宝石*1")), "。")),
            .param = rolls_param({{{gems[0].id, gems[1].id, gems[2].id, gems[3].id, gems[4].id}}})};
}

// Asks each table for the id and then tests the id ranges. 15137 to 15139 and 15215 to 15220 are
// in none of the tables, so such a chest is not added twice.
void add_gift(const Catalogue& page, int id) {
    const Catalogue series = numbered(page, id);
    for (const GiftDrop& pack : rows_in<drop_packs>({id})) {
        add_drop_pack(series, pack, {.desc = purpose(drop_text(pack)), .itemcaty = pack.own.itemcaty});
    }
    for (const GiftPack& pack : rows_in<fixed_packs>({id})) add_fixed_pack(series, pack, fixed_rest(pack, false));
    for (const GiftPack& pack : rows_in<plainly_listed>({id})) add_fixed_pack(series, pack, fixed_rest(pack, true));
    for (const GiftBox& box : rows_in<choice_boxes>({id}))
        add_choice_box(series, box, {.desc = purpose(choice_text(box))});

    // A narrower family for the chests built in code: icon, quality and usedf are set once, so the
    // item functions leave them out and override just what differs. It is made for every id, also
    // when no chest follows.
    const Catalogue chests =
        series.family({.path = "item_baoxiang3", .quality = 6, .quality2 = glow, .usedf = "addgqdl"});
    for (const DarkPack& pack : rows_in<dark_packs>({id})) add_dark_pack(chests, pack);
    if (armour_chests.has(id)) chests.add(armour_chest(id));
    if (random_armour_chests.has(id)) chests.add(random_armour_chest(id));
    if (gem_chests.has(id)) chests.add(gem_chest(id));
}

}  // namespace

// Both ends of the range count. Going id by id keeps the items in id order across the tables:
// 15105 comes from drop_packs, 15106 from choice_boxes, 15108 from drop_packs again. An id with no
// row and in no chest range adds nothing, nor does a range whose first lies above its last.
void add_gift_packs(const Catalogue& page, IdRange ids) {
    for (int id = ids.first; id <= ids.last; ++id) add_gift(page, id);
}

}  // namespace sablecrest
