/*
 * Builds the list of packs sold for money and, from the same list, the product ids for each sales
 * channel. A pack is known by its place, counted from 1: the nine diamond packs come first and the
 * monthly card is the tenth. `load_cfg_chongzhi` must run before `recharge_diamonds`, which reads
 * the published list.
 */
#include "code/config/progress/cfg_chongzhi.h"

#include "code/config/builders.h"
#include "code/config/settings.h"

namespace sablecrest {
namespace {

struct Pack {
    int price;
    int diamonds;
};

constexpr Pack diamond_packs[] = {{30, 60},    {150, 300},   {300, 680},   {450, 980},  {590, 1280},
                                  {890, 1980}, {1190, 2580}, {1490, 3280}, {2990, 6480}};

Value diamond_pack_record(const Pack& pack) {
    const Value name = __(concat(pack.diamonds, "钻石包"));
    return record({{"rmb", pack.price},
                   {"num", pack.diamonds},
                   {"first", pack.diamonds},
                   {"isyueka", false},
                   {"productname", name},
                   {"productdesc", name},
                   {"pointname", __("钻石包")}});
}

// yueka: monthly card. It gives `et` diamonds a day on `times` days.
Value monthly_card() {
    return record({{"rmb", 150},
                   {"num", 300},
                   {"isyueka", true},
                   {"et", 120},
                   {"times", 30},
                   {"productname", __("月卡")},
                   {"productdesc", __("充值后获得300钻，每天可领取120钻，持续30天")},
                   {"pointname", __("钻石")}});
}

// The stores number the monthly card first, though it is the last pack.
std::string product_id(int pack) {
    // Places 1 to 9 are diamond packs, so only 10 is the card. The card takes item01 and the
    // others move up by one: pack 1 is item02, pack 9 is item10.
    const bool is_monthly_card = pack > std::ssize(diamond_packs);
    return format("com.tarnvale.sablecrest.item%02d", is_monthly_card ? 1 : pack + 1);
}

}  // namespace

void load_cfg_chongzhi() {
    const Value packs = list_of(diamond_packs, diamond_pack_record);
    packs.push(monthly_card());
    cfg_chongzhi.publish(packs);

    const Value products = ladder(1, packs.length(), product_id);
    // Provisional: the three channel ids, which are those of settings.h.
    publish("cfg_opid_productid", record({{settings::apple_channel, products},
                                          {settings::google_channel, products},
                                          {settings::own_channel, products}}));
}

int recharge_diamonds(int pack, bool first_purchase) {
    const Value entry = cfg_chongzhi[pack];
    // A first purchase doubles a diamond pack: pack 1 gives 60 + 60 = 120. The card has no
    // `first`, so it gives 300 either way.
    return static_cast<int>(entry["num"].integer() + (first_purchase ? entry["first"].integer_or(0) : 0));
}

}  // namespace sablecrest
