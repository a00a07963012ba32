// The constants that are published under names of their own: VIP curves, daily runs, prices and mission gates.
// A per-VIP list is indexed by VIP level + 1, a price list by the number of the day's purchase.
#include <algorithm>

#include "code/config/global/glb/families.h"
#include "code/config/names.h"
#include "code/core/function.h"

namespace sablecrest::glb {
namespace {

// Publishes game constants one name at a time, some by a text name and some through a declared
// handle such as FUBEN_TIMES. publish_loose_constants is the entry point: it runs one function per
// feature, then publishes the tables built by the remaining helpers. Lists that follow a rule come
// from by_vip and stepped_prices, while irregular ones are written out. No group reads what
// another has published, but the VIP group also adds a key to the table in CF, which must exist by
// then.
constexpr int top_vip = 12;
constexpr int vip_list_size = 16;  // most lists run three levels past the top

// Calls the rule with the VIP level, not the list position: position 1 is VIP 0, and the usual 16
// entries reach VIP 15.
template <class Rule>
Value by_vip(Rule rule, int size = vip_list_size) {
    return ladder(1, size, [&](int position) { return rule(position - 1); });
}

// One price and the number of purchases in a row that cost it.
struct PriceStep {
    int price;
    int purchases;
};

// Spreads the steps into one entry per purchase, in the order given. {10, 5}, {15, 5} makes ten
// entries: purchases 1 to 5 cost 10 and 6 to 10 cost 15. A step with 0 purchases adds nothing.
Value stepped_prices(std::initializer_list<PriceStep> steps) {
    const Value prices = Value::table();
    for (const auto& [price, purchases] : steps) {
        for (int purchase = 0; purchase < purchases; ++purchase) prices.push(price);
    }
    return prices;
}

void publish_vip_and_energy() {
    publish("VIP_MAX_LEVEL", top_vip);
    // Written out because the values rise in uneven steps. VIP 0 reads entry 1, which is 100, and
    // VIP 12 reads entry 13, which is 240.
    VIP_MAX_ENERGY.publish(list({100, 120, 120, 120, 150, 150, 150, 200, 200, 200, 240, 240, 240, 260, 260, 260}));
    VIPSKILLP.publish(list({20, 40, 40, 40, 60, 60, 60, 80, 80, 80, 100, 100, 100, 120, 120, 120}));
    publish("BUY_ENERGY", 100);
    // VIP 0 may buy 2 times and VIP 12 may buy 14 times.
    publish("ENERGY_VIP_BUY_TIMES", by_vip([](int vip) { return vip + 2; }));
    publish("ENERGY_TIMES_PRICE", list({50, 100, 100, 200, 200, 400, 400, 800, 800, 1000, 1000}));
    publish("BUY_VIP_LV", 0);
    publish("BUY_NUM", 20);
    publish("BUY_PRICE", list({10, 20, 20, 40, 40, 100, 100, 100, 200, 200, 500, 500}));
    publish("BUY_TIMES", by_vip([](int vip) { return vip + 1; }));
    publish("MAX_TIMES_BIG", 50);
    publish("MAX_TIMES_LITTLE", 10);
    publish("CHANGE_LAST_TIME", 15000);
    // Sets a key in a table that already exists, where the other lines publish names of their own.
    CF.get().set("VIP_RENZHENG_LEVEL", 11);  // from which a head board shows the certification mark
}

void publish_element_trial() {
    FUBEN_TIMES.publish(3);
    publish("FUBEN_MAX_TIMES", 50);
    publish("FUBEN_TIMES_PRICE", list({300, 300, 500, 500, 750, 750, 1000, 1000}));
    publish("FUBEN_VIP_BUY_TIMES", list({4, 6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 50, 60}));
}

// SHILIANS_ is its nightmare mode.
void publish_eternal_tower() {
    publish("SHILIAN_TIMES", 2);
    publish("SHILIAN_MAX_TIMES", 50);
    publish("SHILIAN_TIMES_PRICE", list({300, 150, 200, 250, 300, 350, 400, 450, 500, 500, 500, 500, 500, 500, 500}));
    // Thirteen entries, for VIP 0 to 12. The "shilian" entry of `maoxian` in CCC holds the same
    // numbers as a separate list, so an edit here does not reach it.
    publish("SHILIAN_VIP_BUY_TIMES", list({2, 3, 4, 5, 8, 10, 12, 15, 20, 24, 28, 32, 40}));
    SHILIAN_VIP_RESET.publish(8);
    SHILIAN_RESET_PRICE.publish(300);
    SHILIANS_VIP_RESET.publish(8);
    SHILIANS_RESET_PRICE.publish(300);
}

void publish_rune_realm() {
    TIAOZHAN_TIMES.publish(1);
    publish("TIAOZHAN_MAX_TIMES", 50);
    publish("TIAOZHAN_TIMES_PRICE", list({300, 400, 500, 600, 800, 1000, 1200, 1400, 1600}));
    // The "tiaozhan" entry of `maoxian` in CCC repeats these run counts, but its prices differ
    // from the list above.
    publish("TIAOZHAN_VIP_BUY_TIMES", list({1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5}));
    publish("TIAOZHAN_REFRESH", list({0, 0, 0, 10}));
    publish("TIAOZHAN_ONEKEY", list({200, 300, 400, 500, 600}));
    publish("TIAOZHAN_ONEKEY_VIP", 2);
}

void publish_city_guard() {
    publish("SHOUHU_TIMES", 1);
    publish("SHOUHU_MISSION_ID", 88888);
    publish("SHOUHU_BOSS_SCORE", 5);
    publish("SHOUHU_MONSTER_SCORE", 1);
    publish("SHOUHU_MODELID", 60000);
    publish("SHOUHU_BOSS_NAME", __("守护主城"));
}

void publish_arena() {
    // Twenty prices in all: the sixth purchase costs 15 and the twentieth 60.
    publish("ARENA_PRICE", stepped_prices({{10, 5}, {15, 5}, {30, 5}, {60, 5}}));
    // The rule ignores the level, so each VIP level gets 5. The size of top_vip + 1 ends this list
    // at VIP 12, without the three spare levels.
    publish("ARENA_VIP_FREETIMES", by_vip([](int) { return 5; }, top_vip + 1));
    publish("ARENA_VIP_BUYTIMES", list({5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140}));
    publish("ARENA_TIME2DIAMOND", 4);
    publish("ARENA_NO_PK_TIME", 300);
    publish("ARENA_ADD_PK_TIME", 1500);
}

void publish_leisure() {
    // clang-format off
    publish("COIN_STORE_PRICE", stepped_prices({{5, 3}, {10, 4}, {15, 4}, {20, 4}, {30, 4}, {40, 4}, {50, 4}, {60, 4},
                                                {70, 4}, {80, 4}, {90, 4}, {100, 4}}));
    // clang-format on
    publish("COIN_STORE_VIP_TIMES", by_vip([](int vip) { return 10 * (vip + 1); }));
    publish("FISH_FREE_TIMES", 3);
    publish("FISH_DAY_TIMES", 3);
}

// QMD is intimacy (qinmidu).
void publish_friends_and_guilds() {
    publish("FRIEND_LIMIT", 100);
    publish("FRIEND_ENERGY_GET_LIMIT", 15);
    publish("FRIEND_ENERGY_NUM", 4);
    publish("FRIEND_ENERGY_QMD", 10);
    publish("FRIEND_EXP_QMD", 1);
    publish("FRIEND_POWER_QMD", 1);
    publish("PAGE_CLUB_NUM", 5);
    publish("CLUB_TH_DAY_LIMIT", 3);
}

// The main-line missions that open features. All stand far above the ids of real stages.
void publish_mission_gates() {
    // The loop joins each feature with the suffix, giving names such as XILIAN_PASS_MISSION_ID. A
    // search for the full name will not find it here.
    for (const std::string_view feature : {"FUBEN_GUARDCRYSTAL", "FUBEN_GUARDGATEWAY", "FUBEN_DESTROYCRYSTAL", "XILIAN",
                                           "DUANZAO", "JINJIE", "SHOUHU", "XIANGQIAN"}) {
        publish(concat(feature, "_PASS_MISSION_ID"), 51800001);
    }
    // This id and the next do not fit in 32 bits, so whatever holds or compares them needs a wider
    // number.
    publish("XUNZHANG_PASS_MISSION_ID", 51888888888);
    publish("CHENG_HAO_PASS_MISSION_ID", 518888888888);
}

void publish_equipment_growth() {
    publish("AUTO_UP_TIMES", 3);
    publish("XILIAN_XILIANSHI_NUM", 2);
    publish("CHENG_HAO_STARNUM", 5);
    publish("DUANZAO_STARNUM", 3);
    publish("JINJIE_STARNUM", 5);
    publish("FU_MO_coin", 10000);
    publish("FU_MO_DIAMOND", stepped_prices({{50, 10}}));
}

void publish_synthesis() {
    const Value kinds_by_tab = Value::table();
    // Each tab lists just its own kind, under a key of the same name.
    for (const ValueView tab : Cells{"baoshi", "fuwen", "diaowen", "flyjxbook", "clubpower", "lingjian"}) {
        kinds_by_tab.set(tab, list({tab}));
    }
    // A gate of 0 is open from the start.
    const Value gates =
        attr_map({"baoshi", "clubpower", "diaowen", "fuwen", "juese", "lingjian", "mota", "zhuangbei"}, 0);
    // Set apart because attr_map gives the same value to all its keys.
    gates.set("qita", 51999999);

    publish("HECHENG_CATY_LIST", kinds_by_tab);
    publish("HECHENG_LEVEL_LIMIT", list({1, 1, 1, 5}));
    publish("HECHENG_TAB_OPEN", gates);
}

Value player_settings() {
    return record({
        {"addPowerPercent", 0.5},
        {"addPowerlimit", 3},
        {"change_job_limitlv", 65},
        {"change_job_cost", list({500, 800, 1000})},
        {"changenationcd", 7 * DAY},
        {"diamond2liquan", 5},
        {"maxenergy", 100},
        {"rebirthNeedStone", list({1, 2, 4})},
    });
}

// saodangq is the sweep ticket, mianfeiq the free ticket.
constexpr Fields named_items = {
    {"saodangq", 50}, {"mianfeiq", 16}, {"qiangzhejzbx1", 68}, {"fuhuojlh", 650323}, {"qingrenjlh", 650132},
};

// A set whose members map to 0, not 1.
Value zddd_ids() {
    // Each ending is added to 10000, 20000 and so on up to 50000, so 20 stands for 10020 to 50020.
    // The 19 endings make 95 ids, and the four loose ones below bring the set to 99.
    constexpr int endings[] = {20,  40,  70,  80,  130, 190, 250, 260, 320, 332,
                               340, 420, 421, 470, 471, 550, 681, 700, 740};
    const Value ids = Value::table();
    for (int block = 10000; block <= 50000; block += 10000) {
        // With 0 as the value, membership shows in the key being present, not in a value of 1.
        for (const int ending : endings) ids.set(block + ending, 0);
    }
    for (const int id : {5000010, 5000012, 5000013, 6666}) ids.set(id, 0);
    return ids;
}

// `missionid` becomes a list of ten ids, 70001 to 70010, with both ends included.
Value relic_expedition() {
    return record({
        {"openlv", 30},
        {"last_time", HOUR},
        {"cost_energy_min", 200},
        {"cost_energy_max", 400},
        {"invitenum", 5},
        {"inviteup", 1},
        {"club_zijin", 10},
        {"showitems", 863},
        {"missionid", run_of(70001, 70010)},
        {"dropid", 555},
    });
}

// me(lv, type): what a player of that level gets for worshipping.
Value worshipper_reward(Arguments arguments) {
    // At level 30 the free worship gives 45000 coins and the paid one 170000. A type other than
    // these two gives an empty value.
    if (arguments[1] == "free") return count_map({{"coin", arguments[0].number() * 1500}});
    if (arguments[1] == "fee") return count_map({{"coin", arguments[0].number() * 5000 + 20000}});
    return {};
}

// you(times): what a player gets for being worshipped so often.
Value worshipped_reward(Arguments arguments) {
    // The cap is reached at 100 times. It is written as 200000.0 because std::min needs both
    // arguments to be of the same type.
    return count_map({{"coin", std::min(arguments[0].number() * 2000, 200000.0)}});
}

// `me` and `you` are stored as functions, so the rewards follow the level or count passed at each
// call.
Value worship() {
    return record({{"cost", 10}, {"me", function(worshipper_reward)}, {"you", function(worshipped_reward)}});
}

}  // namespace

void publish_loose_constants() {
    publish_vip_and_energy();
    publish_element_trial();
    publish_eternal_tower();
    publish_rune_realm();
    publish_city_guard();
    publish_arena();
    publish_leisure();
    publish_friends_and_guilds();
    publish_mission_gates();
    publish_equipment_growth();
    publish_synthesis();
    publish("cfg_glb", player_settings());
    ITEM_IDS.publish(record(named_items));
    // The leading `nothing` holds place 1, so that 0.0103 belongs to skill 2 and 0.0045 to skill
    // 5.
    publish("PX_SKILL", list({nothing, 0.0103, 0.0061, 0.0055, 0.0045}));  // power weights by skill index
    publish("ZDDD", zddd_ids());
    RELIC.publish(relic_expedition());
    publish("CONFIG_MOBAI", worship());
}

}  // namespace sablecrest::glb
