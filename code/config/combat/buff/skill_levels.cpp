// Buffs that grow with the level of a skill, and the graded skills 黯佑 and 快斩.
#include "code/config/combat/buff/buff.h"
#include "code/config/combat/orb.h"

namespace sablecrest {
namespace {

struct TrumpCard {
    int attbasicper;
    int phydefper;
};

constexpr BuffKind quickened = flat(boon, "buff3");

// clang-format off
constexpr TrumpCard trump_cards[] = {
    {15, 20}, {20, 25}, {25, 30}, { 30,  35}, { 40,  40}, { 50,  50},
    {60, 60}, {70, 70}, {80, 80}, {100, 110}, {150, 160}, {200, 210},
};

// The attack-speed records hold `rid` in place of a group.
constexpr Buff graded_skills[] = {
    // key   kind                 t     es                 desc                             more
    {600004, invincible,          3000, {},                {"初等黯佑，3秒无敌！"},         {{"id", 1000}}},
    {600005, invincible,          5000, {},                {"中等黯佑，5秒无敌！"},         {{"id", 1000}}},
    {600006, invincible,          7000, {},                {"高等黯佑，7秒无敌！"},         {{"id", 1000}}},
    {600007, invincible,          4000, {},                {"群体黯佑，我方阵营4秒无敌！"}},
    {600008, quickened,           3000, {{"aspdp", 120}},  {"初等快斩，攻速上升3秒"},       {{"rid", 600008}, no_group}},
    {600009, quickened,           5000, {{"aspdp", 120}},  {"中等快斩，攻速上升5秒"},       {{"rid", 600009}, no_group}},
    {600010, quickened,           7000, {{"aspdp", 120}},  {"高等快斩，攻速上升7秒"},       {{"rid", 600010}, no_group}},
    {600011, quickened,           4000, {{"aspdp", 120}},  {"群体快斩，攻速上升4秒"},       {{"rid", 600011}, no_group}},
    {600012, flat(bane, "buff3"), 4000, {{"aspdp", -120}}, {"受到攻速诅咒，攻速下降4秒"},   {{"rid", 600012}, no_group}},
};
// clang-format on

// Attack speed and movement speed rise in turn. The text shows half the attack speed.
void add_swiftness(BuffTable& buffs, int level) {
    constexpr int durations[] = {4000, 5000, 6000, 9000};  // three levels each
    const int aspdp = 20 + level / 2 * 10;
    const int speed = 10 + (level - 1) / 2 * 5;
    buffs.add({.key = 1024100 + level,
               .kind = quickened.showing("shenji_skill2_buff"),
               .t = durations[(level - 1) / 3],
               .es = {{"aspdp", aspdp}, {"speed", speed}},
               .desc = {"攻速提升%s%%,移速提升%s%%", aspdp / 2, speed}});
}

void add_trump_card(BuffTable& buffs, int level) {
    constexpr int durations[] = {4000, 6000, 9000, 12000};  // three levels each
    const TrumpCard& card = trump_cards[level - 1];
    const std::string effect = concat("model_10001_shenji_skill6_", (level + 3) / 4);
    buffs.add(
        {.key = 1024500 + level,
         .kind = quickened.showing(effect),
         .t = durations[(level - 1) / 3],
         .es = {{"aspdp", (level + 1) / 2 * 24}, {"attbasicper", card.attbasicper}, {"phydefper", card.phydefper}},
         .desc = {"底牌：能力大幅提升"}});
}

}  // namespace

void add_skill_level_buffs(BuffTable& buffs) {
    buffs.add_all(graded_skills);
    for (int level = 1; level <= 12; ++level) {
        add_swiftness(buffs, level);
        buffs.add({1024300 + level, chained, orb_duration(level), {}, {"被锁足"}});
        add_trump_card(buffs, level);
    }
    for (int level = 1; level <= 3; ++level) {
        buffs.add({1024400 + level, invincible, 2000 + 1000 * level, {}, {"发动红莲火期间自身无敌！"}});
    }
}

}  // namespace sablecrest
