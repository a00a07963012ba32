// The armour-score stages. Five effects take turns to rise, and each record holds the totals so far.
#include "code/config/mount/armour/armour.h"
#include "code/config/score_thresholds.h"

namespace sablecrest {
namespace {

constexpr int first_dismount_buff = 501;

// In the order of their turns. `first` and `step` are the percentages that the text shows.
// clang-format off
struct Effect { int turn; int first; int step; Literal text; };
constexpr Effect stay_mounted  {1,  5, 5, "骑乘坐骑时被攻击下马的概率额外降低%s%%"};
constexpr Effect unhorse       {2,  5, 5, "攻击骑乘状态玩家下马概率额外增加%s%%"};
constexpr Effect riding_guard  {3, 10, 5, "骑乘坐骑时受到伤害减少%s%%"};
constexpr Effect dismount_buff {4, 15, 5, "解除坐骑时造成伤害增加%s%%，持续3秒"};
constexpr Effect hp_lead       {5,  3, 3, "自身血量比例大于敌方玩家时，对敌方玩家造成伤害增加%s%%"};
// clang-format on

constexpr Effect cycle[] = {stay_mounted, unhorse, riding_guard, dismount_buff, hp_lead};

int times_raised(const Effect& effect, int stage) {
    return (stage + 5 - effect.turn) / 5;
}

int percent(const Effect& effect, int stage) {
    const int times = times_raised(effect, stage);
    return times == 0 ? 0 : effect.first + effect.step * (times - 1);
}

Value stage_record(int stage) {
    const Effect& raised = cycle[(stage - 1) % 5];
    const int buff_grade = times_raised(dismount_buff, stage);
    return record({{"atkhorse", percent(unhorse, stage) * 100},
                   {"defhorse", percent(stay_mounted, stage) * 100},
                   {"lv", stage},
                   {"xlyz", percent(hp_lead, stage)},
                   {"buff", list({buff_grade == 0 ? 0 : first_dismount_buff + buff_grade - 1})},
                   {"rideattr", list({percent(riding_guard, stage)})},
                   {"desc", format(__(raised.text), percent(raised, stage))}});
}

}  // namespace

Value armour_score_stages() {
    Value stages = Value::table(0, score_stages);
    for (int stage = 1; stage <= score_stages; ++stage) stages.set(score_threshold(stage), stage_record(stage));
    return stages;
}

}  // namespace sablecrest
