#include "code/config/guild/cfg_altarofwar.h"

#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Effect {
    Literal name;
    int step;  // percent
};

// The levels raise these in turn.
constexpr Effect effects[] = {{"攻击增益效果", 20}, {"速度增益效果", 20}, {"炸弹伤害效果", 16}, {"福泽奖励数量", 20}};
constexpr const Effect& fortune = effects[3];

Value level_record(int level) {
    const Effect& effect = effects[(level - 1) % 4];
    const int fortune_steps = level / 4;
    return record({
        {"exp", 5000 + 600 * (level - 1)},
        {"p", (100 + fortune.step * fortune_steps) / 100.0},
        {"desc", __(concat(effect.name, "额外提升", effect.step * ((level + 3) / 4), "%"))},
    });
}

Value diamond_tier(int tier) {
    return record({{"consume", 50 + 50 * tier}, {"rewards", cost_list({{341016, tier}})}});
}

}  // namespace

void load_cfg_altarofwar() {
    cfg_altarofwar.publish(record({
        {"free_sacrifice", record({{"exp", 10}, {"rewards", cost_list({{341015, 1}})}})},
        {"diamond_sacrifice", record({{"exp", 100}, {"diamond_consume", ladder(1, 3, diamond_tier)}})},
        {"altar_level", ladder(1, 20, level_record)},
    }));
}

double fortune_factor(int war_altar_level) {
    return cfg_altarofwar["altar_level"][war_altar_level]["p"].number_or(1);
}

}  // namespace sablecrest
