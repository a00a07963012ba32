// VD: currencies, resources and ranking chests in the shape of items, so that slots and tips can show them.
// Each record holds its own key as `id`, as an item record holds its number.
#include "code/config/global/currency_names.h"
#include "code/config/global/currency_texts.h"
#include "code/config/global/glb/families.h"

namespace sablecrest::glb {
namespace {

// clang-format off
struct Currency {
    Literal key; Literal name; Literal icon; int quality; Cells sources; Cells recommended; ValueView desc;
    // What only some currencies have.
    struct Own {
        bool spendable = false;      // using it leads to a screen where more can be had
        bool listed_empty = false;   // an empty list of sources, where the others without sources have none
        bool unrecommended = false;  // no `recom`, not even an empty one
    } own = {};
};

// Provisional: the wording of the currencies' descriptions.
constexpr Currency currencies[] = {
    // key          name          icon                   quality  sources                  recommended
    {"coin",        "金币",       "item_huobi_jinbi",           4, {15, 906, 16, 11, 17, 23, 916}, {15, 906},
     currency_text::coin, {.spendable = true}},
    {"exp",         "经验",       "item_huobi_exp",             3, {20, 907, 908},         {20},
     currency_text::exp},
    {"shengwang",   "声望",       "item_huobi_tubiaoshengwang", 4, {},                     {},
     nothing, {.unrecommended = true}},
    {"rongyu",      "荣誉",       "item_huobi_rongyu",          6, {19, 8},                {19},
     "特殊货币，可在荣誉商店购买道具。", {.spendable = true}},
    {"liquan",      "黑钻",       "item_huobi_heizuan",         5, {},                     {},
     currency_text::liquan, {.spendable = true, .listed_empty = true}},
    {"diamond",     "钻石",       "item_huobi_zuanshi",         6, {21},                   {21},
     currency_text::diamond, {.spendable = true}},
    {"energy",      "体力",       "item_tili",                  4, {},                     {},
     currency_text::energy},
    {"clubcoin",    "公会币",     "item_huobi_gonghuibi",       5, {},                     {2},
     "通过公会签到获得，可在公会福利中兑换道具。", {.listed_empty = true}},
    {"rmb",         "人民币",     "ui_icon_rmb",                4, {},                     {},
     "人民币", {.listed_empty = true}},
    {"fusion_coin", "魔晶",       "item_jingshi",               4, {900},                  {900},
     currency_text::fusion_coin, {.spendable = true}},
    {"skillp",      "技能点",     "skillbook",                  4, {},                     {},
     "用于升级技能，每10分钟恢复1点，也可用钻石购买。"},
    {"wld",         "万灵点",     "item_huobi_wanlingdian",     5, {},                     {},
     "用于提升万物图鉴。"},
    {"zijin",       "公会资金",   "item_huobi_gonghuizijin",    2, {},                     {},
     "公会的资金，用于公会升级。"},
    {"mjjjf",       "美酒节积分", "item_huobi_zhuanpanjifen",   5, {},                     {},
     "参加美酒节活动获得的积分。"},
};

struct RankingChest { Literal key; Literal name; Literal caption; Literal icon; int quality; };

constexpr RankingChest tycoon_chests[] = {
    // key          name                     caption     icon              quality
    {"daheng1",     "大亨冠军奖励",          "冠军",     "item_baoxiang1", 6},
    {"daheng2",     "大亨亚军奖励",          "亚军",     "item_baoxiang3", 5},
    {"daheng3",     "大亨季军奖励",          "季军",     "item_baoxiang3", 5},
    {"daheng4",     "大亨4至10名奖励",       "4-10名",   "item_baoxiang5", 5},
    {"daheng5",     "大亨11至20名奖励",      "11-20名",  "item_baoxiang5", 5},
    {"daheng6",     "大亨21至30名奖励",      "21-30名",  "item_baoxiang5", 4},
    {"daheng7",     "大亨31至50名奖励",      "31-50名",  "item_baoxiang5", 4},
};

constexpr RankingChest overall_tycoon_chests[] = {
    {"dahengzong1", "大亨总榜冠军奖励",      "冠军",     "item_baoxiang1", 6},
    {"dahengzong2", "大亨总榜亚军奖励",      "亚军",     "item_baoxiang3", 5},
    {"dahengzong3", "大亨总榜6-10名奖励",    "6-10名",   "item_baoxiang3", 5},
    {"dahengzong4", "大亨总榜11至20名奖励",  "11-20名",  "item_baoxiang5", 5},
    {"dahengzong5", "大亨总榜21至30名奖励",  "21-30名",  "item_baoxiang5", 5},
    {"dahengzong6", "大亨总榜31至50名奖励",  "31-50名",  "item_baoxiang5", 4},
    {"dahengzong7", "大亨总榜51至100名奖励", "51-100名", "item_baoxiang5", 4},
};
// clang-format on

Value currency_record(const Currency& currency) {
    const Value result = record({
        {"id", currency.key},
        {"caty", "vd"},
        {"name", __(currency.name)},
        {"path", currency.icon},
        {"quality", currency.quality},
        {"desc", __(currency.desc)},
        {"whereget", when(currency.sources.size() > 0, list(currency.sources))},
        {"recom", currency.own.unrecommended ? Value() : list(currency.recommended)},
        {"itemcaty", when(currency.own.spendable, "0")},
        {"usedf", when(currency.own.spendable, "{turn}")},
    });
    if (currency.own.listed_empty) result.set("whereget", list());  // standing last
    return result;
}

// "大亨排行榜冠军的奖励宝箱" or, for a span of places, "大亨总榜第4至10名的奖励宝箱".
// Provisional: the wording of the ranking chests' descriptions.
std::string chest_text(Literal board, const RankingChest& chest) {
    std::string place(chest.caption);
    if (const auto dash = place.find('-'); dash != std::string::npos)
        place = concat("第", place.replace(dash, 1, "至"));
    return concat(board, place, "的奖励宝箱，活动结束后一天内领取。");
}

Value chest_record(Literal board, const RankingChest& chest) {
    return record({
        {"id", chest.key},
        {"caty", "vd"},
        {"name", __(chest.name)},
        {"path", chest.icon},
        {"quality", chest.quality},
        {"desc", __(chest_text(board, chest))},
        {"bln", __(chest.caption)},
        {"recom", list()},
    });
}

}  // namespace

void publish_currencies() {
    const Value items = keyed_by(currencies, &Currency::key, currency_record);

    for (const RankingChest& chest : tycoon_chests) items.set(chest.key, chest_record("大亨排行榜", chest));
    for (const RankingChest& chest : overall_tycoon_chests) items.set(chest.key, chest_record("大亨总榜", chest));
    VD.publish(items);
}

}  // namespace sablecrest::glb

namespace sablecrest {

std::optional<Literal> currency_name(std::string_view key) {
    for (const glb::Currency& currency : glb::currencies) {
        if (currency.key == key) return currency.name;
    }
    return std::nullopt;
}

}  // namespace sablecrest
