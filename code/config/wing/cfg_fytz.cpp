// The flying-wing challenge event (feiyi tiaozhan), which offers a flying wing for two tiers of conditions.
#include "code/config/wing/cfg_fytz.h"

#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr int prize = 91003;
constexpr int star_stone = 36;

struct Target {
    Literal key;
    int num;
    Literal text;  // "%d" is the count so far
};

// clang-format off
constexpr Target targets[] = {
    {"xzdd",    3, "条件1：参与血战到底3次（%d/3）"},
    {"jyfb",    4, "条件2：参与经验副本4次（%d/4）"},
    {"gonghui", 1, "条件3：加入/创建1个公会（%d/1）"},
    {"icefire", 2, "条件4：参与冰火战场2次（%d/2）"},
};
// clang-format on

Value condition(Literal key, int num) {
    return record({{"key", key}, {"num", num}});
}

Value recharge_tier() {
    return record({
        {"desc", __("达成以下条件，获得蓝雪飞翼碎片+培养材料")},
        {"condesc", __("充值1200钻，获得蓝雪飞翼礼包")},
        {"con", list({condition("recharge", 1200)})},
    });
}

Value participation_tier() {
    return record({
        {"desc", __("达成以下条件，获得蓝雪飞翼碎片")},
        {"condesc", list_of(targets, [](const Target& target) { return __(target.text); })},
        {"con", list_of(targets, [](const Target& target) { return condition(target.key, target.num); })},
    });
}

}  // namespace

void load_cfg_fytz() {
    const Value event = record({
        {"title", __("飞翼挑战")},
        {"desc", __("通过飞翼挑战，可获得“蓝雪飞翼”，两档挑战任务\n分别奖励飞翼碎片！充值双倍所赠不计入充值条件。")},
        {"show", record({{"id", prize}, {"desc", __("<font color='#d200ff'>蓝雪飞翼</font>")}})},
        {"award", cost_list({{star_stone, 1}, {prize, 100}})},
        {"condition", list({recharge_tier(), participation_tier()})},
    });
    publish("cfg_fytz", event);
}

bool fytz_tier_met(ValueView tier, ValueView counts) {
    for (const Value& condition : tier["con"].items()) {
        // Written so that a count that is not a number (NaN included) falls short.
        if (!(counts[condition["key"]].number_or(0) >= condition["num"].number())) return false;
    }
    return tier.is_table();
}

}  // namespace sablecrest
