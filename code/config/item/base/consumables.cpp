// Potions, vouchers and the materials of the growth screens, ids 1 to 91.
#include "code/config/item/base/families.h"
#include "code/config/settings.h"

namespace sablecrest {
namespace {

// clang-format off
struct Look { int id; Literal name; Literal bln; Literal itemcaty; Literal icon; int modelid; int quality; ValueView quality2; int lv; int price; int sort; };
// The three tables `looks`, `uses` and `words` describe the same items row by row, and the row
// number joins them. It is not the id, as the ids have gaps: row 13 is item 36 and row 21 is item
// 50. A new item therefore needs a row at the same place in each table. The glow is set by hand
// because it does not follow from the quality: item 11 has it at quality 5, while item 86 lacks it
// at quality 6.
constexpr Look looks[] = {
    // id name              bln         itemcaty         icon                        model          quality glow lv  price  sort
    { 1, "血瓶",           "血瓶",     "daoju",         "item_mopinghong",          80000,           3,    {},   1,   100, 20001},
    { 2, "魔瓶",           "魔瓶",     "daoju",         "item_mopinglan",           80001,           3,    {},   1,   100, 20002},
    { 3, "能量石",         "能量石",   "daoju",         "item_nengliangshi",        stone_model,     4,    {},   1,   100, 20003},
    { 4, "复活石",         "复活石",   "daoju",         "item_fuhuoshi",            stone_model,     4,    {},   1,   100, 10799},
    { 5, "藏宝图",         "藏宝图",   "daoju",         "item_treasuremap",         stone_model,     4,    {},   1,   100,  2000},
    { 6, "永恒石",         "永恒石",   "daoju",         "item_huobi_yongheng",      stone_model,     5,    {},   1,     0, 20004},
    { 7, "血战兑换券",     "血战兑换", "daoju",         "item_huobi_liquan",        stone_model,     6,    glow, 1,     0, 10002},
    { 8, "藏宝兑换券",     "地宫兑换", "daoju",         "item_huobi_liquan",        stone_model,     6,    glow, 1,     0, 10002},
    { 9, "骰子券",         "骰子券",   "daoju",         "item_huobi_liquan",        stone_model,     4,    {},   1,   100, 20005},
    {10, "富翁兑换券",     "大富翁",   "daoju",         "item_huobi_duihuanquan",   stone_model,     6,    glow, 1,   100, 20006},
    {11, "宠物兑换券",     "宠物",     "daoju",         "item_huobi_cwq",           stone_model,     5,    glow, 1,     0,  1004},
    {12, "高级宠物兑换券", "宠物",     "daoju",         "item_huobi_cwqgaoji",      stone_model,     6,    glow, 2,     0,  1004},
    {13, "神级宠物兑换券", "宠物",     "daoju",         "item_huobi_cwqgaoji",      stone_model,     6,    glow, 3,     0,  1004},
    {36, "升星石",         "升星石",   "shengxing",     "item_chujishengxingshi",   stone_model,     4,    {},   4,   100, 20000},
    {37, "星芒石",         "星芒石",   "shengxing",     "item_zhongjishengxingshi", stone_model,     5,    {},   5,   500, 20000},
    {38, "星魂石",         "星魂石",   "shengxing",     "item_gaojishengxingshi",   stone_model,     6,    glow, 6,     0, 20000},
    {42, "洗炼石",         "洗炼石",   "xilian",        "item_xilianshi",           stone_model,     4,    {},   7,     0, 20000},
    {43, "初级附魔石",     "附魔石",   "fumo",          "item_fumoshi",             stone_model,     3,    {},   8,     0, 20000},
    {44, "打孔锥",         "",         "xilian",        "item_dakongqi",            book_model,      4,    {},   1,     0,   799},
    {45, "中级附魔石",     "附魔石",   "fumo",          "item_fumoshi",             stone_model,     4,    {},   9,     0, 20000},
    {46, "高级附魔石",     "附魔石",   "fumo",          "item_fumoshi",             stone_model,     5,    {},  10,     0, 20000},
    {50, "扫荡券",         "扫荡券",   "xilian",        "item_saodangquan",         book_model,      3,    {},  12,  1000, 20000},
    {80, "进阶精华",       "进阶精华", "zhujuejinjie",  "item_jinjiejinghua",       book_model,      4,    {},  21,   100, 20000},
    {81, "进阶神石",       "进阶神石", "zhujuejinjie",  "item_jinengshi",           book_model,      5,    {},  22,   500, 20000},
    {82, "3级进阶精华",    "Lv.3",     "zhujuejinjie",  "item_jinjiejinghua",       book_model,      5,    {},   3,     0,  9999},
    {83, "4级进阶精华",    "Lv.4",     "zhujuejinjie",  "item_jinjiejinghua",       book_model,      5,    {},   4,     0,  9999},
    {84, "5级进阶精华",    "Lv.5",     "zhujuejinjie",  "item_jinjiejinghua",       book_model,      5,    {},   5,     0,  9999},
    {85, "6级进阶精华",    "Lv.6",     "zhujuejinjie",  "item_jinjiejinghua",       book_model,      5,    {},   6,     0,  9999},
    {86, "怒魂",           "怒魂",     "zhujuehuashen", "item_nuhun",               book_model,      6,    {},   1,   100, 19999},
    {87, "2级怒魂",        "",         "zhujuehuashen", "item_nuhun",               book_model,      6,    {},   2,   500,  9999},
    {88, "3级怒魂",        "",         "zhujuehuashen", "item_nuhun",               book_model,      6,    {},   3,     0,  9999},
    {89, "4级怒魂",        "",         "zhujuehuashen", "item_nuhun",               book_model,      6,    {},   4,     0,  9999},
    {90, "红石",           "红石",     "daoju",         "item_huobi_hongshi",       material_model,  5,    {},   1,   100, 19998},
    {91, "6级怒魂",        "",         "zhujuehuashen", "item_nuhun",               book_model,      6,    {},   6,     0,  9999},
};

// A potion names what it restores; a voucher, the pets of whose fragments the player picks one.
struct Use {
    // `usable` and `usedf` are set independently: items 4 and 50 have a `usedf` but are not
    // usable. In the rows below, a filled `recom` holds one number, the first of the same row's
    // `whereget`; keep the two in step when a source changes.
    int id; bool usable; Literal usedf; ValueView screen; ValueView tab; Cells whereget; Cells recom;
    // Collects what few items need, so that the other rows can leave it out. Designated
    // initialisers have to follow the order of declaration: `restores`, `options`, `stack`,
    // `turn_args`. A row should set `restores` or `options`, not both, since `param_of` looks at
    // `restores` first and then ignores the options.
    struct Own { ValueView restores = {}; Cells options = {}; ValueView stack = {}; Fields turn_args = {}; } own = {};
};
// The options of vouchers 11, 12 and 13 number 4, 3 and 7, and the green lines in `words` name as
// many pets. No check ties the two together, so a pet added to one has to be added to the other.
constexpr Use uses[] = {
    // id usable usedf     screen           tab          whereget                    recom  own
    { 1, false, "",       {},              {},          {1, 14, 5},                 {1}, {.restores = "hp"}},
    { 2, false, "",       {},              {},          {1, 14, 5},                 {1}, {.restores = "mp"}},
    { 3, false, "",       {},              {},          {1},                        {1}},
    { 4, false, "{turn}", {},              {},          {},                         {}},
    { 5, true,  "{turn}", "yewai",         {},          {20},                       {20}, {.turn_args = {{"id", 1}, {"isWaBao", true}}}},
    { 6, true,  "{turn}", "shopyongheng",  {},          {17},                       {17}, {.stack = 99999}},
    { 7, false, "",       {},              {},          {902},                      {902}},
    { 8, false, "",       {},              {},          {8},                        {8}},
    { 9, false, "",       {},              {},          {},                         {}},
    {10, false, "",       {},              {},          {},                         {}},
    {11, true,  "ntoone", {},              {},          {},                         {}, {.options = {200006, 200007, 200008, 200009}}},
    {12, true,  "ntoone", {},              {},          {},                         {}, {.options = {200010, 200011, 200012}}},
    {13, true,  "ntoone", {},              {},          {},                         {}, {.options = {200013, 200014, 200016, 200017, 200020, 200022, 200023}}},
    {36, true,  "{turn}", "equip",         "shengxing", {912, 913, 914, 5, 8},      {}},
    {37, true,  "{turn}", "equip",         "shengxing", {912},                      {}},
    {38, true,  "{turn}", "equip",         "shengxing", {912},                      {}},
    {42, true,  "{turn}", "equip",         "xilian",    {1, 14, 16},                {1}},
    {43, true,  "{turn}", "equip",         "fumo",      {1, 14, 909},               {1}},
    {44, true,  "{turn}", "equip",         "xiangqian", {1, 14, 5},                 {1}},
    {45, true,  "{turn}", "equip",         "fumo",      {909},                      {}},
    {46, true,  "{turn}", "equip",         "fumo",      {909},                      {}},
    {50, false, "{turn}", {},              {},          {1, 14, 5},                 {1}},
    {80, true,  "{turn}", "roleinfo",      "jinjie",    {11, 1},                    {11}},
    {81, true,  "{turn}", "roleinfo",      "jinjie",    {11},                       {11}},
    {82, true,  "{turn}", "roleinfo",      "jinjie",    {},                         {}},
    {83, true,  "{turn}", "roleinfo",      "jinjie",    {},                         {}},
    {84, true,  "{turn}", "roleinfo",      "jinjie",    {},                         {}},
    {85, true,  "{turn}", "roleinfo",      "jinjie",    {},                         {}},
    {86, true,  "{turn}", "wing",          {},          {3, 8, 902, 903, 909, 919}, {}},
    {87, true,  "{turn}", "wing",          {},          {},                         {}},
    {88, true,  "{turn}", "wing",          {},          {},                         {}},
    {89, true,  "{turn}", "wing",          {},          {},                         {}},
    {90, true,  "{turn}", "shop_redstone", {},          {925},                      {925}},
    {91, true,  "{turn}", "wing",          {},          {},                         {}},
};

// A description: a sentence and a green line, with or without the use heading, and the source section if there is one.
struct Words { int id; bool headed; Literal sentence; Literal highlight; ValueView sources = {}; };
// Ends in a colon because the green line that follows it lists the pets.
constexpr Literal pet_choice = "可兑换以下任意一种宠物的碎片：";
// Also serves as a marker: `description` compares the highlight with this constant and appends the
// chat group on a match. A row that needs the number has to use the constant, and the text has to
// end where a number can follow.
constexpr Literal prize_claim = "持有者可找管理员领取实物奖励，官方群号：";
// Provisional: the wording of the descriptions of items 1 to 91 and their source lists, and the server days of vouchers
// 7 and 8. The chat group that those two name is a deployment setting.
constexpr Words words[] = {
    // id headed sentence                              highlight                   sources
    { 1, true,  "只能在战斗中使用，冷却时间60秒。",   "立即回复50%生命值",        "钻石商城；黑钻商城；命运宝藏"},
    { 2, true,  "只能在战斗中使用，冷却时间20秒。",   "回复50%魔法值",            "钻石商城；黑钻商城；命运宝藏"},
    { 3, true,  "只能在战斗中使用。",                 "为光明水晶回复能量",       "钻石商城"},
    { 4, false, "在战斗中阵亡时使用。",               "立即复活"},
    { 5, true,  "挖宝的必需道具。",                   "只能在野外地图使用",       "野外地图"},
    { 6, true,  "永恒商店的专用货币。",               "可在永恒商店兑换道具",     "永恒之塔"},
    { 7, false, "开服前7天参加血战到底可获得。",      prize_claim},
    { 8, false, "开服前7天参加藏宝地宫可获得。",      prize_claim},
    { 9, true,  "大富翁活动的道具。",                 "可投掷1次骰子"},
    {10, true,  "大富翁活动的道具。",                 "可在活动中兑换奖励",       "大富翁"},
    {11, true,  pet_choice,                           "幽白虎、重踏怪、岩海兽、火战犀"},
    {12, true,  pet_choice,                           "碎空兽、雷刃豹、火焱鬼"},
    {13, true,  pet_choice,                           "双头龙、圣天使、霸王龙、狱女王、冰妮娅、影魄兽、血噬龙"},
    {36, true,  "用来给装备升星的材料。",             "可将装备升至1~10星",       "命运宝藏；藏宝地宫"},
    {37, true,  "用来给装备升星的材料。",             "可将装备升至11~20星",      "商城；活动"},
    {38, true,  "用来给装备升星的材料。",             "可将装备升至21~30星",      "商城；活动"},
    {42, true,  "用来洗炼装备的材料。",               "可重置装备的洗炼属性",     "钻石商城；黑钻商城"},
    {43, true,  "用来给装备附魔的材料。",             "用于附魔台一和附魔台二",   "钻石商城；黑钻商城；商城"},
    {44, false, "用来打孔的工具。",                   "可开启宝石孔或技能的符文槽"},
    {45, true,  "用来给装备附魔的材料。",             "用于附魔台三和附魔台四",   "商城；奖励；活动"},
    {46, true,  "用来给装备附魔的材料。",             "用于附魔台五和附魔台六",   "商城；奖励；活动"},
    {50, true,  "用来扫荡已通关的关卡。",             "每次扫荡消耗1张",          "钻石商城；黑钻商城；特色副本"},
    {80, true,  "主角进阶的基础材料。",               "可提升主角品质",           "特色副本；钻石商城"},
    {81, true,  "主角进阶的珍稀材料。",               "可提升主角品质",           "特色副本"},
    {82, false, "用来进阶主角品质。",                 "3阶进阶至4阶"},
    {83, false, "用来进阶主角品质。",                 "4阶进阶至5阶"},
    {84, false, "用来进阶主角品质。",                 "5阶进阶至6阶"},
    {85, false, "用来进阶主角品质。",                 "6阶及以上进阶"},
    {86, true,  "培养怒翼的材料。",                   "可提升怒翼的属性",         "血战到底；公会战"},
    {87, false, "用来怒翼升阶。",                     "2阶升至3阶"},
    {88, false, "用来怒翼升阶。",                     "3阶升至4阶"},
    {89, false, "用来怒翼升阶。",                     "4阶升至5阶"},
    {90, true,  "红石商城的专用货币。",               "可在红石商城兑换道具"},
    {91, false, "用来怒翼升阶。",                     "6阶及以上升阶"},
};
// clang-format on

static_assert(std::size(uses) == std::size(looks) && std::size(words) == std::size(looks));

// An item has one `param` at most: what a potion restores, or the choice that a voucher offers.
// With neither, as for the stones, it stays empty.
Value param_of(const Use::Own& own) {
    // Both potions share this figure, and their green lines in `words` state 50% as plain text, so
    // a change here needs one there.
    constexpr int percent_restored = 50;
    if (own.restores) return attr_entry(own.restores, percent_restored);
    return own.options.size() > 0 ? choice_param(own.options) : Value{};
}

// The screen alone decides whether there is a target; `usedf` is not consulted. A row with
// `turn_args` but no screen would lose them. The tab may be empty, as for item 5, which opens
// `yewai`.
Value turn_of(const Use& use) {
    if (!use.screen) return {};
    Value turn = turn_to(use.screen, use.tab);
    // Sets `args` just for rows that have some. Item 5 gets a record with `id` 1 and `isWaBao`
    // true.
    if (use.own.turn_args.size() > 0) turn.set("args", record(use.own.turn_args));
    return turn;
}

// Puts the parts in a fixed order: heading, sentence, green line, sources. Item 1 has all four,
// while item 4, with no heading and no sources, comes down to its sentence and the green line.
std::string description(const Words& text) {
    // For other highlights this is empty and adds nothing to the green line. For vouchers 7 and 8
    // the number comes from the settings, so a deployment can change it without touching the
    // table.
    const Literal group_number = text.highlight == prize_claim ? settings::chat_group : Literal();
    // The heading and the sources are passed as empty values when a row has none.
    return lines({when(text.headed, purpose_heading), text.sentence, green(concat(text.highlight, group_number)),
                  text.sources ? Value(source(text.sources)) : Value()});
}

// Takes a row number, not an id, and does not check its range: the callers pass 0 or a number
// below the size of `looks`. The item is built anew at each call from the three rows.
Item consumable(std::size_t row) {
    const Look& look = looks[row];
    const Use& use = uses[row];
    // The static assertion compares just the lengths of the tables. This catches rows of equal
    // number in a different order, such as 87 and 88 swapped in one table, which would otherwise
    // give an item the text or the target of another.
    require(use.id == look.id && words[row].id == look.id, "the tables of consumables are out of step");
    return {.id = look.id,
            .name = look.name,
            .bln = look.bln,
            .desc = description(words[row]),
            .itemcaty = look.itemcaty,
            .path = look.icon,
            .modelid = look.modelid,
            .quality = look.quality,
            .quality2 = look.quality2,
            .lv = look.lv,
            .price = look.price,
            .sort = look.sort,
            .stack = use.own.stack,
            .usable = use.usable,
            .usedf = use.usedf,
            .param = param_of(use.own),
            .turn = turn_of(use),
            .whereget = list(use.whereget),
            .recom = list(use.recom)};
}

}  // namespace

// Relies on item 1 being the first row. A row put before it in all three tables would pass both
// checks and make this return a different item, so new rows belong further down. The result is a
// separate value, which the caller can change without affecting the catalogue.
Item health_potion() {
    return consumable(0);
}

// Adds the items in table order, which is by rising id, and includes the health potion. The rows
// are checked one at a time as they are built, so when a mismatch is found the rows before it have
// already been added.
void add_consumables(const Catalogue& page) {
    for (std::size_t row = 0; row < std::size(looks); ++row) page.add(consumable(row));
}

}  // namespace sablecrest
