#include "code/config/guild/cfg_altarofwar.h"

#include <algorithm>
#include <iterator>

#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Effect {
    Literal name;
    int step;             // percent
    bool raises_rewards;  // whether its steps also raise the share of rewards (p)
};

// The levels raise these in turn, the first at level 1.
constexpr Effect effects[] = {
    {"攻击增益效果", 20, false},
    {"速度增益效果", 20, false},
    {"炸弹伤害效果", 16, false},
    {"福泽奖励数量", 20, true},
};
constexpr int effect_count = std::ssize(effects);
static_assert(std::ranges::count(effects, true, &Effect::raises_rewards) == 1, "one effect raises the rewards");
constexpr int fortune_place = std::ranges::find(effects, true, &Effect::raises_rewards) - std::begin(effects);
constexpr const Effect& fortune = effects[fortune_place];

// How many times the levels up to `level` have raised the effect at `place`.
constexpr int steps_taken(int level, int place) {
    return (level + effect_count - 1 - place) / effect_count;
}

Value level_record(int level) {
    const int place = (level - 1) % effect_count;
    const Effect& effect = effects[place];
    return record({
        {"exp", 5000 + 600 * (level - 1)},
        {"p", (100 + fortune.step * steps_taken(level, fortune_place)) / 100.0},
        {"desc", __(concat(effect.name, "额外提升", effect.step * steps_taken(level, place), "%"))},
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
