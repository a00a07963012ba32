// The flying battle (hyzz): a free-for-all for points from players, monsters and ore.
#include "code/config/activity/feast/families.h"
#include "code/config/activity/feast/weekly_battle.h"
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Tuesday, Thursday and Saturday: entry opens at 20:30 for 180 seconds and ten minutes of battle
// follow, so the window closes at 20:43.
constexpr WeeklyBattle evenings = {.days = {2, 4, 6}, .hour = 20, .min = 30, .bmtime = 180, .limittime = 10 * MINUTE};
constexpr int title = 10102;
constexpr int title_item = 20072;
constexpr int prize_wing = 91004;

// In the rows below a marker is written without the "marker_" that all of this map's begin with.
using Places = std::initializer_list<Literal>;

// `respawn_ms` is in milliseconds, unlike the ore's respawn in seconds, and both go out
// unconverted: 301000 here is 301 seconds.
struct Monster {
    int id;
    int respawn_ms;
    int score;
    Places places;
};

// The fields go out as four separate maps with the id as the key, so an id may stand in one row
// only.
struct Ore {
    int id;
    int gather_seconds;
    int score;
    int respawn_seconds;
    Places places;
};

struct Skill {
    int buff;
    int cd_seconds;
    Literal icon;
    // Empty except for the teleport, whose `shunyi` goes out as `isact`.
    ValueView action;
    Literal name;
    Literal desc;
};

struct RankAward {
    // A band runs from this rank to the one before the next row's, so ranks 4 and 5 share a row;
    // the last row has no upper end.
    int first_rank;
    int soul_stones;
    int merit_coins;
    int crystal_fruit;
};

// clang-format off
constexpr Monster monsters[] = {
    // id     respawn score places
    {6100001, 301000, 300,  {"b1"}},
    {6100002, 301000, 300,  {"b22"}},
    {6100003,  10000,  10,  {"b3", "b5", "b6", "b21", "b23", "b26"}},
    {6100004,   5000,   2,  {"b2", "b4", "b7", "b8", "b11", "b38", "b24", "b25", "b27", "b28", "c18", "b29"}},
};

constexpr Ore ores[] = {
    // id gather score respawn places
    {41,  10,    50,   60,     {"c1", "c30"}},
    {42,   3,    10,   10,     {"c24", "c26", "c29", "c6", "c7", "c8"}},
    {43,   1,     2,    5,     {"c23", "c25", "c27", "c22", "b34", "c2", "c3", "c4", "c5", "c9"}},
};

constexpr Places pickup_places[] = {
    {"c32", "c34", "c33", "c31", "b37", "b36"},
    {"c12", "c13", "b17", "c14", "c15", "b19"},
    {"a1", "a2", "a4", "a5", "a8", "a11", "a15", "a19"},
};

// `hyskill` is a plain list in this order, so a moved row changes its position there.
constexpr Skill skills[] = {
    // buff  cd   icon                  action    name        desc
    {500002, 120, "pet_type_shensheng", {},       "无敌",     "免疫所有伤害15s"},
    {500001, 120, "pet_type_xiee",      {},       "掠夺",     "增加50%积分获取，持续20s"},
    {500003, 120, "pet_type_longzu",    {},       "神王降世", "神王降世，巨幅提升攻击值持续15s"},
    {500004, 100, "pet_type_mengshou",  "shunyi", "瞬移",     "随机传送到地图中的某个位置"},
};

// Keep the rows in rising order: `award2i` repeats the first ranks in that order, and each is also
// a key of `award`. Rank 8 belongs to the row of 6 and earns 16, 60 and 25.
constexpr RankAward rank_awards[] = {
    // from 304000 341066 400000
    {1,     30,    200,   50},
    {2,     25,    150,   40},
    {3,     20,    100,   35},
    {4,     18,     80,   30},
    {6,     16,     60,   25},
    {11,    14,     40,   20},
    {21,    12,     30,   15},
    {51,    10,     20,   10},
    {101,    8,      5,    5},
};
// clang-format on

Value markers_at(Places places) {
    return list_of(places, [](Literal place) { return concat("marker_", place); });
}

// The score is left out here; it goes into `monsterscore`, built from the same rows.
Value monster_entry(const Monster& monster) {
    return record({{"rebirthtime", monster.respawn_ms}, {"pos", markers_at(monster.places)}});
}

// Picks one field of the ores by member pointer and maps it by id: `&Ore::score` gives 41: 50, 42:
// 10, 43: 2.
Value ore_column(int Ore::*column) {
    return keyed_by(ores, &Ore::id, [&](const Ore& ore) { return ore.*column; });
}

Value pickups() {
    return record({
        {"num", 3},
        {"refreshtime", 60},
        {"lasttime", 30},
        {"buffids", list({500011, 500012, 500013, 500014, 500015, 500016})},
        {"poss", list_of(pickup_places, markers_at)},
    });
}

Value skill_record(const Skill& skill) {
    return record({
        {"buffid", skill.buff},
        {"cd", skill.cd_seconds},
        {"icon", skill.icon},
        {"name", __(skill.name)},
        {"desc", __(skill.desc)},
        {"isact", skill.action},
    });
}

// In the shape of a flying wing of six stars.
Value winner_wing() {
    constexpr Literal star_names[] = {"神怒飞翼",     "神怒飞翼",     "聚拢神怒飞翼",
                                      "聚拢神怒飞翼", "极致神怒飞翼", "极致神怒飞翼"};
    // One list serves both `scale` and `uiscale`. The star names, `pfxs` and scales run in
    // parallel, six entries each, so the sixth star takes the sixth of all three: 极致神怒飞翼, `_3` and
    // 1.2.
    const Value scales = list({0.8, 0.8, 1, 1, 1, 1.2});
    return record({
        {"model", 91005},
        {"icon", "feiyi_91005"},
        {"pinzhi", 6},
        {"height", 6},
        {"speed", 22},
        {"name", __("神怒飞翼")},
        {"story_title", __("黑暗坐骑")},
        {"pfxs", list({"", "", "_1", "_1", "_2", "_3"})},
        {"scale", scales},
        {"uiscale", scales},
        {"starName", list_of(star_names, __)},
        {"activateitems", count_map({{prize_wing, 100}})},
    });
}

Value rank_award(const RankAward& band) {
    return count_map({{304000, band.soul_stones}, {341066, band.merit_coins}, {400000, band.crystal_fruit}});
}

}  // namespace

Value flying_battle() {
    const Value scene = record({{"caty", "hyzz"}, {"fcaty", "hyzz"}, {"mid", 202020}, {"s_id", "feixingxuezhan"}});
    // The schedule comes from `evenings.table`, which lays these fields over its own, so a field
    // named like one of the schedule's would replace it. `flywingtime` counts from 20:45, two
    // minutes after the close: Tuesday and Thursday give two days less 900 seconds, 171900, and
    // Saturday, three days before Tuesday, gives 258300.
    return evenings.table({
        {"hyjwtime", 5 * MINUTE},  // hyjw is the battle's demon king
        {"flywingtime", evenings.prize_times(15 * MINUTE)},
        {"basescore", 1},
        {"killscorerate", 0.2},
        {"hyjwscorerate", 0.3},
        {"hyskillcost", 150},
        {"hyskilllimit", 5},
        {"player9", 300},
        {"bufft", 15},
        {"chenghaoid", title},
        {"gloryId", title},
        {"gloryItemid", title_item},
        {"flywingid", prize_wing},
        {"mission", record({{"mcfg", scene}})},
        {"markers", markers({{"marker_a", 1, 20}})},
        {"monster", keyed_by(monsters, &Monster::id, monster_entry)},
        {"monsterscore", keyed_by(monsters, &Monster::id, [](const Monster& monster) { return monster.score; })},
        {"objects", keyed_by(ores, &Ore::id, [](const Ore& ore) { return markers_at(ore.places); })},
        {"objtime", ore_column(&Ore::gather_seconds)},
        {"objscore", ore_column(&Ore::score)},
        {"objfresht", ore_column(&Ore::respawn_seconds)},
        {"buffs", pickups()},
        {"hyskill", list_of(skills, skill_record)},
        {"flywing", winner_wing()},
        {"joinaward", count_map({{304000, 10}, {854, 1}, {863, 1}})},
        {"winaward", count_map({{861, 1}})},
        {"items", list({title_item, 304000, 400000})},
        {"award2i", list_of(rank_awards, [](const RankAward& band) { return band.first_rank; })},
        {"award", keyed_by(rank_awards, &RankAward::first_rank, rank_award)},
    });
}

}  // namespace sablecrest
