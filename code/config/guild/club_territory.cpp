// The guild territory's bonfire and its secret-realm maps.
// Provisional: the wording of `cfg_club`: the bonfire's `desc`, map box 1's `desc` and `tip`, and the maps' `desc` and
// `rule`.
#include "code/config/builders.h"
#include "code/config/guild/club_parts.h"

namespace sablecrest {
namespace {

constexpr int advanced_treasure_map = 22;
constexpr int gilded_cane = 73;
constexpr int realm_key = 75;

struct Drop {
    // A view, because a drop is named either by a word such as `clubcoin` or by an item number.
    ValueView id;
    int num;
    int p;
};
using Drops = std::initializer_list<Drop>;

// Gives a list and not a map by id: each fuel names `clubcoin` twice with different amounts, and a
// map could hold just one of the two.
Value drop_list(Drops drops) {
    return list_of(drops, [](const Drop& drop) { return record({{"id", drop.id}, {"num", drop.num}, {"p", drop.p}}); });
}

struct FireLevel {
    int need;
    int coin;
};

// A row's place is its fire level, counted from 1. Adding a row adds a level to `levelup`, whose
// length is taken from this array.
constexpr FireLevel fire_levels[] = {{200, 1000}, {300, 2000}, {400, 3000}, {500, 4000}, {600, 6000}, {999999, 10000}};

struct Fuel {
    int exp;
    Literal icon;
    Amount cost;
    Amounts award;
    Drops drop;
};

// clang-format off
constexpr Fuel fuels[] = {
    // exp icon         cost              award                     drop
    {  10, "qiandao_2", {"coin", 10000},  {{320004, 10}, {36, 2}},  {{"clubcoin", 20, 100}, {"clubcoin", 50, 200}, {22, 1, 1}}},
    {  50, "qiandao_3", {"diamond", 100}, {{320005, 10}, {36, 5}},  {{"clubcoin", 200, 60}, {"clubcoin", 300, 90}, {22, 1, 2}}},
    { 200, "qiandao_5", {"diamond", 300}, {{320006, 10}, {36, 10}}, {{"clubcoin", 500, 30}, {"clubcoin", 1000, 60}, {22, 1, 5}}},
};
// clang-format on

Value fire_level_record(int level) {
    // Levels count from 1, rows from 0. Two of the awards follow from the level itself: level 3
    // gives 3 of `gilded_cane` and 5 * 3 = 15 `clubcoin`, while its 3000 `coin` come from the row.
    const FireLevel& row = fire_levels[level - 1];
    return record({{"need", row.need},
                   {"award", count_map({{gilded_cane, level}, {"clubcoin", 5 * level}, {"coin", row.coin}})}});
}

Value fuel_record(const Fuel& fuel) {
    // Used twice: `award` holds it as it is, `show` adds one `advanced_treasure_map`, which the
    // fuels list among their drops and not in their awards. For the first fuel, `show` has items
    // 320004, 36 and 22, `award` just the first two.
    const Value award = count_map(fuel.award);
    return record({
        {"exp", fuel.exp},
        {"icon", fuel.icon},
        {"cost", count_map({fuel.cost})},
        {"show", with(award, {{advanced_treasure_map, 1}})},
        {"award", award},
        {"drop", drop_list(fuel.drop)},
    });
}

// These ids join two tables: the boxes weigh them in `mapid`, and `realm_maps` uses them as the
// keys of `map`. Taking both from the same constants keeps a box from pointing to a realm that
// isn't there.
constexpr int demon_realm = 1111;
constexpr int crystal_realm = 2222;

struct MapBox {
    Literal name;
    Literal colour;
    int diamonds;
    Amounts map_weights;
    // Sets `isopen` and also chooses the texts, so opening a box changes what it says.
    bool on_sale = false;
};

// clang-format off
constexpr MapBox map_boxes[] = {
    // name        colour    diamonds  map weights                             on sale
    {"初入秘境箱", "#21ff00",    3000, {{demon_realm, 2}, {crystal_realm, 1}}, true},
    {"按图索骥箱", "#45AAFD",     400, {{crystal_realm, 1}}},
    {"夺宝秘笈箱", "#D000FF",     400, {{crystal_realm, 1}}},
    {"终极指引箱", "#FFA800",     400, {{crystal_realm, 1}}},
};
// clang-format on

// The boxes that are not on sale have no texts of their own yet.
Value map_box_record(const MapBox& box) {
    // A box that is not on sale shows the field's name behind a fixed prefix, `我是desc` for `desc`,
    // and ignores `finished`. The finished texts are the same for whichever box is on sale, but
    // the `desc` names both realms, which fits the weights of the first box alone. Give another
    // box its own texts before opening it.
    const auto text = [&](Literal field, Literal finished) {
        return box.on_sale ? __(finished) : __(concat("我是", field));
    };
    return record({
        {"isopen", box.on_sale},
        {"daiquan", count_map({{realm_key, 1}})},
        {"name", __(span(box.colour, box.name))},
        {"desc", text("desc", "开启后随机获得一张1星恶魔秘境或水晶秘境地图")},
        {"xiaoguo", text("xiaoguo", "地图购买者掉落概率额外增加50%")},
        {"tip", text("tip", "秘境难度较高，参与的守护者越多越容易通关")},
        {"cost", count_map({{"diamond", box.diamonds}})},
        {"mapid", count_map(box.map_weights)},
    });
}

struct Realm {
    int id;
    Literal name;
    int missionid;
    Literal desc;
    Cells spawn_markers;
};

// clang-format off
constexpr Realm realms[] = {
    {demon_realm, "恶魔秘境", 100002,
     "秘境之中魔物横行，它们吞噬了散落于此的力量。击杀魔物，就有机会夺回力量之源。",
     {"a17", "a18", "a20", "a21", "b17", "b18", "b20", "b21", "c17", "c18", "c20", "c21", "d17", "d18", "d20", "d21"}},
    {crystal_realm, "水晶秘境", 100001,
     "远古水晶封印着通往深渊的裂隙，恶魔正不断向裂隙发起冲击。守住水晶，别让封印破碎。",
     {"p14", "p15", "p16", "p63", "p64", "p65", "p18", "p19", "p20", "p56", "p57", "p58"}},
};

// Both realms share these drops, through the one star record in `realm_maps`.
constexpr Drops realm_drops = {
    // id         num      p
    {gilded_cane,   3, 30000},
    {5001201,       1, 20000},  // dark source
    {5001300,       1,  1200},  // light-source fragment
    {5001100,       1,     0},  // chaos-source fragment
    {5001301,       1,     0},  // light source
    {5001101,       1,     0},  // chaos source
};

// One set of attributes for both realms: it is published as `mapattr`, beside `map` and not inside
// a realm's record.
constexpr Amounts realm_attributes = {
    {"hp", 100000}, {"mp", 80}, {"speed", 60}, {"attbasic", 5000}, {"attelement", 5000}, {"phydef", 2000},
    {"magdef", 2000}, {"flamedef", 0}, {"frozendef", 0}, {"thunderdef", 0}, {"critical", 0}, {"hit", 0}, {"tough", 0},
    {"block", 0}, {"dodge", 0}, {"antiblock", 0}, {"allupp", 0}, {"alldownp", 0}, {"criticalage", 0},
    {"anticriticalage", 0}, {"attbasicupp", 0}, {"attbasicdownp", 0}, {"attelementupp", 0}, {"erateup", 0},
    {"eratedown", 0}, {"elementsup", 0}, {"elementsdown", 0},
};
// clang-format on

Value realm_maps() {
    // The seats and their price are named once, because they go both into the fields `freen` and
    // `seatcost` and into the text of `rule`. A change here keeps the numbers and the words in
    // step.
    constexpr int free_seats = 10;
    constexpr int seat_cost = 300;
    const Value one_star = record({{"p", 10},
                                   {"freen", free_seats},
                                   {"maxn", 60},
                                   {"gg", 10},
                                   {"ownergg", 15},
                                   {"drop", drop_list(realm_drops)}});
    // The second entry repeats the first except for `p`. This needs `with` to leave `one_star`
    // untouched; otherwise both entries would read 0.
    const Value stars = list({one_star, with(one_star, {{"p", 0}})});
    const Value rule = __(format("排队的前%s名玩家免费进入；进入人数超过%s人时，需支付%s钻石获得席位。", free_seats,
                                 free_seats, seat_cost));
    // The realm's id becomes the key and is not repeated in the record. `rule` and `stars` are
    // made once, outside the lambda, since they don't differ between realms.
    return keyed_by(realms, &Realm::id, [&](const Realm& realm) {
        return record({
            {"name", __(realm.name)},
            {"icon", "hd_mumday_map_5"},
            {"missionid", realm.missionid},
            {"seatcost", seat_cost},
            {"desc", __(realm.desc)},
            {"rule", rule},
            {"chusheng", list(realm.spawn_markers)},
            {"star", stars},
        });
    });
}

// The servers know the target as "monter".
Value monster_buffs(Cells buff_ids) {
    return record({{"to", "monter"}, {"buffid", list(buff_ids)}});
}

}  // namespace

void add_guild_bonfire(ValueView club) {
    // The text spells out the opening hour, the length and the interval by hand, while `startt`,
    // `opent` and `awardt` below hold the same figures as data. Change them together, or players
    // read times that don't match the table.
    const Value desc = __(concat("篝火默认每天", green("22:00-22:10"), "开启，持续", green("10分钟"), "，每",
                                 green("20秒"), "降下一次奖励雨。\n使用金币或钻石添加燃料，可以提升篝火等级。"));
    const Value fire = record({
        {"startt", 22},  // the hour, which the president may move within `limitt`
        {"limitt", list({18, 22})},
        {"opent", 10 * MINUTE},
        {"awardt", 20},
        {"desc", desc},
        {"levelup", ladder(1, std::ssize(fire_levels), fire_level_record)},
        {"buy", list_of(fuels, fuel_record)},
    });
    club.set("fire", fire);
}

// Adds four fields to the caller's `cfg_club` table in place and returns nothing; the caller keeps
// the table and decides when to publish it.
void add_guild_realms(ValueView club) {
    club.set("mapshop", list_of(map_boxes, map_box_record));
    club.set("map", realm_maps());
    club.set("mapattr", cost_list(realm_attributes, "att"));
    club.set("mapbuff", record({{901, monster_buffs({1001, 1002, 1003})}, {902, monster_buffs({2001, 2002, 2003})}}));
}

}  // namespace sablecrest
