// Levelling (shengji): the attributes of a level, the cost of a step and the milestone bonuses.
#include "code/config/wing/flywing/tables.h"
#include "code/config/wing/materials.h"

namespace sablecrest::flywing {
namespace {

constexpr int top_level = 100;

// Keys that rise together. Every "%s" of the text takes the rise.
struct Stat {
    Literal text;
    Cells keys;
};

constexpr Stat life{"生命+%s%%", {"hpper"}};
constexpr Stat attack{"攻击+%s%%,元素攻击+%s%%", {"attbasicper", "attelementper"}};
constexpr Stat defence{"防御+%s%%", {"magdefper", "phydefper"}};
constexpr Stat resistance{"元素抗性+%s%%", {"flamedefper", "frozendefper", "thunderdefper"}};

// The three flat stats of a cycle. The words for block and antiblock are the reverse of the attribute catalogue's.
using Flats = Stat[3];
constexpr Flats offensive = {{"暴击+%s", {"critical"}}, {"命中+%s", {"hit"}}, {"破挡+%s", {"block"}}};
constexpr Flats defensive = {{"韧性+%s", {"tough"}}, {"闪避+%s", {"dodge"}}, {"格挡+%s", {"antiblock"}}};
constexpr Flats both = {{"暴击+%s,韧性+%s", {"critical", "tough"}},
                        {"命中+%s,闪避+%s", {"hit", "dodge"}},
                        {"破挡+%s,格挡+%s", {"block", "antiblock"}}};

// Five milestones: a percentage, the three flat stats in turn, and the resistances.
struct Cycle {
    const Stat& percentage;
    int percent;
    const Flats& flats;
    int amount;
};

constexpr int resistance_by_cycle[] = {2, 2, 2, 4, 4, 6, 10};

struct Wing {
    int id;
    Fields base;  // each further level adds a tenth
    Cells zeros;  // percentages that the milestones list before their first rise
    Cycle cycles[7];
};

// clang-format off
constexpr Wing wings[] = {
    {91001, {{"attbasic", 7500}, {"attelement", 7500}, {"hp", 500000}, {"magdef", 7500}, {"phydef", 7500}},
     {"attbasicper", "attelementper"},
     {{life,    1, offensive,  200},
      {attack,  1, defensive,  200},
      {defence, 1, offensive,  400},
      {life,    2, defensive,  400},
      {attack,  1, offensive,  600},
      {defence, 3, defensive,  600},
      {life,    5, both,      1000}}},
    {91002, {{"antiblock", 3000}, {"attbasic", 7500}, {"attelement", 7500}, {"critical", 3000}, {"hit", 3000}},
     {},
     {{attack,  1, offensive,  200},
      {attack,  1, offensive,  300},
      {attack,  1, offensive,  400},
      {attack,  1, offensive,  600},
      {attack,  1, offensive,  900},
      {attack,  1, offensive, 1350},
      {attack,  1, offensive, 2025}}},
    {91003, {{"block", 3000}, {"dodge", 3000}, {"magdef", 7500}, {"phydef", 7500}, {"tough", 3000}},
     {},
     {{defence, 1, defensive,  200},
      {defence, 1, defensive,  300},
      {defence, 1, defensive,  400},
      {defence, 2, defensive,  600},
      {defence, 2, defensive,  900},
      {defence, 3, defensive, 1350},
      {defence, 5, defensive, 2025}}},
};
// clang-format on

Value level_attributes(const Wing& wing) {
    const Value up = keyed_by(wing.base, &Field::key, [](const Field& field) { return field.value.number() / 10; });
    return record({{"base", record(wing.base)}, {"up", up}});
}

// The cost rises through a block of five levels and falls back at the next block.
Value step_cost(int level) {
    const int block = (level - 1) / 5;
    const int place = level - 5 * block;
    return record({
        {wing_material::gold_thread, block == 0 ? 2 * place : 5 * block * place},
        {wing_material::rage_soul, block == 0 ? 20 * place : 40 * block * place},
    });
}

Value milestones(const Wing& wing) {
    AttrTotal total(
        {"antiblock", "block", "critical", "dodge", "flamedefper", "frozendefper", "thunderdefper", "tough"});
    for (const ValueView key : wing.zeros) total.add(key, 0);

    Value records = Value::table();
    int level = 0;
    const auto raise = [&](const Stat& stat, int rise) {
        level += level < 60 ? 4 : 2;
        for (const ValueView key : stat.keys) total.add(key, rise);
        records.set(level, record({{"attr", total.map()}, {"desc", format(__(stat.text), rise, rise)}}));
    };
    for (std::size_t i = 0; i < std::size(wing.cycles); ++i) {
        const Cycle& cycle = wing.cycles[i];
        raise(cycle.percentage, cycle.percent);
        for (const Stat& flat : cycle.flats) raise(flat, cycle.amount);
        raise(resistance, resistance_by_cycle[i]);
    }
    return records;
}

}  // namespace

void add_levelling(ValueView table) {
    table.set("shengji_attr", keyed_by(wings, &Wing::id, level_attributes));
    table.set("shengji_basecost", ladder(2, top_level, step_cost));
    table.set("shengji_addition", keyed_by(wings, &Wing::id, milestones));
}

}  // namespace sablecrest::flywing
