// The ring spirits' talents: summoning the spouse, a bonus while both share a scene, and richer dungeon rewards.
#include <algorithm>
#include <numeric>

#include "code/config/activity/hunjie/families.h"

namespace sablecrest::hunjie {
namespace {

struct Summon {
    Cells summoner_buffs;
    Cells spouse_buffs;
    Literal effect;
};

// Where the summon works at talent levels 1, 2, and 3 upwards.
struct Reach {
    Cells worlds;
    Literal places;
};

// In percent, but for `speed`, which is flat; the text shows `shown_speed` as its percentage.
struct SceneBonus {
    int attack;
    int defence;
    ValueView damage;
    ValueView reduction;
    int speed;
    int shown_speed;
};

// clang-format off
constexpr Reach reaches[] = {
    {{"dig"},                       "地宫"},
    {{"yewai", "dig"},              "地宫,野外"},
    {{"flybattle", "yewai", "dig"}, "地宫,野外,飞行"},
};

constexpr Summon summons[] = {
    // summoner       spouse           effect
    {{8003},          {},              ""},
    {{},              {},              ""},
    {{},              {},              ""},
    {{901},           {},              ",成功召唤后自身恢复25%生命"},
    {{901},           {901},           ",成功召唤后双方恢复25%生命"},
    {{902, 911},      {902},           ",成功召唤后双方恢复40%生命+自身无敌2秒"},
    {{902, 911},      {902, 911},      ",成功召唤后双方恢复40%生命+双方无敌2秒"},
    {{903, 912, 921}, {903, 912},      ",成功召唤后双方恢复60%生命+双方无敌2.5秒+自身回复40怒气"},
    {{903, 912, 921}, {903, 912, 921}, ",成功召唤后双方恢复60%生命+双方无敌2.5秒+双方回复40怒气"},
    {{904, 913, 922}, {904, 913, 922}, ",成功召唤后双方恢复满生命+双方无敌3秒+双方回满怒气"},
};

constexpr SceneBonus scene_bonuses[] = {
    // attack defence damage reduction speed shown
    { 2,       4,     {},    {},        1,    2},
    { 4,       8,     {},    {},        2,    4},
    { 6,      12,     {},    {},        3,    6},
    { 8,      16,      8,    {},        4,    8},
    {10,      20,     10,    {},        6,   10},
    {13,      25,     13,    {},        7,   12},
    {16,      30,     16,    16,        9,   15},
    {19,      36,     19,    19,       10,   18},
    {24,      48,     24,    24,       12,   21},
    {30,      60,     30,    30,       15,   25},
};

constexpr int multipliers[] = {2, 3, 5, 8};

// The chance in percent of each of those multipliers; what is left of 100 is the chance of the plain reward.
constexpr std::initializer_list<int> reward_chances[] = {
    {10},
    {13},
    {16},
    {19,  5},
    {22,  8},
    {25, 11},
    {28, 14,  5},
    {32, 17, 10},
    {36, 20, 15,  6},
    {40, 25, 20, 15},
};

// By the number of multipliers.
constexpr Literal reward_texts[] = {
    "夫妻副本有%s%%概率额外获得%s倍奖励",
    "夫妻副本有%s%%/%s%%概率额外获得%s倍/%s倍奖励",
    "夫妻副本有%s%%/%s%%/%s%%概率额外获得%s倍/%s倍/%s倍奖励",
    "夫妻副本有%s%%/%s%%/%s%%/%s%%概率额外获得%s倍/%s倍/%s倍/%s倍奖励",
};
// clang-format on

std::string scene_bonus_text(const SceneBonus& bonus) {
    if (bonus.reduction) {
        return format(__("夫妻同场景时,自身攻击+%s%%防御+%s%%增伤+%s%%免伤+%s%%移动速度+%s%%"), bonus.attack,
                      bonus.defence, bonus.damage, bonus.reduction, bonus.shown_speed);
    }
    if (bonus.damage) {
        return format(__("夫妻同场景时,自身攻击+%s%%防御+%s%%增伤+%s%%移动速度+%s%%"), bonus.attack, bonus.defence,
                      bonus.damage, bonus.shown_speed);
    }
    return format(__("夫妻同场景时,自身攻击+%s%%防御+%s%%移动速度+%s%%"), bonus.attack, bonus.defence,
                  bonus.shown_speed);
}

}  // namespace

TalentEffect summon_talent(int level) {
    const Summon& summon = summons[level - 1];
    const Reach& reach = reaches[std::min<int>(level, std::ssize(reaches)) - 1];
    const Value buffs = record({{"zhudong", list(summon.summoner_buffs)}, {"beidong", list(summon.spouse_buffs)}});
    return {
        .desc = __(concat("可在", reach.places, "召唤配偶", summon.effect)),
        .details = record({{"cd", 600}, {"iiname", list(reach.worlds)}, {"buff", buffs}}),
    };
}

TalentEffect same_scene_talent(int level) {
    const SceneBonus& bonus = scene_bonuses[level - 1];
    const Value attr = record({
        {"attbasicper", bonus.attack},
        {"magdefper", bonus.defence},
        {"phydefper", bonus.defence},
        {"allupp", bonus.damage},
        {"alldownp", bonus.reduction},
        {"speed", bonus.speed},
    });
    const Value worlds = list({"icefire", "yewai", "dig", "flybattle"});
    const Value scenes = list({"coinbattle", "expbattle", "shouhubattle", "jhfb", "hysy", "hymy"});
    return {.desc = scene_bonus_text(bonus), .details = record({{"iiname", worlds}, {"name", scenes}, {"attr", attr}})};
}

TalentEffect reward_talent(int level) {
    const std::initializer_list<int> chances = reward_chances[level - 1];
    const Value by_multiplier = list({100 - std::accumulate(chances.begin(), chances.end(), 0)});
    const Value figures = list_of(chances);  // of the text: the chances, then their multipliers
    for (std::size_t place = 0; place < chances.size(); ++place) {
        by_multiplier.set(multipliers[place], std::data(chances)[place]);
        figures.push(multipliers[place]);
    }
    return {.desc = __(reward_texts[chances.size() - 1]) % figures, .details = by_multiplier};
}

}  // namespace sablecrest::hunjie
