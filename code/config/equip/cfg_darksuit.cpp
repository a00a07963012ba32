/*
 * Builds and publishes the dark suit's table, which holds the conditions that grant points and the
 * pieces that become active at a number of points. While loading, the pieces' records are made
 * first, then extended with upgrades and demonization, and only then published. The two readers
 * work on the published table: one adds up the points of the conditions met, and the other
 * compares such a total with what a piece asks for.
 */
#include "code/config/equip/cfg_darksuit.h"

#include "code/config/equip/darksuit/tables.h"
#include "code/config/equip/jobs.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// clang-format off
struct Condition { int id; Literal kind; std::int64_t target; ValueView quality; int points; Literal desc; };
// The twelve conditions grant 320 points together, and the dearest piece, the weapon, asks for
// 300. A change of points here or in `pieces` has to keep that piece within reach.
constexpr Condition conditions[] = {
    // id  kind          target      quality  points
    {1001, "pet",                12, 5,       10, "激活12个橙宠"},
    {1002, "zhanli",      200000000, {},      10, "战力达到2亿"},
    {1003, "zbzz",               11, {},      20, "全身装备达到11阶"},
    {1004, "yonghengta",        120, {},      20, "永恒之塔通关120层"},
    {1005, "xyb",                 6, {},      20, "激活6个星异变"},
    {1006, "lxdl",               10, {},      20, "连续登录10天"},
    {1007, "zhanli",     3500000000, {},      30, "战力达到35亿"},
    {1008, "ljdl",               60, {},      40, "累计登录60天"},
    {1009, "pet",                 8, 6,       50, "激活8只红宠"},
    {1010, "horse",               2, 6,       50, "激活2只红色坐骑"},
    {1011, "petjx",               3, 5,       30, "觉醒3只橙色品质的宠物"},
    {1012, "flywing",             3, {},      20, "激活3只飞翼"},
};

// `dressup` is the demonization stage from which a piece can be worn. The icon is "equip_" and the slot, but where the
// row gives one of its own.
struct Piece { Literal slot; int points; int dressup; Literal names[3]; Literal icon = {}; };
// In the order of the three columns of `names`, since one class index reads both arrays.
constexpr Literal name_prefixes[] = {"黑狱", "噬魂", "邪欲"};
constexpr Piece pieces[] = {
    // slot      points  dressup  flame   thunder frozen
    {"weapon",   300,    25,     {"死亡", "灵者", "魅惑"}, "equip_ weapon"},  // alone of the eight, with a blank
    {"head",     150,    10,     {"假面", "虚面", "暗面"}},
    {"shoulder", 250,    20,     {"咎人", "恶人", "妙人"}},
    {"coat",     100,    10,     {"鬼身", "恶身", "妖身"}},
    {"trousers",  70,     5,     {"基力", "亚丘", "密音"}},
    {"shoes",     20,     5,     {"欠魂", "赫尔", "光面"}},
    {"ring",      40,     1,     {"灭却", "星十", "死握"}},
    {"necklace", 200,     1,     {"牢笼", "灵锁", "百缚"}},
};
// clang-format on

Value condition_record(const Condition& row) {
    return record(
        {{"m", row.kind}, {"num", row.target}, {"pinzhi", row.quality}, {"point", row.points}, {"desc", __(row.desc)}});
}

// The first class's "head" is named 黑狱-假面, the prefix and the word of the same column. The joined
// name is translated as a whole.
Value piece_record(const Piece& piece) {
    return record({{"activePoint", piece.points},
                   {"dressup", piece.dressup},
                   {"icon", piece.icon.empty() ? Value(concat("equip_", piece.slot)) : Value(piece.icon)},
                   {"isopen", true},
                   {"modelid", 100000},
                   {"name", by_job([&](int job) { return __(concat(name_prefixes[job], "-", piece.names[job])); })}});
}

}  // namespace

void load_cfg_darksuit() {
    const Value equips = keyed_by(pieces, &Piece::slot, piece_record);
    add_dark_upgrades(equips);
    add_demonization(equips);
    cfg_darksuit.publish(record({{"newconditions", 1},
                                 {"conditions", keyed_by(conditions, &Condition::id, condition_record)},
                                 {"equips", equips}}));
}

int dark_soul_points(std::span<const int> conditions_met) {
    int points = 0;
    // An id that the table lacks adds nothing, through `integer_or`. An id that is passed twice
    // counts twice, so the caller has to pass each condition once.
    for (const int id : conditions_met) points += cfg_darksuit["conditions"][id]["point"].integer_or();
    return points;
}

bool is_dark_piece_active(ValueView slot, int points) {
    const Value piece = cfg_darksuit["equips"][slot];
    // The piece is tested first, so an unknown slot is simply inactive and its missing threshold
    // is never read. Reaching the threshold exactly is enough.
    return piece && points >= piece["activePoint"].integer();
}

}  // namespace sablecrest
