// The guild itself: its settings, levels, blessing (zhufu) and sign-in (qiandao).
#include "code/config/guild/cfg_club.h"

#include <algorithm>

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/guild/club_parts.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Fields settings = {
    {"CLUB_DOUBLE_HYD_LIMIT", 7},       // hyd: guild activity
    {"CLUB_LIANMENG_JIECHU", 500},      // dissolving an alliance
    {"CLUB_LIMIT_LEVEL", 19},
    {"CLUB_LIMIT_POWER", 1000},
    {"CLUB_MOBAI_COIN_ZIJIN", 10},      // guild funds (zijin) from a gold worship (mobai)
    {"CLUB_MOBAI_DIAMOND_ZIJIN", 30},
    {"CLUB_MOBAI_GONGXIAN", 40},        // contribution from a worship
    {"CLUB_QIANDAO_LIMIT_ZIJIN", 2000}, // cap on the funds from sign-ins
    {"CLUB_TH_DAY_LIMIT", 3},           // days offline before the president may be impeached
    {"MAIL_LIMITN", 5},
    {"THCOST", 200},                    // price of an impeachment
    {"addPowerPercent", 0.1},
    {"bmtime", 180},                    // seconds to sign up for an opened map
    {"hmcost", 100},                    // price of granting a nickname (huaming) ...
    {"hmtimes", 5},                     // ... after so many free grants
    {"maplimit", 2},                    // maps that a player may hold
    {"maxaddnum", 20},
    {"maxnum", 60},
    {"openlimit", 5},                   // map draws per guild and day
    {"r1", 1.4},
    {"r2", -1},
    {"r3", 0.7},
    {"rebirthcd", 10},                  // seconds
    {"viplimit", 6},                    // VIP level that buys maps without the realm key
};
// clang-format on

constexpr int top_guild_level = 12;

struct GuildLevel {
    int cost;
    int members;
    Literal news;  // what the level's mail announces, which is not always what the gates open
};

// clang-format off
constexpr GuildLevel guild_levels[top_guild_level] = {
    // cost  members  news
    {      0,     30, ""},
    {    500,     32, "开启公会商店"},
    {   1000,     34, "开启钻石红包、公会祝福和公会任务，膜拜奖励更加丰厚"},
    {   3000,     36, "开启公会副本"},
    {  10000,     38, "公会神兽抽奖次数增加，公会祝福等级上限提升"},
    {  25000,     40, "公会商店上架新货，膜拜奖励更加丰厚"},
    { 100000,     40, "开启公会领地"},
    { 250000,     40, ""},
    { 500000,     40, ""},
    {1000000,     40, ""},
    {2000000,     40, ""},
    {3000000,     40, ""},
};
// clang-format on

// Provisional: the wording of the level mails.
Value level_mail(int level, const GuildLevel& row) {
    if (level == 1) return nothing;
    if (row.news.empty()) return "";
    return __(concat("恭喜！公会已升至", green(concat(level, "级")), "，成员上限", green(concat(row.members, "人")),
                     "。\n", orange(row.news), "！"));
}

Value level_record(int level) {
    const GuildLevel& row = guild_levels[level - 1];
    return record({{"cost", row.cost}, {"maxnum", row.members}, {"mail", level_mail(level, row)}});
}

constexpr int top_blessing_level = 50;

// A blessing is named by its attribute's labels.
struct Blessing {
    Literal key;
    int first_ten[10];
    int step;  // from level 11 on
};

// clang-format off
constexpr Blessing blessings[] = {
    // key       levels 1 to 10                                                 step
    {"hp",       {1000, 1500, 2500, 4000, 6000, 8000, 10000, 12000, 16000, 20000}, 5000},
    {"phydef",   { 120,  160,  250,  400,  600,  800,  1000,  1200,  1600,  2000},  500},
    {"magdef",   { 120,  160,  250,  400,  600,  800,  1000,  1200,  1600,  2000},  500},
    {"attbasic", { 100,  150,  250,  400,  600,  800,  1000,  1200,  1600,  2000},  500},
};
// clang-format on

int blessing_cost(int level) {
    if (level <= 5) return 200 * level;
    if (level <= 11) return 1000 + 500 * (level - 5);
    if (level <= 15) return 4000 + 1000 * (level - 11);
    return 8000 + 500 * (level - 15);
}

Value blessing_record(const Blessing& blessing) {
    const auto value = [&](int level) {
        return level <= 10 ? blessing.first_ten[level - 1] : blessing.first_ten[9] + blessing.step * (level - 10);
    };
    return record({{"name", __(attr_label(blessing.key))},
                   {"attrname", __(attr_short_label(blessing.key))},
                   {"nums", ladder(1, top_blessing_level, value)}});
}

Value blessing_table() {
    Value zhufu = keyed_by(blessings, &Blessing::key, blessing_record);
    zhufu.set("sort", list_of(blessings, [](const Blessing& blessing) { return blessing.key; }));
    zhufu.set("costzijin", ladder(1, top_blessing_level, blessing_cost));
    zhufu.set("lvlimit", ladder(1, top_guild_level, [](int level) { return 5 * std::max(level - 2, 0); }));
    return zhufu;
}

struct SignIn {
    Fields terms;
    Amounts items;
};

// Three tiers, each with its price, then the four chests that their progress (`exp`) opens.
// clang-format off
constexpr SignIn sign_ins[] = {
    {{{"coin", 15000},  {"clubcoin",  50}, {"exp", 1}, {"zijin",  5}}, {}},
    {{{"diamond",  30}, {"clubcoin", 200}, {"exp", 3}, {"zijin", 15}}, {{53000, 2}}},
    {{{"diamond", 200}, {"clubcoin", 500}, {"exp", 5}, {"zijin", 50}}, {{53000, 15}}},
    {{{"needexp",  30}, {"clubcoin",  50}}, {{53000, 1}}},
    {{{"needexp",  60}, {"clubcoin", 100}}, {{51000, 2}, {53000, 1}}},
    {{{"needexp",  90}, {"clubcoin", 200}}, {{36, 4}, {51000, 2}, {52000, 2}, {53000, 1}}},
    {{{"needexp", 150}, {"clubcoin", 400}}, {{36, 10}, {51000, 5}, {52000, 5}, {53000, 2}}},
};
// clang-format on

Value sign_in_record(const SignIn& row) {
    Value sign_in = record(row.terms);
    if (!std::empty(row.items)) sign_in.set("items", count_map(row.items));
    return sign_in;
}

Value star_stones() {
    const auto stone = [](int item, int clubcoin, int zijin) {
        return record({{"itemid", item}, {"clubcoin", clubcoin}, {"zijin", zijin}});
    };
    return list({stone(36, 15, 10), stone(37, 50, 20), stone(38, 100, 30)});
}

}  // namespace

void load_cfg_club() {
    const Value club = record(settings);
    club.set("shengji", ladder(1, top_guild_level, level_record));
    club.set("zhufu", blessing_table());
    club.set("qiandao", list_of(sign_ins, sign_in_record));
    club.set("shenshi", star_stones());
    club.set("lmhurtsort", list({2, 5, 10, 15, 20, 25}));
    club.set("lmhurtrate", list({0.01, 0.02, 0.03, 0.04, 0.05, 0.06}));
    add_guild_menus(club);
    add_guild_bonfire(club);
    add_guild_realms(club);
    cfg_club.publish(club);

    publish("cfg_cdaily", guild_daily_tasks());
    publish("cfg_clubhongbao", guild_red_packets());
    publish("cfg_clubshenshou", guild_beast_draws());
    publish("cfg_clubbaojian", guild_treasure_book());
}

bool guild_gate_open(ValueView gate, int guild_level, int days_in_guild) {
    return guild_level >= gate["openlv"].number_or(0) && days_in_guild >= gate["limitday"].number_or(0);
}

std::optional<int> guild_upgrade_cost(int guild_level) {
    const Value cost = cfg_club["shengji"][guild_level + 1]["cost"];
    if (!cost) return std::nullopt;
    return static_cast<int>(cost.integer());
}

double alliance_damage_bonus(int allies) {
    int reached = 0;
    for (const Value& needed : cfg_club["lmhurtsort"].items()) reached += needed.number() <= allies;
    return cfg_club["lmhurtrate"][reached].number_or(0);
}

Value realm_boxes_on_sale() {
    Value boxes = list();
    for (const Value& box : cfg_club["mapshop"].items()) {
        if (box["isopen"]) boxes.push(box);
    }
    return boxes;
}

bool may_buy_realm_map(int vip, bool holds_realm_key) {
    return holds_realm_key || vip >= cfg_club["viplimit"].number();
}

int realm_seat_cost(int map_id, int star, int place) {
    const Value map = cfg_club["map"][map_id];
    return place <= map["star"][star]["freen"].number() ? 0 : static_cast<int>(map["seatcost"].integer());
}

}  // namespace sablecrest
