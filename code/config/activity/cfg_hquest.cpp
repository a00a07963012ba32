/*
 * Builds the table of the daily ring quest at load time and works out what a finished ring pays.
 * The loader hands the task list, the rewards by ring and stars and the extra rewards to a builder
 * that takes them as arguments, so a second ring quest can use the same layout and prices. The
 * payout function reads whichever table it is given and merges both kinds of reward into one.
 */
#include "code/config/activity/cfg_hquest.h"

#include "code/config/builders.h"
#include "code/config/equip/equipment.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

constexpr int rings = 30;
// Rings 1 to 15 pay the early seal, rings 16 to 30 the late one.
constexpr int last_early_ring = 15;

constexpr int early_seal = 320002;
constexpr int late_seal = 320003;

// clang-format off
// A gathering task's target is a position in the field map's `objects`.
constexpr RingTask field_tasks[] = {
    // id  act           target num desc
    {1001, "talk",        30001,  1, "找到野外地图的艾莉丝"},
    {2001, "killmonster",  7001,  3, "消灭毁灭战士*3"},
    {2002, "killmonster",  7002,  3, "消灭毒蜂恶兽*3"},
    {2003, "killmonster",  7003,  3, "消灭沙丘长尾蜥*3"},
    {2004, "killmonster",  7004,  5, "消灭多节行者*5"},
    {2005, "killmonster",  7005,  5, "消灭食腐者*5"},
    {2006, "killmonster",  7006,  5, "消灭地狱破坏者*5"},
    {2007, "killmonster",  7007,  5, "消灭钢铁剑客*5"},
    {2008, "killmonster",  7008, 10, "消灭深渊斧兵*10"},
    {2009, "killmonster",  7009, 10, "消灭邪眼蝙蝠*10"},
    {2010, "killmonster",  7010, 10, "消灭魔爪毒兽*10"},
    {3001, "gather",          6,  3, "采集3株霜冰鸢尾"},
    {3002, "gather",          6,  5, "采集5株霜冰鸢尾"},
    {3003, "gather",          1,  3, "采集3块铜矿"},
    {3004, "gather",          3,  5, "采集5块水晶"},
    {3005, "gather",          5,  5, "采集5株夜光草。"},
    {3006, "gather",          4,  3, "采集3株玲珑花"},
    {3007, "gather",          5,  3, "采集3株夜光草"},
    {3008, "gather",          2,  5, "采集5块金矿"},
    {3009, "gather",          1,  5, "采集5块铜矿"},
    {3010, "gather",          3,  3, "采集3块水晶"},
};
// clang-format on

Value task_record(const RingTask& task) {
    return record({
        {"id", task.id},
        {"act", task.act},
        {"arg", task.target},
        {"num", task.num},
        {"levellimit", 100},
        {"desc", __(task.desc)},
    });
}

// With n stars a ring pays n + 1 stones, n + 1 seals and 15000 + 5000n coin: one star gives 2, 2
// and 20000, five give 6, 6 and 40000.
Value rewards_by_stars(int seal) {
    return ladder(1, 5, [&](int stars) {
        return count_map({{refinement_stone, stars + 1}, {seal, stars + 1}, {"coin", 15000 + 5000 * stars}});
    });
}

Value ring_rewards() {
    const Value early = rewards_by_stars(early_seal);
    const Value late = rewards_by_stars(late_seal);
    return ladder(1, rings, [&](int ring) { return ring <= last_early_ring ? early : late; });
}

// Keyed by ring number, with entries at 10, 20 and 30 only. Each holds 30 seals in total; ring 20
// splits them evenly, as rings 11 to 20 are five early and five late ones.
Value tenth_ring_rewards() {
    return record({
        {10, count_map({{refinement_stone, 30}, {early_seal, 30}, {"coin", 150000}})},
        {20, count_map({{refinement_stone, 30}, {early_seal, 15}, {late_seal, 15}, {"coin", 150000}})},
        {30, count_map({{refinement_stone, 30}, {late_seal, 30}, {"coin", 150000}})},
    });
}

}  // namespace

Value ring_quest(std::span<const RingTask> tasks, ValueView rewards, ValueView extra_rewards) {
    // The number of rings is the length of `rewards`, so that table needs one entry for each ring,
    // without gaps.
    return record({
        {"huanMaxNum", rewards.length()},
        {"list", keyed_by(tasks, &RingTask::id, task_record)},
        {"huanaward", rewards},
        {"huanextraaward", extra_rewards},
        {"star1Price", 10},
        {"huan1Price", 20},
        {"doublerewardcost", 150},
        {"doubleviplimit", 8},
        {"vip", record({{"lv", 2}, {"num", 30}, {"price", 5}})},
    });
}

void load_cfg_hquest() {
    cfg_hquest.publish(ring_quest(field_tasks, ring_rewards(), tenth_ring_rewards()));
}

Value ring_reward(ValueView quest, int ring, int stars, bool doubled) {
    const Value reward = record();
    const int factor = doubled ? 2 : 1;
    // Both merges go into the same table with the same factor. Ring 10 at five stars pays 6 + 30
    // stones, 6 + 30 early seals and 40000 + 150000 coin, and twice that when doubled.
    table::mergeitem(reward, quest["huanaward"][ring][stars], factor);
    table::mergeitem(reward, quest["huanextraaward"][ring], factor);
    return reward;
}

}  // namespace sablecrest
