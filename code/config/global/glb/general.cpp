// CCC: level gates, prices, dates, reward bundles and the purchases of the adventure activities.
#include "code/config/global/cfg_glb.h"
#include "code/config/global/glb/families.h"

namespace sablecrest::glb {
namespace {

// clang-format off
constexpr Fields gates_and_prices = {
    {"CHAT_LEVEL",            22},
    {"apiNoticeLv",           20},
    {"MRLQ_OPEN_MUBIAO_ID",   20},  // the target from which tomorrow's gift is offered
    {"mission_energy",         5},  // for entering a main-line stage
    {"ENERGY_GET_TIME",      360},  // seconds for a point to return
    {"CREATE_CLUB_PRICE",    200},
    {"LuckyPrice",             5},
    {"sjchongzhi",          1000},
    {"photoModeSize",        150},
    {"FUMO_LOCK_COST",        20},
    {"opensweepid",          205},  // the progress that opens sweeping
    {"flagid0",             1001},  // shown in place of flag 0
    {"tishen_num",             3},  // substitutes
    {"kfhd_rank_cache_cd",   600},  // seconds that a ranking of the server-opening event stays cached
};

// Dates are Unix seconds, not game time.
constexpr Fields dates_and_durations = {
    {"newsevenstart", 1511292600},  // 2017-11-22 03:30; who registered earlier keeps the old seven-day targets
    {"newsevenTasking", 7 * DAY},
    {"newsevenAwarding", 8 * DAY},
    {"recharge_double_reset_time", 1559836800},  // 2019-06-07
    {"shouchonghaoli_resett", 1529683200},       // 2018-06-23, the first-recharge gift
    {"MRYL_TIME_ING", 2 * HOUR},                 // how long the daily gift stays open
};

constexpr Fields battle_seconds = {
    {"clubten", 602}, {"gjbz", 602}, {"group", 302}, {"icefire", 612}, {"leg", 92}, {"ylzc", 902},
};

constexpr Amounts binding_award = {{36, 5}, {"diamond", 50}, {"rongyu", 200}};
constexpr Amounts following_award = {{86, 10}, {"coin", 100000}, {"diamond", 50}};

constexpr int new_items[] = {
    30001, 86, 36, 1407, 80, 43, 50, 42, 5011, 5021, 5031, 5071, 5081, 5091, 5101, 5111, 5121, 1843, 31001, 11116, 86,
    12316,
};

constexpr Fields vouchers = {{"jingji", 8001}, {"fuben", 8002}, {"tiaozhan", 8003}, {"shilian", 8004}, {"shouhu", 8005}};

struct Adventure {
    Literal key;
    Cells runs_by_vip;  // that may be bought a day, from VIP 0
    Cells prices;       // of the first, second ... bought run
    Cells items = {};   // item ids
};

constexpr Adventure adventures[] = {
    {"tiaozhan", {1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5},
                 {100, 150, 200, 300, 400, 500, 600, 700, 800}},
    {"shilian",  {2, 3, 4, 5, 8, 10, 12, 15, 20, 24, 28, 32, 40},
                 {100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500}},
    {"shouhu",   {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5},
                 {100, 200, 300, 400, 500, 600, 600, 600, 800},
                 {42, 20001}},
    {"yssl",     {4, 6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90},
                 {300, 300, 500, 500, 750, 750, 1000, 1000}},
    {"zddbqb",   {2},
                 {200}},
};

struct QuizChest { int fewest; int most; int quality; Literal name; Amounts items; };

constexpr QuizChest quiz_chests[] = {
    // right answers  quality  name   items
    { 0,  4,          1, "普通·宝箱", {{1842, 1}}},
    { 5,  6,          2, "优秀·宝箱", {{1842, 1},                     {"coin", 10000}}},
    { 7,  9,          3, "精良·宝箱", {{1842, 1}, {42,  5},           {"coin", 20000}}},
    {10, 11,          4, "完美·宝箱", {{1842, 2}, {42, 10}, {50, 10}, {"coin", 30000}}},
    {12, 14,          5, "史诗·宝箱", {{1842, 2}, {42, 15}, {50, 15}, {"coin", 40000}}},
    {15, 15,          6, "传说·宝箱", {{1842, 3}, {42, 20}, {50, 20}, {"coin", 50000}}},
};
// clang-format on

Value adventure_purchases() {
    return keyed_by(adventures, &Adventure::key, [](const Adventure& adventure) {
        return record({{"vipbuytimes", list(adventure.runs_by_vip)},
                       {"times_price", list(adventure.prices)},
                       {"items", std::empty(adventure.items) ? Value() : list(adventure.items)}});
    });
}

Value guild_worship() {
    return record({
        {"cost", count_map({{"diamond", 50}})},
        {"free", list({2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5})},
        {"fee", list({5, 5, 6, 6, 6, 8, 8, 8, 8, 10, 10, 10})},
    });
}

Value quiz_chest(const QuizChest& chest) {
    return record({
        {"l", chest.fewest},
        {"r", chest.most},
        {"pz", chest.quality},
        {"name", __(chest.name)},
        {"items", count_map(chest.items)},
    });
}

Value quiz() {
    return record({{"getanswer", 5}, {"more1", 50}, {"more2", 150}, {"award", list_of(quiz_chests, quiz_chest)}});
}

}  // namespace

void add_general(ValueView constants) {
    assign(constants, gates_and_prices);
    assign(constants, dates_and_durations);
    constants.set("sbattlelimittime", record(battle_seconds));
    constants.set("accountbindaward", count_map(binding_award));
    constants.set("mobileaward", count_map(binding_award));
    constants.set("weixinaward", count_map(following_award));
    constants.set("sweep3_items", set_of({11200, 11500, 23, 6}));
    constants.set("xindaoju", list_of(new_items));
    constants.set("PINGZHENG", record(vouchers));
    constants.set("CLUB_MOBAI", guild_worship());
    constants.set("maoxian", adventure_purchases());
    constants.set("EXAM", quiz());
}

}  // namespace sablecrest::glb

namespace sablecrest {

// Both ends of a band count as in it.
Value quiz_award(std::int64_t right_answers) {
    for (const Value& chest : CCC["EXAM"]["award"].items()) {
        if (chest["l"].integer() <= right_answers && right_answers <= chest["r"].integer()) return chest;
    }
    return {};
}

}  // namespace sablecrest
