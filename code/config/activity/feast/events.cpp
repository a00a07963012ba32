// The few static values of limited-time events, whose rules lie with the server and their screens.
#include "code/config/activity/feast/families.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Something to achieve for a title. `fname` is the feature that counts it and `pname` the panel that leads there.
struct Condition {
    Literal fname;
    Literal pname;
    int num;
    ValueView id;
    ValueView caty;
    Literal desc;
};

// clang-format off
// The free prize of each day of the event.
constexpr Amounts free_gifts[] = {
    {{36,      20}, {42,         100}, {"coin",     500000}},
    {{30001,   50}, {"coin",  500000}, {"diamond",     100}},
    {{36,      50}, {42,         100}, {"coin",     500000}},
    {{80,     100}, {"coin", 1000000}, {"diamond",     150}},
    {{81,     100}, {"coin", 1000000}, {"diamond",     150}},
    {{320001,  50}, {45,          20}, {"coin",     500000}},
    {{86,     200}, {"coin",  500000}, {"diamond",     100}},
    {{321000, 500}, {36,          50}, {"coin",     500000}},
    {{320001, 100}, {42,         150}, {"coin",     500000}},
    {{45,      30}, {"coin",  500000}, {"diamond",     100}},
    {{46,      30}, {"coin", 1000000}, {"diamond",     200}},
    {{3999,    50}, {"coin", 1000000}, {"diamond",     200}},
    {{42,     200}, {86,         300}, {"coin",    1000000}},
    {{321000, 500}, {46,          80}, {"coin",    1000000}},
    {{86,     200}, {"coin", 1000000}, {"diamond",     300}},
};

constexpr std::initializer_list<Condition> low_conditions = {
    // fname      pname            num   id      caty        desc
    {"denglutwo", "denglutwo",       30, {},     {},         "登入豪礼开启30次（%d/%d）"},
    {"cwbs",      "cwbs",           300, {},     {},         "消耗铁手环300個（%d/%d）"},
};
constexpr std::initializer_list<Condition> high_conditions = {
    {"bianshen",  "bianshen_main",    1, 9,      "bianshen", "激活变身炽天使（%d/%d）"},
    {"czshop",    "czshop",         100, 13066,  {},         "购买狩猎礼包100个（%d/%d）"},
    {"xszk",      "xszk",             3, 300800, {},         "购买神兵礼包3次（%d/%d）"},
    {"cwbs",      "cwbs",          8000, {},     {},         "消耗铁手环8000个（%d/%d）"},
};
// clang-format on

Value title_tier(int title, int item, std::initializer_list<Condition> conditions) {
    int line = 0;
    const Value con = list_of(conditions, [&](const Condition& condition) {
        return record({
            {"fname", condition.fname},
            {"pname", condition.pname},
            {"num", condition.num},
            {"id", condition.id},
            {"caty", condition.caty},
            {"y", 390 + 40 * line++},
            {"desc", __(condition.desc)},
        });
    });
    return record(
        {{"chenghaoid", title}, {"itemid", item}, {"desc", __("达成以下条件，获得绝版专属称号")}, {"con", con}});
}

}  // namespace

Value divine_weapon_event() {
    return record({
        {"day", 7},
        {"rmb", 9440},  // the recharge total to reach
        {"tid", 100},
        {"items", cost_list({{300800, 50}})},
        {"desc", __("达到条件后，可领取50个光之沙漏，激活1阶神兵。")},
    });
}

Value free_gift_event() {
    return record({
        {"img", "hd_bbyl_1"},
        {"s1", __("距活动开启还剩：%d天")},
        // Provisional: the wording of `s2`.
        {"s2", __(lines({span("#ffff00", "每日大奖，只需等待即可免费领取！"), "周末还有更多奖励！"}))},
        {"awards", list_of(free_gifts, [](Amounts award) { return count_map(award); })},
    });
}

Value title_challenge() {
    return record({
        {"low", title_tier(12181, 30096, low_conditions)},
        {"high", title_tier(12182, 30097, high_conditions)},
        {"caty2i", record({{"bianshen", 1}, {"czsc", 2}, {"xszk", 3}, {"cwbs_cost", 4}})},
    });
}

Value dragon_sealing() {
    return record({
        {"daibiid", 620012},  // the event's token
        {"scenename", "zd38"},
        {"marker", "b1"},
        {"scale", 0.8},
        {"translation", record({{"x", 5}, {"y", 5}, {"z", -15}})},
    });
}

Value flower_giving() {
    return record({{"meirijshour", 22}});  // the hour of the daily settlement
}

Value boast_market() {
    return record({{"finallygift", count_map({{310005, 1}})}});
}

Value turkey_hunt() {
    return record({{"coolid", 66}, {"hotid", 67}});  // the frozen and the golden turkey
}

Value spending_ranking() {
    return record({{"showchenghao", 15103}});
}

}  // namespace sablecrest
