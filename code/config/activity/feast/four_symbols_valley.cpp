// The four-symbols valley (sixiang): an open cross-server event on four maps, of which the first two are in use.
#include "code/config/activity/feast/families.h"
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Sets both the range that placements are checked against and the number of map entries built.
// `gates` and `spawns` list four maps on their own, whatever stands here.
constexpr int open_maps = 2;

// The three potions are named again in `uselist` and as keys in `potions`, so a further one needs
// an entry in both; the scrolls go into `props` instead.
constexpr int foresight_potion = 151005;
constexpr int speed_potion = 151007;
constexpr int defence_potion = 151008;
constexpr int random_scroll = 151009;
constexpr int gate_scroll = 151010;

// One outcome of a weighted draw. Without an item it gives nothing.
struct Outcome {
    // Relative to the sum of its own draw, which need not be 100: a plain chest's weights add up
    // to 23, so 15 is about 65 percent.
    int weight;
    ValueView item = {};
    int num = 1;
};
using Draw = std::initializer_list<Outcome>;

// What an object is on every map. A chest gives up to `most_rp` RP points; a crystal gives none.
struct ObjectKind {
    int id;
    Literal name;
    int quality;
    // Also decides the kind: above zero, `entry_of` writes a chest with an RP range from 1 to
    // this; at zero, a plain object.
    int most_rp;
    Draw award;
};

struct MonsterKind {
    int id;
    Draw award;
};

struct ObjectPlacement {
    int map;
    // A reference, so it must name one of the constants below, not a temporary, for the table to
    // be a constant.
    const ObjectKind& kind;
    // Independent of the number of markers: map 1 has 5 plain chests but 10 markers for them.
    int num;
    int respawn_ms;
    int gather_ms;
    MarkerRuns markers;
};

struct MonsterPlacement {
    int map;
    const MonsterKind& kind;
    int num;
    MarkerRuns markers;
};

struct Offset {
    int x;
    int y;
};

// clang-format off
// Provisional: the markers of the crystals (41) and of all monsters, but the crystals' first and last; their counts are
// live.
constexpr ObjectKind crystal      = {41, "四象水晶", 4,  0, {{40, 151001, 2}, {30, 151001, 4}, {20, 151001, 6},
                                                             {10, 151001, 8}}};
constexpr ObjectKind plain_chest  = {51, "普通宝箱", 4,  5, {{15, 151012, 30}, {2, foresight_potion}, {2, speed_potion},
                                                             {2, defence_potion}, {2, random_scroll}}};
// The weights add up to 90, so the gate scroll's 9 is one chance in ten and the last row's 1 is
// one in ninety.
constexpr ObjectKind golden_chest = {52, "黄金宝箱", 5, 10, {{50, 151012, 50}, {10, foresight_potion},
                                                             {10, speed_potion}, {10, defence_potion}, {9, gate_scroll},
                                                             {1, 151004}}};

constexpr MonsterKind ordinary = {60001, {{40, 151012, 30}, {60}}};
constexpr MonsterKind elite    = {60002, {{80, 151012, 50}, {3, foresight_potion}, {3, speed_potion},
                                          {3, defence_potion}, {11}}};

// One row for each pair of map and kind: a second would replace the first in `by_map_and_id`, not
// add to it.
constexpr ObjectPlacement objects[] = {
    // map kind       num respawn gather markers
    {1, crystal,      30,  10000,  1000, {{"b", 1, 5}, {"c", 1, 5}, {"d", 1, 5}, {"e", 1, 5}, {"f", 1, 5}, {"g", 1, 5},
                                          {"h", 11, 15}}},
    {1, plain_chest,   5, 300000,  3000, {{"a", 5}, {"a", 8}, {"b", 10}, {"b", 16}, {"c", 13}, {"d", 6}, {"d", 10},
                                          {"e", 6}, {"f", 4}, {"g", 6}}},
    {1, golden_chest,  2, 600000, 10000, {{"h", 4}, {"h", 12}}},
    {2, crystal,      55,  10000,  1000, {{"a", 1, 5}, {"b", 1, 6}, {"c", 1, 6}, {"d", 1, 6}, {"e", 1, 6}, {"f", 1, 6},
                                          {"g", 1, 5}, {"h", 1, 6}, {"i", 1, 6}, {"j", 1, 6}, {"k", 7, 12}, {"a", 8}}},
    {2, plain_chest,   5, 300000,  5000, {{"a", 6}, {"b", 8}, {"i", 15}, {"f", 15}, {"k", 7}, {"e", 9}, {"g", 6},
                                          {"k", 11}, {"h", 7}, {"h", 9}}},
    {2, golden_chest,  3, 600000, 10000, {{"c", 9}, {"f", 17}, {"g", 29}}},
};

constexpr MonsterPlacement monsters[] = {
    // map kind   num markers
    {1, ordinary, 40, {{"a", 1, 8}, {"b", 6, 16}, {"c", 6, 13}, {"d", 6, 10}, {"e", 1, 6}, {"f", 1, 6}}},
    {1, elite,    10, {{"g", 1, 5}, {"h", 1, 10}}},
    {2, ordinary, 40, {{"f", 7, 19}, {"g", 7, 29}, {"h", 1, 9}, {"i", 1, 13}}},
    {2, elite,    10, {{"j", 1, 6}, {"k", 1, 6}}},
};

// Every placement stands on one of the open maps.
template <class Placements>
constexpr bool on_open_maps(const Placements& placements) {
    for (const auto& placement : placements) {
        if (placement.map < 1 || placement.map > open_maps) return false;
    }
    return true;
}
// `by_map_and_id` makes entries for the open maps only and then indexes them by `map`, so a row
// for map 3 would find none. The check stops that at compile time.
static_assert(on_open_maps(objects) && on_open_maps(monsters), "a placement must name one of the open maps");

constexpr Draw boss_loot = {{200, 151004, 2},     {10, foresight_potion}, {10, speed_potion},
                            {10, defence_potion}, {10, random_scroll},    {10, gate_scroll}};

// Where the loot lies around the boss, an item at each.
constexpr Offset loot_offsets[] = {
    {25,  0}, { 0,  25}, {-25,  0}, {  0, -25}, {25, -25}, {-25,  25}, {-25, -25}, { 25,  25},
    { 0, 50}, { 0, -50}, { 50,  0}, {-50,   0}, {50,  50}, {-50,  50}, { 50, -50}, {-50, -50},
    {25, 50}, {25, -50}, {-25, 50}, {-25, -50}, {50,  25}, { 50, -25}, {-50,  25}, {-50, -25},
};
// clang-format on

Value outcome_record(const Outcome& outcome) {
    // `item` is present even when nothing is won, as an empty record: `{40, 151001, 2}` gives `gg`
    // 40 and `item` {151001: 2}, while `{60}` gives `gg` 60 and an empty `item`.
    return record(
        {{"gg", outcome.weight}, {"item", outcome.item ? count_map({{outcome.item, outcome.num}}) : record()}});
}

Value offset_record(const Offset& offset) {
    return record({{"x", offset.x}, {"y", offset.y}});
}

Value entry_of(const ObjectPlacement& object) {
    const bool chest = object.kind.most_rp > 0;
    return record({
        {"caty", chest ? Literal("box") : Literal("obj")},
        {"objtype", when(chest, "baoxiang")},
        {"name", __(object.kind.name)},
        {"quality", object.kind.quality},
        {"num", object.num},
        {"marker", markers(object.markers)},
        {"rebirthtime", object.respawn_ms},
        {"loadingt", object.gather_ms},
        {"costrp", 1},
        {"rp", when(chest, list({1, object.kind.most_rp}))},
        {"addattr", record({{"downbuffs", 1}})},
        {"award", list_of(object.kind.award, outcome_record)},
    });
}

// The overload for monsters, picked in `by_map_and_id` through the type of the placement. The
// respawn is three minutes for both kinds, so it has no column in the table.
Value entry_of(const MonsterPlacement& monster) {
    return record({
        {"num", monster.num},
        {"rebirthtime", 180000},
        {"marker", markers(monster.markers)},
        {"award", list_of(monster.kind.award, outcome_record)},
        {"addattr", record({{"upbuffs", 1}})},
    });
}

template <class Placements>
Value by_map_and_id(const Placements& placements) {
    // The empty records come first, so that an open map has an entry to fill and keeps one even
    // without placements. The map number is the outer key and the kind's id the inner.
    const Value maps = ladder(1, open_maps, [](int) { return record(); });
    for (const auto& placement : placements) maps[placement.map].set(placement.kind.id, entry_of(placement));
    return maps;
}

Value boss() {
    const Value casts = Value::table();
    // The keys are milliseconds: minute 2 becomes 120000 and minute 30 becomes 1800000, all with
    // the same skill.
    for (const int minute : {2, 10, 20, 30}) casts.set(minute * MINUTE * 1000, 10857);
    const Value super_chest = with(outcome_record({50, 151003}), {{"tishi", __("获得超级四象宝箱")}});
    // The count of drops is the size of `loot_offsets`, 24, so adding a place adds an item.
    // `rebirthtime` is 25200000 ms from the opening; a new `hour` in the event's table moves the
    // boss as well.
    return record({
        {"marker", "x1"},
        {"rebirthtime", 7 * HOUR * 1000},  // from the opening at 12:00, so it comes at 19:00
        {"dropitemcnt", std::size(loot_offsets)},
        {"dropitempos", list_of(loot_offsets, offset_record)},
        {"dropitem", list_of(boss_loot, outcome_record)},
        {"sdropitemcnt", 1},
        {"sdropitempos", list({offset_record({0, 0})})},
        {"sdropitem", list({super_chest})},
        {"sdropendtime", 180000},  // how long the super chest must be carried
        {"useskill", casts},
    });
}

// One list for each of the four maps, in map order; the two placeholders keep the positions for
// maps that aren't open.
Value spawns() {
    const Value placeholder = markers({{"a", 1, 6}});
    return list({
        list({"a3", "b10", "c10", "e6", "d9", "f6", "g6", "h16"}),
        list({"a8", "b6", "c8", "d9", "f19", "g29", "h9", "i15"}),
        placeholder,
        placeholder,
    });
}

// Protection (downbuffs) and heaven damage (upbuffs) in percent: for the arena's best three, then for everyone else.
Value powers() {
    // The base for both: the best three keep its `upbuffs` of 0 and limit of 5, and override the
    // protection, 70 with a limit of 80 in place of 50 with a limit of 70.
    const Value others = record({{"downbuffs", 50}, {"downbuffslimit", 70}, {"upbuffs", 0}, {"upbuffslimit", 5}});
    const Value best = with(others, {{"buffid", 600002}, {"downbuffs", 70}, {"downbuffslimit", 80}});
    return list({best, best, best, others});
}

Value scroll(int item, Literal act, int cd, Literal icon, int idx2) {
    return record({{"itemid", item}, {"act", act}, {"cd", cd}, {"icon", icon}, {"idx1", 1}, {"idx2", idx2}});
}

// `time` is in milliseconds and the notice states it again in words, so change both together:
// 60000 goes with 60秒.
Value timed_potion(Literal function, int time, Literal notice) {
    return record({{"ftype", function}, {"time", time}, {"tishi", __(notice)}});
}

Value potions() {
    return record({
        {foresight_potion, timed_potion("xianzhi", 60000, "使用先知药剂，60秒内小地图视野增强")},
        {speed_potion, record({{"buff", 600003}, {"tishi", __("使用加速药剂，移速增加30%持续10秒")}})},
        {defence_potion, timed_potion("mianshang", 5000, "使用防御药剂，最大伤血降低到5%持续5秒")},
    });
}

}  // namespace

Value four_symbols_valley() {
    // The event runs from 12:00 for 690 minutes, to 23:30, and the ranking is set for 23:50, which
    // leaves 20 minutes between them.
    return record({
        {"hour", 12},
        {"min", 0},
        {"limittime", 690 * MINUTE},
        {"rank_hour", 23},
        {"rank_min", 50},
        {"ticket_id", 151011},
        {"ticket_free", 10},
        {"rp", 100},
        {"maxmember", 100},
        {"gate_size", 40},
        {"log_max", 20},
        {"rank_cache_cd", 600},
        {"reborntime", 15},
        {"rebornprice", 10},
        {"uselist", list({foresight_potion, speed_potion, defence_potion})},
        {"playerdrop", list()},
        {"gates", list({list({"x2"}), list({"x1"}), list(), list()})},
        {"doors", list({"x2", "x1", "a19", "a26"})},
        {"chushengs", spawns()},
        {"powerbyrank", powers()},
        {"objects", by_map_and_id(objects)},
        {"monster", by_map_and_id(monsters)},
        {"boss", list({record({{60003, boss()}})})},
        {"props", list({scroll(gate_scroll, "sixiang_gate", 0, "ui_skill_gjcsjz", 3),
                        scroll(random_scroll, "random_position", 18000, "ui_skill_cjcsjz", 2)})},
        {"usefunc", potions()},
    });
}

}  // namespace sablecrest
