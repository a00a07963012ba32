// The packs that turn into an amount of one currency or of experience, ids 804, 1001 to 1861 and 341040 to 341042.
#include <algorithm>

#include "code/config/global/currency_texts.h"
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

using Numbers = std::initializer_list<int>;

// clang-format off
// Provisional: the orange remarks, which quote the descriptions of `VD`.
struct Currency { Literal key; Literal word; Literal icon; Literal remark = {}; };
// Provisional: the wording of the diamond packs 341040 to 341042 and their currency word's green span.
constexpr Currency coin        = {"coin",        "金币", "item_huobi_jinbi",   currency_text::coin};
constexpr Currency diamond     = {"diamond",     "钻石", "item_huobi_zuanshi", currency_text::diamond};
constexpr Currency liquan      = {"liquan",      "黑钻", "item_huobi_heizuan", currency_text::liquan};
constexpr Currency rongyu      = {"rongyu",      "荣誉", "item_huobi_rongyu"};
constexpr Currency energy      = {"energy",      "体力", "item_tili",          currency_text::energy};
constexpr Currency experience  = {"exp",         "经验", "item_huobi_exp",     currency_text::exp};
constexpr Currency fusion_coin = {"fusion_coin", "魔晶", "item_jingshi",       currency_text::fusion_coin};
constexpr Currency shengwang   = {"shengwang",   "声望", "item_huobi_tubiaoshengwang"};

// What the descriptions of a series say besides <verb><currency>。 and its gain. A place counts from 1.
struct Says {
    Literal verb = "使用可获得";
    Cells quantities = {};      // a word of quantity before the currency, one a place
    Literal text = {};          // a use text of its own, for each place
    bool gain_only = false;     // 打开可获得<gain>。
    bool gain_in_wan = false;   // whole ten thousands as 万
    bool word_in_green = false;
    Literal source = {};        // the source section, for each place but the `unsourced`
    Numbers unsourced = {};
    Numbers run_on = {};        // places whose source section follows with no line feed
    Numbers remarked = {};      // places followed by the first sentence of the currency's remark
    Numbers whereget = {};      // places found through source 10
    bool ppe = false;           // experience through an action of its own
    bool panduan2 = false;
};

constexpr Literal rewards = "奖励；活动";
constexpr Literal campaigns = "奖励；活动；战役";

// Ids rise with the amounts, and "%d" in the name is the place from 1. A single quality or icon serves the whole series;
// without icons it has its currency's. `lv` is the series' run's, or where its sort has none, from `first_lv` on.
struct Series {
    int first_id; int sort; const Currency& currency; Literal name; Literal unit;
    Numbers qualities; Numbers amounts; Cells icons = {}; Says says = {}; int first_lv = 0;
};
constexpr Series all_series[] = {
    // id  sort currency     name            unit    qualities           amounts, icons, says, first lv
    {1001, 300, coin,        "%d级金币礼包", "金",   {3, 3, 4, 4},       {1000, 2500, 10000, 20000}, {},
     {.quantities = {"少量", "一定", "大量", "巨额"}}},
    {1005, 300, coin,        "5级金币礼包",  "金",   {5},                {100000}, {}, {.text = "使用可获得5~10万金币。"}},
    {1101, 300, experience,  "%d级经验礼包", "点",   {3, 3, 4, 4, 5},    {100, 500, 2000, 10000, 50000}, {"item_jingyanbaoxiang"},
     {.verb = "打开可获得", .ppe = true}},
    {1201, 101, shengwang,   "%d级声望礼包", "",     {3, 3, 4, 4, 5},    {100, 500, 2000, 10000, 50000}, {"a4", "b4", "c4", "d4", "e4"},
     {.verb = "打开可获得"}, 1},
    {1301, 250, liquan,      "%d级黑钻礼包", "黑钻", {3, 3, 4, 4, 5},    {200, 300, 500, 1000, 2500},    {"item_liquanbaoxiang"},
     {.gain_only = true}},
    {1501, 250, energy,      "%d级体力宝箱", "体力", {4, 5, 6},          {5, 20, 50},                    {"item_baoxiang6", "item_baoxiang1", "item_baoxiang2"},
     {.source = rewards}},
    {1601, 250, rongyu,      "%d级荣誉宝箱", "点",   {3, 3, 4, 4, 5},    {10, 50, 200, 1000, 5000},      {"item_rongyubaoxiang"},
     {.source = "藏宝地宫", .run_on = {2, 3, 4, 5}}},
    {1701, 250, diamond,     "%d级钻石宝箱", "钻",   {6},                {10, 2000, 50000}, {}, {.source = rewards}},
    {1704, 250, diamond,     "初级钻石宝箱", "钻",   {6},                {5}, {}, {.source = rewards}},
    {1801, 250, diamond,     "钻石礼包",     "钻",   {6},                {5, 10, 20, 50, 100, 200, 500, 1000}, {},
     {.source = rewards, .remarked = {2, 5, 6, 7}}},
    {1811, 250, liquan,      "黑钻礼包",     "黑钻", {5},                {5, 10, 20, 50, 100, 200, 500, 1000}, {},
     {.source = rewards, .remarked = {5}}},
    {1821, 250, coin,        "金币礼包",     "金",   {4},                {1000}, {}, {.gain_in_wan = true, .source = rewards}},
    {1822, 250, coin,        "金币礼包",     "金",   {4},                {5000, 10000, 20000, 50000, 100000, 200000, 500000}, {},
     {.gain_in_wan = true, .source = campaigns}},
    {1829, 250, coin,        "金币礼包",     "金",   {4},                {1000000}, {},
     {.text = "使用可获得100万金币。", .source = campaigns, .run_on = {1}, .remarked = {1}, .whereget = {1}}},
    {1831, 250, rongyu,      "荣誉礼包",     "点",   {6},                {10, 20, 50, 100, 200}, {}, {.source = rewards}},
    {1841, 250, energy,      "体力礼包",     "点",   {4},                {5, 10, 20, 50, 100}, {},
     {.source = rewards, .unsourced = {3, 5}, .remarked = {3, 5}, .whereget = {3, 5}, .panduan2 = true}},
    {1851, 250, experience,  "经验礼包",     "点",   {3},                {500, 1000, 5000, 10000, 50000}, {},
     {.remarked = {1, 2, 3, 4, 5}}},
    {1856, 250, fusion_coin, "魔晶礼包",     "点",   {4, 4, 5, 5, 6, 4}, {500, 1000, 5000, 10000, 50000, 100}, {},
     {.source = campaigns, .unsourced = {1, 6}, .remarked = {1, 6}, .whereget = {1, 6}}},
    {341040, 78, diamond,    "钻石礼包",     "钻",   {6},                {10, 15, 20}, {}, {.word_in_green = true}},
};
// clang-format on

bool among(Numbers places, int place) {
    return std::ranges::count(places, place) > 0;
}

// Here `place` counts from 1, as in the rows.
std::string use_text(const Series& series, int place, int amount) {
    const Says& says = series.says;
    if (!says.text.empty()) return std::string(says.text);
    const Literal word = series.currency.word;
    const std::string gain = green(concat("+", says.gain_in_wan ? in_wan(amount) : tostring(amount), " ", word));
    if (says.gain_only) return concat("打开可获得", gain, "。");
    const ValueView quantity = place <= std::ssize(says.quantities) ? says.quantities.begin()[place - 1] : "";
    return lines({concat(says.verb, quantity, says.word_in_green ? green(word) : std::string(word), "。"), gain});
}

std::string_view first_sentence(std::string_view text) {
    constexpr Literal full_stop = "。";
    return text.substr(0, text.find(full_stop) + full_stop.size());
}

std::string description(const Series& series, int place, int amount) {
    const Says& says = series.says;
    const std::string text = lines({purpose(use_text(series, place, amount)),
                                    when(among(says.remarked, place), orange(first_sentence(series.currency.remark)))});
    if (says.source.empty() || among(says.unsourced, place)) return text;
    const std::string sources = source(says.source);
    return among(says.run_on, place) ? text + sources : lines({text, sources});
}

std::string caption(const Series& series, int place, int amount) {
    if (series.unit.empty()) return concat("Lv.", place + 1);
    return concat(series.currency.key == coin.key ? in_wan(amount) : tostring(amount), series.unit);
}

// Here `place` counts from 0.
void add_pack(const Catalogue& packs, const Series& series, int place) {
    const Says& says = series.says;
    const int amount = series.amounts.begin()[place];
    const auto own = [place](const auto& cells) { return cells.begin()[cells.size() == 1 ? 0 : place]; };
    packs.add({.id = series.first_id + place,
               .name = format(series.name, place + 1),
               .bln = caption(series, place, amount),
               .desc = description(series, place + 1, amount),
               .path = series.icons.size() == 0 ? series.currency.icon : own(series.icons),
               .quality = own(series.qualities),
               .lv = when(series.first_lv != 0, series.first_lv + place),
               .sort = series.sort,
               .usedf = says.ppe ? Literal("ppe") : Literal("addp"),
               .param = record(
                   {{says.ppe ? Literal("n") : series.currency.key, amount}, {"panduan2", when(says.panduan2, true)}}),
               .whereget = when(among(says.whereget, place + 1), list({10}))});
}

}  // namespace

// Its `param` holds the top of the range that it describes.
void add_random_coin_pack(const Catalogue& page) {
    gifts(page).add({.id = 804,
                     .name = "金币礼包",
                     .bln = "礼包",
                     .desc = lines({purpose("使用可获得金币。"), "随机获得" + orange("10~100W金币"), from_rewards()}),
                     .path = coin.icon,
                     .quality = 6,
                     .quality2 = glow,
                     .usedf = "addp",
                     .param = record({{coin.key, 1'000'000}}),
                     .whereget = list({10})});
}

void add_currency_packs(const Catalogue& page, int first_id, int last_id) {
    const Catalogue packs = gifts(page);
    for (const Series& series : all_series) {
        for (int place = 0; place < std::ssize(series.amounts); ++place) {
            const int id = series.first_id + place;
            if (first_id <= id && id <= last_id) add_pack(packs, series, place);
        }
    }
}

}  // namespace sablecrest
