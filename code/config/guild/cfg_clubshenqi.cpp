// The guild artifacts (shenqi) and the guild altar (jitan).
// Provisional: `energy`, `exp` and `score` of the artifacts from 60112 on, set to the energy that combining their
// quality takes.
#include <algorithm>

#include "code/config/builders.h"
#include "code/config/guild/artifacts.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

constexpr int energy_item = 50100;
constexpr int forging_charm = 51000;
constexpr int rebirth_charm = 52000;

// A kind of standing bonus. It gives an item in another feature or, without one, raises a count.
struct BonusKind {
    Literal key;
    ValueView item;
    Literal granted;      // describes the level that first grants it
    Literal raised = {};  // and, with the amount, those that raise it
};

// clang-format off
constexpr BonusKind seals      {"shenshi", 320001, "炼神石收益额外获得5个神印",        "炼神石额外获得神印增加至%s个"};
constexpr BonusKind tower      {"yhzt",    6,      "永恒之塔每层额外获得4颗永恒石",    "永恒之塔每层额外获得永恒石增加至%s颗"};
constexpr BonusKind worship    {"clubmb",  36,     "公会膜拜额外获得2颗升星石",        "公会膜拜额外获得升星石增加至%s颗"};
constexpr BonusKind adventure  {"tanxian", 90,     "每次探险打开宝箱额外获得10颗红石", "每次探险打开宝箱额外获得红石增加至%s颗"};
constexpr BonusKind energy_cap {"tili",    {},     "体力上限+100"};
constexpr BonusKind gold_runs  {"jbfb",    {},     "每天进入金币副本次数额外增加一次"};
constexpr BonusKind growth     {"wwd",     {},     "每天万物生长额外获得5点万灵点"};
constexpr BonusKind realm_runs {"hysy",    {},     "每天神域进入次数增加一次"};
// clang-format on

struct AltarLevel {
    int exp;
    int model;
    int object;
    const BonusKind* bonus;
    int amount;
};

constexpr int top_altar_level = 20;

// clang-format off
constexpr AltarLevel altar_levels[top_altar_level] = {
    // exp   model object  bonus       amount
    {   3200,    1,    61, &seals,          5},
    {   9600,    1,    61, &tower,          4},
    {  19200,    2,    61, &worship,        2},
    {  32000,    2,    61, &adventure,     10},
    {  51200,    3,    62, &energy_cap,   100},
    {  76800,    3,    62, &seals,         10},
    { 112000,    1,    62, &tower,          6},
    { 156800,    1,    63, &worship,        3},
    { 214400,    2,    63, &adventure,     20},
    { 284800,    2,    63, &gold_runs,      1},
    { 374400,    3,    64, &seals,         15},
    { 483200,    3,    64, &tower,          8},
    { 617600,    1,    64, &worship,        4},
    { 777600,    1,    64, &adventure,     35},
    { 969600,    1,    65, &growth,         5},
    {1193600,    2,    65, &seals,         20},
    {1456000,    2,    65, &tower,         10},
    {1756800,    2,    66, &worship,        5},
    {2105600,    3,    66, &adventure,     50},
    {2502400,    3,    66, &realm_runs,     1},
};
// clang-format on

// Whether one of the levels `first` to `last` gives the same kind of bonus as `level`.
bool repeats_bonus(int level, int first, int last) {
    return std::any_of(altar_levels + (first - 1), altar_levels + last,
                       [&](const AltarLevel& other) { return other.bonus == altar_levels[level - 1].bonus; });
}

// The newest bonus of each kind. A bonus's position in `rewards` is the level that adds it.
Value bonuses_in_force(int level) {
    Value positions = list();
    for (int position = 1; position <= level; ++position) {
        if (!repeats_bonus(position, position + 1, level)) positions.push(position);
    }
    return positions;
}

Value altar_level_record(int level) {
    const AltarLevel& row = altar_levels[level - 1];
    const bool raises = repeats_bonus(level, 1, level - 1);
    return record({
        {"exp", row.exp},
        {"icon", ""},
        {"model", row.model},
        {"object", row.object},
        {"reward", bonuses_in_force(level)},
        {"desc", raises ? Value(format(__(row.bonus->raised), row.amount)) : __(row.bonus->granted)},
    });
}

Value bonus_record(const AltarLevel& row) {
    if (!row.bonus->item) return record({{"kind", row.bonus->key}, {"num", row.amount}});
    return record({{"kind", row.bonus->key}, {"items", count_map({{row.bonus->item, row.amount}})}});
}

Value altar_award(int level) {
    const int band = (level + 4) / 5;
    return count_map({{band <= 2 ? 11 : 12, 5 * band}, {300003, 20 * band}, {36, 20 * band}});
}

// By member position, with the further key -1.
Value position_factors(int level) {
    const auto factor = [&](int first_percent) { return (first_percent + 5 * (level - 1)) / 100.0; };
    return record(
        {{-1, factor(115)}, {0, factor(100)}, {6, factor(110)}, {7, factor(120)}, {8, factor(130)}, {9, factor(140)}});
}

Value slot_tier(int openlv, Fields slots_by_guild_level) {
    return record({{"maxnum", 15}, {"openlv", openlv}, {"opennum", record(slots_by_guild_level)}});
}

Value altar() {
    return record({
        {"refresh", 1800},
        {"shownum", 20},
        {"shenli", ladder(1, top_altar_level, altar_level_record)},
        {"rewards", list_of(altar_levels, bonus_record)},
        {"awards", ladder(1, top_altar_level, altar_award)},
        {"jobadd", ladder(1, top_altar_level, position_factors)},
        {"gezi",
         list({slot_tier(3, {{1, 5}, {2, 10}, {3, 12}, {4, 15}}), slot_tier(5, {{5, 5}, {6, 10}, {7, 12}, {8, 15}}),
               slot_tier(9, {{9, 5}, {10, 10}, {11, 15}, {12, 15}})})},
    });
}

struct Quality {
    int energy;  // what combining one takes, and what one is worth
    int forging_charms;
    int altar_exp;
    int rebirth_charms;
};

// clang-format off
constexpr Quality qualities[top_artifact_quality] = {
    // energy forging  exp rebirth
    {     15,      1,    1,      1},
    {    150,     10,    9,      5},
    {   1200,     80,   70,     20},
    {   7200,    480,  400,     60},
    {  36000,   2400, 1920,    120},
    { 108000,   7200, 4800,    240},
};
// clang-format on

// Quality 0 is the energy item.
int energy_of(int quality) {
    return quality == 0 ? 1 : qualities[quality - 1].energy;
}

Value artifact_bonus(int quality, int number) {
    Value attr = record();
    for (const Literal key : artifact_attributes(quality, number))
        attr.set(key, artifact_attribute_value(quality, key));
    return attr;
}

Value artifact_records() {
    Value records = record();
    const auto add = [&](int item, int worth, ValueView attr) {
        records.set(artifact_key(item),
                    record({{"itemid", item}, {"energy", worth}, {"exp", worth}, {"score", worth}, {"attr", attr}}));
    };
    add(forging_charm, 10, record());
    add(rebirth_charm, 10, record());
    add(energy_item, energy_of(0), record());
    for (int quality = 1; quality <= top_artifact_quality; ++quality) {
        for (int number = 1; number <= artifact_count(quality); ++number)
            add(artifact_item_id(quality, number), energy_of(quality), artifact_bonus(quality, number));
    }
    return records;
}

Value artifacts_of(int quality) {
    return ladder(1, artifact_count(quality), [&](int number) { return artifact_item_id(quality, number); });
}

Value combination_cost(const Quality& quality) {
    return record({{"energy", quality.energy},
                   {"items", record({{"id", forging_charm}, {"num", quality.forging_charms}})},
                   {"giveExp", quality.altar_exp}});
}

Value submission_gold(int quality) {
    return record({{"coin", 1000 * energy_of(quality)}});
}

Value combination() {
    return record({
        {"suipian", energy_item},
        {"shuxing", artifact_records()},
        {"pinzhi", ladder(1, top_artifact_quality, artifacts_of)},
        {"consume", list_of(qualities, combination_cost)},
        {"shouyi", ladder(0, top_artifact_quality, submission_gold)},
        {"exp_exchange", record({{"id", forging_charm}, {"needexp", 100}})},
    });
}

Value rebirth() {
    const auto charms = [](const Quality& quality) { return record({{"num", quality.rebirth_charms}}); };
    return record({{"needid", rebirth_charm}, {"neednum", list_of(qualities, charms)}, {"exchangeNeed", 100}});
}

}  // namespace

void load_cfg_clubshenqi() {
    const Value table = record({
        {"openlv", 3},
        {"cdtime", 1},    // minutes after the worn artifacts change
        {"limit", 1000},  // the personal score that earns the title `sqshzid`
        {"sqshzid", 11761},
        {"title", __("公会神器")},
        {"showattr", list({"hp", "attbasic", "attelement", "phydef", "magdef", "critical", "tough", "block",
                           "antiblock", "dodge", "hit"})},
        {"shuaxin", list({12, 23})},  // the hours at which the attributes are settled
        {"desc", __("神器属性(每日12,23点刷新属性)")},
        {"tijiaocd", 48 * HOUR},  // in the guild before a member may submit
        {"jitan", altar()},
        {"caty", record({{"chongzhi", rebirth()}, {"shenqi", combination()}})},
    });
    cfg_clubshenqi.publish(table);
}

}  // namespace sablecrest
