// Provisional: the `E_JINJIE_` tables but the weapon's steps 1 to 31 and the necklace's step 1. Every slot pays the
// weapon's counts with materials of its own (`refinement_material`), and from level 31 on each band takes 2 or 4 more
// stones a step.
#include "code/config/equip/cfg_duanzao.h"

#include <algorithm>

#include "code/config/builders.h"
#include "code/config/equip/equipment.h"
#include "code/config/global/cfg_attr.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// Bands are counted from 1 and levels from 1. Level 0 is the unrefined slot, so it has no step of
// its own, and the helpers that split a level into band and place must not be given it.
constexpr int band_size = 5;
constexpr int top_level = refinement_bands * band_size;

// Each slot's tables are published under the slot's key after these.
constexpr Literal step_items_prefix = "E_JINJIE_";
constexpr Literal milestones_prefix = "JINGLIAN_";
// Published by `load_cfg_duanzao` and read back by `next_refinement_cost`, where the index is the
// level being reached, not the level held.
constexpr Global JINGLIAN_COIN{"JINGLIAN_COIN"};

// clang-format off
// By the place of a level in its band.
constexpr int coin_factors[] =         {1, 2, 2,  4,  4};
constexpr int first_band_materials[] = {2, 2, 4,  4,  6};
// From band 2 on the count depends only on the place in the band. What changes from band to band
// is the material itself, which `refinement_material` picks.
constexpr int later_band_materials[] = {2, 4, 8, 12, 16};
constexpr int stones_by_band[][band_size] = {
    {2,  4,  6,  8, 10},
    {4,  8, 12, 18, 24},
    {6, 10, 14, 24, 36},
    {6, 12, 18, 28, 38},
    {4, 10, 20, 32, 44},
    {4, 10, 24, 36, 48},
};
// Added once for each band past the last row of `stones_by_band`, again by place in the band.
constexpr int more_stones_per_further_band[] = {2, 2, 2, 4, 4};

// The levels here and in `percent_milestones` must not overlap. `milestones_of` writes both into
// one table by level, so a shared level would lose its flat bonus.
struct Flat { int level; int weapon; int shoulder; int hp; int defence; int jewellery; };
constexpr Flat flat_milestones[] = {
    // level  weapon  shoulder  hp    defence  jewellery
    { 2,       25,      50,      200,  20,      15},
    { 8,       80,     160,     1000,  40,      50},
    {15,      100,     240,     1500,  60,      75},
    {25,      150,     320,     2000,  80,     100},
    {35,      200,     400,     2500, 100,     125},
    {45,      240,     480,     3000, 120,     150},
    {50,      280,     560,     3500, 140,     200},
    {55,      320,     640,     4000, 160,     250},
    {60,      360,     720,     4500, 180,     300},
    {65,      400,     800,     5000, 200,     350},
    {70,      440,     880,     5500, 220,     400},
    {75,      480,     960,     6000, 240,     450},
    {80,      520,    1040,     6500, 260,     500},
    {85,      560,    1120,     7000, 280,     550},
    {90,      600,    1200,     7500, 300,     600},
    {95,      640,    1280,     8000, 320,     650},
};

// Five of the texts show another figure than the bonus.
struct Percent { double given; double shown; };
// `arms` serves the weapon and shoulder groups, `jewellery` the necklace and ring, and `armour`
// the other four slots, as the pointers in `groups` choose.
struct Percents { int level; Percent arms; Percent jewellery; Percent armour; };
constexpr Percents percent_milestones[] = {
    // level  arms        jewellery  armour
    { 5,      {1,   1},   {1, 1},    {1, 0.75}},
    {10,      {1.5, 1.5}, {1, 1.5},  {1, 1}},
    {20,      {2,   2},   {2, 2},    {2, 1.5}},
    {30,      {2.5, 2.5}, {2, 2.5},  {2, 2}},
    {40,      {3,   3},   {3, 3},    {3, 2.5}},
};

// Slots with the same milestones, and the columns above that they take.
struct FlatColumn { Literal key; int Flat::*value; };
// The member pointers name columns of `Percents` and `Flat`, so one routine builds the milestones
// of every group. A group may take the same flat column under two keys, as necklace and ring do.
struct Group { Cells slots; Literal percent_key; Literal percent_word; Percent Percents::*percent; std::initializer_list<FlatColumn> flats; };
constexpr Group groups[] = {
    {{"weapon"},           "allupp",   "伤害", &Percents::arms,      {{"attbasic", &Flat::weapon}}},
    {{"shoulder"},         "allupp",   "伤害", &Percents::arms,      {{"attelement", &Flat::shoulder}}},
    {{"head", "trousers"}, "alldownp", "减伤", &Percents::armour,    {{"hp", &Flat::hp}, {"phydef", &Flat::defence}}},
    {{"coat", "shoes"},    "alldownp", "减伤", &Percents::armour,    {{"hp", &Flat::hp}, {"magdef", &Flat::defence}}},
    {{"necklace", "ring"}, "allupp",   "伤害", &Percents::jewellery, {{"attbasic", &Flat::jewellery}, {"attelement", &Flat::jewellery}}},
};
// clang-format on

constexpr int band_of(int level) {
    // Subtracting 1 first keeps a band's last level inside it: level 5 gives 4 / 5 + 1 = 1, and
    // level 6 gives 5 / 5 + 1 = 2.
    return (level - 1) / band_size + 1;
}

constexpr int place_in_band(int level) {  // from 0
    // The result indexes the five-column tables directly. Level 0 would give -1 and read before
    // their start.
    return (level - 1) % band_size;
}

// The base is 500 in band 1, then 2000, 4000 and 6000 in bands 2 to 4, then 10000, 15000 and so
// on. Level 23 lies in band 5 at place 2, so it costs 10000 * 2 = 20000.
int step_coin(int level) {
    const int band = band_of(level);
    const int base = band == 1 ? 500 : band <= 4 ? 2000 * (band - 1) : 5000 * (band - 3);
    return base * coin_factors[place_in_band(level)];
}

Value step_items(int slot_number, int level) {
    const int band = band_of(level);
    const int place = place_in_band(level);
    // Bands past the table reuse its last row, and the difference `band - listed` counts the
    // further increases. Level 35 is in band 7 at place 4, so it takes 48 + 1 * 4 = 52 stones. For
    // a listed band the difference is 0.
    const int listed = std::min<int>(band, std::ssize(stones_by_band));
    const int stones = stones_by_band[listed - 1][place] + (band - listed) * more_stones_per_further_band[place];
    const int materials = band == 1 ? first_band_materials[place] : later_band_materials[place];
    return cost_list({{refinement_stone, stones}, {refinement_material(slot_number, band), materials}}, "itemid");
}

// `upxs` is a running total kept across the calls of the lambda, so the levels must be visited in
// ascending order. Each level of band 1 adds 4 and each of band 2 adds 6, which gives 4, 8, 12,
// 16, 20, 26.
Value rank_levels() {
    int upxs = 0;
    return ladder(1, top_level, [&](int level) { return record({{"upxs", upxs += 2 * (band_of(level) + 1)}}); });
}

// The attributes and their text come from the same loop, so the text cannot drift from the bonus.
// A space separates the parts from the second one on.
Value flat_milestone(const Group& group, const Flat& row) {
    const Value attr = Value::table();
    std::string text;
    for (const auto& [key, column] : group.flats) {
        attr.set(key, row.*column);
        text += concat(text.empty() ? "" : " ", attr_gain_text(key, row.*column));
    }
    return record({{"attr", attr}, {"desc", __(text)}});
}

Value milestones_of(const Group& group) {
    Value milestones = Value::table();
    for (const Flat& row : flat_milestones) milestones.set(row.level, flat_milestone(group, row));
    for (const Percents& row : percent_milestones) {
        // `given` goes into `attr`, which `refinement_bonus` adds up, while `shown` only reaches
        // the text. Changing one leaves the other as it is.
        const auto [given, shown] = row.*group.percent;
        milestones.set(row.level, record({{"attr", record({{group.percent_key, given}})},
                                          {"desc", __(concat(group.percent_word, "+", shown, "%"))}}));
    }
    return milestones;
}

}  // namespace

void load_cfg_duanzao() {
    const Value slot_items = Value::table();
    for (int number = 1; number <= std::ssize(equipment_slots); ++number) {
        const Literal slot = equipment_slots[number - 1];
        // The slot's position in `equipment_slots` decides its item id, starting at 30001, and
        // also its materials. Reordering that list would change both.
        slot_items.set(slot, 30000 + number);
        publish(concat(step_items_prefix, slot),
                ladder(1, top_level, [&](int level) { return step_items(number, level); }));
    }
    for (const Group& group : groups) {
        const Value milestones = milestones_of(group);
        // The slots of a group are all published with the one table built for it, so their
        // milestones are the same.
        for (const ValueView slot : group.slots) publish(concat(milestones_prefix, slot), milestones);
    }
    publish("DUANZAO_ID", slot_items);
    publish("DUANZAO_LEVEL_LIMIT", ladder(1, 12, [](int) { return 1; }));
    JINGLIAN_COIN.publish(ladder(1, top_level, step_coin));
    publish("PINJIE_LEVELS", rank_levels());
}

// Adds up every milestone at or below the level, so the order of the pairs does not matter. A
// weapon at level 8 gets 25 + 80 = 105 `attbasic` and 1 `allupp`. Below level 2 the result is an
// empty table.
Value refinement_bonus(ValueView slot, int level) {
    Value bonus = Value::table();
    for (const auto& [threshold, milestone] : published(concat(milestones_prefix, slot)).pairs()) {
        if (threshold.number() <= level) table::mergeitem(bonus, milestone["attr"]);
    }
    return bonus;
}

Value refinement_step_items(ValueView slot, ValueView level) {
    return published(concat(step_items_prefix, slot))[level];
}

Value next_refinement_cost(ValueView slot, int level) {
    const Value items = refinement_step_items(slot, level + 1);
    // The top level has no next step. This check must come before the coin table is read at `level
    // + 1`, which has no entry there either.
    if (!items) return {};
    Value cost = count_map({{"coin", JINGLIAN_COIN[level + 1]}});
    // The list becomes a map from item id to count. `set` replaces and does not add, so the items
    // of a step need different ids. The first step of a weapon gives 500 coin, 2 stones and 2
    // materials.
    for (const Value& item : items.items()) cost.set(item["itemid"], item["num"]);
    return cost;
}

}  // namespace sablecrest
