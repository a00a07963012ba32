// Armour power (jihuo, activation): which bonus lines each slot has, and the attributes that each line feeds.
#include "code/config/global/cfg_attr.h"
#include "code/config/mount/armour/armour.h"

namespace sablecrest {
namespace {

// A line adds its whole value to each of its keys. Its text names the first key by the attribute catalogue's short
// or long label, unless the line has words of its own.
enum Unit { flat, percent };
enum Label { short_label, long_label };
struct LineKind {
    // The line's value goes to each of these, but only the first can name the line in its text, so
    // the order matters there.
    Cells keys;
    Unit unit;
    // Empty means that the catalogue's label is used, so these words win over `label` whenever
    // they are set.
    Literal own_words = {};
    Label label = short_label;
};

// clang-format off
constexpr LineKind hp           {{"hp"},              flat};
constexpr LineKind attack       {{"attbasic"},        flat};
constexpr LineKind element      {{"attelement"},      flat};
constexpr LineKind phydef       {{"phydef"},          flat};
constexpr LineKind magdef       {{"magdef"},          flat};
constexpr LineKind hit          {{"hit"},             flat};
constexpr LineKind antiblock    {{"antiblock"},       flat};
constexpr LineKind dodge        {{"dodge"},           flat};
constexpr LineKind block        {{"block"},           flat};
constexpr LineKind hp_per       {{"hpper"},           percent};
constexpr LineKind attack_per   {{"attbasicper"},     percent};
constexpr LineKind element_per  {{"attelementper"},   percent};
constexpr LineKind phydef_per   {{"phydefper"},       percent};
constexpr LineKind magdef_per   {{"magdefper"},       percent};
// The label of the first key would name one resistance of the three, hence the words of its own.
constexpr LineKind resist_per   {{"flamedefper", "frozendefper", "thunderdefper"}, percent, "抗性"};
constexpr LineKind all_eight    {{"hpper", "attbasicper", "attelementper", "phydefper", "magdefper",
                                  "flamedefper", "frozendefper", "thunderdefper"}, percent, "全属性"};
constexpr LineKind all_five     {{"hpper", "attbasicper", "attelementper", "phydefper", "magdefper"}, percent, "全属性"};
constexpr LineKind damage_up    {{"allupp"},          percent};
constexpr LineKind trigger_up   {{"erateup"},         percent, "元素触发率"};
constexpr LineKind final_up     {{"attbasicupp", "elementsup"}, percent, "最终增伤"};
constexpr LineKind trigger_down {{"eratedown"},       percent, "元素触发抗性"};
constexpr LineKind crit_down    {{"anticriticalage"}, percent, {}, long_label};
constexpr LineKind skill_down   {{"jnalldownp"},      percent};
constexpr LineKind final_down   {{"zuizhongalldownp"}, percent};

// Indexed by slot - 1 and line - 1. Line n first shows at star n + 1 and stays at all higher
// stars, so a new column must go at the end or the existing lines move to other stars.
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

std::string line_text(int slot, int star, int line) {
    // Only the wording differs here: the value and the key still come from `slot_lines`. From star
    // 7 on, the same line has the long label again.
    if (slot == 6 && star == 6 && line == 5) return "暴免+%s%%";  // the short word, at this star only
    const LineKind& kind = slot_lines[slot - 1][line - 1];
    const std::string_view key = kind.keys.begin()->text();
    const Literal label = kind.label == long_label ? attr_label(key) : attr_short_label(key);
    const Literal words = kind.own_words.empty() ? label : kind.own_words;
    // The result is a template that `power_record` formats with the value, so the percent sign is
    // doubled.
    return concat(words, kind.unit == percent ? "+%s%%" : "+%s");
}

Value power_record(int slot, int star, int stage, int quality) {
    AttrTotal attr;
    // Building the texts also fills `attr`, so this has to be finished before `attr.map()` is
    // taken. Written inside the braces below, after `attr`, it would run too late and the map
    // would be empty.
    const Value desc = ladder(1, star - 1, [&](int line) {
        const int value = armour_line_value(slot, {line, star, stage, quality});
        for (const ValueView key : slot_lines[slot - 1][line - 1].keys) attr.add(key, value);
        return format(__(line_text(slot, star, line)), value);
    });
    return record({{"attr", attr.map()}, {"desc", desc}});
}

// Quality 7 is no further step.
Value by_quality(int slot, int star, int stage) {
    // Qualities 6 and 7 share this one record. Quality 7 must not be passed to `power_record`,
    // since the value tables have rows for 4 to 6 only.
    const Value best = power_record(slot, star, stage, 6);
    return record(
        {{4, power_record(slot, star, stage, 4)}, {5, power_record(slot, star, stage, 5)}, {6, best}, {7, best}});
}

}  // namespace

// Nested by slot, star, mount stage and quality, in that order. Stars begin at 2 because a piece
// of star 1 has no bonus line.
Value armour_powers() {
    return ladder(1, armour_slots, [](int slot) {
        return ladder(2, armour_stars, [&](int star) {
            return ladder(1, armour_mount_stages, [&](int stage) { return by_quality(slot, star, stage); });
        });
    });
}

}  // namespace sablecrest
