// What members get from their guild: daily tasks, red packets (hongbao), beast (shenshou) draws and the treasure book.
#include <algorithm>

#include "code/config/builders.h"
#include "code/config/guild/club_parts.h"

namespace sablecrest {
namespace {

struct Task {
    Literal act;
    Literal fname;
    Literal jump_type;
    Literal pname;
    int zijin;
    int clubcoin;
    Literal name;
    Literal desc;
};

// clang-format off
constexpr Task tasks[] = {
    // act   fname   jumpType        pname           zijin clubcoin  name        desc
    {"jbfb", "jbfb", "popDialog",    "coinfeast",        5,      10, "金币副本", "和公会成员一起完成金币副本1次"},
    {"jyfb", "jyfb", "popDialog",    "expfeast",         5,      10, "经验副本", "和公会成员一起完成经验副本1次"},
    {"ghfb", "ghfb", "popDialog",    "club_fb",         10,      30, "公会副本", "进行1次公会副本"},
    {"jbqd", "gh",   "popDialog",    "club_qd",          5,      10, "金币签到", "进行1次金币公会签到"},
    {"ghmb", "gh",   "replaceScene", "clubking",         5,      10, "公会膜拜", "进行1次公会膜拜"},
    {"ghcj", "gh",   "popDialog",    "club_shenshou",    5,      10, "公会抽奖", "进行1次公会抽奖"},
    {"zsqd", "gh",   "popDialog",    "club_qd",         10,      30, "钻石签到", "进行1次钻石公会签到"},
    {"zscj", "gh",   "popDialog",    "club_shenshou",   10,      30, "钻石重置", "公会神兽抽奖进行1次钻石重置"},
};
// clang-format on

// The system's packets grow up to guild level 6.
Value system_packets(int first_shares, const int (&totals)[6]) {
    return ladder(1, 12, [&](int guild_level) {
        const int step = std::min(guild_level, 6) - 1;
        return record({{"num", first_shares + 2 * step}, {"total", totals[step]}});
    });
}

struct Packet {
    int cost;
    int shares;
    int total;
    int clubcoin;
    Amount item;
};

// clang-format off
//                                      cost shares    total clubcoin  item
constexpr Packet gold_packets[]    = {{   98,    10,  300000,      50, {36, 5}},
                                      {  288,    15, 1000000,     150, {36, 10}}};
constexpr Packet diamond_packets[] = {{  288,    10,     100,     100, {200015, 1}},
                                      {  688,    15,     250,     200, {200015, 3}}};
// clang-format on

Value packet_record(const Packet& packet) {
    return record({{"cost", packet.cost},
                   {"num", packet.shares},
                   {"total", packet.total},
                   {"clubcoin", packet.clubcoin},
                   {"items", count_map({packet.item})}});
}

struct BeastAward {
    int clubcoin;
    ValueView coin;
    Amounts items;
};

// By result grade, from 0.
// clang-format off
constexpr BeastAward beast_awards[] = {
    // clubcoin coin   items
    {        5, 2000,  {}},
    {       10, 5000,  {{36, 1}}},
    {       20, 10000, {{36, 2}}},
    {       30, 15000, {{36, 3}}},
    {       40, 30000, {{36, 5}}},
    {       50, 50000, {{36, 10}}},
    {      100, {},    {{200015, 1}, {36, 10}}},
};
// clang-format on

Value beast_award_record(int grade) {
    const BeastAward& award = beast_awards[grade];
    return record({{"clubcoin", award.clubcoin},
                   {"coin", award.coin},
                   {"items", when(!std::empty(award.items), count_map(award.items))}});
}

struct BallLevel {
    int cost;
    int percent;  // in force at the level, for all four attributes
};
using Ball = std::initializer_list<BallLevel>;

// Every book has these balls.
// clang-format off
constexpr Ball balls[] = {
    {{160, 1}, {160, 2}, {320, 3}, {320, 4}, {640, 5}},
    {{640, 1}, {800, 2}, {800, 3}, {1200, 4}, {1200, 6}, {320, 8}, {320, 10}, {640, 12}, {640, 14}, {1280, 16}},
    {{1280, 2}, {1280, 4}, {1600, 6}, {1600, 8}, {2400, 10}, {2400, 12}, {3200, 14}, {3200, 16}, {4000, 18}, {4000, 20}},
};
// clang-format on

Value ball_level_record(const BallLevel& level) {
    return record({{"cost", level.cost},
                   {"attr", attr_map({"attbasicper", "attelementper"}, level.percent)},
                   {"specialAttr", attr_map({"allupp", "criticalage"}, level.percent)}});
}

}  // namespace

Value guild_daily_tasks() {
    return ladder(1, std::ssize(tasks), [](int id) {
        const Task& task = tasks[id - 1];
        return record({
            {"id", id},
            {"act", task.act},
            {"fname", task.fname},
            {"jumpType", task.jump_type},
            {"pname", task.pname},
            {"num", 1},
            {"zijin", task.zijin},
            {"items", count_map({{"clubcoin", task.clubcoin}})},
            {"name", __(task.name)},
            {"desc", __(task.desc)},
        });
    });
}

Value guild_red_packets() {
    return record({
        {"coinlimit", 1},
        {"diamondlimit", 3},
        {"fahongbaolimit", 1},
        {"coinvip", list({5, 8})},  // by tier of `person`
        {"diamondvip", list({6, 9})},
        {"qhbtimes", ladder(0, 12, [](int level) { return 10 + level / 3; })},  // packets that a member may grab
        {"sys", record({{"coin", system_packets(18, {1000000, 1010000, 1020000, 1050000, 1100000, 1200000})},
                        {"diamond", system_packets(16, {260, 280, 300, 320, 350, 400})}})},
        {"person", record({{"coin", list_of(gold_packets, packet_record)},
                           {"diamond", list_of(diamond_packets, packet_record)}})},
    });
}

Value guild_beast_draws() {
    return record({
        {"times", list({3, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5})},  // by guild level
        {"resettimes", list({5, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7})},
        {"resetcost", list({10, 10, 15, 15, 20, 20, 20, 20, 20})},  // diamonds, by the number of the reset
        {"nbgg", list({80, 60, 40, 20, 20, 20})},
        {"award", ladder(0, std::ssize(beast_awards) - 1, beast_award_record)},
    });
}

// Provisional: the wording of `desc` of `cfg_clubbaojian`, ball 3 of book 1, and books 2 and 3, which repeat the balls
// of book 1.
Value guild_treasure_book() {
    const Value book = list_of(balls, [](Ball ball) { return list_of(ball, ball_level_record); });
    return record({
        {"title", __("公会宝典")},
        {"desc",
         __("公会宝典使用专属的天赋点升级。\n升级天赋球可获得百分比属性加成。\n退出公会后，属性加成不会消失。")},
        {"name", list({__("攻击"), __("防御"), __("均衡")})},
        {"tfpoint", 40},
        {"tfcost", count_map({{306000, 1}})},
        {"balls", list({book, book, book})},
    });
}

}  // namespace sablecrest
