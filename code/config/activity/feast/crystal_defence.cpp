// The crystal defence battle (holylight): four teams, each with a crystal, defend a central figure against monsters.
#include "code/config/activity/feast/families.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Team {
    Literal name;
    int colour;
    Literal crystal;
    int buff;
    Literal marker;
    int mesh;
    Cells spawns;
};

struct Drop {
    int id;
    int num;
    int weight;
};

// clang-format off
constexpr Team teams[] = {
    // name      colour    crystal     buff   marker mesh   spawn markers
    {"冰麟龙队", 0x46ABFD, "冰麟龙晶", 70001, "b1",  33006, {"b5",  "b6",  "b7",  "b11", "b12", "b13"}},
    {"古耀龙队", 0xFF9600, "古耀龙晶", 70002, "c16", 31006, {"c11", "c12", "c17", "c18", "c21", "c22"}},
    {"泥藻龙队", 0x23FF00, "泥藻龙晶", 70003, "d8",  34006, {"d4",  "d5",  "d6",  "d9",  "d13", "d12"}},
    {"蛮颚龙队", 0xB400FF, "蛮颚龙晶", 70004, "e7",  32006, {"e2",  "e3",  "e4",  "e5",  "e6",  "e8"}},
};

// Monster strength from level 40 up. The entry at 1 is no level.
constexpr Fields strengths = {
    {1,   30}, {40,  30}, {50,  60}, {60,   70}, {70,   80}, {80,   120}, {85, 180},
    {87, 240}, {90, 360}, {92, 600}, {95, 1000}, {98, 2000}, {100, 6000},
};
// clang-format on

constexpr Drop monster_drops[] = {{61, 3, 1}, {1823, 1, 1}, {36, 5, 1}, {86, 10, 1}};
constexpr Drop boss_drops[] = {{62, 20, 3}, {303500, 20, 1}};

constexpr IdRange monster_ids[] = {
    {2200101, 2200106}, {2210101, 2210106}, {2300101, 2300106}, {2310101, 2310106}, {2400101, 2400106},
};

// The transformations of a player who mans a turret (paotai) or drives the tank.
constexpr int turret_form = 10;
constexpr int tank_form = 11;

// The teams' crystals, and the central figure at 0.
Value crystals() {
    const Value entries = list_of(teams, [](const Team& team) {
        return record({
            {"buffid", team.buff},
            {"marker", team.marker},
            {"mesh", team.mesh},
            {"name", __(team.crystal)},
            {"hp", list({200000, 200000, 200000})},
        });
    });
    entries.set(0, record({{"marker", "a1"}, {"name", __("神秘萝莉")}, {"hp", list({500000, 500000, 500000})}}));
    return entries;
}

Value props() {
    const Value horn = record({
        {"itemid", 324001},
        {"icon", "ui_skill_haojiao"},
        {"cd", 18000},
        {"buffs", list({70021, 70022})},
        {"desc", __("%s吹响号角，[%s]全员移速攻速大幅提升")},
    });
    const Value tank =
        record({{"itemid", 324002}, {"icon", "ui_skill_tank"}, {"cd", 18000}, {"bianshenid", tank_form}});
    return list({horn, tank});
}

// In the shape of a player's own transformation record.
Value vehicle_state() {
    return record({{"endtime", -1}, {"lv", 1}, {"orderi", 1}, {"zjpoint", 20}, {"zj", list()}, {"ggskills", list()}});
}

Value drops() {
    const auto outcome = [](const Drop& drop) {
        return record({{"id", drop.id}, {"num", drop.num}, {"p", drop.weight}});
    };
    return record({
        {"gg", 10},
        {"baseaward", count_map({{65, 2}})},
        {"drop", list_of(monster_drops, outcome)},
        {"boss_drop", list_of(boss_drops, outcome)},
    });
}

Value monster_factors() {
    const Value factors = record({{"attbasic", 2e-07}, {"hp", 1e-06}});
    const Value by_monster = Value::table();
    for (const auto& [first, last] : monster_ids) {
        for (int id = first; id <= last; ++id) by_monster.set(id, factors);
    }
    return by_monster;
}

}  // namespace

Value crystal_defence() {
    return record({
        {"hour", 19},
        {"min", 0},
        {"limittime", 20 * MINUTE},
        {"bmtime", 60},
        {"countdown", 6},
        {"score", 10},
        {"bossscore", 100},
        {"reborntime", 15},
        {"rebornprice", 10},
        {"teams", list_of(teams, [](const Team& team) { return __(team.name); })},
        {"htmlcolors", list_of(teams, [](const Team& team) { return format("#%06X", team.colour); })},
        {"colors", list_of(teams, [](const Team& team) { return team.colour; })},
        {"crystals", crystals()},
        {"chusheng", list_of(teams, [](const Team& team) { return list(team.spawns); })},
        {"missionids", list({200001, 200002, 200003})},
        {"props", props()},
        {"paotai", record({{"bianshenid", turret_form}, {"caiji_cd", 3}, {"nextcd", 60}})},
        {"paotai_markers", list({"a2", "a3", "a4", "a5", "b6", "c17", "d12", "e6"})},
        {"bianshen", record({{turret_form, vehicle_state()}, {tank_form, vehicle_state()}})},
        {"dropout", drops()},
        {"coefficient", record(strengths)},
        // Provisional: monsters 2400105 and 2400106; the live table has further monsters.
        {"id2coefficient", monster_factors()},
    });
}

}  // namespace sablecrest
