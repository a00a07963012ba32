// Armour power (jihuo, activation): which bonus lines each slot has, and the attributes that each line feeds.
#include "code/config/mount/armour/armour.h"

namespace sablecrest {
namespace {

// A line adds its whole value to each of its keys.
struct LineKind {
    Literal text;
    Cells keys;
};

// clang-format off
constexpr LineKind hp           {"生命+%s",           {"hp"}};
constexpr LineKind attack       {"攻击+%s",           {"attbasic"}};
constexpr LineKind element      {"元素+%s",           {"attelement"}};
constexpr LineKind phydef       {"物防+%s",           {"phydef"}};
constexpr LineKind magdef       {"魔防+%s",           {"magdef"}};
constexpr LineKind hit          {"命中+%s",           {"hit"}};
constexpr LineKind antiblock    {"破挡+%s",           {"antiblock"}};
constexpr LineKind dodge        {"闪避+%s",           {"dodge"}};
constexpr LineKind block        {"格挡+%s",           {"block"}};
constexpr LineKind hp_per       {"生命+%s%%",         {"hpper"}};
constexpr LineKind attack_per   {"攻击+%s%%",         {"attbasicper"}};
constexpr LineKind element_per  {"元素+%s%%",         {"attelementper"}};
constexpr LineKind phydef_per   {"物防+%s%%",         {"phydefper"}};
constexpr LineKind magdef_per   {"魔防+%s%%",         {"magdefper"}};
constexpr LineKind resist_per   {"抗性+%s%%",         {"flamedefper", "frozendefper", "thunderdefper"}};
constexpr LineKind all_eight    {"全属性+%s%%",       {"hpper", "attbasicper", "attelementper", "phydefper", "magdefper",
                                                       "flamedefper", "frozendefper", "thunderdefper"}};
constexpr LineKind all_five     {"全属性+%s%%",       {"hpper", "attbasicper", "attelementper", "phydefper", "magdefper"}};
constexpr LineKind damage_up    {"增伤+%s%%",         {"allupp"}};
constexpr LineKind trigger_up   {"元素触发率+%s%%",   {"erateup"}};
constexpr LineKind final_up     {"最终增伤+%s%%",     {"attbasicupp", "elementsup"}};
constexpr LineKind trigger_down {"元素触发抗性+%s%%", {"eratedown"}};
constexpr LineKind crit_down    {"暴伤减免+%s%%",     {"anticriticalage"}};
constexpr LineKind skill_down   {"技能免伤+%s%%",     {"jnalldownp"}};
constexpr LineKind final_down   {"最终免伤+%s%%",     {"zuizhongalldownp"}};

constexpr LineKind slot_lines[armour_slots][armour_stars - 1] = {
    // from star 2   3           4             5           6            7            8
    {hp,             attack,     element,      hp_per,     attack_per,  element_per, all_eight},
    {hp,             phydef,     magdef,       hp_per,     phydef_per,  magdef_per,  all_eight},
    {hp_per,         hit,        resist_per,   antiblock,  attack_per,  damage_up,   all_eight},
    {hp_per,         dodge,      resist_per,   block,      element_per, damage_up,   all_eight},
    {hp_per,         attack_per, element_per,  resist_per, all_eight,   trigger_up,  final_up},
    {hp_per,         attack_per, trigger_down, all_five,   crit_down,   skill_down,  final_down},
};
// clang-format on

Literal line_text(int slot, int star, int line) {
    if (slot == 6 && star == 6 && line == 5) return "暴免+%s%%";  // the short word, at this star only
    return slot_lines[slot - 1][line - 1].text;
}

Value power_record(int slot, int star, int stage, int quality) {
    AttrTotal attr;
    const Value desc = ladder(1, star - 1, [&](int line) {
        const int value = armour_line_value(slot, {line, star, stage, quality});
        for (const ValueView key : slot_lines[slot - 1][line - 1].keys) attr.add(key, value);
        return format(__(line_text(slot, star, line)), value);
    });
    return record({{"attr", attr.map()}, {"desc", desc}});
}

// Quality 7 is no further step.
Value by_quality(int slot, int star, int stage) {
    const Value best = power_record(slot, star, stage, 6);
    return record(
        {{4, power_record(slot, star, stage, 4)}, {5, power_record(slot, star, stage, 5)}, {6, best}, {7, best}});
}

}  // namespace

Value armour_powers() {
    return ladder(1, armour_slots, [](int slot) {
        return ladder(2, armour_stars, [&](int star) {
            return ladder(1, armour_mount_stages, [&](int stage) { return by_quality(slot, star, stage); });
        });
    });
}

}  // namespace sablecrest
