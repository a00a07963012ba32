// Provisional: every `desc` and `desc1` but those of 10060, 10061 and 11101, and the names and images that
// `title_names.cpp` marks.
#include "code/config/progress/cfg_chenghao.h"

#include <array>
#include <optional>

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/progress/title_names.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// The server judges conditions; the client only shows them.
struct Condition {
    // The kind of condition: `reach`, `exceed` and `total` each write their own word here.
    // `title_by_condition` does not look at it.
    Literal a;
    // What is measured, or where the title comes from. `title_by_condition` searches by this and
    // `num`, so titles with the same pair cannot be told apart there.
    Literal m;
    // A place in the ranking for `reach("jingji", 2)`, an amount for `exceed` and `total`, and 1
    // where there is nothing to count.
    int num;
};

constexpr Condition reach(Literal source, int num = 1) {
    return {"dadao", source, num};
}

// For a metric with a mark to get to: `exceed("jiul", 200)` gives {"chaoguo", "jiul", 200}. Three
// titles share that metric, and only `num` keeps them apart in a lookup.
constexpr Condition exceed(Literal metric, int num) {
    return {"chaoguo", metric, num};
}

// For an amount that adds up over time, such as the 300 treasure maps of title 10801.
constexpr Condition total(Literal metric, int num) {
    return {"leiji", metric, num};
}

// Many titles share this one condition, {"dadao", "daoju", 1}. A lookup by "daoju" and 1 matches
// them all and cannot single one out.
constexpr Condition item = reach("daoju");

// A bonus is written as its four display lines. A line names an attribute key or one of the two groups.
using Bonus = std::array<Field, 4>;

// This and the next constant are both the text shown and the mark by which `apply_line` knows a
// group. They are not attribute keys, and new wording here also changes the string that is handed
// over for translation.
constexpr Literal all_group = "全属性";
constexpr Literal resistances = "元素抗性";

// Leaves the other three fields without a key. `apply_line` turns each of those into an empty
// text, so `descattr` has four lines however few are used.
constexpr Bonus only(Literal key, int value) {
    return {{{key, value}}};
}

// The two keys must differ, because both lines are written into one attribute map.
constexpr Bonus both(Literal first, Literal second, int value) {
    return {{{first, value}, {second, value}}};
}

// Takes one line on display but stands for everything that `all_attributes` gives: `all(3)` shows
// 全属性+3%.
constexpr Bonus all(int percent) {
    return only(all_group, percent);
}

// One defence value fills two lines: `flat(20000, 1000, 800)` puts 800 in `phydef` and 800 in
// `magdef`.
constexpr Bonus flat(int hp, int attack, int defence) {
    return {{{"hp", hp}, {"attbasic", attack}, {"phydef", defence}, {"magdef", defence}}};
}

// Only `hp` and `attbasic` vary. A change to either 200 reaches every title that uses this bonus,
// from 10601 to 11761.
constexpr Bonus critical(int hp, int attack) {
    return {{{"hp", hp}, {"attbasic", attack}, {"critical", 200}, {"tough", 200}}};
}

constexpr Bonus accurate = {{{"hp", 10000}, {"attbasic", 500}, {"hit", 100}, {"dodge", 100}}};
constexpr Bonus battleground = {{{"hit", 200}, {"dodge", 200}, {"block", 200}, {"antiblock", 200}}};
constexpr Bonus winged = {{{"hp", 30000}, {"attelement", 4500}, {"hit", 200}, {"dodge", 200}}};
// The gap is a field without a key. It holds the second place, so that the two defences stay on
// the third and fourth lines.
constexpr Bonus newly_wed = {{{"hpper", 1}, {}, {"phydefper", 1}, {"magdefper", 1}}};  // its second line is empty
constexpr Bonus lucky = {{{"hp", 6000}, {"attbasic", 300}, {"phydef", 240}, {"critical", 200}}};
// Three lines are given, so the fourth is empty. Titles 12161 and 12171 share this bonus, and
// 12162 and 12172 the next one, so a change reaches both of a pair.
constexpr Bonus first_cup = {{{"hp", 5000}, {"attbasic", 300}, {"attelement", 300}}};
constexpr Bonus second_cup = {{{"hit", 500}, {"dodge", 500}, {"critical", 500}, {"tough", 500}}};

// A mark and not a duration: the record's `time` holds -1, which must not be used in sums or
// comparisons as a length of time.
constexpr int forever = -1;
// Five minutes less than the full `7 * DAY` that title 10501 has, so the two are not
// interchangeable.
constexpr int short_week = 7 * DAY - 5 * MINUTE;

// A particle effect of the title: its file ("" for none), and its scales on the character in the scene and in UI views.
struct Effect {
    Literal file;
    double scale;
    double ui_scale;
};

// The rows of `titles` give these members by position, so their order here is the order of the
// columns. `own` comes last and has a default, which lets a row without extras end after `desc`.
struct Title {
    int id;
    Condition condition;
    int time;
    // May be empty, as in 11755 and 11756: such a title has an `attr` with nothing in it and four
    // empty lines.
    Bonus bonus;
    Literal desc;
    // What only some titles have, named as the fields of the record.
    struct Own {
        // Optional because having no effect differs from having one without a file: only in the
        // first case are the scales empty as well.
        std::optional<Effect> effect = {};  // pfxs, circleScale and uiCircleScale
        // specialtexiao (texiao: effect), where a title can have more than one
        std::initializer_list<Effect> special = {};
        // Empty means that there is no second text; `title_record` then gives an empty value and
        // does not call the translation.
        Literal desc1 = {};
        bool isself = false;
        // The finished record calls this field `id` too, so the title's own number cannot stand
        // there. It is found only as the key of the table.
        Cells id = {};  // the monsters whose kill earns the title, not the title's id
    } own = {};
};

// The cross-server titles last until their event opens again.
constexpr Title::Own until_brothers_war = {.desc1 = "称号持续至结拜跨服战再次开启"};
constexpr Title::Own until_championship = {.desc1 = "称号持续至跨服争霸赛再次开启"};
constexpr Title::Own until_peak_war = {.desc1 = "称号持续至巅峰争霸赛再次开启"};

constexpr Title::Own world_bosses = {.id = {7100, 6125, 6130, 6135, 6140}};

constexpr Effect charm_first = {"meiliguanghuan_1.pfx", 1, 1};
// Title 11750 shows both of these effects, 11751 only the first and 11752 only the second.
constexpr Effect charm_second = {"meiliguanghuan_2.pfx", 2, 2};
// The list inside refers to an array that belongs to this constant, and a row that names the
// constant copies the list but not the effects. The constant must therefore live as long as
// `titles`, which it does at namespace scope.
constexpr Title::Own phoenix = {.special = {{"fengwujiutian.pfx", 0.75, 0.75}}};
constexpr Title::Own crystal_lotus = {.special = {{"jingshihualian.pfx", 0.5, 0.5}}};
// The effect is present though its file is "", so `title_record` still writes 4 for both scales.
constexpr Title::Own war_order = {.effect = Effect{"", 4, 4}};

// Some lines call a title limited though its time is `forever`: only the end time that the server sends counts.
// clang-format off
constexpr Title titles[] = {
    // id   condition                  time        bonus                            desc
    {10057, reach("bazhihun"),         forever,    all(3),                          "“结拜跨服战”冠军专属称号（限时）",
     until_brothers_war},
    {10058, reach("aozhihun"),         forever,    all(2),                          "“结拜跨服战”亚军专属称号（限时）",
     until_brothers_war},
    {10059, reach("yingzhihun"),       forever,    all(1),                          "“结拜跨服战”四强专属称号（限时）",
     until_brothers_war},
    {10060, reach("jiehuang"),         forever,    all(3),                          "“跨服争霸战”界皇专属称号（限时）",
     until_championship},
    {10061, reach("jiewang"),          forever,    all(2),                          "“跨服争霸战”界王专属称号（限时）",
     until_championship},
    {10062, reach("shenwang"),         forever,    all(2),                          "“巅峰争霸赛”神王专属称号（限时）",
     until_peak_war},
    {10063, reach("shenhuang"),        forever,    all(3),                          "“巅峰争霸赛”神皇专属称号（限时）",
     until_peak_war},
    {10101, reach("xuezhan"),          DAY,        all(5),                          "在血战到底中获得最终胜利"},
    {10102, reach("hyzz"),             DAY,        all(5),                          "在幻翼之战中获得最终胜利"},
    {10201, reach("jingji", 1),        DAY,        both("critical", "tough", 300),  "每日22:00竞技场排名第1"},
    {10202, reach("jingji", 2),        DAY,        both("hit", "dodge", 300),       "每日22:00竞技场排名第2"},
    {10203, reach("jingji", 3),        DAY,        both("block", "antiblock", 300), "每日22:00竞技场排名第3"},
    {10301, reach("VIP", 15),          forever,    all(1),                          "VIP等级达到15级"},
    {10501, reach("gonghuizhan"),      7 * DAY,    all(1),                          "所在公会获得公会战第1名"},
    {10601, reach("jsboss"),           forever,    critical(10000, 1000),           "击杀任意世界BOSS", world_bosses},
    {10701, exceed("yonghengta", 100), forever,    flat(20000, 1000, 800),          "永恒之塔达到100层"},
    {10801, total("cangbaotu", 300),   forever,    flat(12000, 600, 480),           "累计使用300张藏宝图"},
    {10901, exceed("bhzc", 1000),      forever,    battleground,                    "在冰火战场获胜1000场"},
    {11001, exceed("nuyi", 10),        forever,    winged,                          "激活10个怒翼"},
    {11101, exceed("chongwu", 10),     forever,    critical(30000, 1500),           "激活10个宠物"},
    {11301, total("ljdl", 15),         forever,    flat(16000, 800, 640),           "累计登录15天"},
    {11501, total("dgsr", 1000),       forever,    critical(12000, 600),            "在藏宝地宫累计击杀1000人"},
    {11601, total("coin", 1000000000), forever,    flat(6000, 300, 240),            "累计消耗10亿金币"},
    {11701, item,                      forever,    flat(8000, 400, 320),            "精英封测玩家专属称号"},
    {11708, item,                      forever,    all(1),                          "在情人节活动商店兑换"},
    {11716, item,                      forever,    flat(10000, 500, 400),           "爵位达到白银战士后限时出售"},
    {11717, item,                      forever,    critical(12000, 600),            "爵位达到神金武士后限时出售"},
    {11730, reach("yixianxing"),       short_week, all(1),                          "陨落战场MVP榜奖励"},
    {11731, reach("saitiangao"),       short_week, only("attbasicper", 2),          "陨落战场击杀榜奖励"},
    {11732, reach("chutouniao"),       short_week, only("hp", 60000),               "陨落战场阵亡榜奖励"},
    {11733, reach("zhuomuniao"),       short_week, flat(30000, 2000, 1200),         "陨落战场采集榜奖励"},
    {11743, item,                      forever,    all(1),                          "新服狂欢总榜第1名",
     {.effect = Effect{"huanhua_cw_1.pfx", 1, 1}, .isself = true}},
    {11744, item,                      forever,    only("hpper", 1),                "新服狂欢经验榜第1名", {.isself = true}},
    {11745, item,                      forever,    only("attelementper", 1),        "新服狂欢怒翼榜第1名", {.isself = true}},
    {11746, item,                      forever,    only("phydefper", 1),            "新服狂欢宠物榜第1名", {.isself = true}},
    {11747, item,                      forever,    only("attbasicper", 1),          "新服狂欢竞技榜第1名", {.isself = true}},
    {11748, item,                      forever,    only("magdefper", 1),            "新服狂欢公会榜第1名", {.isself = true}},
    {11749, item,                      forever,    only(resistances, 1),            "新服狂欢坐骑榜第1名", {.isself = true}},
    {11750, item,                      short_week, flat(60000, 4000, 2400),         "魅力殿堂排名第1",
     {.special = {charm_first, charm_second}}},
    {11751, item,                      short_week, flat(30000, 2000, 1200),         "魅力殿堂排名第2至3",
     {.special = {charm_first}}},
    {11752, item,                      short_week, flat(12000, 600, 480),           "魅力殿堂排名第4至5",
     {.special = {charm_second}}},
    {11753, item,                      forever,    newly_wed,                       "婚礼殿堂活动获得"},
    {11754, item,                      forever,    all(3),                          "婚礼殿堂活动获得",
     {.effect = Effect{"jiehunguanghuan_1.pfx", 3, 2.5}}},
    {11755, item,                      forever,    {},                              "婚礼中新郎的专属称号", {.isself = true}},
    {11756, item,                      forever,    {},                              "婚礼中新娘的专属称号", {.isself = true}},
    {11760, item,                      forever,    lucky,                           "吹牛活动获得"},
    {11761, item,                      forever,    critical(12000, 600),            "公会神器个人积分达到1000"},
    {11764, reach("stxz"),             30 * DAY,   only("attbasicper", 3),          "神坛之战击杀榜奖励"},
    {11765, reach("stbq"),             30 * DAY,   only("hpper", 1),                "神坛之战被杀榜奖励"},
    {11766, reach("stdq"),             30 * DAY,   all(2),                          "神坛之战夺旗榜奖励"},
    {11767, reach("yjzw"),             30 * DAY,   all(1),                          "神坛之战公会榜第1名"},
    {11768, reach("myzw"),             30 * DAY,   flat(60000, 4000, 2400),         "神坛之战公会榜第2名"},
    {11769, reach("ltzw"),             30 * DAY,   flat(30000, 2000, 1200),         "神坛之战公会榜第3名"},
    {11801, item,                      forever,    flat(10000, 500, 400),           "清明节活动获得"},
    {11803, reach("luolimjsx"),        forever,    all(3),                          "完成剧情活动任务“苏醒”"},
    {11804, reach("luolimjhd"),        forever,    all(3),                          "完成剧情活动任务“幻蝶”"},
    {11805, reach("luolimjcx"),        forever,    all(3),                          "完成剧情活动任务“晨曦”"},
    {11806, reach("luolimjhl"),        forever,    all(3),                          "完成剧情活动任务“花落”"},
    {11807, reach("luolimjph"),        forever,    all(3),                          "完成剧情活动任务“破幻”"},
    {11901, item,                      forever,    accurate,                        "愚人节活动获得"},
    {11902, item,                      forever,    all(1),                          "加入至尊VIP群的玩家专属称号"},
    {11903, item,                      forever,    all(1),                          "百日庆典活动获得"},
    {11904, item,                      forever,    flat(8000, 400, 320),            "百日庆典活动获得"},
    {11905, reach("morishouweituan"),  forever,    all(1),                          "“异域纷争”公会积分榜奖励（限时）"},
    {11906, reach("qitianjuedi"),      forever,    all(3),                          "“异域纷争”MVP榜奖励（限时）"},
    {12001, reach("dadao"),            forever,    all(1),                          "累计充值达到100万"},
    {12002, reach("dadao"),            forever,    accurate,                        "派对活动获得"},
    {12101, item,                      5 * DAY,    all(5),                          "消费排行榜奖励", phoenix},
    {12102, item,                      10 * DAY,   all(5),                          "消费排行榜奖励", phoenix},
    {12103, item,                      20 * DAY,   all(5),                          "消费排行榜奖励", phoenix},
    {12111, item,                      14 * DAY,   all(3),                          "在拍卖行竞拍获得",
     {.special = {{"siwangganghuan_2.pfx", 1, 1}}}},
    {12112, item,                      14 * DAY,   all(2),                          "在拍卖行竞拍获得",
     {.special = {{"siwangganghuan_3.pfx", 1, 1}}}},
    {12113, item,                      14 * DAY,   all(1),                          "在拍卖行竞拍获得",
     {.special = {{"siwangganghuan_1.pfx", 1, 1}}}},
    {12151, item,                      forever,    all(1),                          "周年庆限定称号"},
    {12152, item,                      forever,    all(3),                          "周年庆限定称号"},
    {12153, total("exile", 20),        forever,    all(2),                          "在雪地求生中累计获得20次第1名"},
    {12161, exceed("jiul", 100),       2 * HOUR,   first_cup,                       "公会晚会酒量达到100"},
    {12162, exceed("jiul", 200),       4 * HOUR,   second_cup,                      "公会晚会酒量达到200"},
    {12163, exceed("jiul", 400),       6 * HOUR,   all(1),                          "公会晚会酒量达到400"},
    {12171, item,                      30 * DAY,   first_cup,                       "圣光保卫战奖励"},
    {12172, item,                      30 * DAY,   second_cup,                      "圣光保卫战奖励"},
    {12173, item,                      30 * DAY,   all(1),                          "圣光保卫战奖励"},
    {12181, item,                      forever,    flat(60000, 4000, 2400),         "完成情人节活动的初级挑战"},
    {12182, item,                      forever,    all(1),                          "完成情人节活动的高级挑战"},
    {12191, reach("yikaluosi"),        forever,    all(1),                          "足球盛典活动获得"},
    {12192, reach("yikaluosi"),        forever,    all(3),                          "足球盛典活动获得"},
    {12193, reach("yikaluosi"),        forever,    all(1),                          "愚人节活动获得"},
    {12194, reach("yikaluosi"),        forever,    all(3),                          "愚人节活动获得",
     {.effect = Effect{"yurenjie_chenghao.pfx", 4, 4}}},
    {13001, item,                      forever,    all(1),                          "新职业庆典活动获得"},
    {13002, item,                      forever,    all(3),                          "新职业庆典活动获得",
     {.effect = Effect{"jijiahexin_chenghao.pfx", 4, 4}}},
    {14001, item,                      forever,    all(1),                          "百鬼夜行活动获得"},
    {14002, item,                      forever,    all(3),                          "百鬼夜行活动获得"},
    {15101, item,                      5 * DAY,    all(5),                          "消费排行榜奖励", crystal_lotus},
    {15102, item,                      10 * DAY,   all(5),                          "消费排行榜奖励", crystal_lotus},
    {15103, item,                      20 * DAY,   all(5),                          "消费排行榜奖励", crystal_lotus},
    {16001, item,                      forever,    all(3),                          "春节活动获得",
     {.effect = Effect{"wanxianggengxin.pfx", 4, 4}}},
    {16002, item,                      forever,    all(5),                          "高端玩家专属称号",
     {.effect = Effect{"baoluowanxiang.pfx", 4, 4}}},
    {16003, item,                      forever,    all(5),                          "两周年庆典活动获得",
     {.effect = Effect{"liangzhounian.pfx", 4, 4}}},
    {17001, item,                      forever,    all(3),                          "战令奖励", war_order},
    {17002, item,                      forever,    all(5),                          "战令奖励", war_order},
    {17003, item,                      forever,    all(5),                          "限定称号", war_order},
};
// clang-format on

// Adds a line's attributes to the map and gives the line's text.
Value apply_line(ValueView attr, const Field& line) {
    // Comes first because an empty field has no key to compare or to set. It leaves `attr` alone
    // but still returns a text, so that the later lines keep their places.
    if (!line.key) return "";
    if (line.key == all_group || line.key == resistances) {
        // One displayed line becomes several attributes: `only(resistances, 1)` gives the three
        // elemental keys 1 each, and a single text, 元素抗性+1%. Whatever is not `all_group` counts as
        // resistances in this choice, so a third group would need a case here as well as in the
        // test above.
        table::merge(attr, line.key == all_group
                               ? all_attributes(line.value)
                               : attr_map({"flamedefper", "frozendefper", "thunderdefper"}, line.value));
        // Joined first and translated as a whole, so the value is part of the string: 全属性+3% and
        // 全属性+5% are two different texts to `__`.
        return __(concat(line.key, "+", line.value, "%"));
    }
    // A second line with the same key would show its text but leave only the later value in the
    // map. The bonuses above name each key once.
    attr.set(line.key, line.value);
    return __(attr_gain_text(line.key.text(), line.value));
}

// Parallel lists, entry k of each describing effect k.
Value special_effects(std::initializer_list<Effect> effects) {
    // Without effects the result is an empty value, not a record with three empty lists.
    if (std::empty(effects)) return {};
    // All three lists run over the same effects in the same order, which keeps their entries in
    // step. For 11750, `pfxs` has two files and each list of scales has 1 and 2.
    return record({{"pfxs", list_of(effects, [](const Effect& effect) { return effect.file; })},
                   {"circleScale", list_of(effects, [](const Effect& effect) { return effect.scale; })},
                   {"uiCircleScale", list_of(effects, [](const Effect& effect) { return effect.ui_scale; })}});
}

// The row's own id serves here only to look up the icon and the name.
Value title_record(const Title& title) {
    const Value attr = record();
    // Does two jobs in one pass: it collects the four texts and, through `apply_line`, fills
    // `attr`. It has to run before the record is built, while `attr` is still empty.
    const Value descattr = list_of(title.bonus, [&](const Field& line) { return apply_line(attr, line); });
    return record({
        {"a", title.condition.a},
        {"m", title.condition.m},
        {"num", title.condition.num},
        {"path", title_icon(title.id)},
        {"time", title.time},
        {"name", __(title_name(title.id))},
        {"desc", __(title.desc)},
        {"attr", attr},
        {"descattr", descattr},
        {"pfxs", title.own.effect ? title.own.effect->file : ValueView()},
        {"circleScale", title.own.effect ? title.own.effect->scale : ValueView()},
        {"uiCircleScale", title.own.effect ? title.own.effect->ui_scale : ValueView()},
        {"specialtexiao", special_effects(title.own.special)},
        {"desc1", title.own.desc1.empty() ? Value() : __(title.own.desc1)},
        {"isself", when(title.own.isself, true)},
        {"id", std::empty(title.own.id) ? Value() : list(title.own.id)},
    });
}

}  // namespace

void load_cfg_chenghao() {
    // Adds a field to the table that `LB` already holds and does not publish one, so `LB` must
    // have its table before this runs. The ids must stay unique, since each is the key of its
    // title.
    LB.get().set("CHENGHAO", keyed_by(titles, &Title::id, title_record));
}

// Goes through the loaded table and not the `titles` array, so `load_cfg_chenghao` must have run.
// With "jingji" and 2 it finds 10202. A call may cost a pass over the whole table.
std::optional<int> title_by_condition(ValueView m, ValueView num) {
    for (const auto& [id, title] : LB["CHENGHAO"].pairs()) {
        // `num` must be equal, not merely passed: "jiul" with 200 finds 12162, with 250 nothing.
        // Where titles share a pair, as 12191 to 12194 do with "yikaluosi" and 1, the first that
        // `pairs` yields wins. The result is taken from the key because the record's `id` lists
        // monsters.
        if (title["m"] == m && title["num"] == num) return static_cast<int>(id.integer());
    }
    // No title has this pair. The caller gets an empty optional and no number that could be taken
    // for a title.
    return std::nullopt;
}

}  // namespace sablecrest
