// The packs that can be claimed once during a holiday, and the one that greeting cards earn.
// Provisional: the wording of 341049 to 341067, eight of the ten prizes of 341061 and all its counts.
#include "code/config/item/events/families.h"
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

// Those without a drop name no contents at all: the server knows them by id.
// clang-format off
struct HolidayPack { int id; Literal name; Literal bln; Literal itemcaty; Literal icon; ValueView quality2; int price; ValueView drop; Goods gift; Literal window; int modelid = material_model; };
constexpr Goods choice_gift = {{"diamond", 100}, {"熙雅光明包", 1}};
constexpr Goods card_prizes = {{"飞天神鹰", 1}, {"迷烟四射", 1}, {86, 10},    {36, 5},     {42, 10},
                               {80, 5},         {300100, 2},     {300200, 2}, {300003, 5}, {"coin", 100'000}};
constexpr HolidayPack packs[] = {
    // id     name          bln           itemcaty icon          glow  price  drop   gift          window, model
    {341049, "庆典礼包",   "高级",       "daoju", "item_lihe7", glow,   100, 82285, holiday_gift, "6月9日-6月13日"},
    {341056, "清明礼包",   "高级",       "daoju", "item_lihe7", glow,   100, 82285, holiday_gift, "4月1日-4月7日"},
    {341058, "腊八礼包",   "腊八礼包",   "libao", "item_lihe6", {},       0, {},    holiday_gift, "1月5日-1月6日"},
    {341059, "除夕礼包",   "除夕礼包",   "daoju", "item_lihe8", glow,     0, {},    choice_gift,  "1月23日-1月27日"},
    {341060, "春节礼包",   "春节礼包",   "libao", "item_lihe6", {},       0, {},    holiday_gift, "1月28日-2月5日"},
    {341061, "贺卡礼包",   "春节",       "libao", "item_lihe8", {},       0, {},    card_prizes,  ""},
    {341064, "元宵礼包",   "元宵礼包",   "daoju", "item_lihe8", glow,     0, {},    choice_gift,  "2月11日-2月16日"},
    {341065, "情人节礼包", "情人节礼包", "libao", "item_lihe6", {},       0, {},    holiday_gift, "2月11日-2月16日"},
    {341067, "情人节礼包", "情人节",     "daoju", "item_lihe6", {},   10000, 82331, holiday_gift, "5月20日-5月23日", stone_model},
};
// clang-format on

std::string holiday_list(GoodsView goods) {
    return joined(goods, "/", [](const Good& good) { return span(green_shade(1), entry_text(good)); });
}

}  // namespace

std::string holiday_claim(GoodsView gift, Literal window) {
    return lines({"该礼包仅可在节日期间领取。", "使用可获得" + holiday_list(gift), concat("领取时间：", window)});
}

void add_holiday_packs(const Catalogue& page, IdRange ids) {
    for (const HolidayPack& pack : rows_in<packs>(ids)) {
        const std::string use = pack.window.empty() ? concat("使用后可从", holiday_list(pack.gift), "中随机获得一项。")
                                                    : holiday_claim(pack.gift, pack.window);
        in_run(page, pack.id)
            .add({.id = pack.id,
                  .name = pack.name,
                  .bln = pack.bln,
                  .desc = purpose(use),
                  .itemcaty = pack.itemcaty,
                  .path = pack.icon,
                  .modelid = pack.modelid,
                  .quality = 6,
                  .quality2 = pack.quality2,
                  .price = pack.price,
                  .usedf = "adddj",
                  .param = record({{"drop", pack.drop}})});
    }
}

}  // namespace sablecrest
