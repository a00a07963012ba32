// The packs that turn into an amount of one currency or of experience, ids 804, 1001 to 1861 and 341040 to 341042.
#include <algorithm>

#include "code/config/global/currency_texts.h"
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

using Numbers = std::initializer_list<int>;

// clang-format off
struct Currency { Literal key; Literal word; Literal icon; Literal remark = {}; };
constexpr Currency coin        = {"coin",        "金币", "item_huobi_jinbi",   currency_text::coin};
constexpr Currency diamond     = {"diamond",     "钻石", "item_huobi_zuanshi", currency_text::diamond};
constexpr Currency liquan      = {"liquan",      "黑钻", "item_huobi_heizuan", currency_text::liquan};
constexpr Currency rongyu      = {"rongyu",      "荣誉", "item_huobi_rongyu"};
constexpr Currency energy      = {"energy",      "体力", "item_tili",          currency_text::energy};
constexpr Currency experience  = {"exp",         "经验", "item_huobi_exp",     currency_text::exp};
constexpr Currency fusion_coin = {"fusion_coin", "魔晶", "item_jingshi",       currency_text::fusion_coin};
constexpr Currency shengwang   = {"shengwang",   "声望", "item_huobi_tubiaoshengwang"};

// Ids and `lv` rise with the amounts, and "%d" in the name is the place from 1. A single quality or icon serves the
// whole series; without icons it has its currency's.
struct Series {
    int first_id; int first_lv; int sort; const Currency& currency; Literal name; Literal unit;
    Numbers qualities; Numbers amounts; Cells icons = {};
};
constexpr Series all_series[] = {
    // id  lv  sort currency     name            unit    qualities           amounts
    {1001, 78, 300, coin,        "%d级金币礼包", "金",   {3, 3, 4, 4, 5},    {1000, 2500, 10000, 20000, 100000}},
    {1101, 83, 300, experience,  "%d级经验礼包", "点",   {3, 3, 4, 4, 5},    {100, 500, 2000, 10000, 50000}, {"item_jingyanbaoxiang"}},
    {1201,  1, 101, shengwang,   "%d级声望礼包", "",     {3, 3, 4, 4, 5},    {100, 500, 2000, 10000, 50000}, {"a4", "b4", "c4", "d4", "e4"}},
    {1301,  1, 250, liquan,      "%d级黑钻礼包", "黑钻", {3, 3, 4, 4, 5},    {200, 300, 500, 1000, 2500},    {"item_liquanbaoxiang"}},
    {1501, 13, 250, energy,      "%d级体力宝箱", "体力", {4, 5, 6},          {5, 20, 50},                    {"item_baoxiang6", "item_baoxiang1", "item_baoxiang2"}},
    {1601, 16, 250, rongyu,      "%d级荣誉宝箱", "点",   {3, 3, 4, 4, 5},    {10, 50, 200, 1000, 5000},      {"item_rongyubaoxiang"}},
    {1701, 21, 250, diamond,     "%d级钻石宝箱", "钻",   {6},                {10, 2000, 50000}},
    {1704, 24, 250, diamond,     "初级钻石宝箱", "钻",   {6},                {5}},
    {1801, 25, 250, diamond,     "钻石礼包",     "钻",   {6},                {5, 10, 20, 50, 100, 200, 500, 1000}},
    {1811, 33, 250, liquan,      "黑钻礼包",     "黑钻", {5},                {5, 10, 20, 50, 100, 200, 500, 1000}},
    {1821, 41, 250, coin,        "金币礼包",     "金",   {4},                {1000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000}},
    {1831, 50, 250, rongyu,      "荣誉礼包",     "点",   {6},                {10, 20, 50, 100, 200}},
    {1841, 55, 250, energy,      "体力礼包",     "点",   {4},                {5, 10, 20, 50, 100}},
    {1851, 60, 250, experience,  "经验礼包",     "点",   {3},                {500, 1000, 5000, 10000, 50000}},
    {1856, 65, 250, fusion_coin, "魔晶礼包",     "点",   {4, 4, 5, 5, 6, 4}, {500, 1000, 5000, 10000, 50000, 100}},
    {341040, 48, 78, diamond,    "钻石礼包",     "钻",   {6},                {10, 15, 20}},
};
// clang-format on

constexpr int ppe_series = 1101;                    // experience through an action of its own
constexpr int first_pack_naming_in_green = 341040;  // the diamond packs from here on name their currency in green too
constexpr int panduan2_series = 1841;               // energy packs with that flag
constexpr Numbers with_whereget = {1829, 1843, 1845, 1856, 1861};
constexpr Numbers with_remark = {1802, 1805, 1806, 1807, 1815, 1829, 1843, 1845,
                                 1851, 1852, 1853, 1854, 1855, 1856, 1861};
constexpr Numbers with_run_on_heading = {1602, 1603, 1604, 1605, 1829};  // no line feed before the source section
constexpr Literal coin_quantities[] = {"少量", "一定", "大量", "巨额"};  // of 1001 to 1004

bool among(Numbers ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

bool within(int id, int first, int last) {
    return first <= id && id <= last;
}

std::string use_text(int id, const Currency& currency, int amount) {
    if (id == 1005) return "使用可获得5~10万金币。";
    if (id == 1829) return concat("使用可获得", in_wan(amount), "金币。");
    const std::string gain =
        green(concat("+", within(id, 1823, 1828) ? in_wan(amount) : tostring(amount), " ", currency.word));
    if (within(id, 1301, 1305)) return concat("打开可获得", gain, "。");
    const Literal verb = within(id, 1101, 1205) ? Literal("打开可获得") : Literal("使用可获得");
    const Literal quantity = within(id, 1001, 1004) ? coin_quantities[id - 1001] : Literal();
    const std::string word = id >= first_pack_naming_in_green ? green(currency.word) : std::string(currency.word);
    return lines({concat(verb, quantity, word, "。"), gain});
}

std::string_view first_sentence(std::string_view text) {
    constexpr Literal full_stop = "。";
    return text.substr(0, text.find(full_stop) + full_stop.size());
}

// Empty for a pack that has none.
std::string source_section(int id) {
    if (id <= 1305 || id >= 1861 || among({1843, 1845}, id) || within(id, 1851, 1856)) return "";
    if (within(id, 1601, 1605)) return source("藏宝地宫");
    if (within(id, 1822, 1829) || within(id, 1857, 1860)) return source("奖励；活动；战役");
    return from_rewards();
}

std::string description(int id, const Currency& currency, int amount) {
    const std::string text = lines({purpose(use_text(id, currency, amount)),
                                    when(among(with_remark, id), orange(first_sentence(currency.remark)))});
    const std::string sources = source_section(id);
    return sources.empty() || among(with_run_on_heading, id) ? text + sources : lines({text, sources});
}

std::string caption(const Series& series, int place, int amount) {
    if (series.unit.empty()) return concat("Lv.", place + 1);
    return concat(series.currency.key == coin.key ? in_wan(amount) : tostring(amount), series.unit);
}

void add_pack(const Catalogue& packs, const Series& series, int place) {
    const int id = series.first_id + place;
    const int amount = series.amounts.begin()[place];
    const bool ppe = series.first_id == ppe_series;
    const auto own = [place](const auto& cells) { return cells.begin()[cells.size() == 1 ? 0 : place]; };
    packs.add({.id = id,
               .name = format(series.name, place + 1),
               .bln = caption(series, place, amount),
               .desc = description(id, series.currency, amount),
               .path = series.icons.size() == 0 ? series.currency.icon : own(series.icons),
               .quality = own(series.qualities),
               .lv = series.first_lv + place,
               .sort = series.sort,
               .usedf = ppe ? Literal("ppe") : Literal("addp"),
               .param = record({{ppe ? Literal("n") : series.currency.key, amount},
                                {"panduan2", when(series.first_id == panduan2_series, true)}}),
               .whereget = when(among(with_whereget, id), list({10}))});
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
                     .lv = 22,
                     .usedf = "addp",
                     .param = record({{coin.key, 1'000'000}}),
                     .whereget = list({10})});
}

void add_currency_packs(const Catalogue& page, int first_id, int last_id) {
    const Catalogue packs = gifts(page);
    for (const Series& series : all_series) {
        for (int place = 0; place < std::ssize(series.amounts); ++place) {
            if (within(series.first_id + place, first_id, last_id)) add_pack(packs, series, place);
        }
    }
}

}  // namespace sablecrest
