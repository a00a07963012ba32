// The treasure-score milestones. Six effects take turns to rise a step, and each record holds them all as they stand.
#include "code/config/score_thresholds.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/config/transform/treasure/families.h"

namespace sablecrest {
namespace {

// In the order of their turns. `first` and `step` give the number that the text shows.
// clang-format off
struct Effect { int turn; int first; int step; Literal text; };
constexpr Effect move_speed   {1,  4,  4, "增加变身的协调性，移动速度增加%s%%"};
constexpr Effect attack_speed {2,  5,  5, "增加变身的灵巧度，攻击速度加快%s%%"};
constexpr Effect cooldown     {3, 90, -5, "增加变身的反应速率，最后一个变身结束后，冷却时间缩短至%s秒"};
constexpr Effect duration     {4,  5,  1, "增加变身的耐久度，变身持续时间增加%s秒"};
constexpr Effect end_buff     {5, 10, 10, "变身结束后，造成伤害增加%s%%，持续5秒"};
constexpr Effect end_zone     {6, 10, 10, "变身结束后，周围敌人造成伤害降低%s%%，持续5秒"};
// clang-format on

constexpr Effect cycle[] = {move_speed, attack_speed, cooldown, duration, end_buff, end_zone};
constexpr int turns = std::size(cycle);

int steps(const Effect& effect, int milestone) {
    return (milestone + turns - effect.turn) / turns;
}

int amount(const Effect& effect, int milestone) {
    return effect.first + effect.step * (steps(effect, milestone) - 1);
}

Value milestone_record(int milestone) {
    const auto once_begun = [&](const Effect& effect, ValueView value) {
        return when(milestone >= effect.turn, value);
    };
    const auto id_from = [&](int first_id, const Effect& effect) { return first_id + steps(effect, milestone) - 1; };
    const Effect& raised = cycle[(milestone - 1) % turns];
    return record({
        {"score", score_threshold(milestone)},
        {"beginbuff", list({id_from(200101, move_speed), once_begun(attack_speed, id_from(200201, attack_speed))})},
        {"bscd", once_begun(cooldown, record({{"n", amount(cooldown, milestone) - transformation_base_cooldown}}))},
        {"bstime", once_begun(duration, record({{"n", amount(duration, milestone)}}))},
        {"endbuff", once_begun(end_buff, list({id_from(200011, end_buff)}))},
        {"endzone", once_begun(end_zone, list({id_from(30001, end_zone)}))},
        {"desc", format(__(raised.text), amount(raised, milestone))},
    });
}

}  // namespace

Value treasure_score_milestones() {
    return ladder(1, score_stages, milestone_record);
}

}  // namespace sablecrest
