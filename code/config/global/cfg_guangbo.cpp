// The templates of the broadcasts (guangbo) that the servers raise.
// In the texts, "[...]" is highlighted, and "@name" and "@name2" are those placeholders in their own colours.
#include "code/config/builders.h"
#include "code/config/global/marked_text.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// The form in which an event is shown, and the chances in percent that it is broadcast and that it enters the news.
struct Airing {
    // Published as `caty`. The presets below use two forms, "kuxuan" and "putong".
    Literal form;
    int chance;
    int news;
};

constexpr Airing headline = {"kuxuan", 100, 100};
// Looks like a headline but has a news chance of 0, for events that matter only while they happen,
// such as a crystal running low.
constexpr Airing alert = {"kuxuan", 100, 0};
constexpr Airing notice = {"putong", 100, 0};

// One number serves for both chances: sometimes(30) gives 30 percent for the broadcast and 30
// percent for the news.
constexpr Airing sometimes(int chance) {
    return {"putong", chance, chance};
}

// Has no chance of entering the news. seldom(0) keeps an event in the table with both chances at
// zero, as for the first two grades of "tzjh_".
constexpr Airing seldom(int chance) {
    return {"putong", chance, 0};
}

struct Broadcast {
    // The key in the published table, shared with the series and the scheduled announcements, so
    // it must be unique across all three.
    int id;
    Literal event;
    Airing airing;
    Literal text;
    Literal handle = "";  // the kind of extra data that comes with the event
    int appsc = 1;        // the scope code by which the servers route it
    // A value other than 0 also turns `op` into "more" and sets `ists`. Of the rows below only
    // 5201 uses it, with 100000.
    int passes = 0;       // for a watched value: raised when it passes this, not when the event happens
};

struct Grade {
    // Becomes the end of the event key, so it has to be the number with which the event is raised,
    // even where players see another one.
    int reached;
    Airing airing = headline;
    // Defaults to `reached`, which must therefore stay declared before it. The wing grades
    // override it: {6, seldom(5), 2} has the key "nylv_6" while its text speaks of stage 2.
    int shown = reached;  // what the text's %d says
};

// Consecutive ids for the grades of one feat. The event key ends in the grade.
struct Series {
    // The grades take this id and the ones right after it, so the range must be free up to the
    // last grade.
    int first_id;
    Literal event;
    // Needs exactly one %d, which add_series() fills with the number shown.
    Literal text;
    std::initializer_list<Grade> grades;
    Literal handle = "";
    int appsc = 1;
};

// clang-format off
// Provisional: the texts but those of 1002, 1102, 1405, 1407, 1410, 3101, 5201 and 202000, and every `caty`, `chance` and `news`.
constexpr Broadcast broadcasts[] = {
    // The arena
    {1001, "jingji_liansheng_10", headline, "@name在[ “竞技场” ]中取得十连胜，势不可挡！", "", 3},
    {1002, "jingji_diyi",         headline, "@name超神了！在[ “竞技场” ]中打败了@name2，跃居第一名。", "jingji_diyi"},

    // The treasure palace, the PK king and digging
    {1101, "cbdg_boss",          headline, "[ “藏宝地宫” ]中出现了守宝恶魔，击杀可得大奖！", "", 5},
    {1102, "cbdg_kill_boss",     headline, "@name在[ “藏宝地宫的$dgname” ]击杀Boss，该地宫同公会成员共享大奖！", "", 5},
    {1103, "cbdg_chest_putong",  headline, "[ “藏宝地宫” ]中出现了一批宝箱，先到先得！", "", 5},
    {1104, "cbdg_chest_zhongji", headline, "[ “藏宝地宫” ]中出现了至尊宝箱，速来争夺！", "", 5},
    {1111, "cbdg_4",             headline,
     "@name在[ “藏宝地宫的$dgname” ]找到了4阶装备<font color=\"#d200ff\"> $name2 </font>！", "got_item", 4},
    {1112, "cbdg_zzbx",          headline, "@name在[ “藏宝地宫的$dgname” ]开启了至尊宝箱，满载而归！", "", 4},
    {1201, "pkzw_sx",            headline, "[ “PK之王” ]@name驾临主城，众人退避！"},
    {1301, "wabao_1",            headline, "某人在$name挖宝时触发了陷阱，快去看看！", "", 4},
    {1302, "wabao_2",            headline, "某人在$name挖宝时惊醒了恶魔，速去降伏！", "", 4},

    // The crystal battle map
    {1401, "bh_boss",   headline, "$name召唤了Boss，战局即将逆转！", "", 4},
    {1402, "bh_xg",     notice,   "恶魔已在战场出现，击杀可获得增益！", "", 4},
    {1403, "bh_zj_1",   notice,   "$namea占领了$nameb的据点！", "", 4},
    {1404, "bh_zj_2",   notice,   "$name队员占领了据点！", "", 4},
    {1405, "bh_zb",     notice,   "$namea队员进行了占卜，$nameb$namec!", "", 4},
    {1406, "bh_killxg", notice,   "$namea的$nameb击杀了野怪$namec！", "", 4},
    {1407, "bh_power",  alert,    "我方水晶血量还剩下20%，请速速救援!!!", "", 4},
    {1408, "bh_buff",   notice,   "战场中出现了随机增益，先到先得！", "", 4},
    {1409, "bh_fri",    alert,    "毁灭使者已经降临，守住水晶！", "", 4},
    {1410, "bh_kill_1", alert,    "$namea的$nameb击杀了$namec的$named,获得了第一滴血！", "", 4},
    {1411, "bh_kill_2", alert,    "$namea的$nameb终结了$namec的$named的连杀！", "", 4},
    {1412, "bh_kill_3", alert,    "敌方全军覆没，乘胜追击！", "", 4},
    {1413, "bh_kill_4", alert,    "$name正在大杀特杀，无人能挡！", "", 4},

    // Luck and purchases
    {3101, "xylp_5",    headline,
     "天降钻石！@name在“幸运轮盘”中得到<font color=\"#ff0000\">$num </font>钻石，跻身土豪之列。"},
    {3102, "xylp_6",    headline,
     "天降钻石！@name在“幸运轮盘”中得到<font color=\"#ff0000\">$num</font>钻石，跻身土豪之列。"},
    {3301, "dfw_40300", headline, "@name在[ “大富翁” ]中抽到了怒翼碎片，好运连连！"},
    {3401, "jijin",     headline, "@name购买了[ “成长基金” ]，坐享丰厚返利！"},

    // Growth
    {4001, "ph_power_1",   headline, "@name登上全服[ “战力榜” ]榜首，傲视群雄！"},
    {5001, "level_100",    headline, "@name的等级达到[100]级，登峰造极！"},
    {5201, "power",        headline, "膜拜吧！@name战力达到[100000]！", "", 1, 100000},
    {5501, "shenshi",      headline, "@name将[ “贤者之石” ]雕琢到了极致！"},
    {6101, "duanzao_56",   headline, "@name将@name2精炼到[56]级，锋芒毕露！", "zhuangbei"},
    {6301, "zbfm_5",       headline, "@name在[ “附魔” ]时点亮了五团火焰，鸿运当头！"},
    {7001, "all_skill_60", headline, "@name的全部技能达到[60]级，炉火纯青！"},
    {8101, "nyjh_4",       headline, "@name激活了红色怒翼[ $name2 ]，如虎添翼！", "redwing"},
    {8102, "nyjh_5",       headline, "@name激活了红色怒翼<font color=\"#ff0000\"> $name2 </font>，威震四方！", "redwing"},
    {8103, "nyjh_6",       headline, "@name激活了红色怒翼<font color=\"#ff0000\"> $name2 </font>，举世无双！", "redwing"},

    // Daily activities
    { 9001, "jyfb_1",      seldom(3),     "@name通关了[ “经验副本” ]，获得海量经验！"},
    { 9101, "jbfb_1",      seldom(3),     "@name通关了[ “金币副本” ]，赚得盆满钵满！"},
    { 9201, "shzc_1",      sometimes(5),  "@name完成了[ “守护主城” ]，击退了来犯之敌！"},
    { 9401, "yssl_1",      sometimes(5),  "@name通过了[ “元素试炼” ]，实力更进一步！"},
    { 9501, "klmj_1",      sometimes(5),  "@name通关了[ “符文秘境” ]，收获大量符文！"},
    {10001, "dy_1",        sometimes(10), "@name在[ “钓鱼” ]时大获丰收，羡煞旁人！"},
    {10002, "tjbx_zhizun", headline,      "[ “幻翼之境” ]中出现了至尊宝箱，速来争夺！", "", 5},
    {10101, "dt_1",        sometimes(10), "@name在[ “答题” ]中全部答对，才高八斗！"},

    // The guild war
    {11001, "ghz_kqts",  headline, "[ “公会战” ]即将开启，请各公会做好准备！"},
    {11002, "ghz_slkq",  headline, "公会战首轮比赛开始，请参赛成员入场！"},
    {11003, "ghz_slsc",  headline, "公会战首轮比赛结束，晋级公会已经产生！"},
    {11004, "ghz_sqskq", headline, "公会战四强赛开始，请参赛成员入场！"},
    {11005, "ghz_sqssc", headline, "公会战四强赛结束，四强公会已经产生！"},
    {11006, "ghz_jsts",  headline, "公会战即将进入决胜阶段，敬请关注！"},
    {11007, "ghz_bjskq", headline, "公会战半决赛开始，请参赛成员入场！"},
    {11008, "ghz_bjssc", headline, "公会战半决赛结束，决赛双方已经产生！"},
    {11009, "ghz_jskq",  headline, "公会战决赛开始，巅峰对决一触即发！"},
    {11010, "ghz_jssc",  headline, "恭喜[ $name ]公会夺得公会战冠军！", "jssc"},
};

// The order of the grades fixes their ids: inserting one in the middle renumbers those after it.
// Appending needs a free id. The six grades of "cbdg_kill_" take 1105 to 1110 and 1111 is already
// in use, and "shengxing_" ends at 6005 just before "all_shengxing_" at 6006.
constexpr Series series[] = {
    {1105, "cbdg_kill_",     "@name在[ “藏宝地宫” ]中击败了%d名对手，所向披靡！",
     {{3, sometimes(30)}, {5, sometimes(60)}, {10}, {20}, {30}, {40}}, "", 4},
    {2001, "vip_",           "@name成为了[VIP%d]，尽享尊贵特权！",
     {{1, seldom(10)}, {5, sometimes(50)}, {12}, {13}, {14}, {15}}},
    {3001, "mybz_",          "@name在[ “宝藏” ]中抽到了%d阶装备@name2！",
     {{4, sometimes(20)}, {5, sometimes(60)}, {6}}, "got_item"},
    {3201, "schl_",          "@name领取了第%d档[ “首充豪礼” ]，战力飙升！",
     {{1}, {2}, {3}}},
    {5101, "jjlv_",          "@name的角色进阶到[%d]阶，脱胎换骨！",
     {{11, seldom(5)}, {21, sometimes(30)}, {31, sometimes(60)}, {41}, {51}}},
    {5301, "paihang_",       "排行榜第%d名[ $name ]上线了！",
     {{1}, {2}, {3}}},
    {5401, "pet_",           "@name获得了宠物@name2，从此并肩作战！",
     {{4, sometimes(20)}, {5, sometimes(60)}, {6}}, "got_pet"},
    {6001, "shengxing_",     "@name将@name2升到了[%d]星，光芒四射！",
     {{6, seldom(3)}, {9, sometimes(20)}, {10, sometimes(40)}, {20}, {30}}, "zhuangbei"},
    {6006, "all_shengxing_", "@name的全身装备升到了[%d]星，星光璀璨！",
     {{15}, {30}}},
    {6102, "all_duanzao_",   "@name的全身装备精炼到[%d]级，坚不可摧！",
     {{12, seldom(5)}, {34, sometimes(50)}, {56}}},
    {6201, "tzjh_",          "@name集齐了全套[%d阶]装备，激活套装属性！",
     {{1, seldom(0)}, {2, seldom(0)}, {3, seldom(5)}, {4, sometimes(10)}, {5, sometimes(30)}, {6, sometimes(60)},
      {7}, {8}, {9}, {10}, {11}}, "tz"},
    {6401, "bshc_",          "@name合成了[%d级宝石]，流光溢彩！",
     {{4, seldom(3)}, {5, sometimes(10)}, {6, sometimes(30)}, {7, sometimes(50)}, {8, sometimes(80)},
      {9}, {10}, {11}, {12}}},
    {7101, "fwhc_",          "@name合成了[%d级符文]，威力大增！",
     {{4, seldom(3)}, {5, sometimes(10)}, {6, sometimes(30)}, {7, sometimes(50)}, {8, sometimes(80)},
      {9}, {10}, {11}, {12}}},
    // The keys carry the wing's level, the text its stage.
    {8001, "nylv_",          "@name的怒翼升到了[%d]阶，振翅高飞！",
     {{6, seldom(5), 2}, {11, sometimes(20), 3}, {16, sometimes(50), 4}, {21, headline, 5}, {26, headline, 6}}},
    {10201, "jbbs_",         "@name在金库中获得了[%d倍]金币，财源滚滚！",
     {{8, sometimes(40)}, {10, sometimes(80)}, {15}}},
};

// Announced ten minutes before the start and again at it.
struct Scheduled { int start; Literal ahead; Literal open; };

constexpr Literal carnival_ahead = "“经验狂欢”将在10分钟后开始，海量经验等你来拿！";
constexpr Literal carnival_open  = "“经验狂欢”已经开始，快来参加吧！";
constexpr Literal palace_ahead   = "“藏宝地宫”将在10分钟后开启，请做好准备！";
constexpr Literal palace_open    = "“藏宝地宫”已经开启，快与公会成员一同寻宝！";

// Starts are seconds since midnight and should be whole minutes, since the ids drop the seconds.
// Every row takes up two times, its start and ten minutes before, and none may coincide with that
// of another row. The %s marks in the last row are passed on as they stand.
constexpr Scheduled schedule[] = {
    {day_seconds(12),     carnival_ahead, carnival_open},
    {day_seconds(13),     palace_ahead,   palace_open},
    {day_seconds(16),     palace_ahead,   palace_open},
    {day_seconds(19, 30), carnival_ahead, carnival_open},
    {day_seconds(20),     palace_ahead,   palace_open},
    {day_seconds(20, 30), "[ “%s” ]将在10分钟后开始，生死之间争夺[ “%s” ]！", "[ “%s” ]已经开始，生死之间争夺[ “%s” ]！"},
};
// clang-format on

void replace_first(std::string& text, std::string_view old, std::string_view replacement) {
    // Changes the first occurrence only and leaves the text alone if there is none, so a text can
    // use each placeholder once.
    if (const std::size_t place = text.find(old); place != std::string::npos)
        text.replace(place, old.size(), replacement);
}

Value template_of(std::string_view text) {
    std::string html = colour_brackets(text, colour::amber);
    // "@name2" has to be replaced before "@name", which is its beginning. The other way round, a
    // text with only "@name2" would end up with the player's placeholder followed by a stray 2.
    // The inserted " $name2 " has no "@", so the next step does not touch it.
    replace_first(html, "@name2", span("$acolor", " $name2 "));
    replace_first(html, "@name", span("$color", " $name "));
    // The text is translated after the markup has been put in, so it is the finished HTML that is
    // looked up. Changing a colour or a span here changes that text for every template.
    return __(html);
}

// `ists` marks the stages of whole sets and the watched values.
void add(ValueView table, int id, ValueView event, Airing airing, std::string_view text, Literal handle = "",
         int appsc = 1, int passes = 0) {
    // A watched value such as 5201 comes out with `num` 100000, `op` "more" and `ists` true. An
    // ordinary event has `num` 0 and `op` "chufa", and `ists` is true for it only if its handle is
    // "tz".
    table.set(id, record({
                      {"id", id},
                      {"abc", event},
                      {"caty", airing.form},
                      {"chance", airing.chance},
                      {"news", airing.news},
                      {"appsc", appsc},
                      {"handle", handle},
                      {"ists", handle == "tz" || passes != 0},
                      {"num", passes},
                      {"op", passes != 0 ? "more" : "chufa"},
                      {"desc", template_of(text)},
                  }));
}

// Expands a series into one row per grade. "shengxing_" starts with id 6001, key "shengxing_6" and
// a text that says 6, then goes on with 6002 and "shengxing_9".
void add_series(ValueView table, const Series& feat) {
    int id = feat.first_id;
    for (const Grade& grade : feat.grades) {
        // The key takes `reached` and the text takes `shown`; swapping them would go unnoticed
        // except in the wing series, where the two differ.
        add(table, id++, concat(feat.event, grade.reached), grade.airing, format(feat.text, grade.shown), feat.handle,
            feat.appsc);
    }
}

// The id is the time of day as hhmmss.
void add_announcement(ValueView table, int time, Literal text) {
    // For the activity at 12:00 the early notice has a time of 42600 seconds: hour 11, minute 50,
    // hence id 115000 and key "ds_11:50". With the present schedule these ids have six digits and
    // stay clear of the other broadcasts, whose highest id is 11010.
    const int hour = time / HOUR;
    const int minute = time % HOUR / MINUTE;
    add(table, hour * 10000 + minute * 100, format("ds_%d:%02d", hour, minute), headline, text);
}

}  // namespace

// Fills one table from the three sources and publishes it when it is complete. The sources share
// the table's ids, so their order here does not matter as long as no id occurs twice.
void load_cfg_guangbo() {
    const Value table = Value::table();
    for (const auto& [id, event, airing, text, handle, appsc, passes] : broadcasts) {
        add(table, id, event, airing, text, handle, appsc, passes);
    }
    for (const Series& feat : series) add_series(table, feat);
    for (const Scheduled& activity : schedule) {
        // The start must be at least ten minutes after midnight, or the time of this notice would
        // be negative.
        add_announcement(table, activity.start - 10 * MINUTE, activity.ahead);
        add_announcement(table, activity.start, activity.open);
    }
    cfg_guangbo.publish(table);
}

}  // namespace sablecrest
