// CCC: the treasure palace (cangbao digong, cbdg): its schedule, monsters and chests.
#include <array>

#include "code/config/global/glb/families.h"

namespace sablecrest::glb {
namespace {

// Four lists of the schedule are made from these hours and stay parallel, so an hour added here
// extends them all at the same position. The hour 20 opens at 20:00, closes at 21:00 and has its
// bosses from 2000 to 2010.
constexpr int opening_hours[] = {13, 16, 20};

// In units of 1/10000.
using Chances = std::array<int, 7>;

// Fills all seven places with one chance; always(1000) is 10 percent throughout.
constexpr Chances always(int chance) {
    return {chance, chance, chance, chance, chance, chance, chance};
}

// Most chances fall three times and then hold.
constexpr Chances falling(int first, int second, int third, int rest) {
    // The fourth argument fills places four to seven. falling(5000, 4000, 3000, 1500) means 50, 40
    // and 30 percent, then 15 percent four times.
    return {first, second, third, rest, rest, rest, rest};
}

// The item is either a name such as "diamond" or a numeric id. It becomes the key in drop_map, so
// an item may stand only once in a list of drops.
struct Drop {
    ValueView item;
    int num;
    Chances chances;
};
using Drops = std::initializer_list<Drop>;

// The rows below name these fields, and C++ wants them in the order of declaration, so moving a
// field here means moving it in the rows too. The boss and soldier rows leave out model, effect
// and time.
struct Chest {
    Literal kind;
    ValueView model = {};
    ValueView effect = {};
    ValueView milliseconds = {};
    int coins;
    int most_extra_coins;
    Drops for_opener;
    Drops for_guild;
    Cells drops = {};  // item ids; where there are any, `clubdrops` stands beside them, empty
};

// clang-format off
constexpr Literal palace_names[] = {
    "神之领域", "上古战场", "勇者战场", "圣光领域", "试炼战场2", "试炼战场3", "试炼战场4", "神之天域",
};

// The ids tie in with damage_factors, which covers 581 to 583 and 9001 to 9006; a monster with an
// id outside those ranges would get no row there. The three keys ending in 18 hold the bosses and
// are repeated in `cbdgboss`.
constexpr Fields monsters = {
    {"a11", 9001}, {"a17", 9001}, {"a18", 581}, {"a20", 9001}, {"a25", 9002},
    {"c11", 9003}, {"c17", 9003}, {"c18", 583}, {"c20", 9003}, {"c25", 9004},
    {"e11", 9005}, {"e17", 9005}, {"e18", 582}, {"e20", 9005}, {"e25", 9006},
};

constexpr Chances certain  = always(10000);
constexpr Chances common   = falling(10000, 6000, 4000, 2000);
constexpr Chances uncommon = falling( 5000, 4000, 3000, 1500);
constexpr Chances scarce   = falling( 4000, 3000, 2000, 1000);
constexpr Chances rare     = falling( 2000, 1500, 1000,  500);
// Written out in full because it rises again after the third place, from 6 to 8 percent, which
// falling cannot express.
constexpr Chances wavering = {1000, 800, 600, 800, 600, 800, 600};

constexpr Chest chests[] = {
    {.kind = "xiao", .model = "res/guaiwu/model_111", .effect = "pvp_baoxiang_xiao", .milliseconds = 5000,
     .coins = 10000, .most_extra_coins = 2000,
     .for_opener = {{"diamond", 5, scarce}, {1404, 1, certain}, {86, 2, common}, {859, 1, rare}, {860, 1, wavering}},
     .for_guild  = {{"diamond", 5, always(1000)}, {1404, 1, certain}, {86, 1, common}}},

    {.kind = "putong", .model = "res/guaiwu/model_108", .effect = "pvp_baoxiang_diji", .milliseconds = 10000,
     .coins = 20000, .most_extra_coins = 3000,
     .for_opener = {{"diamond", 5, scarce}, {1404, 2, certain}, {86, 3, common}, {859, 1, rare}, {860, 1, wavering}},
     .for_guild  = {{"diamond", 5, always(1000)}, {1404, 1, certain}, {86, 2, common}}},

    {.kind = "zhongji", .model = "res/guaiwu/model_109", .effect = "pvp_baoxiang_zhong", .milliseconds = 20000,
     .coins = 50000, .most_extra_coins = 5000,
     .for_opener = {{"diamond", 5, scarce}, {1404, 3, certain}, {86, 4, common}, {859, 1, uncommon},
                    {860, 1, falling(2500, 2000, 1500, 750)}},
     .for_guild  = {{"diamond", 5, always(1000)}, {1404, 1, certain}, {86, 3, common}}},

    {.kind = "zhizun", .model = "res/guaiwu/model_110", .effect = "pvp_baoxiang_zhizun", .milliseconds = 30000,
     .coins = 100000, .most_extra_coins = 100000,
     .for_opener = {{"diamond", 5, certain}, {1404, 5, certain}, {86, 5, common}, {859, 1, certain}, {860, 1, uncommon},
                    {861, 1, falling(1500, 1000, 500, 250)}},
     .for_guild  = {{"diamond", 5, always(2000)}, {1404, 2, certain}, {86, 4, common}, {859, 2, certain},
                    {860, 1, scarce}}},

    {.kind = "boss",
     .coins = 100000, .most_extra_coins = 10000,
     .for_opener = {{"diamond", 5, certain}, {1834, 1, certain}, {859, 1, certain}, {860, 1, uncommon},
                    {861, 1, falling(3000, 2500, 2000, 1000)}},
     .for_guild  = {{"diamond", 5, falling(3000, 3000, 3000, 1500)}, {1834, 1, certain},
                    {859, 1, falling(6000, 5000, 4000, 2000)}, {860, 1, scarce}, {861, 1, always(1000)}},
     .drops = {50011, 50012, 50013, 50013}},

    {.kind = "soldier",
     .coins = 25000, .most_extra_coins = 5000,
     .for_opener = {{1831, 1, certain}, {1404, 1, certain}, {86, 1, common}},
     .for_guild  = {{1831, 1, certain}, {1404, 1, certain}, {86, 1, common}}},
};
// clang-format on

// Each window lasts an hour. The bosses are out for its first ten minutes, written as hour x 100 + minute.
Value schedule(ValueView names) {
    // Adding the minutes directly works only below 60, since the last two digits are minutes: 13
    // gives 1300 and 1310.
    const auto boss_period = [](int hour) { return list({hour * 100, hour * 100 + 10}); };
    return record({
        {"names", names},
        {"time_show", list_of(opening_hours)},
        {"opens", list_of(opening_hours, [](int hour) { return day_seconds(hour); })},
        {"offs", list_of(opening_hours, [](int hour) { return day_seconds(hour + 1); })},
        {"bossdodo", list_of(opening_hours, boss_period)},
    });
}

// A factor of 100 leaves the damage as it is.
// Provisional: `specialDamage` holds only the treasure palace's nine rows.
Value damage_factors() {
    // The row of one attacker, keyed by target: a run of ids and "player", each at the neutral
    // 100.
    const Value of_bosses = ladder(500014, 500023, [](int) { return 100; });
    of_bosses.set("player", 100);
    // Soldiers share the bosses' row except against players, where 300 is three times the neutral
    // factor. The bosses' own row must stay at 100, as it is used again below.
    const Value of_soldiers = with(of_bosses, {{"player", 300}});

    const Value by_attacker = Value::table();
    for (int boss = 581; boss <= 583; ++boss) by_attacker.set(boss, of_bosses);
    for (int soldier = 9001; soldier <= 9006; ++soldier) by_attacker.set(soldier, of_soldiers);
    return by_attacker;
}

// The item moves out of the record and becomes its key. {86, 2, common} ends up under 86 with num
// 2 and possibility 10000, 6000, 4000, then 2000 four times.
Value drop_map(Drops drops) {
    return keyed_by(drops, &Drop::item, [](const Drop& drop) {
        return record({{"num", drop.num}, {"possibility", list_of(drop.chances)}});
    });
}

Value chest_record(const Chest& chest) {
    // Used for both `coin` and `clubcoin`, so the opener's and the guild's coins cannot differ
    // without a second record.
    const Value coins = record({{"num", chest.coins}, {"randommax", chest.most_extra_coins}, {"timesmax", 10}});
    return record({
        {"moxing", chest.model},
        {"pfx", chest.effect},
        {"time", chest.milliseconds},
        {"items", drop_map(chest.for_opener)},
        {"clubitems", drop_map(chest.for_guild)},
        {"coin", coins},
        {"clubcoin", coins},
        {"drops", std::empty(chest.drops) ? Value() : list(chest.drops)},
        {"clubdrops", std::empty(chest.drops) ? Value() : list()},
    });
}

Value chest_kinds() {
    return keyed_by(chests, &Chest::kind, chest_record);
}

}  // namespace

// The names are translated once, and the same list goes out as `cbdgname` and inside `cbdgtime`,
// which keeps the two in step.
void add_treasure_palace(ValueView constants) {
    const Value names = list_of(palace_names, __);
    constants.set("cbdgname", names);
    constants.set("cbdgtime", schedule(names));
    constants.set("cbdg", record(monsters));
    // These must be the keys that `monsters` maps to 581, 582 and 583; a boss added there has to
    // be added here as well.
    constants.set("cbdgboss", list({"a18", "c18", "e18"}));
    // Both ends are included, which makes thirteen ids.
    constants.set("cbdgbuff", run_of(8100, 8112));
    constants.set("specialDamage", damage_factors());
    constants.set("cbdgbx", chest_kinds());
    constants.set("cbdgitems", list({200015, 30300, 11311}));
    constants.set("cbdgfd", list({500, 1500, 999999}));
    constants.set("cbdgpfd", list({80000, 200000}));
    constants.set("cbdgn9", 300);
    constants.set("DIG_BAOMING", 20);
    constants.set("DIG_REVIVE_TIME", 15);
    constants.set("DIG_REVIVE_PRICE", 10);
}

}  // namespace sablecrest::glb
