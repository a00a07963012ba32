// The six-tier ladders that skills put on the attacker or its target (10001 to 10073), and the slows and speed raises.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// Indexed by `tier - 1`. Four of the ladders in `add_tier` use it; the others have a fixed
// duration.
constexpr int rising_durations[] = {3000, 4000, 4000, 5000, 5000, 6000};

// clang-format off
constexpr Buff single_tiers[] = {
    // key  kind                     t     es                     desc
    {10061, scaled(bane, "debuff1"), 3000, {{"attbasic", -0.05}}, {"攻击力下跌，持续3秒"}, {{"id", 10019}, {"uid", 10019}}},
    {10071, scaled(boon, "buff1"),   3000, {{"attbasic", 0.15}},  {"攻击、元素提升，持续3秒"}},
    {10072, scaled(boon, "buff1"),   4000, {{"attbasic", 0.3}},   {"攻击、元素提升，持续4秒"}},
    {10073, scaled(boon, "buff1"),   4000, {{"attbasic", 0.5}},   {"攻击、元素提升，持续5秒"}},
    {11111, scaled(boon, "buff1"),   3000, {{"attbasic", 0.1}},   {"攻击提升，持续%s秒", 3}},
    {11112, scaled(boon, "buff1"),   3000, {{"attbasic", 0.05}},  {"攻击提升，持续%s秒", 3}},
};

// Speed is in its own unit against a base of 60, so -12 is 20 % slower and 18 is 30 % faster.
struct SpeedStep {
    int speed;
    int t;
};

// The first row is 601 and keys count up by position, so add new steps at the end.
constexpr SpeedStep slows[] = {  // 601 to 618
    {-12, 3000}, {-14, 3000}, {-16, 3000}, {-19, 3000}, {-21, 3500}, {-24, 3500},
    {-26, 3500}, {-27, 3500}, {-28, 4000}, {-30, 4000}, {-30, 4500}, {-31, 4500},
    {-31, 4500}, {-32, 5000}, {-32, 5000}, {-33, 5500}, {-34, 5500}, {-36, 6000},
};

// Positional like the slows, but starting from 661.
constexpr SpeedStep speed_raises[] = {  // 661 to 667
    {7, 3500}, {9, 3500}, {11, 3500}, {13, 3500}, {14, 4000}, {16, 4500}, {18, 5000},
};
// clang-format on

void add_tier(BuffTable& buffs, int tier) {
    // Six keys follow each `first`, and the ladders lie end to end from 10001 to 10060, so a
    // seventh tier would collide with the next ladder. The text is built from the same `t` that is
    // stored. Without `more`, each tier is its own group.
    const auto add = [&](int first, const BuffKind& kind, int t, Fields es, Literal text, Fields more = {}) {
        buffs.add({first + tier - 1, kind, t, es, {lasting(text, t)}, more});
    };
    const int rising = rising_durations[tier - 1];
    // 20 at tier 1 up to 45 at tier 6; `gain` is the same as a multiplier, 0.2 to 0.45.
    const int points = 15 + 5 * tier;
    const double gain = percent(points);
    // Shrinks as the tier rises, from 0.2 to 0.1.
    const double cut = percent(22 - 2 * tier);  // positive, though the buff is a debuff
    // The two defences grow at different rates: at tier 6, magic defence gets 0.6 and physical
    // defence 0.1.
    const Fields warding = {{"magdef", percent(10 * tier)}, {"phydef", percent(4 + tier)}};

    add(10001, scaled(boon, "buff1"), rising, {{"attbasic", percent(10 + 5 * tier)}}, "攻击提升");
    add(10007, scaled(bane, "debuff2"), 3000, {{"magdef", cut}, {"phydef", cut}}, "基础防御降低");
    // Weakens with the tier, from -10 to -5, while the slow at 10055 strengthens from -10 to -20.
    add(10013, slow, 3000, {{"speed", tier - 11}}, "移动速度下降");
    add(10019, scaled(bane, "debuff1"), rising, {{"attbasic", percent(-5 - 5 * tier)}}, "攻击力下跌");
    // `no_group` writes a `uid` without a value, so these tiers do not fall back to their key as
    // their group.
    add(10025, scaled(boon, "buff2"), rising, {{"magdef", gain}, {"phydef", gain}}, "防御力上升", {no_group});
    add(10031, scaled(boon, "buff2"), rising, warding, "防御力上升", {no_group});
    add(10037, flat(bane, "buff5"), 5000, {{"alldownp", points}}, "减伤提高");
    add(10043, scaled(boon, "buff1"), 3000, {{"hit", gain}}, "命中提升");
    add(10049, scaled(boon, "buff11"), 3000, {{"dodge", gain}}, "闪避提升");
    add(10055, slow, 3000, {{"speed", -8 - 2 * tier}}, "移动速度下降");
}

// The slows share the group 600 and the raises 610. Neither number is a key of these ladders, so
// the group cannot be used to look up a buff here.
void add_speed_ladders(BuffTable& buffs) {
    int key = 601;
    for (const auto [speed, t] : slows) {
        buffs.add({key++, slow, t, {{"speed", speed}}, {lasting("移动速度下降", t)}, {{"uid", 600}}});
    }
    // Without this restart the raises would carry on from 619.
    key = 661;
    for (const auto [speed, t] : speed_raises) {
        buffs.add({key++, haste, t, {{"speed", speed}}, {lasting("移动速度上升", t)}, {{"uid", 610}}});
    }
}

}  // namespace

// The single tiers start at 10061, just after the last ladder. That first one carries the `id` and
// `uid` of 10019, and so belongs with the attack debuffs added by `add_tier`.
void add_skill_effect_buffs(BuffTable& buffs) {
    for (int tier = 1; tier <= 6; ++tier) add_tier(buffs, tier);
    buffs.add_all(single_tiers);
    add_speed_ladders(buffs);
}

}  // namespace sablecrest
